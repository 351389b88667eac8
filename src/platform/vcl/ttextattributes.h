#pragma once

#include <functional>

#include "platform/rtl/tpersistent.h"
#include "platform/vcl/tcolor.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/vcltypes.h"

// What a rich edit's character carries.
struct TRichAttributes {
    TFontStyles style;
    int size = 8;
    AnsiString name;
    TColor color = clWindowText;
    TAlignment alignment = taLeftJustify;
};

// The character attributes of a rich edit's selection: read from its first character (from the
// insertion point when nothing is selected), written to the selection and to the insertion point.
class TTextAttributes : public TPersistent {
public:
    using Reader = std::function<TRichAttributes()>;
    using Writer = std::function<void(const std::function<void(TRichAttributes&)>&)>;
    TTextAttributes(Reader read, Writer write);
    static const TClassInfo& Info();

    TFontStyles Style() const { return read_().style; }
    void SetStyle(TFontStyles style);
    int Size() const { return read_().size; }
    void SetSize(int size);
    AnsiString Name() const { return read_().name; }
    void SetName(const AnsiString& name);
    TColor Color() const { return read_().color; }
    void SetColor(TColor color);
    // From a font or other attributes.
    void Assign(const TPersistent* source) override;

private:
    Reader read_;
    Writer write_;
};
