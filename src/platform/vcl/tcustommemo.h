#pragma once

#include <memory>

#include "platform/vcl/tcustomedit.h"

class TStrings;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

template <>
struct zq::EnumNamesOf<TScrollStyle> {
    static const TEnumNames& Get();
};

inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_LINEINDEX = 0x00BB;
inline constexpr UINT EM_LINELENGTH = 0x00C1;
inline constexpr UINT EM_GETLINE = 0x00C4;
inline constexpr UINT EM_LINEFROMCHAR = 0x00C9;

// A text of several lines, each ended by CR LF but the last; Lines is the same text a line an
// entry. Enter makes a new line while WantReturns is set (else it goes to the form's default
// button), Tab a tab while WantTabs is set; pasted text keeps its line breaks. Lines are the text's
// own: WordWrap is kept for a display back end and breaks no line here.
class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;
    static const TClassInfo& Info();

    TStrings* Lines() const;
    void SetLines(const TStrings* lines);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool value) { wantReturns_ = value; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    // The caret as a column (bytes) and a line.
    TPoint CaretPos() const;
    // The first line shown, how many show at once and how high each is.
    int TopLine() const;
    int VisibleLineCount() const;
    int LinePixels() const;
    int LineCount() const;

    void WndProc(TMessage& message) override;

    // Publishes, on a derived class's record, the memo properties named and the edit's and base
    // properties after them.
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

protected:
    void ViewContent(zq::TControlView& view) const override;
    bool WantsKey(WORD key) const override;
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;

private:
    class LineList;

    // Where line n starts; -1 past the last line.
    int LineStart(int line) const;
    int LineOf(int position) const;
    int LineLength(int line) const;
    // Inserts bytes at the selection when they fit in MaxLength, whole characters only.
    void InsertTyped(const std::string& bytes);

    std::unique_ptr<LineList> lines_;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    TAlignment alignment_ = taLeftJustify;
    TFormBorderStyle borderStyle_ = bsSingle;
    mutable int topLine_ = 0;
    mutable int caretLine_ = 0;
};
