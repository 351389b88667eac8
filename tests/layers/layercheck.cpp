/*
 * Walks a source tree, gives each .h and .cpp file its layer by folder, and compares that layer
 * with the layer of each header the file includes. CheckLayers collects and sorts the files,
 * CheckFile reads one line by line, and LayerOf looks both paths up in kLayers. Findings gather as
 * text lines in one vector, which RunLayerCheck prints and turns into the exit code.
 */
#include "layercheck.h"

#include <algorithm>
#include <fstream>
#include <ostream>

namespace zq::layers {
namespace {

namespace fs = std::filesystem;

// The slash after the folder is required, so "core" holds "core/a.h" but neither "corex/a.h" nor
// "core" itself.
bool Holds(std::string_view folder, std::string_view path)
{
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The header an include line names, and whether it was quoted; false for any other line.
bool IncludedHeader(std::string_view line, std::string& header, bool& quoted)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#')
        return false;
    // Blanks may stand before and after the hash, so "  #  include" is recognised too.
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || line.substr(at, 7) != "include")
        return false;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string_view::npos || (line[at] != '"' && line[at] != '<'))
        return false;
    // Set before the closing mark is looked for, so header and quoted count only when the function
    // returns true.
    quoted = line[at] == '"';
    const size_t end = line.find(quoted ? '"' : '>', at + 1);
    if (end == std::string_view::npos)
        return false;
    header = line.substr(at + 1, end - at - 1);
    return true;
}

void CheckFile(const fs::path& file, std::string_view shown, const Layer& own, std::vector<std::string>& found)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string header;
        bool quoted = false;
        if (!IncludedHeader(line, header, quoted))
            continue;
        const std::string place = std::string(shown) + ":" + std::to_string(number) + ": includes \"" + header + "\": ";
        // The name is looked up as written in the include; the header itself is neither opened nor
        // required to exist.
        const Layer* target = LayerOf(header);
        if (!target) {
            // A system header; a quoted one is the project's, and every header of it has a layer.
            if (quoted)
                found.push_back(place + "a header of no layer");
            continue;
        }
        const bool refused = std::find(std::begin(own.without), std::end(own.without), target->folder) !=
                             std::end(own.without);
        // LayerOf returns pointers into kLayers, so comparing addresses tells whether both are the
        // same layer. A different layer of equal level is refused: controls/shell and
        // business/lookup are both 12.
        if (target != &own && (target->level >= own.level || refused))
            found.push_back(place + "layer " + std::string(own.folder) + " may not include layer " +
                            std::string(target->folder));
    }
}

}  // namespace

const Layer* LayerOf(std::string_view path)
{
    // The longest matching folder wins, so a nested layer would take precedence over the one
    // around it, whatever their order in the table.
    const Layer* best = nullptr;
    for (const Layer& layer : kLayers)
        if (Holds(layer.folder, path) && (!best || layer.folder.size() > best->folder.size()))
            best = &layer;
    return best;
}

std::vector<std::string> CheckLayers(const fs::path& sourceRoot)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    // Reported in a fixed order, whatever the directory order.
    std::sort(files.begin(), files.end());
    std::vector<std::string> found;
    // A root given as "src/" has an empty last component, so the name is then taken from its
    // parent path; both spellings report as "src/...".
    const std::string rootName = sourceRoot.filename().empty() ? sourceRoot.parent_path().filename().string()
                                                                : sourceRoot.filename().string();
    for (const fs::path& file : files) {
        // Forward slashes on every platform, because the folders in kLayers are written with them.
        const std::string path = file.lexically_relative(sourceRoot).generic_string();
        const std::string shown = rootName + "/" + path;
        if (const Layer* own = LayerOf(path))
            CheckFile(file, shown, *own, found);
        else
            found.push_back(shown + ":1: is in no layer");
    }
    return found;
}

int RunLayerCheck(const fs::path& sourceRoot, std::ostream& out)
{
    // Tested first, because the directory iterator in CheckLayers throws on a folder it cannot
    // open.
    if (!fs::is_directory(sourceRoot)) {
        out << sourceRoot.string() << ": no such folder\n";
        return 1;
    }
    const std::vector<std::string> found = CheckLayers(sourceRoot);
    for (const std::string& line : found)
        out << line << '\n';
    return found.empty() ? 0 : 1;
}

}  // namespace zq::layers
