#pragma once

#include <memory>

#include "controls/lists/tcolumnformat.h"
#include "controls/input/ttexttype.h"
#include "platform/vcl/tlistcolumn.h"

// A column of the editable grid: a list column that also names the record field it shows, the
// input type of its cells and their format.
class TQJGridColumn : public TListColumn {
public:
    explicit TQJGridColumn(TCollection* collection);
    ~TQJGridColumn() override;
    static const TClassInfo& Info();

    TTextType TextType() const { return textType_; }
    // A new type resets the format to the type's limits and character classes; the same type
    // again leaves it as it is.
    void SetTextType(TTextType type);
    AnsiString TextField() const { return textField_; }
    void SetTextField(const AnsiString& field) { textField_ = field; }
    // The column's own format, whose fields are set one by one.
    TColumnFormat* TextFormat() const { return format_.get(); }

private:
    TTextType textType_ = ttAny;
    AnsiString textField_;
    std::unique_ptr<TColumnFormat> format_;
};
