/*
 * Registry calls work on a text file that is parsed anew for each lookup, while open handles live
 * only in this process and map to a key path and its access rights. A call resolves its handle to
 * a path, loads the store and searches it by name. Calls that change something take the lock
 * first, load after that, and save before the lock is released, so two processes cannot overwrite
 * each other's changes. Readers take no lock. A root key is valid without an entry in the file.
 */
#include "platform/win/registry.h"

#include "platform/win/asciicase.h"
#include "platform/win/atomicsave.h"
#include "platform/win/readfile.h"
#include "platform/win/settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Root {
    HKEY handle;
    std::string_view name;
};

// The names begin every stored key path, so a changed name would no longer match the keys already
// in a file.
constexpr Root kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
};

constexpr std::string_view kHeader = "# registry 1";

bool SameName(std::string_view a, std::string_view b)
{
    return zq::EqualsIgnoringAsciiCase(a, b);
}

// The type is kept and given back but not interpreted; data holds the exact bytes set, zeros
// included.
struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};

// One bracketed line of the file and the value lines after it. The order of values is the index
// order of RegEnumValueA.
struct Key {
    std::string path;  // the root's name and the key names, joined by "\"
    std::vector<Value> values;

    Value* Find(std::string_view name)
    {
        for (Value& value : values)
            if (SameName(value.name, name))
                return &value;
        return nullptr;
    }
};

// A flat list: a subkey is tied to its parent only by its path. A pointer from Find is good until
// keys grows, since adding a key may move the others.
struct Store {
    std::vector<Key> keys;

    Key* Find(std::string_view path)
    {
        for (Key& key : keys)
            if (SameName(key.path, path))
                return &key;
        return nullptr;
    }
};

// Names and data are written with every byte outside printable ASCII, and the markup
// characters, as %XX, so that any bytes survive.
std::string Escape(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The blank and "=" must be escaped because Load splits a value line at the first of each;
        // brackets mark key lines, and "%" starts an escape. Byte 0xE4, for example, becomes
        // "%E4".
        if (b <= 0x20 || b >= 0x7F || c == '%' || c == '=' || c == '[' || c == ']') {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Accepts the upper-case hex digits that Escape writes. A bad or cut-off escape gives nullopt, on
// which Load refuses the whole store.
std::optional<std::string> Unescape(std::string_view text)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2 and is refused at i = 0, while
        // "%41" has size 3 and passes.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = digit(text[i + 1]);
        const int low = digit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    return out;
}

// Worked out afresh on each call, so a changed setting takes effect at once. Without HOME the
// folder lies under the current directory.
std::string Folder()
{
    if (std::optional<std::string> folder = zq::GetSetting(zq::kRegistrySetting))
        return *folder;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.zqassure";
}

// nullopt: the store is there but cannot be read.
std::optional<Store> Load(const std::string& file)
{
    Store store;
    struct stat info {};
    // Only a missing file counts as an empty store. Any other error must fail, or a writer would
    // save an almost empty store over one it could not read.
    if (::stat(file.c_str(), &info) != 0)
        return errno == ENOENT ? std::optional<Store>(store) : std::nullopt;
    std::string bytes;
    if (!zq::ReadRegularFile(file, bytes))
        return std::nullopt;
    std::istringstream in(bytes);
    std::string line;
    // An empty file or another first line is refused, not taken as an empty store.
    if (!std::getline(in, line) || line != kHeader)
        return std::nullopt;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // This also refuses a lone "[", so the size - 2 below cannot wrap around.
            if (line.back() != ']')
                return std::nullopt;
            std::optional<std::string> path = Unescape(std::string_view(line).substr(1, line.size() - 2));
            if (!path)
                return std::nullopt;
            store.keys.push_back(Key{std::move(*path), {}});
            // Adding a key may move the earlier ones, so the pointer is taken again after each
            // push_back.
            current = &store.keys.back();
            continue;
        }
        const size_t blank = line.find(' ');
        const size_t equals = line.find('=');
        // A value line needs a key line before it, and its blank must come before its "=". The
        // line "1 Last%20Dir=abc" has them at 1 and 12 and gives type 1, name "Last Dir" and data
        // "abc".
        if (current == nullptr || blank == std::string::npos || equals == std::string::npos || equals < blank)
            return std::nullopt;
        DWORD type = 0;
        for (size_t i = 0; i < blank; ++i) {
            // The bound is tested before the multiplication, so type cannot overflow.
            if (line[i] < '0' || line[i] > '9' || type > 100000)
                return std::nullopt;
            type = type * 10 + static_cast<DWORD>(line[i] - '0');
        }
        std::optional<std::string> name = Unescape(std::string_view(line).substr(blank + 1, equals - blank - 1));
        std::optional<std::string> data = Unescape(std::string_view(line).substr(equals + 1));
        // A blank at position 0 means that the line has no type digits; the loop above would have
        // left type at 0 without complaint.
        if (blank == 0 || !name || !data)
            return std::nullopt;
        current->values.push_back(Value{std::move(*name), type, std::move(*data)});
    }
    return store;
}

// Makes each parent in turn: "/a/b" gives "" (skipped), "/a" and "/a/b". A folder that exists
// already is no failure, so this can run before every write.
bool MakeFolders(const std::string& folder)
{
    std::string partial;
    size_t start = 0;
    while (start <= folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos)
            slash = folder.size();
        partial = folder.substr(0, slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        start = slash + 1;
    }
    return true;
}

// Writes the whole store in the form Load reads; a change to one needs the same change in the
// other. Mode 0600 keeps the file to its owner.
bool Save(const std::string& file, const Store& store)
{
    std::ostringstream text;
    text << kHeader << "\n";
    for (const Key& key : store.keys) {
        text << "[" << Escape(key.path) << "]\n";
        for (const Value& value : key.values)
            text << value.type << " " << Escape(value.name) << "=" << Escape(value.data) << "\n";
    }
    return zq::SaveFileAtomically(file, text.str(), 0600) == zq::TSaveFailure::None;
}

// The module and its platform run on the host's interface thread alone, so no state of theirs is
// locked against threads; locks are for what other processes share, as this store.
// Holds the store's lock across one read-change-write.
class WriteLock {
public:
    // The lock is on a file of its own because a save renames a new file over registry.txt, and a
    // lock on the replaced file would not stop a process that opens the new one. The folders are
    // made first, as the lock file lies in them.
    explicit WriteLock(const std::string& folder)
    {
        if (!MakeFolders(folder))
            return;
        fd_ = ::open((folder + "/registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Waits until another holder is done. If the wait fails, the descriptor is closed and the
        // lock counts as not held.
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~WriteLock()
    {
        // Closing the descriptor releases the lock, so the object must outlive the save.
        if (fd_ >= 0)
            ::close(fd_);
    }
    // The constructor reports nothing, so callers must test this before they load the store.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct OpenKey {
    std::string path;
    REGSAM access = 0;
};

// Handle numbers start well below those of the roots and go up by 4. Closing a key does not lower
// next, so a stale handle is not simply given to the next key opened.
struct Handles {
    std::map<HKEY, OpenKey> open;
    HKEY next = 0x2000;
};

Handles& State()
{
    static Handles handles;
    return handles;
}

// The path and access of a handle; nullopt for no key.
std::optional<OpenKey> Resolve(HKEY key)
{
    // Roots are not in the map; they resolve without being opened and carry full access.
    for (const Root& root : kRoots)
        if (root.handle == key)
            return OpenKey{std::string(root.name), KEY_ALL_ACCESS};
    Handles& state = State();
    auto it = state.open.find(key);
    if (it == state.open.end())
        return std::nullopt;
    // A copy, so that later changes to the map do not affect the caller.
    return it->second;
}

// Empty parts are dropped, so doubled or trailing backslashes do not matter. From
// HKEY_CURRENT_USER, "Software\App\" gives "HKEY_CURRENT_USER\Software\App", and added receives
// that path after "HKEY_CURRENT_USER\Software", parents first. A null or empty subKey gives the
// base itself and adds nothing.
std::string Join(const std::string& base, LPCSTR subKey, std::vector<std::string>* added = nullptr)
{
    std::string path = base;
    if (subKey == nullptr)
        return path;
    std::string_view rest(subKey);
    while (!rest.empty()) {
        const size_t slash = rest.find('\\');
        const std::string_view part = rest.substr(0, slash);
        if (!part.empty()) {
            path += "\\";
            path += part;
            if (added)
                added->push_back(path);
        }
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return path;
}

// An exact comparison is enough: Resolve takes a root's path from this same table, and a subkey's
// path has a backslash in it.
bool IsRootPath(std::string_view path)
{
    for (const Root& root : kRoots)
        if (root.name == path)
            return true;
    return false;
}

HKEY NewHandle(std::string path, REGSAM access)
{
    Handles& state = State();
    const HKEY handle = state.next;
    state.next += 4;
    state.open[handle] = OpenKey{std::move(path), access};
    return handle;
}

}  // namespace

// Opening adds nothing to the store: a key other than a root must be there already. The access
// asked for is kept with the handle, and the value calls test it later. On failure the result
// stays 0.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    std::optional<OpenKey> base = Resolve(key);
    if (!base)
        return ERROR_INVALID_HANDLE;
    const std::string path = Join(base->path, subKey);
    if (!IsRootPath(path)) {
        std::optional<Store> store = Load(zq::RegistryFile());
        if (!store)
            return ERROR_BADDB;
        if (store->Find(path) == nullptr)
            return ERROR_FILE_NOT_FOUND;
    }
    *result = NewHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result)
{
    return RegOpenKeyExA(key, subKey, 0, KEY_ALL_ACCESS, result);
}

// Opens the key, first adding it and any missing parents. The handle is made only after a
// successful save, so a failed call leaves the result at 0.
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, void*, PHKEY result,
                     LPDWORD disposition)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    std::optional<OpenKey> base = Resolve(key);
    if (!base)
        return ERROR_INVALID_HANDLE;
    std::vector<std::string> chain;
    const std::string path = Join(base->path, subKey, &chain);
    bool created = false;
    if (!IsRootPath(path)) {
        const std::string folder = Folder();
        WriteLock lock(folder);
        if (!lock.Held())
            return ERROR_CANTWRITE;
        // Built from the same folder string as the lock, so the lock and the store it guards lie
        // together.
        const std::string file = folder + "/registry.txt";
        std::optional<Store> store = Load(file);
        if (!store)
            return ERROR_BADDB;
        // The handle holds only a path, and the file may have changed since it was opened, so the
        // base key is looked up again.
        if (store->Find(base->path) == nullptr && !IsRootPath(base->path))
            return ERROR_FILE_NOT_FOUND;
        // The steps run from parent to child. With "A" stored and "A\B" asked for, only "B" is
        // added. If nothing is added, the file is not written.
        for (const std::string& step : chain) {
            if (store->Find(step) == nullptr) {
                store->keys.push_back(Key{step, {}});
                created = true;
            }
        }
        if (created && !Save(file, *store))
            return ERROR_CANTWRITE;
    }
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result)
{
    return RegCreateKeyExA(key, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, result,
                           nullptr);
}

// With null data only the size is given: 12 stored bytes set dataBytes to 12 and succeed. A buffer
// of 8 also gets 12 in dataBytes, but with ERROR_MORE_DATA and nothing copied. No zero is added to
// the data, so text ends in one only if it was stored with it.
LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataBytes)
{
    std::optional<OpenKey> open = Resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data != nullptr && dataBytes == nullptr)
        return ERROR_INVALID_PARAMETER;
    std::optional<Store> store = Load(zq::RegistryFile());
    if (!store)
        return ERROR_BADDB;
    Key* found = store->Find(open->path);
    Value* value = found ? found->Find(valueName ? valueName : "") : nullptr;
    if (value == nullptr)
        return ERROR_FILE_NOT_FOUND;
    // Set before the size check, so the caller learns the type even when the buffer is too small.
    if (type)
        *type = value->type;
    const auto size = static_cast<DWORD>(value->data.size());
    if (data != nullptr && size > *dataBytes) {
        *dataBytes = size;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr)
        std::memcpy(data, value->data.data(), size);
    if (dataBytes)
        *dataBytes = size;
    return ERROR_SUCCESS;
}

// Adds or replaces one value and rewrites the store under the lock. Arguments and access are
// checked first, so a refused call does not wait for the lock or make folders.
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataBytes)
{
    std::optional<OpenKey> open = Resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data == nullptr && dataBytes > 0)
        return ERROR_INVALID_PARAMETER;
    const std::string folder = Folder();
    WriteLock lock(folder);
    if (!lock.Held())
        return ERROR_CANTWRITE;
    const std::string file = folder + "/registry.txt";
    std::optional<Store> store = Load(file);
    if (!store)
        return ERROR_BADDB;
    Key* found = store->Find(open->path);
    if (found == nullptr) {
        // Only a root may be missing here, as it gets an entry with its first value. Any other key
        // must have been created before.
        if (!IsRootPath(open->path))
            return ERROR_FILE_NOT_FOUND;
        store->keys.push_back(Key{open->path, {}});
        // Taken after the push_back, which may have moved the keys.
        found = &store->keys.back();
    }
    const std::string name = valueName ? valueName : "";
    std::string bytes(reinterpret_cast<const char*>(data), data ? dataBytes : 0);
    // Replacing in place keeps the value's position and its first spelling: setting "SIZE" over
    // "Size" leaves the name "Size".
    if (Value* value = found->Find(name)) {
        value->type = type;
        value->data = std::move(bytes);
    } else {
        found->values.push_back(Value{name, type, std::move(bytes)});
    }
    return Save(file, *store) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

// Callers count index up from 0 until ERROR_NO_MORE_ITEMS. The store is loaded on each call, so
// values added by another process between two calls can appear at the end.
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD nameChars, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD dataBytes)
{
    std::optional<OpenKey> open = Resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (valueName == nullptr || nameChars == nullptr || (data != nullptr && dataBytes == nullptr))
        return ERROR_INVALID_PARAMETER;
    std::optional<Store> store = Load(zq::RegistryFile());
    if (!store)
        return ERROR_BADDB;
    Key* found = store->Find(open->path);
    // A root without an entry has no values, so its enumeration ends at once.
    if (found == nullptr || index >= found->values.size())
        return ERROR_NO_MORE_ITEMS;
    const Value& value = found->values[index];
    // The name "Size" needs nameChars to be at least 5 on entry and sets it to 4 on return.
    if (value.name.size() + 1 > *nameChars)
        return ERROR_MORE_DATA;
    const auto size = static_cast<DWORD>(value.data.size());
    // Both sizes are checked before anything is copied, so this failure changes only dataBytes.
    if (data != nullptr && size > *dataBytes) {
        *dataBytes = size;
        return ERROR_MORE_DATA;
    }
    std::memcpy(valueName, value.name.c_str(), value.name.size() + 1);
    *nameChars = static_cast<DWORD>(value.name.size());
    if (type)
        *type = value.type;
    if (data != nullptr)
        std::memcpy(data, value.data.data(), size);
    if (dataBytes)
        *dataBytes = size;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    // Closing a root succeeds and changes nothing; it can still be used afterwards.
    for (const Root& root : kRoots)
        if (root.handle == key)
            return ERROR_SUCCESS;
    Handles& state = State();
    // erase gives 0 for an unknown handle or one closed before.
    return state.open.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace zq {

// Open handles hold paths, not places in a file, so after a change of folder they are looked up in
// the new store.
std::string RegistryFile()
{
    return Folder() + "/registry.txt";
}

}  // namespace zq
