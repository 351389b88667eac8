// The picture file readers (icon, bitmap, JPEG). Each takes the same bytes: a picture that
// loads keeps exactly them and a size that can be drawn, and decodes into pixels of a size that
// fits them or says why it cannot; one that does not load leaves the picture as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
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
    // An icon chooses among its images by the size asked.
    for (int size : {0, 16, 48}) {
        std::shared_ptr<const zq::TPixelImage> pixels = graphic.Pixels(size, size);
        if (pixels->Empty()) {
            ZQ_FUZZ_CHECK(!pixels->error.empty());
            continue;
        }
        ZQ_FUZZ_CHECK(pixels->error.empty() && pixels->width > 0 && pixels->height > 0);
        ZQ_FUZZ_CHECK(pixels->width <= zq::kMaxPictureSide && pixels->height <= zq::kMaxPictureSide);
        ZQ_FUZZ_CHECK(pixels->pixels.size() == static_cast<size_t>(pixels->width) * static_cast<size_t>(pixels->height));
        // Every pixel is premultiplied: no colour brighter than its alpha.
        for (uint32_t p : pixels->pixels)
            ZQ_FUZZ_CHECK(((p >> 16) & 0xFF) <= (p >> 24) && ((p >> 8) & 0xFF) <= (p >> 24) && (p & 0xFF) <= (p >> 24));
        zq::TPixelImage greyed = zq::Greyed(zq::WithoutCornerColor(*pixels));
        ZQ_FUZZ_CHECK(greyed.pixels.size() == pixels->pixels.size());
    }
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
