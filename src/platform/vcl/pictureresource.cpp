/*
 * Keeps a process-wide list of embedded pictures, which each object joins when built and leaves
 * when destroyed, for lookup by exact name.
 */
#include "platform/vcl/pictureresource.h"

#include <algorithm>
#include <vector>

namespace zq {
namespace {

std::vector<const TPictureResource*>& Registry()
{
    // Made on first use, so pictures built during static initialisation can register in any order.
    static std::vector<const TPictureResource*> registry;
    return registry;
}

}  // namespace

TPictureResource::TPictureResource(std::string_view name, std::string_view bytes) : name_(name), bytes_(bytes)
{
    Registry().push_back(this);
}

TPictureResource::~TPictureResource()
{
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

const TPictureResource* FindPictureResource(std::string_view name)
{
    for (const TPictureResource* r : Registry())
        if (r->Name() == name)
            return r;
    return nullptr;
}

}  // namespace zq
