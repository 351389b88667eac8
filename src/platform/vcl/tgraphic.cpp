/*
 * Keeps pictures as raw file bytes and turns them into pixels on demand. Every load ends in Load,
 * which lets the format's ReadHeader check the bytes before it replaces the old picture, drops the
 * cached pixels and fires OnChange. Pixels calls the format's Decode and Derived builds variants
 * from the result; both keep what they make in decoded_, so that cache must be emptied or replaced
 * whenever data_ changes.
 */
#include "platform/vcl/tgraphic.h"

#include <cstdint>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/pictureresource.h"
#include "platform/vcl/ticon.h"

const TClassInfo& TGraphic::Info()
{
    static const TClassInfo info("TGraphic", &TPersistent::Info());
    return info;
}

const TClassInfo& TBitmap::Info()
{
    static const TClassInfo info("TBitmap", &TGraphic::Info());
    return info;
}

const TClassInfo& TJPEGImage::Info()
{
    static const TClassInfo info("TJPEGImage", &TGraphic::Info());
    return info;
}

const TClassInfo& TIcon::Info()
{
    static const TClassInfo info("TIcon", &TGraphic::Info());
    return info;
}

namespace {

// These readers do no bounds check; the caller must first make sure that the last byte read lies
// inside the data.
uint32_t Le16(const std::vector<uint8_t>& d, size_t at) { return d[at] | (d[at + 1] << 8); }
uint32_t Le32(const std::vector<uint8_t>& d, size_t at) { return Le16(d, at) | (Le16(d, at + 2) << 16); }
uint32_t Be16(const std::vector<uint8_t>& d, size_t at) { return (d[at] << 8) | d[at + 1]; }

}  // namespace

void TGraphic::Load(std::vector<uint8_t> data)
{
    int width = 0, height = 0;
    ReadHeader(data, width, height);  // raises before anything is replaced
    data_ = std::move(data);
    width_ = width;
    height_ = height;
    // The cache is keyed by size and variant, not by content, so entries left here would show the
    // old picture under the new header's size.
    decoded_.clear();
    if (OnChange)
        OnChange(this);
}

void TGraphic::LoadFromStream(TStream& stream)
{
    int64_t left = stream.Size() - stream.Position();
    // Reads from the current position to the end, not the whole stream. With nothing left the data
    // is empty, and each ReadHeader here refuses that, so the old picture stays.
    std::vector<uint8_t> data(static_cast<size_t>(left > 0 ? left : 0));
    stream.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
    Load(std::move(data));
}

void TGraphic::LoadFromFile(const AnsiString& fileName) { Load(zq::ReadWholeFile(fileName)); }

void TGraphic::LoadFromResourceName(const AnsiString& name)
{
    const zq::TPictureResource* picture = zq::FindPictureResource(name.View());
    if (!picture)
        throw EInvalidGraphic("no picture \"" + name + "\"");
    Load({picture->Bytes().begin(), picture->Bytes().end()});
}

void TGraphic::SaveToStream(TStream& stream) const { stream.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size())); }

void TGraphic::Assign(const TPersistent* source)
{
    auto* graphic = dynamic_cast<const TGraphic*>(source);
    // The source must be of this object's class or derived from it: a TBitmap cannot take JPEG
    // bytes, which its own Decode could not read. An empty source is accepted and empties this
    // picture, where Load would raise.
    if (graphic && graphic->ClassInfo().InheritsFrom(ClassInfo())) {
        data_ = graphic->data_;
        width_ = graphic->width_;
        height_ = graphic->height_;
        decoded_ = graphic->decoded_;  // the same bytes decode the same; the pixels are shared
        if (OnChange)
            OnChange(this);
        return;
    }
    TPersistent::Assign(source);
}

std::shared_ptr<const zq::TPixelImage> TGraphic::Pixels(int width, int height) const
{
    // Formats with a single image share one entry: a bitmap asked for at 16 by 16 and then at 32
    // by 32 is decoded once, under {0, 0, -1}.
    if (!ChoosesSize())
        width = height = 0;
    auto& kept = decoded_[{width, height, -1}];
    if (!kept) {
        auto image = std::make_shared<zq::TPixelImage>();
        try {
            if (data_.empty())
                throw EInvalidGraphic("the picture is empty");
            *image = Decode(data_, width, height);
        } catch (const EInvalidGraphic& e) {
            *image = {};
            // The failure is cached like a success, so bad data is not decoded again at each
            // paint. Another kind of exception passes through and leaves the entry null, and the
            // next call tries again.
            image->error = e.Message().Std();
        }
        kept = std::move(image);
    }
    return kept;
}

std::shared_ptr<const zq::TPixelImage> TGraphic::Derived(int key, const std::function<zq::TPixelImage(const zq::TPixelImage&)>& make) const
{
    std::shared_ptr<const zq::TPixelImage> source = Pixels();
    // A picture that failed to decode is handed on as it is, so the caller still gets the error
    // text and make never sees an image without pixels.
    if (source->Empty())
        return source;
    // The key alone identifies the variant: a second call with the same key returns the first
    // result and ignores its make. Each key must therefore stand for one transformation, and -1 is
    // taken by the decoded pixels.
    auto& kept = decoded_[{0, 0, key}];
    if (!kept)
        kept = std::make_shared<const zq::TPixelImage>(make(*source));
    return kept;
}

zq::TPixelImage TBitmap::Decode(std::span<const uint8_t> data, int, int) const { return zq::DecodeBitmap(data); }

zq::TPixelImage TJPEGImage::Decode(std::span<const uint8_t> data, int, int) const { return zq::DecodeJpeg(data); }

zq::TPixelImage TIcon::Decode(std::span<const uint8_t> data, int width, int height) const
{
    return zq::DecodeIcon(data, width, height);
}

void TIcon::ReadHeader(const std::vector<uint8_t>& d, int& width, int& height) const
{
    // Reserved 0, type 1, a count, then 16-byte entries whose images lie inside the file.
    if (d.size() < 6 || Le16(d, 0) != 0 || Le16(d, 2) != 1 || Le16(d, 4) == 0)
        throw EInvalidGraphic("Invalid icon");
    size_t count = Le16(d, 4);
    if (d.size() < 6 + 16 * count)
        throw EInvalidGraphic("Invalid icon");
    for (size_t i = 0; i < count; ++i) {
        size_t entry = 6 + 16 * i;
        // The sum is done in 64 bits so that it cannot wrap: offset 4294967295 with size 2 gives
        // 4294967297 and is refused, where 32 bits would give 1 and pass.
        uint64_t size = Le32(d, entry + 8), offset = Le32(d, entry + 12);
        if (size == 0 || offset + size > d.size())
            throw EInvalidGraphic("Invalid icon");
    }
    // The size fields are single bytes, so 256 does not fit and is written as 0.
    width = d[6] == 0 ? 256 : d[6];
    height = d[7] == 0 ? 256 : d[7];
}

void TBitmap::ReadHeader(const std::vector<uint8_t>& d, int& width, int& height) const
{
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M' || Le32(d, 14) < 12)
        throw EInvalidGraphic("Bitmap image is not valid");
    // A 12-byte header stores width and height as 16-bit values at 18 and 20; the longer ones
    // store 32-bit signed values at 18 and 22.
    if (Le32(d, 14) == 12) {
        width = static_cast<int>(Le16(d, 18));
        height = static_cast<int>(Le16(d, 20));
        return;
    }
    if (d.size() < 26 + 4)
        throw EInvalidGraphic("Bitmap image is not valid");
    int32_t w = static_cast<int32_t>(Le32(d, 18));
    int32_t h = static_cast<int32_t>(Le32(d, 22));
    // A negative height only says the rows run top first; a negative width says nothing.
    if (w < 0 || h == INT32_MIN)
        throw EInvalidGraphic("Bitmap image is not valid");
    width = w;
    // A height of -480 is reported as 480. INT32_MIN was refused above because negating it would
    // overflow.
    height = h < 0 ? -h : h;
}

void TJPEGImage::ReadHeader(const std::vector<uint8_t>& d, int& width, int& height) const
{
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8)
        throw EInvalidGraphic("JPEG error #53");
    // Walk the marker segments to the first frame header (SOF0..SOF15 but DHT, JPG and DAC).
    size_t at = 2;
    while (at + 4 <= d.size()) {
        if (d[at] != 0xFF)
            break;
        uint8_t marker = d[at + 1];
        uint32_t length = Be16(d, at + 2);
        // The length counts its own two bytes, so anything below 2 is corrupt. Every break in this
        // loop leads to the raise at the end.
        if (length < 2)
            break;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // The frame header holds a precision byte at 4, the height at 5 and the width at 7,
            // each two bytes long, so nine bytes must be present.
            if (at + 9 > d.size())
                break;
            height = static_cast<int>(Be16(d, at + 5));
            width = static_cast<int>(Be16(d, at + 7));
            return;
        }
        // The two marker bytes are not part of the length: a segment at 2 with length 16 puts the
        // next marker at 20.
        at += 2 + length;
    }
    throw EInvalidGraphic("JPEG error #53");
}
