#pragma once

#include "controls/input/tboundtextproperties.h"
#include "core/qjtypes.h"
#include "platform/vcl/tcustomrichedit.h"

// The library's rich text field. Add inserts a marked-up text at the caret: tags switch the
// style, size and paragraph alignment, break lines, pad the line to a column, and include pieces
// only when a field of a record has a value. A markup it cannot read raises the class library's
// exception with the message in the field's language; what was inserted before stays.
class TQJRichEdit : public TCustomRichEdit, public TBoundTextProperties {
public:
    explicit TQJRichEdit(TComponent* owner);
    static const TClassInfo& Info();

    // The count of bytes inserted.
    int32_t Add(const QJString& text, QJProperty& record);
    // Applies one tag to the attributes of what is inserted next.
    void SetAttributes(const QJString& tag);

private:
    // Inserts at the caret in place of the selection, as typing does.
    void Insert(const std::string& text);
};
