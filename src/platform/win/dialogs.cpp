/*
 * Implements message boxes, file and folder dialogs and the clipboard calls on top of a
 * replaceable UiSink. The Windows-style functions unpack the caller's structures into request
 * objects, ask CurrentUiSink, and pack the answer back into the caller's buffers. The console sink
 * asks through text streams, or answers by itself when it is not interactive; the scripted sink
 * records requests and hands out queued answers. Texts in requests and answers are in the process
 * code page, and the console sink converts them to and from UTF-8 at its streams. A folder chosen
 * by the user travels as an item that SHGetPathFromIDListA reads back and the shell allocator
 * frees.
 */
#include "platform/win/dialogs.h"

#include "platform/win/asciicase.h"
#include "platform/win/codepage.h"
#include "platform/win/lasterror.h"
#include "platform/win/messages.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Cleared when a file dialog starts and set only on failure, so after a FALSE result zero means
// that the user cancelled. Kept per thread, so a dialog on one thread does not disturb another's
// error.
thread_local DWORD dialogError = 0;

struct ButtonInfo {
    int answer;
    std::string_view name;
};

// The names are both the labels shown and the words the console accepts as typed answers.
constexpr ButtonInfo kButtonNames[] = {
    {IDOK, "OK"},       {IDCANCEL, "Cancel"}, {IDABORT, "Abort"},        {IDRETRY, "Retry"},
    {IDIGNORE, "Ignore"}, {IDYES, "Yes"},     {IDNO, "No"},              {IDTRYAGAIN, "Try Again"},
    {IDCONTINUE, "Continue"},
};

std::string TextOrEmpty(LPCSTR text)
{
    return text ? std::string(text) : std::string();
}

// The filter list: description and pattern texts, each ended by a zero, the list by one more.
std::vector<zq::FileFilter> ParseFilters(LPCSTR list)
{
    std::vector<zq::FileFilter> filters;
    if (list == nullptr)
        return filters;
    while (*list != 0) {
        zq::FileFilter filter;
        filter.description = list;
        list += filter.description.size() + 1;
        // A description without a pattern is kept with an empty one. The zero found here already
        // ends the list, so stepping over it would read past the end.
        if (*list == 0) {
            filters.push_back(std::move(filter));
            break;
        }
        filter.pattern = list;
        list += filter.pattern.size() + 1;
        filters.push_back(std::move(filter));
    }
    return filters;
}

// Callers may hand in the structure in several sizes; another size is refused before further
// fields are read.
bool AcceptedSize(DWORD size)
{
    return size == sizeof(OPENFILENAMEA) || size == OPENFILENAME_SIZE_VERSION_400A || size == 76 || size == 88;
}

// Both file dialogs run through here and differ only in the save flag. The caller's structure is
// written only after the sink has answered with at least one name.
BOOL RunFileDialog(LPOPENFILENAMEA dialog, bool save)
{
    dialogError = 0;
    if (dialog == nullptr || !AcceptedSize(dialog->lStructSize)) {
        dialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (dialog->lpstrFile == nullptr || dialog->nMaxFile == 0) {
        dialogError = CDERR_INITIALIZATION;
        return FALSE;
    }
    zq::FileDialogRequest request;
    request.save = save;
    request.owner = dialog->hwndOwner;
    request.filters = ParseFilters(dialog->lpstrFilter);
    request.filterIndex = dialog->nFilterIndex;
    request.initialDir = TextOrEmpty(dialog->lpstrInitialDir);
    // The buffer carries the proposed name in and the result out. The bounded length keeps the
    // read inside it when it holds no zero.
    request.fileName = std::string(dialog->lpstrFile, strnlen(dialog->lpstrFile, dialog->nMaxFile));
    request.title = TextOrEmpty(dialog->lpstrTitle);
    request.defaultExtension = TextOrEmpty(dialog->lpstrDefExt);
    request.flags = dialog->Flags;

    std::optional<zq::FileDialogAnswer> answer = zq::CurrentUiSink().FileDialog(request);
    // Cancelling leaves dialogError at 0 and the caller's buffer as it was.
    if (!answer || answer->names.empty())
        return FALSE;

    std::string result;
    size_t fileOffset = 0;
    size_t extensionOffset = 0;
    // One full path. "/data" and "a.txt" give "/data/a.txt" with file offset 6 and extension
    // offset 8. When the only dot is in the folder, as in "/v1.2/readme", the extension offset is
    // 12, the position of the ending zero.
    if (answer->names.size() == 1 || !request.multiSelect()) {
        result = answer->folder.empty() ? answer->names[0] : answer->folder + "/" + answer->names[0];
        const size_t slash = result.rfind('/');
        fileOffset = slash == std::string::npos ? 0 : slash + 1;
        const size_t dot = result.rfind('.');
        extensionOffset = dot == std::string::npos || dot < fileOffset ? result.size() : dot + 1;
        result.push_back('\0');
    } else {
        // Several names: the folder, then each name, all ended by zeros. "/data" with "a" and "b"
        // takes 11 bytes including the closing zero, and the file offset is 6, the first name. The
        // extension offset stays 0, as no single extension applies.
        result = answer->folder;
        result.push_back('\0');
        fileOffset = result.size();
        for (const std::string& name : answer->names) {
            result += name;
            result.push_back('\0');
        }
    }
    result.push_back('\0');  // a list ends in two zeros
    if (result.size() > dialog->nMaxFile) {
        // The size needed goes in the buffer's first two bytes.
        if (dialog->nMaxFile >= 2) {
            // A binary WORD, not text, so a larger need is capped at 0xFFFF. The caller has to
            // look at the error before it treats the buffer as a path.
            const auto needed = static_cast<WORD>(result.size() > 0xFFFF ? 0xFFFF : result.size());
            std::memcpy(dialog->lpstrFile, &needed, 2);
        }
        dialogError = FNERR_BUFFERTOOSMALL;
        return FALSE;
    }
    std::memcpy(dialog->lpstrFile, result.data(), result.size());
    dialog->nFileOffset = static_cast<WORD>(fileOffset);
    dialog->nFileExtension = static_cast<WORD>(extensionOffset);
    // Zero means that the sink made no choice, so the caller's filter index stays.
    if (answer->filterIndex != 0)
        dialog->nFilterIndex = answer->filterIndex;
    if (dialog->lpstrFileTitle != nullptr && dialog->nMaxFileTitle > 0) {
        const std::string& title = answer->names[0];
        // Cut to leave room for the zero: with 8 bytes, "report.txt" becomes "report.".
        const size_t count = title.size() < dialog->nMaxFileTitle ? title.size() : dialog->nMaxFileTitle - 1;
        std::memcpy(dialog->lpstrFileTitle, title.data(), count);
        dialog->lpstrFileTitle[count] = 0;
    }
    return TRUE;
}

// The browser's window, alive while it is shown: its callback preselects a folder through it.
class BrowserWindow : public zq::Window {
public:
    // The members are initialised in the order they are declared, so request_ is bound before the
    // window is registered and can receive messages.
    explicit BrowserWindow(zq::FolderRequest& request) : request_(request), handle_(zq::RegisterWindow(*this)) {}
    ~BrowserWindow() override { zq::UnregisterWindow(handle_); }
    HWND Handle() const { return handle_; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A nonzero wParam says that lParam is a path text; the other form, an item list, is
        // ignored.
        if (message == BFFM_SETSELECTIONA && wParam != 0 && lParam != 0)
            request_.selected = reinterpret_cast<const char*>(lParam);
        return 0;
    }

private:
    zq::FolderRequest& request_;
    HWND handle_;
};

// Uses the same heap as the item from SHBrowseForFolderA and as CoTaskMemFree, so either way of
// freeing works. The reference counts are constant because the one instance is static and must
// outlive its users.
class ShellAllocator : public IMalloc {
public:
    // An empty request still gets a byte, so that null means failure only.
    void* Alloc(size_t bytes) override { return std::malloc(bytes ? bytes : 1); }
    void Free(void* memory) override { std::free(memory); }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

// "/data/pictures/" gives "pictures". The loop stops at one character, so the root folder stays
// "/" instead of becoming empty.
std::string LastComponent(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const size_t slash = trimmed.rfind('/');
    return slash == std::string::npos || trimmed.size() == 1 ? trimmed : trimmed.substr(slash + 1);
}

// Not owned; null selects the console sink.
zq::UiSink* installed = nullptr;

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return zq::CurrentUiSink().MessageBox(zq::MessageBoxRequest{owner, TextOrEmpty(text), TextOrEmpty(caption), type});
}

BOOL GetOpenFileNameA(LPOPENFILENAMEA dialog)
{
    return RunFileDialog(dialog, false);
}

BOOL GetSaveFileNameA(LPOPENFILENAMEA dialog)
{
    return RunFileDialog(dialog, true);
}

DWORD CommDlgExtendedError()
{
    return dialogError;
}

LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA info)
{
    if (info == nullptr)
        return nullptr;
    zq::FolderRequest request;
    request.owner = info->hwndOwner;
    request.title = TextOrEmpty(info->lpszTitle);
    request.flags = info->ulFlags;
    std::optional<std::string> chosen;
    {
        // The callback runs before the sink is asked, so a folder it preselects is already in the
        // request. The block ends the window's life as soon as the choice is made, and its handle
        // is not valid afterwards.
        BrowserWindow window(request);
        if (info->lpfn != nullptr)
            info->lpfn(window.Handle(), BFFM_INITIALIZED, 0, info->lParam);
        chosen = zq::CurrentUiSink().BrowseFolder(request);
    }
    if (!chosen)
        return nullptr;
    if (info->pszDisplayName != nullptr) {
        const std::string name = LastComponent(*chosen);
        const size_t count = name.size() < MAX_PATH ? name.size() : MAX_PATH - 1;
        std::memcpy(info->pszDisplayName, name.data(), count);
        info->pszDisplayName[count] = 0;
    }
    // The item is simply the path's bytes with their zero, not a real shell item list. The caller
    // owns it and frees it through SHGetMalloc's allocator or CoTaskMemFree.
    char* item = static_cast<char*>(std::malloc(chosen->size() + 1));
    if (item == nullptr)
        return nullptr;
    std::memcpy(item, chosen->c_str(), chosen->size() + 1);
    return reinterpret_cast<LPITEMIDLIST>(item);
}

// Accepts only items made by SHBrowseForFolderA, since it reads them as text. The caller's buffer
// must hold MAX_PATH bytes; an empty or longer path fails and leaves an empty string there.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST item, LPSTR path)
{
    if (item == nullptr || path == nullptr)
        return FALSE;
    const char* text = reinterpret_cast<const char*>(item);
    const size_t length = std::strlen(text);
    if (length == 0 || length >= MAX_PATH) {
        path[0] = 0;
        return FALSE;
    }
    std::memcpy(path, text, length + 1);
    return TRUE;
}

HRESULT SHGetMalloc(LPMALLOC* allocator)
{
    static ShellAllocator shell;
    if (allocator == nullptr)
        return static_cast<HRESULT>(0x80070057);  // E_INVALIDARG
    *allocator = &shell;
    return S_OK;
}

void CoTaskMemFree(void* memory)
{
    std::free(memory);
}

namespace zq {

// The order matters: the console numbers the buttons by it and DefaultAnswer indexes it. An
// unknown type still gives one button, so the list is never empty.
std::vector<int> MessageBoxButtons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
    }
}

int DefaultAnswer(UINT type)
{
    const std::vector<int> buttons = MessageBoxButtons(type);
    // The default button's number is stored from bit 8 up: 0x100 gives index 1, which is No for a
    // Yes/No box. An index past the last button falls back to the first.
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons[0];
}

std::string_view ButtonName(int answer)
{
    for (const ButtonInfo& button : kButtonNames)
        if (button.answer == answer)
            return button.name;
    return "?";
}

// Whether a person can answer is decided once, at construction, by asking if standard input is a
// terminal.
ConsoleUiSink::ConsoleUiSink() : ConsoleUiSink(std::cin, std::cout, ::isatty(STDIN_FILENO) == 1)
{
}

ConsoleUiSink::ConsoleUiSink(std::istream& in, std::ostream& out, bool interactive)
    : in_(in), out_(out), interactive_(interactive)
{
}

// Keeps the end of input (nullopt) apart from an empty line, and strips the carriage return that
// lines with CRLF endings leave behind.
std::optional<std::string> ConsoleUiSink::ReadLine()
{
    std::string line;
    if (!std::getline(in_, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int ConsoleUiSink::MessageBox(const MessageBoxRequest& box)
{
    const std::vector<int> buttons = MessageBoxButtons(box.type);
    const int fallback = DefaultAnswer(box.type);
    out_ << "[" << ToUtf8(box.caption) << "]\n" << ToUtf8(box.text) << "\n";
    for (size_t i = 0; i < buttons.size(); ++i)
        out_ << "  " << i + 1 << ") " << ButtonName(buttons[i]) << (buttons[i] == fallback ? " *" : "");
    out_ << "\n";
    // Answers without reading, so that an unattended run does not wait; the choice is still
    // printed for the log.
    if (!interactive_) {
        out_ << "-> " << ButtonName(fallback) << "\n";
        out_.flush();
        return fallback;
    }
    for (;;) {
        out_ << "> ";
        out_.flush();
        std::optional<std::string> line = ReadLine();
        // The end of input has to leave the loop, or the prompt would repeat for ever. Anything
        // unrecognised asks again.
        if (!line || line->empty())
            return fallback;
        for (size_t i = 0; i < buttons.size(); ++i) {
            // For a Yes/No box "2", "No" and "no" all give IDNO.
            if (*line == std::to_string(i + 1) || EqualsIgnoringAsciiCase(*line, ButtonName(buttons[i])))
                return buttons[i];
        }
    }
}

std::optional<FileDialogAnswer> ConsoleUiSink::FileDialog(const FileDialogRequest& dialog)
{
    out_ << (dialog.save ? "[Save file]" : "[Open file]");
    if (!dialog.title.empty())
        out_ << " " << ToUtf8(dialog.title);
    out_ << "\n";
    // The filters are listed for information only: nothing typed here selects one.
    for (size_t i = 0; i < dialog.filters.size(); ++i)
        out_ << "  " << i + 1 << ") " << ToUtf8(dialog.filters[i].description) << " "
             << ToUtf8(dialog.filters[i].pattern) << "\n";
    if (!dialog.initialDir.empty())
        out_ << "  folder: " << ToUtf8(dialog.initialDir) << "\n";
    if (!dialog.fileName.empty())
        out_ << "  name: " << ToUtf8(dialog.fileName) << "\n";
    if (!interactive_) {
        out_ << "-> cancelled\n";
        out_.flush();
        return std::nullopt;
    }
    // Saving never insists on an existing file, even when the flag is set.
    const bool mustExist = !dialog.save && (dialog.flags & OFN_FILEMUSTEXIST);
    for (;;) {
        out_ << (dialog.multiSelect() ? "path(s), separated by |> " : "path> ");
        out_.flush();
        std::optional<std::string> line = ReadLine();
        if (!line || line->empty())
            return std::nullopt;
        FileDialogAnswer answer;
        std::string rest = FromUtf8(*line);
        bool missing = false;
        while (!rest.empty()) {
            const size_t bar = dialog.multiSelect() ? rest.find('|') : std::string::npos;
            std::string path = rest.substr(0, bar);
            rest = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
            // Doubled or trailing bars leave empty pieces, which are passed over: "a||b" names two
            // files.
            if (path.empty())
                continue;
            // A name without a folder is in the folder the dialog starts in.
            if (path.front() != '/' && !dialog.initialDir.empty())
                path = dialog.initialDir + "/" + path;
            struct stat info {};
            if (mustExist && ::stat(path.c_str(), &info) != 0) {
                out_ << ToUtf8(path) << ": file not found\n";
                // The walk goes on after a missing file so that each one is reported; the whole
                // line is then asked for again with a fresh answer.
                missing = true;
            }
            const size_t slash = path.rfind('/');
            if (answer.names.empty() && slash != std::string::npos)
                answer.folder = path.substr(0, slash);
            answer.names.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
        }
        if (!missing && !answer.names.empty())
            return answer;
    }
}

std::optional<std::string> ConsoleUiSink::BrowseFolder(const FolderRequest& browser)
{
    out_ << "[Choose a folder] " << ToUtf8(browser.title) << "\n";
    if (!browser.selected.empty())
        out_ << "  selected: " << ToUtf8(browser.selected) << "\n";
    if (!interactive_) {
        out_ << "-> cancelled\n";
        out_.flush();
        return std::nullopt;
    }
    out_ << "folder> ";
    out_.flush();
    std::optional<std::string> line = ReadLine();
    if (!line || line->empty())
        return std::nullopt;
    return FromUtf8(*line);
}

int ScriptedUiSink::MessageBox(const MessageBoxRequest& box)
{
    // Recorded before the queue is looked at, so a test also sees the boxes it queued no answer
    // for; those get the default button.
    boxes_.push_back(box);
    if (boxAnswers_.empty())
        return DefaultAnswer(box.type);
    const int answer = boxAnswers_.front();
    boxAnswers_.pop_front();
    return answer;
}

std::optional<FileDialogAnswer> ScriptedUiSink::FileDialog(const FileDialogRequest& dialog)
{
    fileDialogs_.push_back(dialog);
    // Without a queued answer the dialog counts as cancelled, and so does the folder browser
    // below.
    if (fileAnswers_.empty())
        return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    std::optional<FileDialogAnswer> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUiSink::BrowseFolder(const FolderRequest& browser)
{
    folders_.push_back(browser);
    if (folderAnswers_.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(folderAnswers_.front());
    folderAnswers_.pop_front();
    return answer;
}

UiSink& CurrentUiSink()
{
    static ConsoleUiSink console;
    return installed != nullptr ? *installed : console;
}

// The caller keeps ownership and must keep the sink alive while it is installed. Passing the
// returned pointer back restores the former state, with null meaning the console.
UiSink* InstallUiSink(UiSink* sink)
{
    UiSink* previous = installed;
    installed = sink;
    return previous;
}

void SetClipboardText(std::string_view text)
{
    // Plain text on the clipboard is zero-ended: what follows a zero byte is not part of it.
    CurrentUiSink().SetClipboardText(std::string(text.substr(0, text.find('\0'))));
}

std::string GetClipboardText()
{
    return CurrentUiSink().ClipboardText();
}

}  // namespace zq
