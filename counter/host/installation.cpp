#include "installation.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace zq::counter {

namespace {

namespace fs = std::filesystem;

constexpr const char kPrefix[] = "zqcounter.";
constexpr const char kOwnerFile[] = "owner";
// Every signal whose default ends the process and that can be caught: each would leave the
// installation behind. SIGPIPE and SIGXFSZ are ignored by the host (a write that fails says so).
constexpr int kExitSignals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT,   SIGABRT, SIGSEGV, SIGBUS,
                                SIGFPE,  SIGILL,  SIGTRAP,   SIGSYS,    SIGUSR1, SIGUSR2, SIGALRM,
                                SIGXCPU, SIGPROF, SIGVTALRM, SIGSTKFLT, SIGIO,   SIGPWR};
// The handlers there were before (a sanitizer's among them), given back before the signal is
// raised again.
struct sigaction previousActions[NSIG];
// A folder without an owner file is a start that was killed before it wrote one, once it is
// older than a start takes.
constexpr std::time_t kOwnerlessAge = 60;

// What the signal handler removes; empty while no installation exists.
char exitFolder[4096];

extern "C" void RemoveAndEnd(int signal)
{
    const int saved = errno;
    if (exitFolder[0] != 0)
        RemoveTree(exitFolder);
    exitFolder[0] = 0;
    // The signal, raised again under the handler there was before, ends the host as it would have
    // (it is delivered when this returns; a fault that recurs meets that handler too).
    ::sigaction(signal, &previousActions[signal], nullptr);
    ::raise(signal);
    errno = saved;
}

// Xlib ends the process with exit() when the display's connection is lost, as other libraries
// may: the exit hook removes what the destructors will not.
extern "C" void RemoveAtExit()
{
    if (exitFolder[0] != 0)
        RemoveTree(exitFolder);
    exitFolder[0] = 0;
}

void HandleExitSignals()
{
    static const bool hooked = std::atexit(RemoveAtExit) == 0;
    (void)hooked;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    // On the sanitizer's stack where it set one up: an overflowed stack is a SIGSEGV too.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // One handler at a time: a second signal waits until the first has removed the folder.
    for (const int signal : kExitSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : kExitSignals) {
        // An ignored signal stays ignored, as the shell that started the host asked.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN || before.sa_handler == RemoveAndEnd)
            continue;
        previousActions[signal] = before;
        ::sigaction(signal, &action, nullptr);
    }
}

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

bool RemoveAt(int parent, const char* name, int depth)
{
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT)
        return true;
    if ((errno != EISDIR && errno != EPERM) || depth > 32)
        return false;
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return errno == ENOENT;
    // Removing entries while reading the folder may skip some: read it again until it is empty.
    alignas(LinuxDirent64) char buffer[4096];
    for (bool removedOne = true; removedOne;) {
        removedOne = false;
        ::lseek(folder, 0, SEEK_SET);
        for (;;) {
            const long n = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + at);
                at += entry->d_reclen;
                if (!IsDotOrDotDot(entry->d_name) && RemoveAt(folder, entry->d_name, depth + 1))
                    removedOne = true;
            }
        }
    }
    ::close(folder);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

// The start time of a process (clock ticks since boot), nullopt when there is none.
std::optional<unsigned long long> ProcessStart(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat", std::ios::binary);
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold blanks: the fields are counted after its ")".
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::size_t at = close + 1;
    // After ")" come the state (field 3) and the others; the start time is field 22.
    for (int field = 3; field < 22 && at != std::string::npos; ++field)
        at = stat.find(' ', at + 1);
    if (at == std::string::npos)
        return std::nullopt;
    unsigned long long start = 0;
    const char* first = stat.data() + at + 1;
    if (std::from_chars(first, stat.data() + stat.size(), start).ec != std::errc{})
        return std::nullopt;
    return start;
}

void WriteOwner(const std::string& folder)
{
    std::ofstream out(folder + "/" + kOwnerFile, std::ios::binary);
    out << ::getpid() << ' ' << ProcessStart(::getpid()).value_or(0) << '\n';
    if (!out)
        throw std::runtime_error("cannot write the owner of " + folder);
}

}  // namespace

bool RemoveTree(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr || slash[1] == 0)
        return false;
    char parentPath[sizeof exitFolder];
    const std::size_t parentLength = static_cast<std::size_t>(slash - path);
    if (parentLength + 1 > sizeof parentPath)
        return false;
    std::memcpy(parentPath, path, parentLength);
    parentPath[parentLength] = 0;
    const int parent = ::open(parentLength == 0 ? "/" : parentPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return false;
    const bool removed = RemoveAt(parent, slash + 1, 0);
    ::close(parent);
    return removed;
}

std::string TemporaryRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string root = tmp && *tmp ? tmp : "/tmp";
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

std::vector<std::string> RemoveLeftInstallations(const std::string& root)
{
    std::vector<std::string> removed;
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != sizeof kPrefix - 1 + 6 || !name.starts_with(kPrefix))
            continue;
        const std::string path = it->path().string();
        struct stat folder {};
        if (::lstat(path.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != ::getuid())
            continue;
        std::ifstream owner(path + "/" + kOwnerFile);
        long pid = 0;
        unsigned long long start = 0;
        if (owner >> pid >> start) {
            const std::optional<unsigned long long> running = ProcessStart(pid);
            if (running && *running == start)
                continue;
        } else if (std::time(nullptr) - folder.st_mtime < kOwnerlessAge) {
            continue;
        }
        if (RemoveTree(path.c_str()))
            removed.push_back(path);
    }
    return removed;
}

TInstallation::TInstallation()
{
    const std::string root = TemporaryRoot();
    removed_ = RemoveLeftInstallations(root);
    std::string pattern = root + "/" + kPrefix + "XXXXXX";
    if (pattern.size() >= sizeof exitFolder || !::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder in " + root);
    folder_ = pattern;
    try {
        WriteOwner(folder_);
        std::memcpy(exitFolder, folder_.c_str(), folder_.size() + 1);
        HandleExitSignals();
        installPath_ = folder_ + "/install/";
        fs::create_directories(installPath_ + "Bin/ldb");
        fs::create_directories(installPath_ + "SysProp");
        fs::create_directories(folder_ + "/registry");
    } catch (...) {
        exitFolder[0] = 0;
        RemoveTree(folder_.c_str());
        throw;
    }
}

TInstallation::~TInstallation()
{
    exitFolder[0] = 0;
    RemoveTree(folder_.c_str());
}

}  // namespace zq::counter
