#include "host/tqjcom.h"

#include <cstring>

#include "core/recordfilters.h"
#include "core/texception.h"
#include "host/hostlibrary.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "host/xmlpacket.h"
#include "platform/xml/xmlreader.h"
#include "platform/win/library.h"

namespace zq {
TQJCom* QJCom = nullptr;
}  // namespace zq

namespace {

constexpr int kTraditionalChinese = 950;
constexpr int kEnglish = 437;
constexpr const char* kSuccessCode = "0000000";
constexpr const char* kUnreadable = "Failure to parse package[xml]!";
// A text that the GB/Big5 conversion could not carry: sending or reading it would lose it.
constexpr const char* kConversionFailed = "BLCOM03";

template <class Proc>
void Bind(void* module, int ordinal, Proc& proc)
{
    proc = reinterpret_cast<Proc>(zq::RequireProcByOrdinal(reinterpret_cast<zq::abi::Handle>(module), ordinal, "BLCOM01"));
}

// A text the library wrote into a buffer of ours, up to its NUL and never past the buffer.
std::string BufferText(const char* buffer, std::size_t size)
{
    return std::string(buffer, strnlen(buffer, size));
}

struct TErrorText {
    char text[zq::abi::kComErrorTextSize] = {};
    [[noreturn]] void Raise() const { throw TException(BufferText(text, sizeof text - 1)); }
};

// Big5 to GB before sending, GB to Big5 after: the server only speaks GB.
std::string Convert(const std::string& text, std::string (*conversion)(const std::string&))
{
    if (text.empty())
        return text;
    std::string converted = conversion(text);
    if (converted.empty())
        throw TException(kConversionFailed);
    return converted;
}

// ProcessResult of an answer where it lies.
QJIniPlus ReadReply(std::string_view replyXml)
{
    QJIniPlus reply;
    if (!XmlToIniPlus(replyXml, reply))
        throw TException(kUnreadable);
    if (reply.GetRecordCount("SYCOMRETZ") == 0)
        throw TException("BLCOM02");
    const std::string code = reply.GetValue("SYCOMRETZ", "ERRCOD", 0);
    if (code == kSuccessCode)
        return reply;
    std::string message = reply.GetValue("SYCOMRETZ", "ERRMSG", 0);
    std::string detail = reply.GetValue("SYCOMRETZ", "ERRDTL", 0);
    if (LdbGetCurrentCharset() == kEnglish) {
        const std::string parameters = reply.GetValue("SYCOMRETZ", "ERRPAM", 0);
        message = LdbTranslateMessage(parameters.empty() ? code : code + "  ;" + parameters, false);
        detail = message;
    }
    throw TException("%SERVER%\r\n" + code + "\r\n" + message + "\r\n" + detail);
}

}  // namespace

TQJCom::TQJCom(void* module, const std::string& appName)
{
    Bind(module, 1, init_);
    Bind(module, 2, release_);
    Bind(module, 4, free_);
    Bind(module, 3, send_);
    Bind(module, 5, login_);
    Bind(module, 6, certLogin_);
    Bind(module, 7, logoff_);
    Bind(module, 12, downloadProp_);
    Bind(module, 13, checkUser_);
    Bind(module, 14, initThread_);
    Bind(module, 9, uploadAttach_);
    Bind(module, 8, downloadAttach_);
    Bind(module, 15, requestExt_);
    Bind(module, 11, getFile_);
    Bind(module, 16, getInfo_);
    Bind(module, 17, test_);
    Bind(module, 18, certLoginNew_);
    appName_ = appName;
}

TQJCom::~TQJCom() = default;

std::string TQJCom::TakeBuffer(char* buffer, std::int32_t length)
{
    return zq::TakeHostBuffer(buffer, length, free_);
}

void TQJCom::ProcessReqPkg(QJIniPlus& request)
{
    if (request.IsSectionExist("SYCOMREQX"))
        throw TException("SYCOMREQX是系统Section段，不允许业务程序使用。");
    const std::string groupId = GetHostString("BaseInfo.VersionID");
    const std::string version = GetHostString("BaseInfo.Version");
    request.SetValue("SYCOMREQX", "APPNAM", appName_, 0);
    request.SetValue("SYCOMREQX", "GRPIDT", groupId, 0);
    request.SetValue("SYCOMREQX", "CLTVER", version, 0);
}

QJIniPlus TQJCom::ProcessResult(const std::string&, const std::string&, const std::string& replyXml)
{
    return ReadReply(replyXml);
}

QJIniPlus TQJCom::Transact(QJIniPlus request, bool convert, const TSend& send)
{
    ProcessReqPkg(request);
    std::string xml = IniPlusToXml(request);
    const bool big5 = convert && LdbGetCurrentCharset() == kTraditionalChinese;
    if (big5)
        xml = Convert(xml, LdbBig52GB);

    TErrorText error;
    char* answer = nullptr;
    std::int32_t length = 0;
    // A library may hand out its answer and still fail the send: the buffer goes back first.
    const bool sent = send(xml.c_str(), &answer, &length, error.text);
    zq::TLentBuffer lent(answer, length, free_);
    if (!sent) {
        lent.GiveBack();
        error.Raise();
    }
    // Refused before it is copied or converted: the reader would refuse it anyway.
    if (lent.View().size() > zq::xml::MaxXmlSize())
        throw TException(kUnreadable);
    if (!big5)
        return ReadReply(lent.View());
    std::string reply(lent.View());
    lent.GiveBack();
    return ReadReply(Convert(reply, LdbGB2Big5));
}

QJIniPlus TQJCom::CommString(const std::string& trcode, QJIniPlus request, int option)
{
    return Transact(std::move(request), true, [&](const char* xml, char** answer, std::int32_t* length, char* error) {
        return send_(trcode.c_str(), xml, option, answer, length, error);
    });
}

QJIniPlus TQJCom::CommLogin(const std::string& trcode, QJIniPlus request, int option)
{
    return Transact(std::move(request), true, [&](const char* xml, char** answer, std::int32_t* length, char* error) {
        return login_(trcode.c_str(), xml, option, answer, length, error);
    });
}

QJIniPlus TQJCom::CommCertLogin(const std::string& trcode, QJIniPlus request, int option)
{
    return Transact(std::move(request), true, [&](const char* xml, char** answer, std::int32_t* length, char* error) {
        return certLogin_(trcode.c_str(), xml, option, answer, length, error);
    });
}

QJIniPlus TQJCom::CommLogoff(const std::string& trcode, QJIniPlus request, int option)
{
    return Transact(std::move(request), false, [&](const char* xml, char** answer, std::int32_t* length, char* error) {
        return logoff_(trcode.c_str(), xml, option, answer, length, error);
    });
}

QJIniPlus TQJCom::CommCertLoginNew(const std::string& first, const std::string& second, const std::string& third,
                                   QJIniPlus request, int option)
{
    return Transact(std::move(request), true, [&](const char* xml, char** answer, std::int32_t* length, char* error) {
        return certLoginNew_(third.c_str(), xml, option, first.c_str(), second.data(),
                             static_cast<std::int32_t>(second.size()), answer, length, error);
    });
}

QJIniPlus TQJCom::CommCheckUser(const std::string& first, const std::string& second, const std::string& third,
                                QJIniPlus request, int option)
{
    return Transact(std::move(request), false, [&](const char* xml, char** answer, std::int32_t* length, char* error) {
        return checkUser_(first.c_str(), second.data(), static_cast<std::int32_t>(second.size()), third.c_str(), xml,
                          option, answer, length, error);
    });
}

void TQJCom::InitCom(void* handle, bool flag, const std::string& text)
{
    TErrorText error;
    if (!init_(reinterpret_cast<zq::abi::ComHandle>(handle), flag, text.c_str(), error.text))
        error.Raise();
}

void TQJCom::Release()
{
    release_();
}

void TQJCom::DownloadProp()
{
    TErrorText error;
    if (!downloadProp_(error.text))
        error.Raise();
}

void TQJCom::InitThreadGlobalData(unsigned long value)
{
    TErrorText error;
    if (!initThread_(static_cast<std::uint32_t>(value), error.text))
        error.Raise();
}

void TQJCom::TestCom(const std::string& text)
{
    TErrorText error;
    if (!test_(text.data(), static_cast<std::int32_t>(text.size()), error.text))
        error.Raise();
}

void TQJCom::GetComInfo(QJProperty& out)
{
    char info[zq::abi::kComInfoSize] = {};
    getInfo_(info);
    out.LoadFromText(BufferText(info, sizeof info - 1));
    TrimPropertyValues(out);
}

void TQJCom::GetFile(const std::string& name, std::string& out)
{
    TErrorText error;
    char* answer = nullptr;
    std::int32_t length = 0;
    const bool got = getFile_(name.c_str(), &answer, &length, nullptr, error.text);
    std::string bytes = TakeBuffer(answer, length);
    if (!got)
        error.Raise();
    out = std::move(bytes);
}

std::string TQJCom::UploadAttachFile(const std::string& name, const std::string& data)
{
    TErrorText error;
    char result[zq::abi::kComResultTextSize] = {};
    if (!uploadAttach_(name.c_str(), data.data(), static_cast<std::int32_t>(data.size()), result, error.text))
        error.Raise();
    return BufferText(result, sizeof result - 1);
}

void TQJCom::DownloadAttachFile(const std::string& id, std::string& first, std::string& content)
{
    TErrorText error;
    char* firstBuffer = nullptr;
    std::int32_t firstLength = 0;
    char* secondBuffer = nullptr;
    std::int32_t secondLength = 0;
    const bool got =
        downloadAttach_(id.c_str(), &firstBuffer, &firstLength, &secondBuffer, &secondLength, error.text);
    std::string firstBytes;
    try {
        firstBytes = TakeBuffer(firstBuffer, firstLength);
    } catch (...) {
        TakeBuffer(secondBuffer, 0);
        throw;
    }
    std::string secondBytes = TakeBuffer(secondBuffer, secondLength);
    if (!got)
        error.Raise();
    content = std::move(secondBytes);
    first = std::move(firstBytes);
}

void TQJCom::RequestExt(bool flag, int kind, const std::string& text1, const std::string& text2,
                        const std::string& text3, const std::string& text4, const std::string& text5,
                        const std::string& data, std::string& out)
{
    char* answer = nullptr;
    std::int32_t length = 0;
    const std::int32_t result =
        requestExt_(flag, kind, text1.c_str(), text2.c_str(), text3.c_str(), text4.c_str(), text5.c_str(),
                    data.data(), static_cast<std::int32_t>(data.size()), &answer, &length);
    if (answer != nullptr)
        out = TakeBuffer(answer, length);
    if (result != 0)
        throw TException(out.substr(0, out.find('\0')));
}
