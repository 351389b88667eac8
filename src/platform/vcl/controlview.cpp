#include "platform/vcl/controlview.h"

#include "platform/rtl/tstrings.h"
#include "platform/win/codepage.h"

namespace zq {

void TControlView::AddRows(const TStrings& strings)
{
    for (int i = 0; i < strings.Count(); ++i)
        rows.push_back(strings.Strings(i));
}

AnsiString MaskedText(const AnsiString& text, char mask)
{
    std::string masked;
    std::string_view bytes = text.View();
    for (size_t i = 0; i < bytes.size(); ++i, masked += mask)
        if (IsDBCSLeadByte(static_cast<BYTE>(bytes[i])) && i + 1 < bytes.size())
            ++i;
    return AnsiString(masked);
}

}  // namespace zq
