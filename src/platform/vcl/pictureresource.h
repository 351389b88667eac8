#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zq {

// A picture file embedded at build time, found by its file name ("calendar.bmp"); the build
// refuses two pictures of one name.
class TPictureResource {
public:
    TPictureResource(std::string_view name, std::string_view bytes);
    ~TPictureResource();
    TPictureResource(const TPictureResource&) = delete;
    TPictureResource& operator=(const TPictureResource&) = delete;

    std::string_view Name() const { return name_; }
    std::span<const uint8_t> Bytes() const
    {
        return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()};
    }

private:
    std::string_view name_;
    std::string_view bytes_;
};

// nullptr when no linked unit embeds a picture of that name.
const TPictureResource* FindPictureResource(std::string_view name);

}  // namespace zq
