#pragma once

// Message boxes, the common file dialogs, the folder browser and the clipboard. Each goes to the
// installed sink (zq::UiSink): the console's by default, a scripted one in tests.

#include "platform/win/messages.h"
#include "platform/win/wintypes.h"

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// MessageBoxA types and results
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFBUTTON4 = 0x300;
inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDTRYAGAIN = 10;
inline constexpr int IDCONTINUE = 11;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
inline int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}

// Common file dialogs
using LPOFNHOOKPROC = uintptr_t (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;       // pairs of texts, each ended by a zero, the list by one more
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;       // from 1; the user's choice on return
    LPSTR lpstrFile;          // in: proposed name; out: the chosen name(s)
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};
using LPOPENFILENAMEA = OPENFILENAMEA*;

// The sizes a caller may give: this layout's, its short form without the last three fields,
// and the two sizes of the 32-bit layout.
inline constexpr DWORD OPENFILENAME_SIZE_VERSION_400A = offsetof(OPENFILENAMEA, pvReserved);

inline constexpr DWORD OFN_READONLY = 0x1;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x8;
inline constexpr DWORD OFN_SHOWHELP = 0x10;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
inline constexpr DWORD OFN_EXPLORER = 0x80000;

inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// FALSE when the user cancels (CommDlgExtendedError() 0) or the call fails (its error code).
BOOL GetOpenFileNameA(LPOPENFILENAMEA dialog);
BOOL GetSaveFileNameA(LPOPENFILENAMEA dialog);
DWORD CommDlgExtendedError();

// The folder browser
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFOA {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPSTR pszDisplayName;     // MAX_PATH bytes: the chosen folder's own name
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
using LPBROWSEINFOA = BROWSEINFOA*;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x1;
inline constexpr UINT BFFM_INITIALIZED = 1;
inline constexpr UINT BFFM_SELCHANGED = 2;
inline constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;

// The browser calls lpfn with BFFM_INITIALIZED first; BFFM_SETSELECTIONA sent to its window
// (wParam TRUE, lParam a path) preselects a folder. nullptr when the user cancels; the result
// is given back through the shell's allocator (SHGetMalloc) or CoTaskMemFree.
LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA info);
// path gets MAX_PATH bytes at most, zero-ended.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST item, LPSTR path);

struct IMalloc {
    virtual ~IMalloc() = default;
    virtual void* Alloc(size_t bytes) = 0;
    virtual void Free(void* memory) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};
using LPMALLOC = IMalloc*;
HRESULT SHGetMalloc(LPMALLOC* allocator);
void CoTaskMemFree(void* memory);

namespace zq {

struct MessageBoxRequest {
    HWND owner = 0;
    std::string text;
    std::string caption;
    UINT type = MB_OK;
};

// The buttons of a box's type in the order shown, and the answer of its default button.
std::vector<int> MessageBoxButtons(UINT type);
int DefaultAnswer(UINT type);
std::string_view ButtonName(int answer);

struct FileFilter {
    std::string description;
    std::string pattern;
};

struct FileDialogRequest {
    bool save = false;
    HWND owner = 0;
    std::vector<FileFilter> filters;
    DWORD filterIndex = 0;
    std::string initialDir;
    std::string fileName;  // the proposed name
    std::string title;
    std::string defaultExtension;
    DWORD flags = 0;
    bool multiSelect() const { return !save && (flags & OFN_ALLOWMULTISELECT); }
};

struct FileDialogAnswer {
    std::string folder;               // without a closing "/"
    std::vector<std::string> names;   // one, or several for a multiple selection
    DWORD filterIndex = 0;            // 0 keeps the request's
};

struct FolderRequest {
    HWND owner = 0;
    std::string title;
    UINT flags = 0;
    std::string selected;  // what the browser's callback preselected
};

class UiSink {
public:
    virtual ~UiSink() = default;
    virtual int MessageBox(const MessageBoxRequest& box) = 0;
    // nullopt: cancelled.
    virtual std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) = 0;
    virtual std::optional<std::string> BrowseFolder(const FolderRequest& browser) = 0;
    virtual void SetClipboardText(std::string text) = 0;
    virtual std::string ClipboardText() = 0;
};

// Prints each box and dialog (as UTF-8) and reads the answer; when input is not interactive
// (not a terminal), answers every box with its default button and cancels every dialog.
class ConsoleUiSink : public UiSink {
public:
    ConsoleUiSink();
    ConsoleUiSink(std::istream& in, std::ostream& out, bool interactive);
    int MessageBox(const MessageBoxRequest& box) override;
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override;
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override;
    void SetClipboardText(std::string text) override { clipboard_ = std::move(text); }
    std::string ClipboardText() override { return clipboard_; }

private:
    std::optional<std::string> ReadLine();
    std::istream& in_;
    std::ostream& out_;
    bool interactive_;
    std::string clipboard_;
};

// Records what was shown and answers from a script, in order. Boxes without a scripted answer
// get their default button; dialogs without one are cancelled.
class ScriptedUiSink : public UiSink {
public:
    void AnswerBox(int answer) { boxAnswers_.push_back(answer); }
    void AnswerFileDialog(std::optional<FileDialogAnswer> answer) { fileAnswers_.push_back(std::move(answer)); }
    void AnswerFolder(std::optional<std::string> folder) { folderAnswers_.push_back(std::move(folder)); }
    // A box that another sink answered, recorded with the others.
    void Record(const MessageBoxRequest& box) { boxes_.push_back(box); }

    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<FolderRequest>& Folders() const { return folders_; }
    size_t UnusedAnswers() const { return boxAnswers_.size() + fileAnswers_.size() + folderAnswers_.size(); }

    int MessageBox(const MessageBoxRequest& box) override;
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override;
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override;
    void SetClipboardText(std::string text) override { clipboard_ = std::move(text); }
    std::string ClipboardText() override { return clipboard_; }

private:
    std::deque<int> boxAnswers_;
    std::deque<std::optional<FileDialogAnswer>> fileAnswers_;
    std::deque<std::optional<std::string>> folderAnswers_;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<FolderRequest> folders_;
    std::string clipboard_;
};

// The installed sink (the console's until one is installed).
UiSink& CurrentUiSink();
// Installs a sink (nullptr: the console's again) and returns the former one.
UiSink* InstallUiSink(UiSink* sink);

class ScopedUiSink {
public:
    explicit ScopedUiSink(UiSink& sink) : previous_(InstallUiSink(&sink)) {}
    ~ScopedUiSink() { InstallUiSink(previous_); }
    ScopedUiSink(const ScopedUiSink&) = delete;
    ScopedUiSink& operator=(const ScopedUiSink&) = delete;

private:
    UiSink* previous_;
};

// The clipboard's plain text (CF_TEXT); setting it replaces what was there.
void SetClipboardText(std::string_view text);
std::string GetClipboardText();

}  // namespace zq
