/*
 * Turns changes to a rich edit's character attributes into small edits handed to the writer
 * callback, each setter touching a single field of the record so the others keep their values.
 */
#include "platform/vcl/ttextattributes.h"

#include "platform/rtl/exceptions.h"

const TClassInfo& TTextAttributes::Info()
{
    static const auto info = TClassInfo::Make<TTextAttributes>("TTextAttributes", TPersistent::Info());
    return *info;
}

TTextAttributes::TTextAttributes(Reader read, Writer write) : read_(std::move(read)), write_(std::move(write))
{
    Claim(Info());
}

void TTextAttributes::SetStyle(TFontStyles style)
{
    write_([style](TRichAttributes& a) { a.style = style; });
}

void TTextAttributes::SetSize(int size)
{
    write_([size](TRichAttributes& a) { a.size = size; });
}

void TTextAttributes::SetName(const AnsiString& name)
{
    write_([name](TRichAttributes& a) { a.name = name; });
}

void TTextAttributes::SetColor(TColor color)
{
    write_([color](TRichAttributes& a) { a.color = color; });
}

// The alignment of each record written is kept, so the taLeftJustify that merely fills the slot
// for a font source never reaches the text. A null source or one of another type goes to
// TPersistent::Assign, and nothing is written here.
void TTextAttributes::Assign(const TPersistent* source)
{
    TRichAttributes from;
    if (source && source->Is<TFont>()) {
        const auto& font = static_cast<const TFont&>(*source);
        from = {font.Style(), font.Size(), font.Name(), font.Color(), taLeftJustify};
    } else if (source && source->Is<TTextAttributes>()) {
        from = static_cast<const TTextAttributes&>(*source).read_();
    } else {
        TPersistent::Assign(source);
        return;
    }
    write_([&from](TRichAttributes& a) {
        TAlignment keep = a.alignment;
        a = from;
        a.alignment = keep;
    });
}
