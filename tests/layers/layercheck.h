#pragma once

// The layers of src/, bottom to top, and the check that each file includes only its own layer
// and the layers below it.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zq::layers {

struct Layer {
    std::string_view folder;  // below src/; a file belongs to the longest folder that holds it
    int level;                // layers of one level stand beside each other: neither includes the other
    // Folders below this one that it still may not include: a layer, or a folder of layers.
    std::string_view without[6] = {};
};

// Business windows reach the platform through the forms, the controls and the request client;
// of the platform they name only the runtime's values (strings, dates, errors, Create).
constexpr Layer BusinessLayer(std::string_view folder, int level)
{
    return {folder, level,
            {"platform/win", "platform/xml", "platform/office", "platform/vcl", "platform/driver", "platform/display"}};
}

// Bottom first.
inline constexpr Layer kLayers[] = {
    {"platform/win", 0},
    {"platform/rtl", 1},
    {"platform/xml", 2},
    {"platform/office", 2},
    {"platform/vcl", 3},
    {"platform/driver", 4},
    // Windows on a screen: only the counter host and the display's own tests link it.
    {"platform/display", 4},
    // The records and the conversions stand on the runtime, without the window classes.
    {"core", 5, {"platform/vcl", "platform/driver", "platform/display"}},
    {"util", 6, {"platform/vcl", "platform/driver", "platform/display"}},
    {"host", 7},
    {"config", 8},
    {"forms", 9},
    {"controls/input", 10},
    // The lists use the input controls (the money edit's formats); the shell controls use both
    // (the shortcut editor's menu tree is the lists' tree view).
    {"controls/lists", 11},
    {"controls/shell", 12},
    BusinessLayer("business/lookup", 12),
    BusinessLayer("business/guarantee", 13),
    BusinessLayer("business/credit", 14),
    {"exported", 15},
    {"module", 16},
};

// The layer of a path below src/ ("core/qjtypes.h"), null when no layer holds it.
const Layer* LayerOf(std::string_view path);

// One line for each include that reaches above its file's layer or beside it, each include of a
// project header that no layer holds, and each source file outside every layer:
// "src/core/x.h:3: includes \"forms/y.h\": layer core may not include layer forms".
std::vector<std::string> CheckLayers(const std::filesystem::path& sourceRoot);

// Prints what CheckLayers finds; 0 when it finds nothing, 1 otherwise.
int RunLayerCheck(const std::filesystem::path& sourceRoot, std::ostream& out);

}  // namespace zq::layers
