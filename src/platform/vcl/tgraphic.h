#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"
#include "platform/rtl/tstream.h"

// A picture kept as its file bytes with the size its header gives; nothing is decoded further,
// as nothing is drawn. Loading checks the format and raises EInvalidGraphic for bad data.
class TGraphic : public TPersistent {
public:
    TGraphic() { Claim(Info()); }
    static const TClassInfo& Info();

    bool Empty() const { return data_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const AnsiString& fileName);
    void SaveToStream(TStream& stream) const;
    const std::vector<uint8_t>& Data() const { return data_; }
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

protected:
    // The width and height of valid data of this format; raises EInvalidGraphic otherwise.
    virtual void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const = 0;

private:
    void Load(std::vector<uint8_t> data);

    std::vector<uint8_t> data_;
    int width_ = 0, height_ = 0;
};

// A bitmap file ("BM" header).
class TBitmap : public TGraphic {
public:
    TBitmap() { Claim(Info()); }
    static const TClassInfo& Info();

protected:
    void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const override;
};

// A JPEG file (start-of-image marker, size from the first frame header).
class TJPEGImage : public TGraphic {
public:
    TJPEGImage() { Claim(Info()); }
    static const TClassInfo& Info();

protected:
    void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const override;
};
