// The rich edit's markup reader: plain text, "<<", conditional pieces looked up in a record,
// line breaks and tags, each tag read for its attributes. Whatever the bytes, the reader stays
// within them: it gives no more text than it was given, a text without "<" comes back whole,
// and every refusal is one of its own errors.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/input/richmarkup.h"
#include "core/qjtypes.h"
#include "fuzz/fuzzcheck.h"

namespace {

bool KnownCode(const std::string& code)
{
    return code.size() == 5 && code.compare(0, 4, "red0") == 0 && code[4] >= '1' && code[4] <= '8';
}

class CountingSink : public zq::input::TMarkupSink {
public:
    void Text(std::string_view text) override
    {
        ZQ_FUZZ_CHECK(!text.empty());
        given += text;
    }
    void LineBreak() override { given += "\r\n"; }
    void Tag(std::string_view tag) override
    {
        try {
            zq::input::TMarkupTag t = zq::input::ReadTag(tag);
            if (t.column)
                ZQ_FUZZ_CHECK(*t.column >= 0 && *t.column <= zq::input::kMaxColumn);
            if (t.fontSize)
                ZQ_FUZZ_CHECK(*t.fontSize >= 0 && *t.fontSize <= zq::input::kMaxFontSize);
        } catch (const zq::input::EMarkupError& e) {
            ZQ_FUZZ_CHECK(KnownCode(e.Code()));
        }
    }
    std::string given;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    QJProperty record;
    record["A"] = "x";
    CountingSink sink;
    try {
        zq::input::ReadMarkup(text, record, sink);
    } catch (const zq::input::EMarkupError& e) {
        ZQ_FUZZ_CHECK(KnownCode(e.Code()));
    }
    // Every piece of markup gives fewer bytes than it takes: "<<" one, "<BR/>" two.
    ZQ_FUZZ_CHECK(sink.given.size() <= text.size());
    if (text.find('<') == std::string::npos)
        ZQ_FUZZ_CHECK(sink.given == text);
    return 0;
}
