// The host's file-management library: whole-file reads and writes for the host's modules. A
// write goes to a temporary file renamed over the target when complete.

#include "host/lentbuffers.h"
#include "platform/win/atomicsave.h"
#include "platform/win/library.h"
#include "platform/win/readfile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#define FM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct FileManageState {
    std::string appName;
    int32_t inits = 0;
    zq::abi::LentBuffers buffers;
};

FileManageState& State()
{
    static FileManageState state;
    return state;
}

}  // namespace

// Ordinal 1.
FM_EXPORT int32_t FmInitDll(const char* appName)
try {
    State().appName = appName ? appName : "";
    ++State().inits;
    return 0;
} catch (...) {
    return -1;
}

// Ordinal 2: 1 when the path is a file.
FM_EXPORT int32_t FmFileExists(const char* path)
try {
    struct stat info {};
    return path && ::stat(path, &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
} catch (...) {
    return 0;
}

// Ordinal 3: the file's size, -1 when it is none.
FM_EXPORT int32_t FmFileSize(const char* path)
try {
    struct stat info {};
    if (!path || ::stat(path, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > INT32_MAX)
        return -1;
    return static_cast<int32_t>(info.st_size);
} catch (...) {
    return -1;
}

// Ordinal 4.
FM_EXPORT int32_t FmReadFile(const char* path, char** buffer, int32_t* length)
try {
    if (!path || !buffer || !length)
        return -1;
    std::string bytes;
    if (!zq::ReadRegularFile(path, bytes))
        return -1;
    char* out = State().buffers.Lend(bytes);
    *buffer = out;
    *length = static_cast<int32_t>(bytes.size());
    return 0;
} catch (...) {
    return -1;
}

// Ordinal 5: 0 only when the whole file is in place.
FM_EXPORT int32_t FmWriteFile(const char* path, const char* data, int32_t length)
try {
    if (!path || length < 0 || (length > 0 && !data))
        return -1;
    const std::string_view bytes(data ? data : "", static_cast<size_t>(length));
    return zq::SaveFileAtomically(path, bytes, 0600) == zq::TSaveFailure::None ? 0 : -1;
} catch (...) {
    return -1;
}

// Ordinal 6.
FM_EXPORT int32_t FmDeleteFile(const char* path) noexcept { return path && std::remove(path) == 0 ? 0 : -1; }

// Ordinal 7.
FM_EXPORT int32_t FmMakeFolder(const char* path)
try {
    return path && (::mkdir(path, 0755) == 0 || errno == EEXIST) ? 0 : -1;
} catch (...) {
    return -1;
}

// Ordinal 8: the application the library was initialised for.
FM_EXPORT int32_t FmAppName(char** buffer, int32_t* length)
try {
    if (!buffer || !length)
        return -1;
    const std::string& name = State().appName;
    char* out = State().buffers.Lend(name);
    *buffer = out;
    *length = static_cast<int32_t>(name.size());
    return 0;
} catch (...) {
    return -1;
}

// Ordinal 9.
FM_EXPORT void FmFreeBuffer(char* buffer)
try {
    State().buffers.GiveBack(buffer);
} catch (...) {
}

// How often ordinal 1 ran.
FM_EXPORT int32_t FmInitCount() noexcept { return State().inits; }

FM_EXPORT const ZQOrdinalEntry zq_ordinal_table[] = {
    {1, "FmInitDll"},   {2, "FmFileExists"}, {3, "FmFileSize"},  {4, "FmReadFile"},   {5, "FmWriteFile"},
    {6, "FmDeleteFile"}, {7, "FmMakeFolder"}, {8, "FmAppName"},  {9, "FmFreeBuffer"}, {0, nullptr}};
