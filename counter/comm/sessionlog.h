#pragma once

#include <string>
#include <string_view>

#include "host/qjcomabi.h"

namespace zq::comm {

// What the scripted server was asked and what it answered, for a person to read: each request's
// procedure, transaction code and fields (in UTF-8), and the rule that answered it. Password and
// credential fields, the texts of the log-in calls and the bytes of files are never written.
class TSessionLog {
public:
    TSessionLog() = default;
    ~TSessionLog();
    TSessionLog(const TSessionLog&) = delete;
    TSessionLog& operator=(const TSessionLog&) = delete;

    // Starts a new log in the file, readable by its owner only; raises TException when it
    // cannot. An empty path ends the log.
    void Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    // One request and how it was answered; nothing while no log is open.
    void Write(const zq::abi::TComRequest& request, std::string_view answer);

private:
    void Close();

    int fd_ = -1;
    int entries_ = 0;
};

// A field whose value the log withholds: its name speaks of a password, a key or a credential.
bool IsSecretField(std::string_view key);

}  // namespace zq::comm
