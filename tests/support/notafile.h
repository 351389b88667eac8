#pragma once

// What a reader meets where it expects a file, and a watch on reads that wait for a pipe.

#include <functional>
#include <string>

namespace zq::test {

enum class TNotAFile { Folder, Pipe, Device };

// Puts the thing at path: a folder or a pipe made there, or a link to the null device.
void MakeNotAFile(const std::string& path, TNotAFile kind);

// Runs the read; one that waits for a writer of the pipe is let go by one after a second, and
// true tells that it had to be.
bool WaitedForAWriter(const std::string& pipe, const std::function<void()>& read);

}  // namespace zq::test
