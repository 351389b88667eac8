/*
 * Runs the open and save file dialogs, reads and writes whole files, and builds fields of
 * comma-separated text. ShowFileDlg does the most: it turns the initial path into a start folder
 * or a proposed name, takes the filter pair and default extension from the filter helpers, and
 * after a save passes the final name through ConfirmReplace. File reading and writing translate
 * line ends themselves when the mode holds a "t". The field writers work through a raw pointer, so
 * the caller must provide CsvFieldRoom bytes first. Nothing is kept between calls.
 */
#include "util/filehelpers.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/stringhelpers.h"
#include "platform/win/dialogs.h"
#include "platform/win/files.h"
#include "platform/win/readfile.h"
#include "util/sysfunction.h"
#include "util/validators.h"

namespace {

constexpr std::size_t kFileBuffer = 1024;

QJStringVector FilterTexts(const std::string& filter)
{
    QJStringVector texts;
    SplitString(texts, filter, "|", true);
    return texts;
}

// Pair k is texts 2k - 2 (description) and 2k - 1 (pattern).
std::string PairPattern(const QJStringVector& texts, std::size_t pair)
{
    // Pair 1 gives index 1, pair 2 index 3. Pair 0 wraps to the largest size_t, so it fails the
    // range test below like a pair past the end.
    const std::size_t at = 2 * pair - 1;
    if (at >= texts.size())
        return {};
    return texts[at];
}

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so without the first
    // test a missing path would count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string_view OverwriteText()
{
    if (IsGBCodePage())
        return kOverwriteQuestions[0];
    if (IsBig5CodePage())
        return kOverwriteQuestions[1];
    return kOverwriteQuestions[2];
}

// Folder and names of a multiple selection, joined by "|".
QJString JoinSelection(const char* buffer, std::size_t fileOffset)
{
    // Copies the whole buffer, not just up to the first NUL, because the dialog separates the
    // names of a multiple selection with NULs.
    std::string out(buffer, kFileBuffer);
    if (fileOffset == 0 || fileOffset >= kFileBuffer)
        return QJString(buffer);
    // The byte before the first name is a NUL after several choices and the path separator after a
    // single one. Replacing it gives both the same form: "C:/d/a.txt" becomes "C:/d|a.txt".
    out[fileOffset - 1] = '|';
    std::size_t i = fileOffset;
    // A single NUL parts two names and becomes "|"; two in a row end the list. The bound keeps
    // out[i + 1] inside the buffer.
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

bool IsTextMode(const std::string& mode)
{
    return mode.find('t') != std::string::npos;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// An existing file is replaced only when the operator says so.
QJString ConfirmReplace(HWND owner, const std::string& name)
{
    if (!IsPathExist(name))
        return name;
    const std::string question = name + std::string(OverwriteText());
    // Any result other than IDOK, a message box that could not be shown included, counts as a
    // refusal.
    if (MessageBoxA(owner, question.c_str(), "", MB_OKCANCEL | MB_ICONHAND) == IDOK)
        return name;
    return {};
}

QJString GetFilterExt(const std::string& filter, unsigned index)
{
    if (filter.empty() || index == 0)
        return {};
    const std::string pattern = PairPattern(FilterTexts(filter), index);
    // Of "*.jpg;*.jpeg" the first pattern's extension.
    const std::string first = pattern.substr(0, pattern.find(';'));
    // The first dot counts here, not the last: "*.tar.gz" gives "tar.gz".
    const std::size_t dot = first.find('.');
    if (dot == std::string::npos)
        return {};
    return first.substr(dot + 1);
}

int GetFilterIndex(const std::string& filter, const std::string& path)
{
    const std::string suffix = GetFileSuffix(path);
    if (suffix.empty())
        return 1;
    // A whole pattern must match: "*.XLS" is not found inside "*.XLSX".
    const std::string wanted = "*." + suffix;
    const QJStringVector texts = FilterTexts(filter);
    // Both sides are compared in upper case, and the first pair that matches wins. A last
    // description without a pattern is not looked at.
    for (std::size_t pair = 1; 2 * pair - 1 < texts.size(); ++pair) {
        QJStringVector patterns;
        SplitString(patterns, UpperCaseString(PairPattern(texts, pair)), ";", false);
        for (const QJString& p : patterns)
            if (TrimString(p) == wanted)
                return static_cast<int>(pair);
    }
    return 1;
}

QJString GetFileSuffix(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return {};
    return UpperCaseString(path.substr(dot + 1));
}

QJString ShowFileDlg(HWND owner, bool save, const std::string& filter,
                     const std::string& initialPath, bool multiSelect)
{
    char buffer[kFileBuffer] = {};
    std::string initialDir;
    bool hasInitialDir = false;
    // A name that does not fit the buffer is not proposed.
    auto propose = [&buffer](const std::string& name) {
        // The buffer starts zeroed, so a name shorter than it is still terminated after the copy.
        if (name.size() < kFileBuffer)
            std::memcpy(buffer, name.data(), name.size());
    };
    // An empty path starts in the current directory. For saving, a path that is not a folder is
    // proposed as the file name, existing or not; for opening, a missing path only contributes its
    // folder.
    if (initialPath.empty()) {
        initialDir = GetCurrentPath();
        hasInitialDir = true;
    } else if (save) {
        if (IsFolder(initialPath)) {
            initialDir = initialPath;
            hasInitialDir = true;
        } else if (initialPath.back() != '/') {
            propose(initialPath);
        }
    } else if (!IsPathExist(initialPath)) {
        const std::size_t slash = initialPath.rfind('/');
        if (slash != std::string::npos) {
            initialDir = initialPath.substr(0, slash + 1);
            hasInitialDir = true;
        }
    } else if (IsFolder(initialPath)) {
        initialDir = initialPath;
        hasInitialDir = true;
    } else {
        propose(initialPath);
    }

    std::string filterList;
    // The dialog expects NUL-separated texts closed by two NULs. "Text|*.txt" becomes Text, NUL,
    // *.txt, NUL, and the string's own terminator supplies the second.
    if (!filter.empty())
        filterList = ReplaceAll(filter, "|", std::string(1, '\0')) + std::string(1, '\0');
    const DWORD filterIndex = static_cast<DWORD>(GetFilterIndex(filter, initialPath));
    // Only a real extension of the proposed pair is offered; "*.*" and no filter add none.
    std::string defaultExt;
    if (save) {
        defaultExt = GetFilterExt(filter, filterIndex);
        if (defaultExt.find_first_of("*?") != std::string::npos)
            defaultExt.clear();
    }

    OPENFILENAMEA dialog{};
    // The dialog tells the layout of the structure from this size, so it follows the system
    // version.
    dialog.lStructSize = GetWinVersionNumber() >= 500 ? 88 : 76;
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
        // With OFN_EXPLORER the names of a multiple selection come back separated by NULs, which
        // JoinSelection relies on.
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

    // Read from the dialog structure again, since the operator may have switched to another pair
    // than the one proposed.
    const std::string extension = GetFilterExt(filter, dialog.nFilterIndex);
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    // Only the last suffix of the name itself gives way to the chosen pair's extension.
    if (dot != std::string::npos && dot >= base && !extension.empty() && extension != "*")
        name = name.substr(0, dot + 1) + extension;
    // Asked last, so that the question concerns the name with its final extension: "list.v2.xls"
    // saved under "*.csv" is checked as "list.v2.csv".
    return ConfirmReplace(owner, name);
}

bool ReadFileText(const std::string& path, std::string& text, const std::string& mode)
{
    // A mode that writes would create or empty the file it was to read.
    if (!zq::IsReadingMode(mode))
        return false;
    std::string bytes;
    if (!zq::ReadRegularFile(path, bytes))
        return false;
    // text is assigned only here, so a failed read leaves the caller's value as it was.
    text = IsTextMode(mode) ? ReplaceAll(bytes, "\r\n", "\n") : std::move(bytes);
    return true;
}

bool WriteFileText(const std::string& path, const std::string& text, const std::string& mode)
{
    File file(std::fopen(path.c_str(), mode.c_str()));
    if (!file)
        return false;
    const std::string bytes = IsTextMode(mode) ? ReplaceAll(text, "\n", "\r\n") : text;
    // The result is held until after the close, so a short write still closes the file. release()
    // gives up ownership there, which keeps FileCloser from closing it a second time.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes can still fail to reach the file when it closes.
    return std::fclose(file.release()) == 0 && written;
}

bool IsPathExist(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

QJString GetCurrentPath()
{
    char buffer[kFileBuffer];
    const DWORD length = GetCurrentDirectoryA(kFileBuffer, buffer);
    // When the buffer is too small the call returns the size it needs, so a length that reaches
    // the buffer size means no path was stored.
    if (length == 0 || length >= kFileBuffer)
        return {};
    return QJString(buffer, length);
}

// Each input byte yields at most two output bytes, plus the two outer quotes, which is the bound
// CsvFieldRoom gives. The field a"b is written as "a""b". out must not overlap the field, as
// output runs ahead of input.
char* WriteQuotedCsvField(char* out, std::string_view field)
{
    *out++ = '"';
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '"') {
            *out++ = '"';
            *out++ = '"';
        } else if (c == '\r' || c == '\n') {
            // Any line break is written as CR LF, a CR LF pair as one.
            if (c == '\r' && i + 1 < field.size() && field[i + 1] == '\n')
                ++i;
            *out++ = '\r';
            *out++ = '\n';
        } else {
            *out++ = c;
        }
    }
    *out++ = '"';
    return out;
}

void AppendCsvField(std::string& out, std::string_view field)
{
    const std::size_t start = out.size();
    // Grows to the worst case first, then cuts back to the end the writer returns: for "ab" that
    // is six bytes of room and two kept. The field must not point into out, because this resize
    // can move its storage.
    out.resize(start + CsvFieldRoom(field));
    out.resize(static_cast<std::size_t>(WriteCsvField(out.data() + start, field) - out.data()));
}

QJString CsvQuoteField(const std::string& field)
{
    std::string out;
    AppendCsvField(out, field);
    return out;
}
