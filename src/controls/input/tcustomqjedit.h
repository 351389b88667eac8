#pragma once

#include <memory>

#include "controls/input/qjcontrolmessages.h"
#include "controls/input/textchecks.h"
#include "controls/input/tlanguagetype.h"
#include "controls/input/ttextformat.h"
#include "controls/input/ttexttype.h"
#include "platform/vcl/tcustomedit.h"
#include "platform/vcl/tcustomform.h"

// The one-line edit that knows its input type: it drops typed and pasted characters its type and
// format refuse, validates the whole text when the focus leaves it (raising, with the focus kept,
// the message of the refusing rule in the control's language), shows an amount with thousands
// separators while it is not being edited, and hands the forms its text through GetText and
// SetText.
class TCustomQJEdit : public TCustomEdit {
public:
    explicit TCustomQJEdit(TComponent* owner);
    ~TCustomQJEdit() override;
    static const TClassInfo& Info();

    // The text as the forms read it: an amount without its thousands separators, trimmed;
    // every other text as shown.
    AnsiString GetText() const;
    // Shown as given: no formatting, no check.
    void SetText(const AnsiString& text);
    // The exit check; raises Exception("code text") and keeps the focus on a refused text.
    void Check();

    bool CanBeEmpty() const { return canBeEmpty_; }
    virtual void SetCanBeEmpty(bool value);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool value);
    bool CheckWhenExit() const { return checkWhenExit_; }
    void SetCheckWhenExit(bool value) { checkWhenExit_ = value; }
    AnsiString CtrlName() const { return ctrlName_; }
    void SetCtrlName(const AnsiString& name) { ctrlName_ = name; }
    AnsiString DataField() const { return dataField_; }
    void SetDataField(const AnsiString& field) { dataField_ = field; }
    TTextType TextType() const { return textType_; }
    void SetTextType(TTextType type);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextFormat* TextFormat() const { return format_.get(); }
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }

    // The checks of the input types, over the control's text, caret and format.
    bool CheckString(int key) const { return zq::input::CheckString(key, *format_); }
    bool CheckEMail(int key) const { return zq::input::CheckEMail(key, *format_); }
    bool CheckAccountNo(int key) const { return zq::input::CheckAccountNo(key, *format_); }
    bool CheckNumber(int key) const { return zq::input::CheckNumber(key, *format_, Input()); }
    bool CheckInteger(int key) const { return zq::input::CheckInteger(key, *format_, Input()); }
    bool CheckAllType(const AnsiString& text, TTextType type) const
    {
        return zq::input::CheckAllType(text.View(), type, *format_, Input());
    }
    static int FindDecimalDigits(const AnsiString& text) { return zq::input::FindDecimalDigits(text.View()); }

    void WndProc(TMessage& message) override;
    void DoEnter(zq::FocusKey key) override;
    void DoExit(zq::FocusKey key) override;

    // The published properties of the typed edit, for the classes that publish them.
    static void PublishTyped(TPublisher& p);

protected:
    void CreateParams(TCreateParams& params) override;

private:
    zq::input::TTextInput Input() const;

    bool canBeEmpty_ = false;
    bool multiLine_ = false;
    bool checkWhenExit_ = false;
    AnsiString ctrlName_;
    AnsiString dataField_;
    TTextType textType_ = ttAny;
    TAlignment alignment_ = taLeftJustify;
    std::unique_ptr<TTextFormat> format_;
    mutable AnsiString textCopy_;
    // The text the last character check looked at.
    mutable AnsiString checkedText_;
    TLanguageType language_ = ltGB;
    TFormBorderStyle borderStyle_ = bsSingle;
};
