#pragma once

#include "platform/vcl/tgraphic.h"

// An icon file: a directory of images; the size is the first image's, and it draws the image
// whose size fits the place best.
class TIcon : public TGraphic {
public:
    TIcon() { Claim(Info()); }
    static const TClassInfo& Info();

protected:
    void ReadHeader(const std::vector<uint8_t>& data, int& width, int& height) const override;
    zq::TPixelImage Decode(std::span<const uint8_t> data, int width, int height) const override;
    bool ChoosesSize() const override { return true; }
};
