// The picture file readers (icon, bitmap, JPEG). Each takes the same bytes: a picture that
// loads keeps exactly them and a size that can be drawn; one that does not leaves the picture
// as it was.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzzcheck.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tgraphic.h"
#include "platform/vcl/ticon.h"

namespace {

void Check(TGraphic& graphic, const std::vector<uint8_t>& data)
{
    TMemoryStream stream;
    stream.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    stream.SetPosition(0);
    try {
        graphic.LoadFromStream(stream);
    } catch (const EInvalidGraphic&) {
        ZQ_FUZZ_CHECK(graphic.Empty() && graphic.Width() == 0 && graphic.Height() == 0);
        return;
    }
    ZQ_FUZZ_CHECK(graphic.Data() == data);
    ZQ_FUZZ_CHECK(graphic.Width() >= 0 && graphic.Height() >= 0);
    TMemoryStream saved;
    graphic.SaveToStream(saved);
    ZQ_FUZZ_CHECK(std::vector<uint8_t>(saved.Memory(), saved.Memory() + saved.Size()) == data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::vector<uint8_t> data(bytes, bytes + size);
    TIcon icon;
    Check(icon, data);
    TBitmap bitmap;
    Check(bitmap, data);
    TJPEGImage jpeg;
    Check(jpeg, data);
    return 0;
}
