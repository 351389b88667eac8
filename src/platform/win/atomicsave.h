#pragma once

// Saving a whole file so that it is replaced entirely or not at all, for every writer of the
// module and of the host's libraries that replaces a file.

#include <string>
#include <string_view>

#include <sys/types.h>

namespace zq {

// The step at which a save stopped; the target is unchanged unless it is Synced.
enum class TSaveFailure {
    None,
    Create,   // no temporary file could be made beside the target, or the target is no file
    Write,    // the bytes did not all reach the temporary file
    Replace,  // the temporary could not take the target's place
    Synced,   // the target was replaced, but its folder could not be synced
};

// Writes the bytes to a temporary file beside the target, created with the target's mode (or
// newFileMode, under the creation mask, for a new target), syncs it, renames it over the target
// and syncs the folder. The temporary of one target has one name: a save still running in
// another process holds it locked and is waited for; one left by a save that was killed holds
// no lock and is removed. errno tells the cause of a failure.
TSaveFailure SaveFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode);

// Writes every byte to the descriptor, going on after an interrupted or partial write; false on
// an error or a write that takes nothing.
bool WriteAll(int fd, std::string_view bytes);

// The temporary file that a save of the path writes.
std::string AtomicSaveTemporary(const std::string& path);

}  // namespace zq
