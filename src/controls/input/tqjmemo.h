#pragma once

#include <memory>

#include "controls/input/textchecks.h"
#include "controls/input/tlanguagetype.h"
#include "controls/input/ttextformat.h"
#include "platform/vcl/tcustommemo.h"

// The library's multi-line field: it filters typed and pasted characters by its input type and
// format as the typed edit does, over its whole text, and carries the record-binding properties.
// Leaving it checks nothing: the forms place it for free text.
class TQJMemo : public TCustomMemo {
public:
    explicit TQJMemo(TComponent* owner);
    ~TQJMemo() override;
    static const TClassInfo& Info();

    bool CanBeEmpty() const { return canBeEmpty_; }
    void SetCanBeEmpty(bool value) { canBeEmpty_ = value; }
    bool CheckWhenExit() const { return checkWhenExit_; }
    void SetCheckWhenExit(bool value) { checkWhenExit_ = value; }
    AnsiString DataField() const { return dataField_; }
    void SetDataField(const AnsiString& field) { dataField_ = field; }
    AnsiString CtrlName() const { return ctrlName_; }
    void SetCtrlName(const AnsiString& name) { ctrlName_ = name; }
    TTextType TextType() const { return textType_; }
    void SetTextType(TTextType type);
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }
    TTextFormat* TextFormat() const { return format_.get(); }

    bool CheckAllType(const AnsiString& text, TTextType type) const
    {
        return zq::input::CheckAllType(text.View(), type, *format_, Input());
    }

    void WndProc(TMessage& message) override;

private:
    zq::input::TTextInput Input() const;

    bool canBeEmpty_ = true;
    bool checkWhenExit_ = false;
    AnsiString dataField_;
    AnsiString ctrlName_;
    TTextType textType_ = ttAny;
    TLanguageType language_ = ltAnsi;
    std::unique_ptr<TTextFormat> format_;
    mutable AnsiString checkedText_;
};
