#pragma once

#include <string>
#include <vector>

namespace zq::counter {

// The installation of one run in a new temporary folder ("zqcounter.XXXXXX" under TMPDIR): the
// language library and its data, the registry, the crypto key and the sealed setting files. It
// is removed on every way out: at the end of the object, on every fatal signal that can be
// caught (after which the signal ends the host as it would have) and at exit(). An owner file names the
// running host, so that the folder of a host that was killed outright is found and removed
// at the next start; a folder is never used twice.
class TInstallation {
public:
    // Removes what killed hosts left first.
    TInstallation();
    ~TInstallation();
    TInstallation(const TInstallation&) = delete;
    TInstallation& operator=(const TInstallation&) = delete;

    const std::string& Folder() const { return folder_; }
    const std::string& InstallPath() const { return installPath_; }  // ends in "/"
    std::string LanguageFolder() const { return installPath_ + "Bin/ldb"; }
    std::string KeyFile() const { return folder_ + "/host.key"; }
    // The folders a start removed because their host is gone.
    const std::vector<std::string>& Removed() const { return removed_; }

private:
    std::string folder_;
    std::string installPath_;
    std::vector<std::string> removed_;
};

// The temporary folder the installations go into.
std::string TemporaryRoot();

// Removes the installations under root whose host is gone (its owner file names no running
// process of this user), and those without an owner file older than a minute; gives their
// paths. Only folders of this user, never through a link.
std::vector<std::string> RemoveLeftInstallations(const std::string& root);

// Removes a folder and everything below it without following links, with system calls only, so
// that a signal handler may call it. False when something stayed.
bool RemoveTree(const char* path);

}  // namespace zq::counter
