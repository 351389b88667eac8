// The form resource reader: the check that makes nothing, and the loader that builds the form the
// resource names. The two must agree: what the loader refuses, the check refuses at the same file
// and line, unless a property's setter refused its value or the line indexes a collection's
// items; what loads, the check passes.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzzcheck.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"
#include "testclasses.h"

namespace {

constexpr const char* kPath = "fuzz.form";

// "fuzz.form:12: ..." up to the line's end.
std::string Place(const std::string& error)
{
    const size_t colon = error.find(':', std::string(kPath).size() + 1);
    return error.substr(0, colon);
}

// A setter may refuse a value that the check cannot judge (an ActiveControl outside its form);
// the loader then names the property before the setter's own text.
bool SetterRefused(const std::string& error)
{
    const std::string rest = error.substr(std::min(error.size(), Place(error).size() + 2));
    const size_t colon = rest.find(": ");
    if (colon == 0 || colon == std::string::npos)
        return false;
    for (char c : rest.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '[' && c != ']')
            return false;
    return true;
}

// The items of a collection exist only in the live collection: the check leaves a line that
// indexes one to the loader.
bool IndexesItem(const std::string& text, const std::string& error)
{
    const std::string place = Place(error);
    const int line = std::atoi(place.c_str() + std::string(kPath).size() + 1);
    size_t start = 0;
    for (int n = 1; n < line; ++n) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return false;
        ++start;
    }
    const std::string_view at = std::string_view(text).substr(start, text.find('\n', start) - start);
    const size_t bracket = at.find('[');
    return bracket != std::string_view::npos && bracket < at.find('=');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    zq::TFormResource resource(kPath, text);
    const std::vector<std::string> errors = zq::VerifyResource(resource);
    for (const std::string& e : errors)
        ZQ_FUZZ_CHECK(e.rfind(std::string(kPath) + ":", 0) == 0);

    const TClassInfo* cls = zq::FindClass(resource.ClassName());
    if (!cls || !cls->GetFactory() || !cls->InheritsFrom(TCustomForm::Info()) ||
        zq::FindResource(resource.ClassName()) != &resource)
        return 0;
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    Log().clear();
    TForm owner(nullptr);
    try {
        cls->GetFactory()(&owner);
    } catch (const EReadError& e) {
        const std::string error = e.Message().Std();
        if (!SetterRefused(error) && !IndexesItem(text, error)) {
            ZQ_FUZZ_CHECK(!errors.empty());
            ZQ_FUZZ_CHECK(Place(error) == Place(errors.front()));
        }
        ZQ_FUZZ_CHECK(owner.ComponentCount() == 0);
        return 0;
    } catch (const Exception&) {
        // the form's own create event or construction step refused it
        ZQ_FUZZ_CHECK(owner.ComponentCount() == 0);
        return 0;
    }
    ZQ_FUZZ_CHECK(errors.empty());
    return 0;
}
