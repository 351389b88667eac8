/*
 * Runs a file dialog and a folder browser as modal forms, both built around FolderView, which
 * holds the open folder and the list of what is in it. Handlers on the list and the buttons either
 * open another folder or fill a local answer and set mrOk, which ends ShowModal. The handlers
 * capture locals by reference, which works because ShowModal runs inside the function that owns
 * them. Cancelling gives nullopt. Text on the form is in the process code page and is converted to
 * and from UTF-8 at the file system calls.
 */
#include "platform/vcl/filedialogforms.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/builtintexts.h"
#include "platform/vcl/dialogform.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tcombobox.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tlistbox.h"
#include "platform/win/codepage.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

fs::path OnDisk(const std::string& bytes) { return fs::path(ToUtf8(bytes)); }
std::string Shown(const fs::path& path) { return FromUtf8(path.string()); }

bool IsFolder(const std::string& bytes)
{
    // The error_code overload makes a path that cannot be examined count as no folder instead of
    // throwing into an event handler.
    std::error_code error;
    return !bytes.empty() && fs::is_directory(OnDisk(bytes), error);
}

bool Exists(const std::string& bytes)
{
    std::error_code error;
    return fs::exists(OnDisk(bytes), error);
}

// An absolute name replaces the folder. Otherwise "/home" and "a" give "/home/a", and the root is
// handled apart so that "/" and "a" give "/a", not "//a".
std::string Joined(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Resolves ".." and links, so opening "/home/.." leaves "/" as the current folder. When the path
// cannot be resolved, the bytes come back as given.
std::string Normal(const std::string& bytes)
{
    std::error_code error;
    fs::path path = fs::weakly_canonical(OnDisk(bytes), error);
    return error ? bytes : Shown(path);
}

// What the two dialogs share: the folder, its list of sub-folders (and files) and the buttons.
class FolderView {
public:
    // The form owns the controls and the view only borrows them, so the view must not be used
    // after the form is freed.
    FolderView(TForm& form, int width, int listHeight, const AnsiString& okCaption)
    {
        PutControl<TLabel>(form, "LabelFolder", {8, 12, 88, 28})->SetCaption(InLanguage(u8"Look &in:", u8"查找范围(&I):", u8"查詢範圍(&I):"));
        folder = PutControl<TEdit>(form, "EditFolder", {96, 8, width - 8, 29});
        list = PutControl<TListBox>(form, "ListFiles", {8, 36, width - 8, 36 + listHeight});
        ok = PutControl<TButton>(form, "ButtonOk", {width - 96, 44 + listHeight, width - 8, 69 + listHeight});
        ok->SetCaption(okCaption);
        ok->SetDefault(true);
        cancel = PutControl<TButton>(form, "ButtonCancel", {width - 96, 76 + listHeight, width - 8, 101 + listHeight});
        cancel->SetCaption(InLanguage(u8"Cancel", u8"取消", u8"取消"));
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
    }

    // Fills the list from the folder; `files` says which files show (none for the browser).
    void Open(const std::string& path, const std::function<bool(const std::string&)>& files)
    {
        // Names are gathered here first and the form is touched only after the whole folder has
        // been read, so that a read error can return with the old list intact.
        std::vector<std::string> folders, names;
        std::error_code error;
        for (fs::directory_iterator it(OnDisk(path), error), end; !error && it != end; it.increment(error)) {
            std::string name = Shown(it->path().filename());
            if (name.empty() || name.front() == '.')
                continue;
            // A separate code, so an entry whose kind cannot be told is treated as a file and does
            // not end the listing.
            std::error_code kind;
            if (it->is_directory(kind))
                folders.push_back(name);
            else if (files && files(name))
                names.push_back(name);
        }
        if (error)
            return;  // a folder that cannot be read keeps the one shown
        // The path may be a reference to current itself, as when the filter changes; Normal
        // returns a new string before the assignment.
        current = Normal(path);
        std::sort(folders.begin(), folders.end());
        std::sort(names.begin(), names.end());
        // The field and current are made equal here; the OK handlers take a later difference to
        // mean that a folder was typed.
        folder->SetText(AnsiString(current));
        // Pointers got from Chosen end here, so a caller must build its new path from the entry
        // before calling Open.
        entries.clear();
        list->Items()->BeginUpdate();
        list->Items()->Clear();
        if (current != "/")
            Add("[..]", "..", true);
        for (const std::string& name : folders)
            Add("[" + name + "]", name, true);
        for (const std::string& name : names)
            Add(name, name, false);
        list->Items()->EndUpdate();
    }

    // What a list row stands for: the bare name, without the brackets shown, or ".." for the
    // parent row.
    struct Entry {
        std::string name;
        bool folder;
    };
    // Gives null when no row is selected. The pointer leads into entries and holds only until the
    // next Open.
    const Entry* Chosen() const
    {
        int i = list->ItemIndex();
        return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(i)] : nullptr;
    }

    TEdit* folder;
    TListBox* list;
    TButton* ok;
    TButton* cancel;
    std::string current;
    std::vector<Entry> entries;

private:
    // Adds a row and its entry together: row i of the list must stay entries[i], so the list may
    // not be sorted or filled in another way.
    void Add(const std::string& shown, const std::string& name, bool isFolder)
    {
        list->Items()->Add(AnsiString(shown));
        entries.push_back({name, isFolder});
    }
};

// Falls back to the process's current directory when the wanted folder is empty or does not exist.
std::string StartFolder(const std::string& wanted)
{
    if (IsFolder(wanted))
        return wanted;
    std::error_code error;
    return Shown(fs::current_path(error));
}

// Tries each pattern between semicolons, ignoring case. For "*.txt;*.log" and "A.LOG", the first
// part ends at 5 and fails, the next starts at 6 and matches. Empty parts match nothing, but an
// empty pattern string takes every name.
bool Matches(const std::string& patterns, const std::string& name)
{
    if (patterns.empty())
        return true;
    size_t from = 0;
    while (from <= patterns.size()) {
        size_t end = patterns.find(';', from);
        std::string one = patterns.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // "*.*" takes every name, a name without a dot too.
        if (one == "*.*" || one == "*" || (!one.empty() && fnmatch(one.c_str(), name.c_str(), FNM_CASEFOLD) == 0))
            return true;
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return false;
}

}  // namespace

std::optional<FileDialogAnswer> ShowFileDialogForm(const FileDialogRequest& request)
{
    constexpr int kWidth = 480, kList = 200;
    DialogPtr form = MakeDialog("DialogFile",
                                !request.title.empty() ? AnsiString(request.title)
                                : request.save         ? InLanguage(u8"Save As", u8"另存为", u8"另存新檔")
                                                       : InLanguage(u8"Open", u8"打开", u8"開啟"),
                                kWidth, kList + 140);
    FolderView view(*form, kWidth, kList,
                    request.save ? InLanguage(u8"&Save", u8"保存(&S)", u8"存檔(&S)") : InLanguage(u8"&Open", u8"打开(&O)", u8"開啟(&O)"));
    const int y = 44 + kList;
    PutControl<TLabel>(*form, "LabelFileName", {8, y + 4, 88, y + 20})->SetCaption(InLanguage(u8"File &name:", u8"文件名(&N):", u8"檔案名稱(&N):"));
    TEdit* name = PutControl<TEdit>(*form, "EditFileName", {96, y, kWidth - 104, y + 21});
    PutControl<TLabel>(*form, "LabelFilter", {8, y + 36, 88, y + 52})->SetCaption(InLanguage(u8"Files of &type:", u8"文件类型(&T):", u8"檔案類型(&T):"));
    TComboBox* filter = PutControl<TComboBox>(*form, "ComboFilter", {96, y + 32, kWidth - 104, y + 53});
    filter->SetStyle(csDropDownList);
    for (const FileFilter& f : request.filters)
        filter->Items()->Add(AnsiString(f.description));
    // filterIndex counts from 1 and the combo box from 0: with three filters, 0 or 1 selects row 0
    // and 5 selects row 2. The check for an empty list keeps the upper bound of clamp from falling
    // below the lower.
    if (!request.filters.empty())
        filter->SetItemIndex(std::clamp(static_cast<int>(request.filterIndex), 1, static_cast<int>(request.filters.size())) - 1);
    view.list->SetMultiSelect(request.multiSelect());

    auto pattern = [&] {
        int i = filter->ItemIndex();
        return i >= 0 && i < static_cast<int>(request.filters.size()) ? request.filters[static_cast<size_t>(i)].pattern : std::string();
    };
    auto open = [&](const std::string& path) { view.Open(path, [&](const std::string& file) { return Matches(pattern(), file); }); };

    std::string proposed = request.fileName;
    std::string start = request.initialDir;
    // A folder in the proposed name wins over initialDir: "/tmp/a.txt" starts in "/tmp" and
    // proposes "a.txt". For "/a.txt" the slash is at 0, where the cut would leave an empty folder.
    if (size_t slash = proposed.rfind('/'); slash != std::string::npos) {
        start = slash == 0 ? "/" : proposed.substr(0, slash);
        proposed = proposed.substr(slash + 1);
    }
    // Comes after the filter is selected, because the listing reads the chosen pattern.
    open(StartFolder(start));
    name->SetText(AnsiString(proposed));

    std::optional<FileDialogAnswer> answer;
    filter->OnChange = [&](TObject*) { open(view.current); };
    view.list->OnClick = [&](TObject*) {
        if (const FolderView::Entry* e = view.Chosen(); e && !e->folder)
            name->SetText(AnsiString(e->name));
    };
    // Either returns early, which leaves the dialog open, or fills the answer and sets the modal
    // result.
    auto choose = [&] {
        // A folder typed into the folder's field opens first.
        if (view.folder->Text().Std() != view.current && IsFolder(view.folder->Text().Std())) {
            open(view.folder->Text().Std());
            return;
        }
        std::vector<std::string> names;
        if (request.multiSelect())
            for (int i = 0; i < view.list->Items()->Count(); ++i)
                if (view.list->Selected(i) && !view.entries[static_cast<size_t>(i)].folder)
                    names.push_back(view.entries[static_cast<size_t>(i)].name);
        std::string typed = Trim(name->Text()).Std();
        // With fewer than two files selected the name field decides, so a name typed over a single
        // selection is the one used. With two or more, the field is ignored.
        if (names.size() < 2) {
            names.clear();
            if (typed.empty())
                return;
            std::string path = Joined(view.current, typed);
            // A folder name navigates instead of answering, and the field is cleared so that the
            // next OK does not apply the same name inside the new folder.
            if (IsFolder(path)) {
                open(path);
                name->SetText("");
                return;
            }
            // Added before the existence check below, so the question about replacing concerns the
            // final name: "report" with the extension "txt" is tested as "report.txt".
            if (request.save && !request.defaultExtension.empty() && typed.find('.') == std::string::npos)
                path += "." + request.defaultExtension;
            if (!request.save && (request.flags & OFN_FILEMUSTEXIST) && !Exists(path)) {
                std::string text = path + "\r\n" + InLanguage(u8"File not found.", u8"找不到文件。", u8"找不到檔案。").Std();
                MessageBoxA(form->Handle(), text.c_str(), form->Caption().c_str(), MB_OK | MB_ICONWARNING);
                return;
            }
            if (request.save && (request.flags & OFN_OVERWRITEPROMPT) && Exists(path)) {
                std::string text = path + InLanguage(u8" already exists.\r\nDo you want to replace it?", u8" 已存在。\r\n要替换它吗?",
                                                     u8" 已存在。\r\n要取代它嗎?")
                                              .Std();
                if (MessageBoxA(form->Handle(), text.c_str(), form->Caption().c_str(), MB_YESNO | MB_ICONWARNING) != IDYES)
                    return;
            }
            // Joined puts a slash in every path, so rfind finds one. "/docs/a.txt" splits into
            // "/docs" and "a.txt", and "/a.txt" into "/" and "a.txt".
            size_t slash = path.rfind('/');
            answer = FileDialogAnswer{slash == 0 ? "/" : path.substr(0, slash), {path.substr(slash + 1)}, 0};
        } else {
            answer = FileDialogAnswer{view.current, names, 0};
        }
        // Back to counting from 1, with 0 when no filter is selected.
        answer->filterIndex = filter->ItemIndex() >= 0 ? static_cast<DWORD>(filter->ItemIndex() + 1) : 0;
        form->SetModalResult(mrOk);
    };
    view.list->OnDblClick = [&](TObject*) {
        if (const FolderView::Entry* e = view.Chosen()) {
            if (e->folder)
                open(Joined(view.current, e->name));
            else
                choose();
        }
    };
    view.ok->OnClick = [&](TObject*) { choose(); };
    form->SetActiveControl(name);
    return form->ShowModal() == mrOk ? answer : std::nullopt;
}

std::optional<std::string> ShowFolderBrowserForm(const FolderRequest& request)
{
    constexpr int kWidth = 400, kList = 220;
    DialogPtr form = MakeDialog("DialogFolder", InLanguage(u8"Browse for Folder", u8"浏览文件夹", u8"瀏覽資料夾"), kWidth, kList + 110);
    FolderView view(*form, kWidth, kList, InLanguage(u8"OK", u8"确定", u8"確定"));
    PutControl<TLabel>(*form, "LabelTitle", {8, 48 + kList, kWidth - 104, 64 + kList})->SetCaption(AnsiString(request.title));
    // With no file test given, Open lists only folders, so every row can be opened by a double
    // click.
    view.Open(StartFolder(request.selected), nullptr);
    view.list->OnDblClick = [&](TObject*) {
        if (const FolderView::Entry* e = view.Chosen())
            view.Open(Joined(view.current, e->name), nullptr);
    };
    std::optional<std::string> chosen;
    view.ok->OnClick = [&](TObject*) {
        std::string typed = view.folder->Text().Std();
        // A typed folder is opened first and takes a second OK to be chosen; text that names no
        // folder leaves the dialog as it is.
        if (typed != view.current) {
            if (IsFolder(typed))
                view.Open(typed, nullptr);
            return;
        }
        // The folder chosen in the list, else the one open.
        const FolderView::Entry* e = view.Chosen();
        // With "/a" open, a selected "b" gives "/a/b", while a selected ".." row gives "/a"
        // itself, not its parent.
        chosen = e && e->name != ".." ? Normal(Joined(view.current, e->name)) : view.current;
        form->SetModalResult(mrOk);
    };
    form->SetActiveControl(view.list);
    return form->ShowModal() == mrOk ? chosen : std::nullopt;
}

}  // namespace zq
