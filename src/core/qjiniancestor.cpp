#include "core/qjiniancestor.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::string& text)
{
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside path; its name is free because O_EXCL says so.
int OpenTemporaryBeside(const std::string& path, std::string& tmp)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + ".~" + std::to_string(::getpid()) + "." + std::to_string(++serial);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

template <class T>
void QJIniAncestor<T>::EraseSection(const std::string& name)
{
    auto it = this->find(name);
    if (it != this->end())
        this->erase(it);
}

template <class T>
bool QJIniAncestor<T>::LoadFromFile(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return false;
    }
    std::string buffer(static_cast<std::size_t>(length), '\0');
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    if (got < buffer.size())
        return false;
    // The text ends at its first zero byte.
    std::size_t zero = buffer.find('\0');
    if (zero != std::string::npos)
        buffer.resize(zero);
    LoadFromText(buffer);
    return true;
}

template <class T>
bool QJIniAncestor<T>::SaveToFile(const std::string& path, bool flag)
{
    (void)flag; // "w+b" and "wb" both create or empty the file and write bytes unchanged
    const std::string text = SaveToText();
    std::string tmp;
    int fd = OpenTemporaryBeside(path, tmp);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = WriteAll(fd, text);
    if (ok && ::stat(path.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(tmp.c_str());
    return false;
}

template class QJMap<QJString, QJPropertyVector>;
template class QJIniAncestor<QJPropertyVector>;
template class QJMap<QJString, QJProperty>;
template class QJIniAncestor<QJProperty>;
