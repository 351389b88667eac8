#pragma once

#include "controls/input/tlanguagetype.h"
#include "controls/input/ttexttype.h"
#include "core/qjtypes.h"
#include "platform/vcl/tcustomrichedit.h"

// The library's rich text field. Add inserts a marked-up text at the caret: tags switch the
// style, size and paragraph alignment, break lines, pad the line to a column, and include pieces
// only when a field of a record has a value. A markup it cannot read raises the class library's
// exception with the message in the field's language; what was inserted before stays.
class TQJRichEdit : public TCustomRichEdit {
public:
    explicit TQJRichEdit(TComponent* owner);
    static const TClassInfo& Info();

    // The count of bytes inserted.
    int32_t Add(const QJString& text, QJProperty& record);
    // Applies one tag to the attributes of what is inserted next.
    void SetAttributes(const QJString& tag);

    bool CanBeEmpty() const { return canBeEmpty_; }
    void SetCanBeEmpty(bool value) { canBeEmpty_ = value; }
    bool CheckWhenExit() const { return checkWhenExit_; }
    void SetCheckWhenExit(bool value) { checkWhenExit_ = value; }
    AnsiString DataField() const { return dataField_; }
    void SetDataField(const AnsiString& field) { dataField_ = field; }
    AnsiString CtrlName() const { return ctrlName_; }
    void SetCtrlName(const AnsiString& name) { ctrlName_ = name; }
    TTextType TextType() const { return textType_; }
    void SetTextType(TTextType type) { textType_ = type; }
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }

private:
    // Inserts at the caret in place of the selection, as typing does.
    void Insert(const std::string& text);

    bool canBeEmpty_ = true;
    bool checkWhenExit_ = false;
    AnsiString dataField_;
    AnsiString ctrlName_;
    TTextType textType_ = ttAny;
    TLanguageType language_ = ltAnsi;
};
