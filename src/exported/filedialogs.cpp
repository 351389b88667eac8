#include "exported/filedialogs.h"

#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "core/stringhelpers.h"
#include "exported/smallfunctions.h"
#include "exported/systemfunctions.h"
#include "exported/wordtables.h"
#include "platform/win/dialogs.h"
#include "platform/win/messages.h"

namespace {

constexpr std::size_t kFileBuffer = 1024;

// The filter's texts in order; entry k is texts 2k - 2 (description) and 2k - 1 (pattern).
std::vector<std::string> FilterTexts(const std::string& filter)
{
    QJStringVector parts;
    SplitString(parts, filter, "|", true);
    return {parts.begin(), parts.end()};
}

std::string EntryPattern(const std::vector<std::string>& texts, std::size_t entry)
{
    const std::size_t at = 2 * entry - 1;
    return at < texts.size() ? texts[at] : std::string();
}

// The first entry one of whose patterns is exactly "*." + the name's suffix; 0 when none is.
std::size_t MatchingEntry(const std::vector<std::string>& texts, const std::string& fileName)
{
    const std::string suffix = GetSuffix(fileName);
    if (suffix.empty())
        return 0;
    const std::string wanted = "*." + suffix;
    for (std::size_t entry = 1; 2 * entry - 1 < texts.size(); ++entry) {
        QJStringVector patterns;
        SplitString(patterns, UpperCaseString(EntryPattern(texts, entry)), ";", false);
        for (const QJString& p : patterns)
            if (TrimString(p) == wanted)
                return entry;
    }
    return 0;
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

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string_view OverwriteText()
{
    if (IsSystemGB())
        return OverwriteQuestion[0];
    if (IsSystemBig5())
        return OverwriteQuestion[1];
    return OverwriteQuestion[2];
}

// An existing file is replaced only when the operator says so.
QJString ConfirmReplace(HWND owner, const std::string& name)
{
    if (!IsFileExist(name))
        return name;
    const std::string question = name + std::string(OverwriteText());
    if (MessageBoxA(owner, question.c_str(), "", MB_OKCANCEL | MB_ICONHAND) == IDOK)
        return name;
    return {};
}

// Folder and names of a multiple selection, joined by "|".
QJString JoinSelection(const char* buffer, std::size_t fileOffset)
{
    std::string out(buffer, kFileBuffer);
    if (fileOffset == 0 || fileOffset >= kFileBuffer)
        return QJString(buffer);
    out[fileOffset - 1] = '|';
    std::size_t i = fileOffset;
    for (; i + 1 < kFileBuffer; ++i) {
        if (out[i] != '\0')
            continue;
        if (out[i + 1] == '\0')
            break;
        out[i] = '|';
    }
    out.resize(i);
    return out;
}

}  // namespace

int SetSelProc(HWND window, UINT message, LPARAM /*lParam*/, LPARAM data)
{
    if (message == BFFM_INITIALIZED)
        SendMessageA(window, BFFM_SETSELECTIONA, 1, data);
    return 0;
}

bool GetDirectory(HWND owner, std::string& folder, const std::string& title)
{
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
    if (filter.empty() || index == 0)
        return {};
    const std::vector<std::string> texts = FilterTexts(filter);
    const std::string pattern = EntryPattern(texts, index);
    // Of "*.jpg;*.jpeg" the first pattern's extension.
    const std::string first = pattern.substr(0, pattern.find(';'));
    const std::size_t dot = first.find('.');
    if (dot == std::string::npos)
        return {};
    return first.substr(dot + 1);
}

QJString DefaultFilter(const std::string& filter, const std::string& fileName)
{
    std::vector<std::string> texts = FilterTexts(filter);
    const std::size_t entry = MatchingEntry(texts, fileName);
    if (entry <= 1)
        return filter;
    std::vector<std::string> moved{texts[2 * entry - 2], texts[2 * entry - 1]};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (i != 2 * entry - 2 && i != 2 * entry - 1)
            moved.push_back(texts[i]);
    return JoinTexts(moved);
}

int DefaultFilterIndex(const std::string& filter, const std::string& fileName)
{
    const std::size_t entry = MatchingEntry(FilterTexts(filter), fileName);
    return entry == 0 ? 1 : static_cast<int>(entry);
}

QJString OpenFileDlg(HWND owner, bool save, const std::string& filter,
                     const std::string& fileName, bool multiSelect)
{
    char buffer[kFileBuffer] = {};
    std::string initialDir;
    bool hasInitialDir = false;
    // A name that does not fit the buffer is not proposed.
    auto propose = [&buffer](const std::string& name) {
        if (name.size() < kFileBuffer)
            std::memcpy(buffer, name.data(), name.size());
    };
    if (fileName.empty()) {
        initialDir = GetCurrentDir();
        hasInitialDir = true;
    } else if (save) {
        if (IsFolder(fileName)) {
            initialDir = fileName;
            hasInitialDir = true;
        } else if (fileName.back() != '/') {
            propose(fileName);
        }
    } else if (!IsFileExist(fileName)) {
        const std::size_t slash = fileName.rfind('/');
        if (slash != std::string::npos) {
            initialDir = fileName.substr(0, slash + 1);
            hasInitialDir = true;
        }
    } else if (IsFolder(fileName)) {
        initialDir = fileName;
        hasInitialDir = true;
    } else {
        propose(fileName);
    }

    std::string filterList;
    if (!filter.empty())
        filterList = ReplaceAll(filter, "|", std::string(1, '\0')) + std::string(1, '\0');
    const DWORD filterIndex = static_cast<DWORD>(DefaultFilterIndex(filter, fileName));
    // Only a real extension of the proposed entry is offered; "*.*" and no filter add none.
    std::string defaultExt;
    if (save) {
        defaultExt = GetFilterExtension(filter, filterIndex);
        if (defaultExt.find_first_of("*?") != std::string::npos)
            defaultExt.clear();
    }

    OPENFILENAMEA dialog{};
    dialog.lStructSize = GetWinVersion() >= 500 ? 88 : 76;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterList.empty() ? nullptr : filterList.data();
    dialog.nFilterIndex = filterIndex;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = kFileBuffer;
    dialog.lpstrInitialDir = hasInitialDir ? initialDir.c_str() : nullptr;
    dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    dialog.Flags = OFN_HIDEREADONLY;
    if (owner != 0)
        dialog.Flags |= OFN_SHOWHELP;
    if (!save) {
        dialog.Flags |= OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        if (multiSelect)
            dialog.Flags |= OFN_EXPLORER | OFN_ALLOWMULTISELECT;
    }
    const BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    if (!chosen)
        return {};
    buffer[kFileBuffer - 1] = '\0';
    if (!save && multiSelect)
        return JoinSelection(buffer, dialog.nFileOffset);
    std::string name = buffer;
    if (!save)
        return name;

    const std::string extension = GetFilterExtension(filter, dialog.nFilterIndex);
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    // Only the last suffix of the name itself gives way to the chosen entry's extension.
    if (dot != std::string::npos && dot >= base && !extension.empty() && extension != "*")
        name = name.substr(0, dot + 1) + extension;
    return ConfirmReplace(owner, name);
}
