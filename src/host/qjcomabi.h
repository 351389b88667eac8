#pragma once

// The procedures of the host communication library as the request client calls them, by
// ordinal. The library's stand-in is built against these too. Texts go NUL-terminated unless a
// length follows them; buffers the library hands out come with their length and go back through
// the free procedure; texts it writes into the caller's buffers end with a NUL inside them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/qjiniplus.h"

namespace zq::abi {

inline constexpr std::int32_t kComErrorTextSize = 256;
inline constexpr std::int32_t kComResultTextSize = 256;
inline constexpr std::int32_t kComInfoSize = 1024;

using ComHandle = std::uintptr_t;

using ComInitProc = bool (*)(ComHandle handle, bool flag, const char* text, char* errorText);  // 1
using ComReleaseProc = bool (*)();                                                             // 2
using ComSendProc = bool (*)(const char* trcode, const char* xml, std::int32_t option, char** answer,
                             std::int32_t* answerLength, char* errorText);  // 3, 5, 6, 7
using ComFreeProc = std::int32_t (*)(char* buffer);                        // 4
using ComDownloadAttachProc = bool (*)(const char* id, char** first, std::int32_t* firstLength,
                                       char** second, std::int32_t* secondLength, char* errorText);  // 8
using ComUploadAttachProc = bool (*)(const char* name, const char* data, std::int32_t dataLength,
                                     char* resultText, char* errorText);  // 9
using ComGetFileProc = bool (*)(const char* name, char** answer, std::int32_t* answerLength, void* reserved,
                                char* errorText);  // 11
using ComDownloadPropProc = bool (*)(char* errorText);  // 12
using ComCheckUserProc = bool (*)(const char* first, const char* second, std::int32_t secondLength,
                                  const char* third, const char* xml, std::int32_t option, char** answer,
                                  std::int32_t* answerLength, char* errorText);  // 13
using ComInitThreadProc = bool (*)(std::uint32_t value, char* errorText);      // 14
using ComRequestExtProc = std::int32_t (*)(bool flag, std::int32_t kind, const char* text1, const char* text2,
                                           const char* text3, const char* text4, const char* text5,
                                           const char* data, std::int32_t dataLength, char** answer,
                                           std::int32_t* answerLength);  // 15
using ComGetInfoProc = bool (*)(char* info);                                // 16
using ComTestProc = bool (*)(const char* text, std::int32_t length, char* errorText);  // 17
using ComCertLoginNewProc = bool (*)(const char* third, const char* xml, std::int32_t option, const char* first,
                                     const char* second, std::int32_t secondLength, char** answer,
                                     std::int32_t* answerLength, char* errorText);  // 18

}  // namespace zq::abi

// The scripted bank server behind the communication library's stand-in, as tests and the counter
// host drive it. The stand-in exports it under the name kComServerSymbol.
namespace zq::abi {

inline constexpr const char* kComServerSymbol = "ZqComServer";

// What the server answers to one request.
struct TComReply {
    enum class TKind {
        Table,        // the key/value text of a table; "SYCOMRETZ" of success added when missing
        Xml,          // the answer's bytes as they are (empty, NUL bytes, anything)
        SendFailure,  // the send procedure fails with this reason
    };
    TKind kind = TKind::Table;
    std::string text;
};

// One call of a procedure, as the server received it.
struct TComRequest {
    std::int32_t ordinal = 0;
    std::string trcode;  // the transaction code, or the third text of ordinals 13 and 18
    std::string xml;
    std::int32_t option = 0;
    QJIniPlus sections;  // the request read back from its XML
    bool readable = false;
    std::vector<std::string> texts;  // the other texts, in argument order
    // Answered as a success without data because no rule was given for its code.
    bool byDefault = false;
};

struct TComAttachment {
    std::string number;
    std::string name;
    std::string bytes;
};

// How many of the latest requests the server keeps.
inline constexpr std::size_t kKeptRequests = 4096;

class IComServer {
public:
    virtual void Reset() = 0;
    // Answers to trcode; with a key, only requests holding key=value in a record of theirs.
    // Replies given for one code and field form a queue: each request takes the first, and the
    // last stays, so pages are queued and a server that repeats itself is one reply.
    virtual void AddReply(const std::string& trcode, const std::string& key, const std::string& value,
                          const TComReply& reply) = 0;
    // The lines of a script: "reply CODE [KEY=VALUE ...]" and "xml CODE [KEY=VALUE ...]", each
    // followed by its text up to a line "end"; "fail CODE [KEY=VALUE ...] reason"; "attachments
    // CODE SECTION"; "failnext ORDINAL reason" (as FailNext); blank lines and lines starting with
    // "#" are skipped. A rule answers the requests that hold every field it names; of those that
    // do, the one naming most fields answers, the first written among equals. Raises TException
    // naming the line, having added nothing.
    virtual void LoadScript(const std::string& text) = 0;
    // Every "CODE.reply" file of the folder: the rules of one transaction code, written as a
    // script's without the code, in UTF-8 (the server answers in GB). A file with a mistake adds
    // nothing; the others are loaded. Gives one text for each file that was refused, naming it
    // and the line.
    virtual std::vector<std::string> LoadReplyFolder(const std::string& folder) = 0;
    // Each request from here on, with the rule that answered it, goes to this file (started
    // afresh, readable by its owner only); an empty path ends the log. Raises TException when the
    // file cannot be written.
    virtual void SetSessionLog(const std::string& path) = 0;
    // The same with a file the host opened (and checked) before it loaded the libraries; the
    // server owns the descriptor from here on.
    virtual void SetSessionLogFile(int fd) = 0;
    // Why an entry of the log could not be written; empty while every one was.
    virtual std::string SessionLogFailure() const = 0;
    // The next call of a procedure without a transaction (ordinals 1, 8, 9, 11, 12, 14, 15 with
    // a non-zero result, 17) fails with the reason.
    virtual void FailNext(std::int32_t ordinal, const std::string& reason) = 0;
    // From now on a failing send, download or file fetch first hands out its buffers (the reason's
    // bytes), as a library may that allocates its answer before it knows the call failed.
    virtual void SetFailuresHandOut(bool handOut) = 0;
    // The requests since the last reset, the latest few thousand of them.
    virtual std::vector<TComRequest> Requests() const = 0;
    // Buffers handed out and not yet freed, and frees of a pointer that was not (or no longer) out.
    virtual std::int32_t BuffersOut() const = 0;
    virtual std::int32_t BadFrees() const = 0;

    // The attachment store shared by upload, download and the attachment query: the query code
    // answers the store's records ("ATHNBR", "ATHNAM", "ATHSIZ") in the section named.
    virtual std::string AddAttachment(const std::string& name, const std::string& bytes) = 0;
    virtual std::vector<TComAttachment> Attachments() const = 0;
    virtual void SetAttachmentQuery(const std::string& trcode, const std::string& section) = 0;

    virtual void SetFile(const std::string& name, const std::string& bytes) = 0;       // ordinal 11
    virtual void SetComInfo(const std::string& text) = 0;                              // ordinal 16
    virtual void SetRequestExtAnswer(std::int32_t result, bool hasAnswer, const std::string& answer) = 0;

protected:
    ~IComServer() = default;
};

using ComServerProc = IComServer* (*)();

}  // namespace zq::abi
