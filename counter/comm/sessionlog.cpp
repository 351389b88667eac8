/*
 * Writes one text entry for each request: a numbered head line, the fields of a transaction, and
 * the answer. Open and Use set the descriptor, which this object then owns and closes. Write
 * builds the entry in GB, leaves out secret fields, escapes the values and writes it as UTF-8 in
 * one go. A failed write closes the log and keeps the reason, and later requests are skipped until
 * a log is set again.
 */
#include "sessionlog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/texception.h"
#include "platform/win/asciicase.h"
#include "platform/win/atomicsave.h"
#include "platform/win/codepage.h"

namespace zq::comm {

namespace {

constexpr const char* kSystemSection = "SYCOMREQX";

std::string_view ProcedureName(std::int32_t ordinal)
{
    switch (ordinal) {
    case 1: return "ComInit";
    case 2: return "ComRelease";
    case 3: return "ComSend";
    case 5: return "ComLogin";
    case 6: return "ComCertLogin";
    case 7: return "ComLogoff";
    case 8: return "ComDownloadAttach";
    case 9: return "ComUploadAttach";
    case 11: return "ComGetFile";
    case 12: return "ComDownloadProp";
    case 13: return "ComCheckUser";
    case 14: return "ComInitThreadGlobalData";
    case 15: return "ComRequestExt";
    case 16: return "ComGetInfo";
    case 17: return "ComTest";
    case 18: return "ComCertLoginNew";
    default: return "procedure";
    }
}

bool IsTransaction(std::int32_t ordinal)
{
    // These get a transaction code and field lines. An ordinal added here that carries credentials
    // must be added to IsLogIn too, or its fields are written.
    return ordinal == 3 || ordinal == 5 || ordinal == 6 || ordinal == 7 || ordinal == 13 || ordinal == 18;
}

// The password, certificate and one-time-code log-ins: whatever their fields are named, they
// carry credentials.
bool IsLogIn(std::int32_t ordinal) { return ordinal == 5 || ordinal == 6 || ordinal == 13 || ordinal == 18; }

// One line a field list: line breaks, tabs and the field separator of a value are shown, not
// followed, so that no value can make a field or an entry of its own appear.
void AppendValue(std::string& out, std::string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A GB character's second byte may be a backslash: the pair passes whole.
        if (static_cast<unsigned char>(c) >= 0x81 && i + 1 < value.size()) {
            // For a lead byte 0xD5 followed by 0x5C, both are copied and the 0x5C is not doubled.
            // A lead byte at the very end has no partner and is copied by the last branch.
            out += c;
            out += value[++i];
        } else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c == ';')
            out += "\\;";
        else
            out += c;
    }
}

}  // namespace

bool IsSecretField(std::string_view key)
{
    static const char* const kWords[] = {"PASS", "PWD", "PSW", "PSD",  "PIN", "SECRET", "TOKEN", "KEY", "CERT",
                                         "CRED", "MIMA", "JYMM", "SIGN", "OTP", "SMS",    "AUTH"};
    std::string upper(key);
    for (char& c : upper)
        c = zq::AsciiUpper(c);
    // A word counts anywhere in the name and in either case, so "MonKey" is withheld because it
    // holds KEY.
    for (const char* word : kWords)
        if (upper.find(word) != std::string::npos)
            return true;
    return false;
}

TSessionLog::~TSessionLog() { Close(); }

void TSessionLog::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // The -1 marks the log as closed, so a second Close does nothing.
    fd_ = -1;
}

void TSessionLog::Open(const std::string& path)
{
    if (path.empty())
        return Use(-1);
    std::string reason;
    const int fd = OpenSessionLogFile(path, reason);
    // Thrown before Use, so the log already open stays in use when the new one fails.
    if (fd < 0)
        throw TException("cannot write the session log " + path + ": " + reason);
    Use(fd);
}

void TSessionLog::Use(int fd)
{
    // The old descriptor is closed first, so fd must not be the one in use. Numbering starts again
    // at 1.
    Close();
    entries_ = 0;
    failure_.clear();
    fd_ = fd;
}

void TSessionLog::Write(const zq::abi::TComRequest& request, std::string_view answer)
{
    if (fd_ < 0)
        return;
    std::string entry = "#" + std::to_string(++entries_) + " " + std::string(ProcedureName(request.ordinal));
    if (IsTransaction(request.ordinal)) {
        entry += " ";
        AppendValue(entry, request.trcode);
        entry += "\n";
        if (IsLogIn(request.ordinal))
            entry += "  (the fields of a log-in are not written)\n";
        else if (!request.readable)
            entry += "  (the request is no readable packet)\n";
        for (const auto& [section, records] : request.sections) {
            // The note above stands in for the fields of a log-in; those of an unreadable packet
            // are still written as far as they were read.
            if (section == kSystemSection || IsLogIn(request.ordinal))
                continue;
            for (std::size_t i = 0; i < records.size(); ++i) {
                entry += "  ";
                AppendValue(entry, section);
                entry += "[" + std::to_string(i) + "]";
                // A record reads like "  S[0] A=1 ;B=2". The separator changes only after a field
                // is written, so a withheld first field leaves no stray " ;".
                const char* separator = " ";
                for (const auto& [key, value] : records[i]) {
                    if (IsSecretField(key))
                        continue;
                    entry += separator;
                    AppendValue(entry, key);
                    entry += "=";
                    AppendValue(entry, value);
                    separator = " ;";
                }
                entry += "\n";
            }
        }
    } else if (request.ordinal == 9 && !request.texts.empty()) {
        entry += " ";
        AppendValue(entry, request.texts[0]);
        // Of an upload, the name and the size are written, never the content.
        entry += " (" + std::to_string(request.texts.size() > 1 ? request.texts[1].size() : 0) + " bytes)\n";
    } else if ((request.ordinal == 8 || request.ordinal == 11) && !request.texts.empty()) {
        entry += " ";
        AppendValue(entry, request.texts[0]);
        entry += "\n";
    } else {
        entry += "\n";
    }
    entry += "  -> ";
    // Escaped as well, since the answer can carry a failure reason taken from a script.
    AppendValue(entry, answer);
    entry += "\n";
    // The server speaks GB whatever the operator's character set. One write an entry: hosts that
    // share the log append whole entries.
    errno = 0;
    if (!zq::WriteAll(fd_, ToUtf8(entry, 936))) {
        // The caller cleared errno, so zero here means that no system error explains the failure.
        // The text is taken before Close, which may change errno.
        failure_ = errno == 0 ? "the entry was cut short" : std::strerror(errno);
        Close();
    }
}

}  // namespace zq::comm
