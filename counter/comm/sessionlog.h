#pragma once

#include <string>
#include <string_view>

#include "host/qjcomabi.h"
#include "sessionlogfile.h"

namespace zq::comm {

// What the scripted server was asked and what it answered, for a person to read: each request's
// procedure, transaction code and fields (in UTF-8), and the rule that answered it. Password and
// credential fields, every field of the log-in calls and the bytes of files are never written.
class TSessionLog {
public:
    TSessionLog() = default;
    ~TSessionLog();
    TSessionLog(const TSessionLog&) = delete;
    TSessionLog& operator=(const TSessionLog&) = delete;

    // Starts the log in the file (see OpenSessionLogFile); raises TException when it cannot. An
    // empty path ends the log.
    void Open(const std::string& path);
    // Takes a descriptor that OpenSessionLogFile gave; a negative one ends the log.
    void Use(int fd);
    bool IsOpen() const { return fd_ >= 0; }
    // Why the last entry could not be written (the log is closed then); empty while all were.
    const std::string& Failure() const { return failure_; }

    // One request and how it was answered; nothing while no log is open.
    void Write(const zq::abi::TComRequest& request, std::string_view answer);

private:
    void Close();

    int fd_ = -1;
    int entries_ = 0;
    std::string failure_;
};

// A field whose value the log withholds: its name speaks of a password, a key or a credential.
bool IsSecretField(std::string_view key);

}  // namespace zq::comm
