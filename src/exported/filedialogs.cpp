/*
 * Puts up the folder and file dialogs and rearranges filter texts for them. GetDirectory runs the
 * folder browser, which calls SetSelProc back to preselect the current folder. DefaultFilter
 * splits a filter, moves the entry found for a file name to the front and joins the texts again.
 */
#include "exported/filedialogs.h"

#include <limits>
#include <vector>

#include "core/stringhelpers.h"
#include "platform/win/dialogs.h"
#include "platform/win/messages.h"
#include "util/filehelpers.h"

namespace {

// The filter's texts in order; pair k is texts 2k - 2 (description) and 2k - 1 (pattern).
std::vector<std::string> FilterTexts(const std::string& filter)
{
    QJStringVector parts;
    // Empty texts are kept, since dropping one would shift the later descriptions and patterns out
    // of their pairs.
    SplitString(parts, filter, "|", true);
    return {parts.begin(), parts.end()};
}

std::string JoinTexts(const std::vector<std::string>& texts)
{
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i != 0)
            out += '|';
        out += texts[i];
    }
    return out;
}

}  // namespace

int SetSelProc(HWND window, UINT message, LPARAM /*lParam*/, LPARAM data)
{
    // The browser takes a selection once it is initialised; the 1 says that data is a path, not an
    // item list.
    if (message == BFFM_INITIALIZED)
        SendMessageA(window, BFFM_SETSELECTIONA, 1, data);
    return 0;
}

bool GetDirectory(HWND owner, std::string& folder, const std::string& title)
{
    // The caller has to free the item list that the browser returns, and this allocator does it.
    LPMALLOC allocator = nullptr;
    if (SHGetMalloc(&allocator) != 0 || allocator == nullptr)
        return false;
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = SetSelProc;
    // The pointer stays valid because folder is not assigned until the dialog has returned.
    info.lParam = reinterpret_cast<LPARAM>(folder.c_str());
    LPITEMIDLIST item = SHBrowseForFolderA(&info);
    bool chosen = false;
    if (item != nullptr) {
        char path[MAX_PATH] = {};
        if (SHGetPathFromIDListA(item, path)) {
            folder = path;
            if (folder.empty() || folder.back() != '/')
                folder += '/';
            chosen = true;
        }
        allocator->Free(item);
    }
    allocator->Release();
    return chosen;
}

QJString GetFilterExtension(const std::string& filter, unsigned long index)
{
    // A larger index would wrap in the cast and select another entry.
    if (index > std::numeric_limits<unsigned>::max())
        return {};
    return GetFilterExt(filter, static_cast<unsigned>(index));
}

QJString DefaultFilter(const std::string& filter, const std::string& fileName)
{
    std::vector<std::string> texts = FilterTexts(filter);
    const auto entry = static_cast<std::size_t>(GetFilterIndex(filter, fileName));
    // Entry 1 is already in front, and for 0 the index 2 * entry - 2 would wrap.
    if (entry <= 1)
        return filter;
    // Entry 3 takes texts 4 and 5; the others then follow in their old order.
    std::vector<std::string> moved{texts[2 * entry - 2], texts[2 * entry - 1]};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (i != 2 * entry - 2 && i != 2 * entry - 1)
            moved.push_back(texts[i]);
    return JoinTexts(moved);
}

int DefaultFilterIndex(const std::string& filter, const std::string& fileName)
{
    return GetFilterIndex(filter, fileName);
}

QJString OpenFileDlg(HWND owner, bool save, const std::string& filter,
                     const std::string& fileName, bool multiSelect)
{
    return ShowFileDlg(owner, save, filter, fileName, multiSelect);
}
