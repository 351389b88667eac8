#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/rtl/tclassinfo.h"

namespace zq {

// One property a class family can publish, by name.
using PublishEntry = std::pair<std::string_view, void (*)(TPublisher&)>;

// Publishes each name from the family's catalog, or from the levels below it (fallback).
template <size_t N>
void PublishNamed(TPublisher& p, const PublishEntry (&catalog)[N], std::initializer_list<std::string_view> names,
                  void (*fallback)(TPublisher&, std::initializer_list<std::string_view>))
{
    for (std::string_view name : names) {
        auto it = std::find_if(std::begin(catalog), std::end(catalog), [&](const PublishEntry& e) { return e.first == name; });
        if (it != std::end(catalog))
            it->second(p);
        else
            fallback(p, {name});
    }
}

}  // namespace zq
