/*
 * Checks named shared memory: creating the same name twice leads to the same bytes, across
 * processes too, and the section is gone once its last handle is closed. CreateFileMappingA
 * succeeds for a new and for an existing section, and only GetLastError tells which, so it is read
 * before another call can change it. Names carry the process id to keep parallel runs apart.
 */
#include "platform/win/filemapping.h"
#include "platform/win/lasterror.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string UniqueName(const char* what)
{
    return std::string("zq test ") + what + " " + std::to_string(::getpid());
}

// INVALID_HANDLE_VALUE asks for a section with no file behind it, so the size has to be given
// here.
HANDLE Create(const std::string& name, DWORD size = 128)
{
    return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str());
}

TEST(FileMapping, ASecondCreateFindsTheSectionAndItsBytes)
{
    const std::string name = UniqueName("block");
    HANDLE first = Create(name);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // A length of 0 maps the section to its end.
    auto* view = static_cast<char*>(MapViewOfFile(first, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view[0], 0);  // a new section starts zeroed
    std::memcpy(view, "owner", 6);
    EXPECT_EQ(UnmapViewOfFile(view), TRUE);
    // The first unmap forgot the address, so a second one is refused.
    EXPECT_EQ(UnmapViewOfFile(view), FALSE);

    // The first handle is still open even though its view is gone, and that is enough to keep the
    // bytes.
    HANDLE second = Create(name);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    auto* seen = static_cast<const char*>(MapViewOfFile(second, FILE_MAP_READ, 0, 0, 128));
    ASSERT_NE(seen, nullptr);
    EXPECT_STREQ(seen, "owner");
    UnmapViewOfFile(seen);
    EXPECT_EQ(CloseHandle(second), TRUE);
    EXPECT_EQ(CloseHandle(first), TRUE);
    EXPECT_EQ(CloseHandle(first), FALSE);

    HANDLE fresh = Create(name);  // nobody holds it any more: a new, empty section
    ASSERT_NE(fresh, 0u);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    auto* clean = static_cast<const char*>(MapViewOfFile(fresh, FILE_MAP_READ, 0, 0, 0));
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(clean[0], 0);
    UnmapViewOfFile(clean);
    CloseHandle(fresh);
}

TEST(FileMapping, AnotherProcessSeesTheSectionWhileItsHolderLives)
{
    const std::string name = UniqueName("instance");
    HANDLE held = Create(name);
    ASSERT_NE(held, 0u);
    // Forks a child that tries to create the section and reports through its exit status: 1 if it
    // already existed, 0 if it was new, 2 if creation failed. A child that did not exit normally
    // gives -1. It leaves by _exit so that the test program's own exit handlers do not run a
    // second time.
    auto childSees = [&]() {
        const pid_t child = ::fork();
        if (child == 0) {
            HANDLE h = Create(name);
            const int seen = h == 0 ? 2 : GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0;
            CloseHandle(h);
            ::_exit(seen);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(childSees(), 1);
    CloseHandle(held);
    EXPECT_EQ(childSees(), 0);
}

TEST(FileMapping, RefusesWhatItCannotProvide)
{
    SetLastError(0);
    EXPECT_EQ(CreateFileMappingA(0x1234, nullptr, PAGE_READWRITE, 0, 128, "x"), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // With no file to take a size from, a zero size is an invalid parameter.
    EXPECT_EQ(Create(UniqueName("empty"), 0), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Create(std::string(101, 'n')), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);

    HANDLE readOnly = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 64, nullptr);
    ASSERT_NE(readOnly, 0u);
    EXPECT_EQ(MapViewOfFile(readOnly, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // The limit is the 64 bytes asked for, not the memory page they occupy, so 65 is refused.
    EXPECT_EQ(MapViewOfFile(readOnly, FILE_MAP_READ, 0, 0, 65), nullptr);
    CloseHandle(readOnly);
}

}  // namespace
