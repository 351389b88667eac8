#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>


namespace zq {

// A decoded picture: 32-bit pixels 0xAARRGGBB with the colour premultiplied by its alpha (as a
// screen composes them), rows from the top. A picture that could not be decoded has no pixels and
// says why in `error`.
struct TPixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::string error;

    bool Empty() const { return pixels.empty(); }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// The readers of the picture files; each raises EInvalidGraphic with the reason when the data
// cannot be decoded. Pictures wider or higher than kMaxPictureSide pixels are refused.
inline constexpr int kMaxPictureSide = 4096;
TPixelImage DecodeBitmap(std::span<const uint8_t> file);
// An icon's image of the size that fits: the same size, else the smallest larger one, else the
// largest; 0 asks for the first image's size.
TPixelImage DecodeIcon(std::span<const uint8_t> file, int width, int height);
TPixelImage DecodeJpeg(std::span<const uint8_t> file);

// What a button or an image list makes of a bitmap: the pixels of the colour of its bottom left
// pixel left out (that pixel names the transparent colour, unless it is transparent itself), one
// of several images laid side by side, and the etched grey of a disabled image drawn from the
// shape of an enabled one.
TPixelImage WithoutCornerColor(const TPixelImage& image);
TPixelImage Cell(const TPixelImage& image, int index, int count);
TPixelImage Greyed(const TPixelImage& image);

}  // namespace zq
