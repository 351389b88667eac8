#include "platform/vcl/accelerator.h"

namespace {
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool zq::IsAccelerator(char upperLetter, const AnsiString& caption)
{
    const std::string& s = caption.Std();
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '&') {
            if (s[i + 1] != '&')
                return Upper(s[i + 1]) == upperLetter;
            ++i;
        }
    return false;
}

AnsiString zq::StripAccelerators(const AnsiString& caption)
{
    const std::string& s = caption.Std();
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return AnsiString(out);
}
