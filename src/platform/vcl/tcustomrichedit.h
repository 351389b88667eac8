#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/tcustommemo.h"
#include "platform/vcl/tparaattributes.h"
#include "platform/vcl/ttextattributes.h"

// A memo whose characters carry a style, size, font name and colour, and whose lines carry an
// alignment. What is inserted (typed, replaced, EM_REPLACESEL) takes the insertion attributes,
// which start as the control's font; the text the rest of the edit keeps keeps its own.
class TCustomRichEdit : public TCustomMemo {
public:
    explicit TCustomRichEdit(TComponent* owner);
    ~TCustomRichEdit() override;
    static const TClassInfo& Info();

    TTextAttributes* SelAttributes() const { return selAttributes_.get(); }
    void SetSelAttributes(const TTextAttributes* attributes) { selAttributes_->Assign(attributes); }
    TParaAttributes* Paragraph() const { return paragraph_.get(); }
    bool HideScrollBars() const { return hideScrollBars_; }
    void SetHideScrollBars(bool value) { hideScrollBars_ = value; }
    bool PlainText() const { return plainText_; }
    void SetPlainText(bool value) { plainText_ = value; }
    // The attributes of the character at a byte position.
    const TRichAttributes& AttributesAt(int position) const;

    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

protected:
    void TextChanged() override;

private:
    TRichAttributes ReadSelection() const;
    void WriteSelection(const std::function<void(TRichAttributes&)>& change);
    TAlignment ReadAlignment() const;
    void WriteAlignment(TAlignment alignment);
    TRichAttributes FontAttributes() const;

    std::unique_ptr<TTextAttributes> selAttributes_;
    std::unique_ptr<TParaAttributes> paragraph_;
    std::vector<TRichAttributes> attributes_;
    std::string shadow_;
    TRichAttributes insertion_;
    bool fontSet_ = false;
    bool hideScrollBars_ = true;
    bool plainText_ = false;
};
