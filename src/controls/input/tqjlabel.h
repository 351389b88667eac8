#pragma once

#include "controls/input/tlanguagetype.h"
#include "platform/vcl/tcustomlabel.h"
#include "platform/vcl/vcltypes.h"

// A read-only label. With a fixed size it fits its caption into its box, wrapping at any
// character and ending a cut text in "..."; Caption and the hint keep the whole text.
class TQJLabel : public TCustomLabel {
public:
    explicit TQJLabel(TComponent* owner);
    static const TClassInfo& Info();

    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    AnsiString DataField() const { return dataField_; }
    void SetDataField(const AnsiString& dataField) { dataField_ = dataField; }
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }

private:
    AnsiString FitToBox(const AnsiString& text) const;

    AnsiString caption_;
    AnsiString dataField_;
    TLanguageType language_ = ltAnsi;
};
