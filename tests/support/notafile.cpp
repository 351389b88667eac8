/*
 * Sets up paths that are no regular files, and runs a read beside a watchdog thread that releases
 * it if it blocks on a pipe.
 */
#include "support/notafile.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zq::test {

namespace fs = std::filesystem;

void MakeNotAFile(const std::string& path, TNotAFile kind)
{
    fs::create_directories(fs::path(path).parent_path());
    // Clears whatever an earlier run left at the path, since mkfifo and the symlink call fail on
    // an existing name.
    fs::remove_all(path);
    if (kind == TNotAFile::Folder)
        fs::create_directory(path);
    else if (kind == TNotAFile::Pipe && ::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the pipe " + path);
    else if (kind == TNotAFile::Device)
        fs::create_symlink("/dev/null", path);
}

bool WaitedForAWriter(const std::string& pipe, const std::function<void()>& read)
{
    std::atomic<bool> done{false};
    std::atomic<bool> letGo{false};
    std::thread watchdog([&] {
        for (int waited = 0; !done; ++waited) {
            ::usleep(10000);
            // A hundred rounds of 10 ms make up the second of grace.
            if (waited < 100)
                continue;
            // Without blocking, this open succeeds only while a reader has the pipe open.
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                letGo = true;
                ::close(fd);
            }
        }
    });
    try {
        read();
    } catch (...) {
        // The thread must be joined before the exception leaves; destroying a joinable thread ends
        // the program.
        done = true;
        watchdog.join();
        throw;
    }
    done = true;
    watchdog.join();
    return letGo;
}

}  // namespace zq::test
