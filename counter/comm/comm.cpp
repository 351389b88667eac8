// The host communication library: each procedure hands its call to the scripted server and
// keeps the library's side of the contract (buffer sizes, NUL-ended texts, lengths).

#include <algorithm>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <utility>
#include <string>

#include "core/texception.h"
#include "host/qjcomabi.h"
#include "platform/win/library.h"
#include "scriptedserver.h"

namespace {

using zq::abi::TComReply;
using zq::comm::Server;

std::string Text(const char* p) { return p ? std::string(p) : std::string(); }
std::string Bytes(const char* p, std::int32_t length) { return p && length > 0 ? std::string(p, length) : std::string(); }

// A text written into a buffer of the caller's, cut to fit with its NUL.
void WriteText(char* buffer, std::int32_t size, const std::string& text)
{
    if (buffer == nullptr)
        return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

void HandOut(const std::string& bytes, char** buffer, std::int32_t* length)
{
    *buffer = Server().HandOut(bytes);
    *length = static_cast<std::int32_t>(bytes.size());
}

bool Answer(const TComReply& reply, char** answer, std::int32_t* answerLength, char* errorText)
{
    if (reply.kind == TComReply::TKind::SendFailure) {
        if (Server().FailuresHandOut())
            HandOut(reply.text, answer, answerLength);
        WriteText(errorText, zq::abi::kComErrorTextSize, reply.text);
        return false;
    }
    HandOut(reply.text, answer, answerLength);
    return true;
}

bool Transaction(std::int32_t ordinal, const char* trcode, const char* xml, std::int32_t option, char** answer,
                 std::int32_t* answerLength, char* errorText, std::vector<std::string> texts = {})
{
    // No exception may cross into the caller: a fault of the stand-in fails the send.
    try {
        return Answer(Server().Transact(ordinal, Text(trcode), xml, option, std::move(texts)), answer,
                      answerLength, errorText);
    } catch (const TException& e) {
        WriteText(errorText, zq::abi::kComErrorTextSize, "comm stand-in: " + e.Text());
    } catch (const std::exception& e) {
        WriteText(errorText, zq::abi::kComErrorTextSize, std::string("comm stand-in: ") + e.what());
    }
    return false;
}

// The buffers are handed out before the failure when the server says so.
bool Failed(std::int32_t ordinal, std::vector<std::string> texts, char* errorText,
            std::initializer_list<std::pair<char**, std::int32_t*>> buffers = {})
{
    if (auto reason = Server().Call(ordinal, std::move(texts))) {
        if (Server().FailuresHandOut())
            for (const auto& [buffer, length] : buffers)
                HandOut(*reason, buffer, length);
        WriteText(errorText, zq::abi::kComErrorTextSize, *reason);
        return true;
    }
    return false;
}

}  // namespace

extern "C" {

ZQ_ORDINAL_EXPORT bool ComInit(zq::abi::ComHandle, bool, const char* text, char* errorText)
try {
    return !Failed(1, {Text(text)}, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComRelease()
try {
    Server().Call(2, {});
    return true;
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComSend(const char* trcode, const char* xml, std::int32_t option, char** answer,
                               std::int32_t* answerLength, char* errorText)
try {
    return Transaction(3, trcode, xml, option, answer, answerLength, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT std::int32_t ComFree(char* buffer)
try {
    return Server().Free(buffer);
} catch (...) {
    return -1;
}

ZQ_ORDINAL_EXPORT bool ComLogin(const char* trcode, const char* xml, std::int32_t option, char** answer,
                                std::int32_t* answerLength, char* errorText)
try {
    return Transaction(5, trcode, xml, option, answer, answerLength, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComCertLogin(const char* trcode, const char* xml, std::int32_t option, char** answer,
                                    std::int32_t* answerLength, char* errorText)
try {
    return Transaction(6, trcode, xml, option, answer, answerLength, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComLogoff(const char* trcode, const char* xml, std::int32_t option, char** answer,
                                 std::int32_t* answerLength, char* errorText)
try {
    return Transaction(7, trcode, xml, option, answer, answerLength, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComDownloadAttach(const char* id, char** first, std::int32_t* firstLength, char** second,
                                         std::int32_t* secondLength, char* errorText)
try {
    if (Failed(8, {Text(id)}, errorText, {{first, firstLength}, {second, secondLength}}))
        return false;
    const zq::abi::TComAttachment* attachment = Server().FindAttachment(Text(id));
    if (attachment == nullptr) {
        WriteText(errorText, zq::abi::kComErrorTextSize, "no attachment " + Text(id));
        return false;
    }
    HandOut(attachment->name, first, firstLength);
    HandOut(attachment->bytes, second, secondLength);
    return true;
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComUploadAttach(const char* name, const char* data, std::int32_t dataLength,
                                       char* resultText, char* errorText)
try {
    if (Failed(9, {Text(name), Bytes(data, dataLength)}, errorText))
        return false;
    WriteText(resultText, zq::abi::kComResultTextSize, Server().AddAttachment(Text(name), Bytes(data, dataLength)));
    return true;
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComGetFile(const char* name, char** answer, std::int32_t* answerLength, void*,
                                  char* errorText)
try {
    if (Failed(11, {Text(name)}, errorText, {{answer, answerLength}}))
        return false;
    const std::string* bytes = Server().FindFile(Text(name));
    if (bytes == nullptr) {
        WriteText(errorText, zq::abi::kComErrorTextSize, "no file " + Text(name));
        return false;
    }
    HandOut(*bytes, answer, answerLength);
    return true;
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComDownloadProp(char* errorText)
try {
    return !Failed(12, {}, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComCheckUser(const char* first, const char* second, std::int32_t secondLength,
                                    const char* third, const char* xml, std::int32_t option, char** answer,
                                    std::int32_t* answerLength, char* errorText)
try {
    return Transaction(13, third, xml, option, answer, answerLength, errorText,
                       {Text(first), Bytes(second, secondLength)});
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComInitThreadGlobalData(std::uint32_t value, char* errorText)
try {
    return !Failed(14, {std::to_string(value)}, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT std::int32_t ComRequestExt(bool, std::int32_t, const char* text1, const char* text2,
                                             const char* text3, const char* text4, const char* text5,
                                             const char* data, std::int32_t dataLength, char** answer,
                                             std::int32_t* answerLength)
try {
    // A failure injected for this call answers its reason with a non-zero result.
    if (auto reason = Server().Call(15, {Text(text1), Text(text2), Text(text3), Text(text4), Text(text5),
                                         Bytes(data, dataLength)})) {
        HandOut(*reason, answer, answerLength);
        return 1;
    }
    if (const auto& reply = Server().RequestExtAnswer())
        HandOut(*reply, answer, answerLength);
    return Server().RequestExtResult();
} catch (...) {
    return -1;
}

ZQ_ORDINAL_EXPORT bool ComGetInfo(char* info)
try {
    Server().Call(16, {});
    WriteText(info, zq::abi::kComInfoSize, Server().ComInfo());
    return true;
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComTest(const char* text, std::int32_t length, char* errorText)
try {
    return !Failed(17, {Bytes(text, length)}, errorText);
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT bool ComCertLoginNew(const char* third, const char* xml, std::int32_t option, const char* first,
                                       const char* second, std::int32_t secondLength, char** answer,
                                       std::int32_t* answerLength, char* errorText)
try {
    return Transaction(18, third, xml, option, answer, answerLength, errorText,
                       {Text(first), Bytes(second, secondLength)});
} catch (...) {
    return false;
}

ZQ_ORDINAL_EXPORT zq::abi::IComServer* ZqComServer()
try {
    return &Server();
} catch (...) {
    return nullptr;
}

}  // extern "C"

extern "C" ZQ_ORDINAL_EXPORT const ZQOrdinalEntry zq_ordinal_table[] = {
    {1, "ComInit"},         {2, "ComRelease"},       {3, "ComSend"},
    {4, "ComFree"},         {5, "ComLogin"},         {6, "ComCertLogin"},
    {7, "ComLogoff"},       {8, "ComDownloadAttach"}, {9, "ComUploadAttach"},
    {11, "ComGetFile"},     {12, "ComDownloadProp"}, {13, "ComCheckUser"},
    {14, "ComInitThreadGlobalData"}, {15, "ComRequestExt"}, {16, "ComGetInfo"},
    {17, "ComTest"},        {18, "ComCertLoginNew"}, {0, nullptr}};
