#pragma once

#include <memory>

#include "controls/input/tboundtextproperties.h"
#include "controls/input/textchecks.h"
#include "controls/input/tlanguagetype.h"
#include "controls/input/ttextformat.h"
#include "platform/vcl/tcustommemo.h"

// The library's multi-line field: it filters typed and pasted characters by its input type and
// format as the typed edit does, over its whole text, and carries the record-binding properties.
// Leaving it checks nothing: the forms place it for free text.
class TQJMemo : public TCustomMemo, public TBoundTextProperties {
public:
    explicit TQJMemo(TComponent* owner);
    ~TQJMemo() override;
    static const TClassInfo& Info();

    // The type also sets the format's defaults, the alignment and the masking.
    void SetTextType(TTextType type);
    TTextFormat* TextFormat() const { return format_.get(); }

    bool CheckAllType(const AnsiString& text, TTextType type) const
    {
        return zq::input::CheckAllType(text.View(), type, *format_, Input());
    }

    void WndProc(TMessage& message) override;

private:
    zq::input::TTextInput Input() const;

    std::unique_ptr<TTextFormat> format_;
    mutable AnsiString checkedText_;
};
