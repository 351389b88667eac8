/*
 * Shares memory between processes through POSIX shared memory objects, or a memfd when no name is
 * given. CreateFileMappingA puts the descriptor into the kernel object table as a Section, and
 * MapViewOfFile looks it up there and maps it. For named sections the flock state of the object is
 * the reference count across processes: a shared lock means in use. Creating and releasing a named
 * section both take the Guard first and the section's lock second. Views are tracked apart from
 * sections, by address.
 */
#include "platform/win/filemapping.h"

#include "platform/win/lasterror.h"

#include <cerrno>
#include <map>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each byte becomes two hex digits, so 100 bytes give 200 characters; with prefix, user id and
// ".lock" the object name stays below the 255 bytes Linux allows for a file name.
constexpr size_t kLongestName = 100;

// Every holder of a named section keeps a shared lock on it; creators decide whether a
// section is new under a second, exclusive lock, so that two of them never both win.
class Section : public zq::KernelObject {
public:
    // Takes over fd, which for a named section must already carry the shared lock.
    Section(int fd, std::string name, bool writable) : fd_(fd), name_(std::move(name)), writable_(writable) {}
    ~Section() override { Release(); }
    int Fd() const { return fd_; }
    bool Writable() const { return writable_; }
    bool Close() override { return Release(); }

private:
    bool Release();
    int fd_;
    std::string name_;  // empty: unnamed
    bool writable_;
};

// Hex keeps names that contain "/" or other odd bytes valid and distinct: "A/" becomes "412f". The
// user id in front keeps the sections of different users apart.
std::string ObjectName(std::string_view name, std::string_view suffix)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string object = "/zq-map-" + std::to_string(::getuid()) + "-";
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        object.push_back(kHex[b >> 4]);
        object.push_back(kHex[b & 0xF]);
    }
    object += suffix;
    return object;
}

// The lock of the processes that create the section. Its name is removed with the section, so
// after taking it a holder checks that the name still leads to the file it locked; otherwise it
// tries again.
class Guard {
public:
    explicit Guard(std::string name) : name_(std::move(name))
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            fd_ = ::shm_open(name_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd_ < 0)
                return;
            struct stat held {}, named {};
            // flock may have waited while the former owner unlinked the name. The lock then
            // belongs to a nameless file and excludes nobody, so inode and device are compared
            // with what the name leads to now.
            if (::flock(fd_, LOCK_EX) == 0 && ::fstat(fd_, &held) == 0
                && ::stat(("/dev/shm" + name_).c_str(), &named) == 0 && held.st_ino == named.st_ino
                && held.st_dev == named.st_dev)
                return;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Guard()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Held() const { return fd_ >= 0; }
    // With the section gone nobody needs the lock's name either.
    void Remove() { ::shm_unlink(name_.c_str()); }

private:
    std::string name_;
    int fd_ = -1;
};

// Runs from Close and again from the destructor; fd_ of -1 makes the second run do nothing.
bool Section::Release()
{
    if (fd_ < 0)
        return true;
    if (!name_.empty()) {
        // Held until the descriptor's fate is decided, so that no creator can open the section
        // between the lock test and the unlink.
        Guard guard(ObjectName(name_, ".lock"));
        // The last holder removes the section's name; views still mapped keep their memory.
        if (guard.Held() && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            ::shm_unlink(ObjectName(name_, "").c_str());
            guard.Remove();
        }
    }
    // Closing also drops this holder's lock on the section.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
}

// munmap needs a length, but UnmapViewOfFile gets just the address, so the length of each view is
// kept here.
struct Views {
    std::map<const void*, size_t> sizes;
};

Views& MappedViews()
{
    static Views views;
    return views;
}

HANDLE Failed(DWORD error)
{
    SetLastError(error);
    return 0;
}

}  // namespace

HANDLE CreateFileMappingA(HANDLE file, void*, DWORD protect, DWORD sizeHigh, DWORD sizeLow, LPCSTR name)
{
    if (file != INVALID_HANDLE_VALUE)
        return Failed(ERROR_INVALID_HANDLE);
    if (protect != PAGE_READWRITE && protect != PAGE_READONLY)
        return Failed(ERROR_INVALID_PARAMETER);
    const bool writable = protect == PAGE_READWRITE;
    const uint64_t size = (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow;
    if (name == nullptr) {
        if (size == 0)
            return Failed(ERROR_INVALID_PARAMETER);
        const int fd = ::memfd_create("zq-map", MFD_CLOEXEC);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
            // Read before close, which may change errno.
            const DWORD error = zq::ErrorFromErrno(errno);
            if (fd >= 0)
                ::close(fd);
            return Failed(error);
        }
        SetLastError(ERROR_SUCCESS);
        return zq::AddKernelObject(std::make_unique<Section>(fd, std::string(), writable));
    }
    // An empty name is refused because Section takes an empty name_ to mean unnamed.
    const std::string_view text(name);
    if (text.empty())
        return Failed(ERROR_INVALID_NAME);
    if (text.size() > kLongestName)
        return Failed(ERROR_FILENAME_EXCED_RANGE);
    Guard guard(ObjectName(text, ".lock"));
    if (!guard.Held())
        return Failed(zq::ErrorFromErrno(errno));
    const int fd = ::shm_open(ObjectName(text, "").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Failed(zq::ErrorFromErrno(errno));
    DWORD result = ERROR_SUCCESS;
    // The exclusive lock is granted when no other descriptor holds the shared one. Another handle
    // in this same process counts as a holder too, since each shm_open has a lock of its own.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Nobody holds it: whatever a former holder left is no section any more.
        if (size == 0 || ::ftruncate(fd, 0) != 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0
            || ::flock(fd, LOCK_SH) != 0) {
            const DWORD error = size == 0 ? ERROR_INVALID_PARAMETER : zq::ErrorFromErrno(errno);
            ::close(fd);
            ::shm_unlink(ObjectName(text, "").c_str());
            guard.Remove();
            return Failed(error);
        }
    } else if (errno == EWOULDBLOCK && ::flock(fd, LOCK_SH) == 0) {
        // The living section keeps its size and content; the size asked for is ignored, even when
        // it is 0.
        result = ERROR_ALREADY_EXISTS;
    } else {
        const DWORD error = zq::ErrorFromErrno(errno);
        ::close(fd);
        return Failed(error);
    }
    HANDLE handle = zq::AddKernelObject(std::make_unique<Section>(fd, std::string(text), writable));
    SetLastError(result);
    return handle;
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t bytes)
{
    Section* section = zq::FindKernelObject<Section>(mapping);
    if (section == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // FILE_MAP_ALL_ACCESS contains the write bit, so it is refused on a PAGE_READONLY handle.
    const bool write = (access & FILE_MAP_WRITE) != 0;
    if (write && !section->Writable()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const uint64_t offset = (static_cast<uint64_t>(offsetHigh) << 32) | offsetLow;
    struct stat info {};
    if (::fstat(section->Fd(), &info) != 0) {
        SetLastError(zq::ErrorFromErrno(errno));
        return nullptr;
    }
    const auto total = static_cast<uint64_t>(info.st_size);
    const auto page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    // The order matters: offset is below total before the subtraction, so it cannot wrap. With
    // 4096-byte pages and a section of 10000 bytes, offset 8192 and bytes 0 map 1808 bytes.
    if (offset % page != 0 || offset >= total || (bytes != 0 && bytes > total - offset)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const size_t length = bytes != 0 ? bytes : static_cast<size_t>(total - offset);
    void* view = ::mmap(nullptr, length, write ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, section->Fd(),
                        static_cast<off_t>(offset));
    if (view == MAP_FAILED) {
        SetLastError(zq::ErrorFromErrno(errno));
        return nullptr;
    }
    Views& views = MappedViews();
    views.sizes[view] = length;
    return view;
}

BOOL UnmapViewOfFile(LPCVOID view)
{
    Views& views = MappedViews();
    // Just the address that MapViewOfFile returned is found, not one inside the view.
    auto it = views.sizes.find(view);
    if (it == views.sizes.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ::munmap(const_cast<void*>(view), it->second);
    views.sizes.erase(it);
    return TRUE;
}
