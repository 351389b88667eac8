#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/pixelimage.h"

// A picture kept as its file bytes with the size its header gives. Loading checks the header and
// raises EInvalidGraphic for bad data; the pixels are decoded when they are first drawn.
class TGraphic : public TPersistent {
public:
    TGraphic() { Claim(Info()); }
    static const TClassInfo& Info();

    bool Empty() const { return data_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const AnsiString& fileName);
    // A picture embedded at build time, by its file name; raises EInvalidGraphic when none is.
    void LoadFromResourceName(const AnsiString& name);
    void SaveToStream(TStream& stream) const;
    const std::vector<uint8_t>& Data() const { return data_; }
    void Assign(const TPersistent* source) override;

    // The pixels, decoded once and kept; an icon gives its image of the size that fits. Data that
    // cannot be decoded gives an image without pixels that says why.
    std::shared_ptr<const zq::TPixelImage> Pixels(int width = 0, int height = 0) const;
    // Pixels made from the decoded ones (a button's glyph as it shows), once for each key.
    std::shared_ptr<const zq::TPixelImage> Derived(int key, const std::function<zq::TPixelImage(const zq::TPixelImage&)>& make) const;

    TNotifyEvent OnChange;

protected:
    // The width and height of valid data of this format; raises EInvalidGraphic otherwise.
    virtual void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const = 0;
    // The pixels of valid data; raises EInvalidGraphic. Only an icon chooses by the size asked.
    virtual zq::TPixelImage Decode(std::span<const uint8_t> data, int width, int height) const = 0;
    virtual bool ChoosesSize() const { return false; }

private:
    void Load(std::vector<uint8_t> data);

    std::vector<uint8_t> data_;
    int width_ = 0, height_ = 0;
    // By the size asked and the key of derived pixels (-1 for the decoded ones).
    mutable std::map<std::tuple<int, int, int>, std::shared_ptr<const zq::TPixelImage>> decoded_;
};

// A bitmap file ("BM" header).
class TBitmap : public TGraphic {
public:
    TBitmap() { Claim(Info()); }
    static const TClassInfo& Info();

protected:
    void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const override;
    zq::TPixelImage Decode(std::span<const uint8_t> data, int width, int height) const override;
};

// A JPEG file (start-of-image marker, size from the first frame header).
class TJPEGImage : public TGraphic {
public:
    TJPEGImage() { Claim(Info()); }
    static const TClassInfo& Info();

protected:
    void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const override;
    zq::TPixelImage Decode(std::span<const uint8_t> data, int width, int height) const override;
};
