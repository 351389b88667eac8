/*
 * Finds out why a setting file cannot be used: a look at the file system first and then, for a
 * sealed file, a trial opening through the crypto library.
 */
#include "settingfiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

#include "platform/win/library.h"

namespace zq::counter {

namespace {

// The crypto stand-in's reasons (CryptLastError).
constexpr int32_t kNotSealed = 4;
constexpr int32_t kForged = 5;

}  // namespace

std::optional<std::string> SettingFileRefusal(const std::string& path)
{
    struct stat file {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &file) != 0)
        return errno == ENOENT ? "missing" : "unreadable";
    if (!S_ISREG(file.st_mode))
        return "not a file";
    return std::nullopt;
}

std::optional<std::string> SealedFileRefusal(HMODULE cryptoLibrary, const std::string& path)
{
    if (auto refusal = SettingFileRefusal(path))
        return refusal;
    auto readFile = reinterpret_cast<bool (*)(const char*, char**, int32_t*)>(GetProcAddress(cryptoLibrary, "CryptReadFile"));
    auto freeBuffer = reinterpret_cast<void (*)(char*)>(GetProcAddress(cryptoLibrary, "CryptFreeBuffer"));
    auto lastError = reinterpret_cast<int32_t (*)()>(GetProcAddress(cryptoLibrary, "CryptLastError"));
    // All three functions are needed; one missing is reported instead of calling a null pointer.
    if (!readFile || !freeBuffer || !lastError)
        return "the crypto library cannot open it";
    char* buffer = nullptr;
    int32_t length = 0;
    if (readFile(path.c_str(), &buffer, &length)) {
        // Only whether the file opens matters. The buffer came from the library and goes back
        // through its own function.
        freeBuffer(buffer);
        return std::nullopt;
    }
    switch (lastError()) {
    case kNotSealed:
        return "damaged: not a sealed file";
    case kForged:
        return "forged: its seal does not hold";
    default:
        return "unreadable";
    }
}

}  // namespace zq::counter
