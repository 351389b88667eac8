/*
 * Decodes BMP, ICO and JPEG bytes into rows of 32-bit pixels, top row first, with alpha in the
 * highest byte, then red, green and blue premultiplied by it. DecodeBitmap and DecodeIcon check
 * the outer file and hand the bitmap inside to Dib, which reads the headers in its constructor and
 * the pixels in Read; DecodeJpeg goes through libjpeg. What a decoder refuses is raised as
 * EInvalidGraphic by Bad. The remaining functions derive a new image and leave their argument as
 * it was.
 */
#include "platform/vcl/pixelimage.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "platform/rtl/exceptions.h"

namespace zq {
namespace {

[[noreturn]] void Bad(const std::string& why) { throw EInvalidGraphic(AnsiString(why)); }

// Header fields are read through this check; the pixel loops index the data directly and rely on
// sizes tested beforehand. The low byte comes first: 34 12 gives 0x1234.
uint32_t Le16(std::span<const uint8_t> d, size_t at)
{
    if (at + 2 > d.size())
        Bad("the picture ends early");
    return d[at] | (d[at + 1] << 8);
}
uint32_t Le32(std::span<const uint8_t> d, size_t at) { return Le16(d, at) | (Le16(d, at + 2) << 16); }

uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

uint32_t Premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    if (a == 255)
        return Opaque(r, g, b);
    // Adding 127 rounds to the nearest value: colour 101 at alpha 128 gives 13055 / 255 = 51,
    // where plain division would give 50.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

void CheckSize(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        Bad("the picture has no pixels");
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        Bad("the picture is larger than " + std::to_string(kMaxPictureSide) + " pixels a side");
}

TPixelImage Blank(int64_t width, int64_t height)
{
    CheckSize(width, height);
    TPixelImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    // Zero is a fully transparent pixel; RunLength relies on this for the pixels it never writes.
    image.pixels.assign(static_cast<size_t>(width * height), 0);
    return image;
}

// A colour mask of a bit-field bitmap: where its bits lie and how many there are.
struct Field {
    uint32_t mask = 0;
    int shift = 0, bits = 0;
    explicit Field(uint32_t m = 0) : mask(m)
    {
        // An empty mask has no lowest set bit, so the search below would run past the width of the
        // value. With bits left at 0, Of gives 0.
        if (!m)
            return;
        while (!((m >> shift) & 1))
            ++shift;
        // For the mask 0x03E0 this ends with shift 5 and bits 5. The bound of 32 stops a mask that
        // reaches the top bit from shifting too far.
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1))
            ++bits;
    }
    uint32_t Of(uint32_t value) const
    {
        if (!bits)
            return 0;
        uint32_t v = (value & mask) >> shift;
        // Wide fields keep their top eight bits: 1023 of a 10-bit field gives 255. Narrow ones are
        // scaled: 16 of a 5-bit field gives 16 * 255 / 31 = 131.
        if (bits >= 8)
            return v >> (bits - 8);
        // Widened so that the largest value of the field is 255.
        return v * 255 / ((1u << bits) - 1);
    }
};

// The device-independent bitmap after a file's header, as bitmap files and icons hold it.
class Dib {
public:
    // `data` starts at the info header; pixel bits at `bitsAt` (0: right after the palette).
    // An icon's bitmap is twice its height: the colours, then the mask of the transparent pixels.
    Dib(std::span<const uint8_t> data, size_t bitsAt, bool icon) : d_(data), icon_(icon)
    {
        header_ = Le32(d_, 0);
        // The header's own size tells its layout: the 12-byte one has 16-bit sides and no
        // compression field, the longer ones have signed 32-bit sides.
        if (header_ == 12) {
            width_ = Le16(d_, 4);
            height_ = Le16(d_, 6);
            bpp_ = Le16(d_, 10);
        } else if (header_ >= 40 && header_ <= 124) {
            width_ = static_cast<int32_t>(Le32(d_, 4));
            height_ = static_cast<int32_t>(Le32(d_, 8));
            bpp_ = Le16(d_, 14);
            compression_ = Le32(d_, 16);
            used_ = Le32(d_, 32);
        } else {
            Bad("unknown bitmap header of " + std::to_string(header_) + " bytes");
        }
        // A negative height marks rows stored from the top down; otherwise the bottom row comes
        // first.
        topDown_ = height_ < 0;
        // INT32_MIN has no positive counterpart, so it must be refused before the negation below.
        if (height_ == INT32_MIN)
            Bad("the bitmap's height is out of range");
        if (topDown_)
            height_ = -height_;
        // A 32 by 32 icon states a height of 64. Its rows are taken as stored bottom first,
        // whatever the sign said.
        if (icon_) {
            height_ /= 2;
            topDown_ = false;
        }
        if (bpp_ != 1 && bpp_ != 4 && bpp_ != 8 && bpp_ != 16 && bpp_ != 24 && bpp_ != 32)
            Bad("bitmaps of " + std::to_string(bpp_) + " bits a pixel are not known");
        size_t at = header_;
        if (compression_ == 3 || compression_ == 6) {
            if (bpp_ != 16 && bpp_ != 32)
                Bad("bit fields need 16 or 32 bits a pixel");
            // Masks follow a short header; the longer ones hold them.
            size_t masksAt = header_ >= 52 ? 40 : header_;
            red_ = Field(Le32(d_, masksAt));
            green_ = Field(Le32(d_, masksAt + 4));
            blue_ = Field(Le32(d_, masksAt + 8));
            if (compression_ == 6 || header_ >= 56)
                alpha_ = Field(Le32(d_, masksAt + 12));
            // Masks behind a short header push the palette and pixels back by 4 bytes each; in the
            // longer headers they are already counted in header_.
            if (header_ < 52)
                at += compression_ == 6 ? 16 : 12;
        } else if (compression_ == 0 && bpp_ == 16) {
            // Without masks, 16-bit pixels hold five bits a colour. The top bit is ignored, and as
            // alpha_ stays empty the pixels come out opaque.
            red_ = Field(0x7C00);
            green_ = Field(0x03E0);
            blue_ = Field(0x001F);
        } else if (compression_ == 1 && bpp_ != 8) {
            Bad("run-length bitmaps of 8 bits need 8 bits a pixel");
        } else if (compression_ == 2 && bpp_ != 4) {
            Bad("run-length bitmaps of 4 bits need 4 bits a pixel");
        } else if (compression_ > 3 && compression_ != 6) {
            Bad("bitmap compression " + std::to_string(compression_) + " is not known");
        }
        if (bpp_ <= 8) {
            // A count of 0 means the full palette, such as 16 colours at 4 bits a pixel. Larger
            // counts are cut to 256, as an index has 8 bits at most.
            size_t colours = used_ ? std::min<size_t>(used_, 256) : size_t{1} << bpp_;
            size_t entry = header_ == 12 ? 3 : 4;
            // A palette shorter than the depth allows ends where the pixels start.
            if (bitsAt > at && at + colours * entry > bitsAt)
                colours = (bitsAt - at) / entry;
            if (at + colours * entry > d_.size())
                Bad("the bitmap's palette ends early");
            // Entries are stored blue, green, red; the fourth byte, where there is one, is
            // skipped.
            for (size_t i = 0; i < colours; ++i, at += entry)
                palette_.push_back(Opaque(d_[at + 2], d_[at + 1], d_[at]));
        }
        bitsAt_ = bitsAt ? bitsAt : at;
        if (bitsAt_ > d_.size())
            Bad("the bitmap's pixels lie outside the file");
    }

    TPixelImage Read() const
    {
        bool runs = compression_ == 1 || compression_ == 2;
        // Checked before the pixels are made: a short file claiming a large picture costs nothing.
        CheckSize(width_, height_);
        // The subtraction cannot wrap, since the constructor refused a start past the end.
        // Run-length data has no size known in advance, so RunLength checks it while reading.
        if (!runs && Stride(bpp_) * static_cast<size_t>(height_) > d_.size() - bitsAt_)
            Bad("the bitmap's pixels end early");
        TPixelImage image = Blank(width_, height_);
        if (runs)
            RunLength(image);
        else
            Rows(image);
        if (icon_)
            Mask(image);
        return image;
    }

private:
    // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits fill 15 bytes and take (120
    // + 31) / 32 * 4 = 16.
    size_t Stride(int bpp) const { return (static_cast<size_t>(width_) * static_cast<size_t>(bpp) + 31) / 32 * 4; }
    // Maps a stored row to its image row: in a bottom-up bitmap 10 rows high, stored row 0 becomes
    // row 9.
    int Row(int stored) const { return topDown_ ? stored : height_ - 1 - stored; }

    uint32_t Indexed(uint32_t index) const
    {
        // An index past the palette shows black, as the system shows it.
        return index < palette_.size() ? palette_[index] : Opaque(0, 0, 0);
    }

    void Rows(TPixelImage& image) const
    {
        const size_t stride = Stride(bpp_);
        bool anyAlpha = false;
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = d_.data() + bitsAt_ + stride * static_cast<size_t>(y);
            uint32_t* out = &image.pixels[static_cast<size_t>(Row(y)) * static_cast<size_t>(width_)];
            for (int x = 0; x < width_; ++x) {
                switch (bpp_) {
                // The leftmost pixel sits in the highest bits: bit 7 of the byte here, the upper
                // half of the byte at 4 bits a pixel.
                case 1: out[x] = Indexed((row[x / 8] >> (7 - x % 8)) & 1); break;
                case 4: out[x] = Indexed((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
                case 8: out[x] = Indexed(row[x]); break;
                case 24: out[x] = Opaque(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
                case 16:
                case 32: {
                    uint32_t v = bpp_ == 16 ? row[2 * x] | (row[2 * x + 1] << 8)
                                            : row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) |
                                                  (static_cast<uint32_t>(row[4 * x + 3]) << 24);
                    if (compression_ == 0 && bpp_ == 32) {
                        // The fourth byte is alpha where any pixel uses it, else unused.
                        out[x] = v;
                        anyAlpha |= (v >> 24) != 0;
                        break;
                    }
                    uint32_t a = alpha_.mask ? alpha_.Of(v) : 255;
                    out[x] = Premultiplied(red_.Of(v), green_.Of(v), blue_.Of(v), a);
                    break;
                }
                }
            }
        }
        // Settled only after all rows are read, because one non-zero fourth byte makes that byte
        // alpha for the whole picture, and pixels with 0 there then turn transparent. If every one
        // is 0, the pixels are forced opaque, or the picture would vanish.
        if (compression_ == 0 && bpp_ == 32)
            for (uint32_t& p : image.pixels)
                p = anyAlpha ? Premultiplied((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24) : p | 0xFF000000u;
    }

    // Runs of one index, literal runs, and escapes to the next line, the end or a jump; pixels a
    // jump passes stay transparent.
    void RunLength(TPixelImage& image) const
    {
        const bool four = compression_ == 2;
        int x = 0, y = 0;
        size_t at = bitsAt_;
        // x moves on even when nothing is written, so that the part of a run past the right edge
        // is dropped and does not wrap onto the next line.
        auto put = [&](uint32_t index) {
            if (x < width_ && y < height_)
                image.pixels[static_cast<size_t>(Row(y)) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Indexed(index);
            ++x;
        };
        while (y < height_) {
            if (at + 2 > d_.size())
                Bad("the bitmap's runs end early");
            uint8_t count = d_[at], value = d_[at + 1];
            at += 2;
            if (count > 0) {
                // At 4 bits the two halves of the byte alternate: count 5 with value 0x12 gives 1,
                // 2, 1, 2, 1.
                for (int i = 0; i < count; ++i)
                    put(four ? (i % 2 ? value & 0xF : value >> 4) : value);
                continue;
            }
            if (value == 0) {
                x = 0;
                ++y;
            } else if (value == 1) {
                return;
            } else if (value == 2) {
                if (at + 2 > d_.size())
                    Bad("the bitmap's runs end early");
                // The jump is relative and counts in stored rows, so in a bottom-up bitmap it
                // moves up the image.
                x += d_[at];
                y += d_[at + 1];
                at += 2;
            } else {
                // Here value is the number of literal indexes, 3 or more, as 0 to 2 are the
                // escapes above. Five 4-bit indexes take 3 bytes.
                size_t bytes = four ? (value + 1u) / 2 : value;
                if (at + bytes > d_.size())
                    Bad("the bitmap's runs end early");
                for (int i = 0; i < value; ++i)
                    put(four ? (i % 2 ? d_[at + i / 2] & 0xF : d_[at + i / 2] >> 4) : d_[at + i]);
                // Literal runs are padded to an even length, so 3 bytes advance by 4. Should that
                // step past the end of the data, the check at the top of the loop catches it.
                at += (bytes + 1) / 2 * 2;
            }
            if (x > width_ + 255)
                Bad("a run of the bitmap passes its width");
        }
    }

    // An icon's mask: a set bit is a transparent pixel, unless the colours carry alpha of their own.
    void Mask(TPixelImage& image) const
    {
        // Rows has made all pixels opaque if the fourth byte was unused, so one that is not opaque
        // proves real alpha, and the mask is then left unread.
        if (bpp_ == 32 && std::any_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p >> 24) != 0xFF; }))
            return;
        // The mask follows the colours and has a 1-bit stride of its own: for 32 by 32 pixels of
        // 32 bits it starts 4096 bytes after the colours and takes 4 bytes a row.
        const size_t colours = Stride(bpp_) * static_cast<size_t>(height_);
        const size_t stride = Stride(1);
        const size_t maskAt = bitsAt_ + colours;
        // A mask left out makes every pixel opaque.
        if (maskAt + stride * static_cast<size_t>(height_) > d_.size())
            return;
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = d_.data() + maskAt + stride * static_cast<size_t>(y);
            uint32_t* out = &image.pixels[static_cast<size_t>(Row(y)) * static_cast<size_t>(width_)];
            for (int x = 0; x < width_; ++x)
                if ((row[x / 8] >> (7 - x % 8)) & 1)
                    out[x] = 0;
        }
    }

    // A view, not a copy: the caller's bytes must outlive the object.
    std::span<const uint8_t> d_;
    bool icon_;
    uint32_t header_ = 0;
    int32_t width_ = 0, height_ = 0;
    uint32_t bpp_ = 0, compression_ = 0, used_ = 0;
    bool topDown_ = false;
    Field red_, green_, blue_, alpha_;
    std::vector<uint32_t> palette_;
    size_t bitsAt_ = 0;
};

// libjpeg reports errors by calling back; the call jumps back to the decoder with its text.
struct JpegError {
    // Has to stay the first member, because JpegExit casts libjpeg's pointer to it back to the
    // whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char text[JMSG_LENGTH_MAX];
};

void JpegExit(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    // The text is made before the jump, while info is still intact. libjpeg does not allow this
    // callback to return, hence the longjmp.
    info->err->format_message(info, error->text);
    std::longjmp(error->back, 1);
}

// Replaces libjpeg's default, which prints warnings to stderr.
void JpegQuiet(j_common_ptr) {}

// Decodes into `out` (sized after the header); no object with a destructor lives between the
// jump's two ends. The text of a failure is left in `error`.
bool JpegPixels(std::span<const uint8_t> file, TPixelImage& out, JpegError& error, std::vector<uint8_t>& row)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegExit;
    error.manager.output_message = JpegQuiet;
    error.text[0] = 0;
    // Set before the first libjpeg call that can fail. A later error comes back here with a
    // non-zero value, and this branch releases what the decoder holds.
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Asks for four bytes a pixel in the order blue, green, red, unused; the row size and the
    // indexes in the loop below depend on it.
    info.out_color_space = JCS_EXT_BGRX;
    // Tested on the header alone, before decompression starts and the pixels are allocated.
    if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
        std::snprintf(error.text, sizeof error.text, "the picture is larger than %d pixels a side", kMaxPictureSide);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    row.resize(static_cast<size_t>(out.width) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = row.data();
        // Read before the call, because jpeg_read_scanlines advances output_scanline itself.
        size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, &line, 1) != 1)
            break;
        for (size_t x = 0; x < static_cast<size_t>(out.width); ++x)
            out.pixels[y * static_cast<size_t>(out.width) + x] = Opaque(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

TPixelImage DecodeBitmap(std::span<const uint8_t> file)
{
    if (file.size() < 18 || file[0] != 'B' || file[1] != 'M')
        Bad("a bitmap file starts with \"BM\"");
    size_t bitsAt = Le32(file, 10);
    // The file header takes 14 bytes and the shortest info header 12. This also keeps the offset
    // passed to Dib above 0, which there would mean "right after the palette".
    if (bitsAt < 14 + 12 || bitsAt > file.size())
        Bad("the bitmap's pixels lie outside the file");
    // Dib counts from the info header: pixels at 54 in the file are at 40 for it.
    return Dib(file.subspan(14), bitsAt - 14, false).Read();
}

TPixelImage DecodeIcon(std::span<const uint8_t> file, int width, int height)
{
    if (file.size() < 6 || Le16(file, 0) != 0 || Le16(file, 2) != 1 || Le16(file, 4) == 0)
        Bad("an icon file starts with its directory");
    struct Entry {
        int width, height, bpp;
        std::span<const uint8_t> image;
    };
    std::vector<Entry> entries;
    size_t count = Le16(file, 4);
    for (size_t i = 0; i < count; ++i) {
        // A 6-byte head, then 16 bytes an entry: the third entry (i = 2) starts at 38.
        size_t at = 6 + 16 * i;
        if (at + 16 > file.size())
            Bad("the icon's directory ends early");
        // Held in 64 bits, so that the sum of two large 32-bit values cannot wrap and pass the
        // test.
        uint64_t size = Le32(file, at + 8), offset = Le32(file, at + 12);
        if (size == 0 || offset + size > file.size())
            Bad("an image of the icon lies outside the file");
        // A side is stored in one byte, where 0 stands for 256.
        entries.push_back({file[at] ? file[at] : 256, file[at + 1] ? file[at + 1] : 256, static_cast<int>(Le16(file, at + 6)),
                           file.subspan(static_cast<size_t>(offset), static_cast<size_t>(size))});
    }
    // Without a size asked for, the first entry's size is the one wanted.
    if (width <= 0 || height <= 0) {
        width = entries.front().width;
        height = entries.front().height;
    }
    // Best first: the size asked for, then the smallest of the larger ones, then the largest of
    // the smaller ones; more colours before fewer.
    auto fit = [&](const Entry& e) {
        int64_t area = int64_t{e.width} * e.height, wanted = int64_t{width} * height;
        int rank = e.width == width && e.height == height ? 0 : area > wanted ? 1 : 2;
        // Asked for 32 by 32 with sides of 16, 24, 48 and 256 on offer, the order is 48, 256, 24,
        // 16: areas count upwards in rank 1 and downwards in rank 2.
        return std::tuple(rank, rank == 1 ? area : -area, -e.bpp);
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return fit(a) < fit(b); });
    std::string why;
    // An image that cannot be read gives way to the next best. If all fail, the first error is
    // raised, as it belongs to the best fit.
    for (const Entry& e : entries) {
        try {
            if (e.image.size() >= 8 && std::memcmp(e.image.data(), "\x89PNG", 4) == 0)
                Bad("icon images kept as PNG are not read");
            return Dib(e.image, 0, true).Read();
        } catch (const EInvalidGraphic& failure) {
            if (why.empty())
                why = failure.Message().Std();
        }
    }
    Bad(why);
}

TPixelImage DecodeJpeg(std::span<const uint8_t> file)
{
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8)
        Bad("a JPEG file starts with its start-of-image marker");
    TPixelImage image;
    JpegError error;
    std::vector<uint8_t> row;
    // The text is empty when libjpeg gave none, and a general message takes its place.
    if (!JpegPixels(file, image, error, row))
        Bad(error.text[0] ? std::string(error.text) : "the JPEG data cannot be read");
    return image;
}

TPixelImage WithoutCornerColor(const TPixelImage& image)
{
    TPixelImage out = image;
    if (image.Empty())
        return out;
    // The bottom left pixel names the colour to clear. If it is not opaque, the image is returned
    // unchanged.
    const uint32_t key = image.At(0, image.height - 1);
    if ((key >> 24) != 0xFF)
        return out;
    // Equal pixels are cleared wherever they lie, not just those joined to the corner; a shade
    // that differs by one stays.
    for (uint32_t& p : out.pixels)
        if (p == key)
            p = 0;
    return out;
}

TPixelImage Cell(const TPixelImage& image, int index, int count)
{
    if (count <= 1 || image.Empty())
        return image;
    // Rounded down: 50 pixels in 3 cells give 16 each, and the last two columns belong to none.
    // Cell 1 then covers columns 16 to 31.
    int w = image.width / count;
    // An index out of range, or more cells than columns, gives back the whole image.
    if (w <= 0 || index < 0 || index >= count)
        return image;
    TPixelImage out = Blank(w, image.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(index * w)], w,
                    &out.pixels[static_cast<size_t>(y) * static_cast<size_t>(w)]);
    return out;
}

TPixelImage Greyed(const TPixelImage& image)
{
    if (image.Empty())
        return image;
    TPixelImage out = image;
    std::fill(out.pixels.begin(), out.pixels.end(), 0);
    // The shape is what is drawn darker than the light face; it shows etched: highlight one
    // pixel down and right, the shadow over it.
    auto ink = [&](int x, int y) {
        uint32_t p = image.At(x, y);
        if ((p >> 24) < 128)
            return false;
        uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The weights add up to 100, so the limit is a brightness of 192 without a division: grey
        // 128 gives 12800 and is ink, grey 200 gives 20000 and is not.
        return r * 30 + g * 59 + b * 11 < 192 * 100;
    };
    const uint32_t highlight = Opaque(255, 255, 255), shadow = Opaque(128, 128, 128);
    // All highlights are laid before any shadow. In a single pass the highlight of one pixel would
    // cover the shadow of its neighbour. ink reads the source image, so what is written here does
    // not affect it.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (ink(x, y) && x + 1 < image.width && y + 1 < image.height)
                out.pixels[static_cast<size_t>(y + 1) * static_cast<size_t>(image.width) + static_cast<size_t>(x + 1)] = highlight;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (ink(x, y))
                out.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)] = shadow;
    return out;
}

}  // namespace zq
