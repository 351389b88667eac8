#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/zqapi.h"
#include "host/qjcomabi.h"

// The request client: every transaction of the module goes through the one object of this class,
// bound to the host communication library by ordinal.
class ZQ_EXPORT TQJCom {
public:
    TQJCom(void* module, const std::string& appName);
    virtual ~TQJCom();
    TQJCom(const TQJCom&) = delete;
    TQJCom& operator=(const TQJCom&) = delete;

    QJIniPlus CommString(const std::string& trcode, QJIniPlus request, int option);
    void ProcessReqPkg(QJIniPlus& request);
    QJIniPlus ProcessResult(const std::string& trcode, const std::string& requestXml, const std::string& replyXml);

    QJIniPlus CommLogin(const std::string& trcode, QJIniPlus request, int option);
    QJIniPlus CommCertLogin(const std::string& trcode, QJIniPlus request, int option);
    QJIniPlus CommLogoff(const std::string& trcode, QJIniPlus request, int option);
    QJIniPlus CommCertLoginNew(const std::string& first, const std::string& second, const std::string& third,
                               QJIniPlus request, int option);
    QJIniPlus CommCheckUser(const std::string& first, const std::string& second, const std::string& third,
                            QJIniPlus request, int option);

    void InitCom(void* handle, bool flag, const std::string& text);
    void Release();
    void DownloadProp();
    void InitThreadGlobalData(unsigned long value);
    void TestCom(const std::string& text);
    void GetComInfo(QJProperty& out);
    void GetFile(const std::string& name, std::string& out);
    std::string UploadAttachFile(const std::string& name, const std::string& data);
    void DownloadAttachFile(const std::string& id, std::string& first, std::string& content);
    void RequestExt(bool flag, int kind, const std::string& text1, const std::string& text2,
                    const std::string& text3, const std::string& text4, const std::string& text5,
                    const std::string& data, std::string& out);

private:
    // Sends the request text through one of the library's transaction procedures.
    using TSend = std::function<bool(const char* xml, char** answer, std::int32_t* length, char* errorText)>;
    QJIniPlus Transact(QJIniPlus request, bool convert, const TSend& send);
    // Copies a buffer the library handed out and gives it back, also when the copy fails.
    std::string TakeBuffer(char* buffer, std::int32_t length);

    zq::abi::ComInitProc init_ = nullptr;
    zq::abi::ComReleaseProc release_ = nullptr;
    zq::abi::ComFreeProc free_ = nullptr;
    zq::abi::ComSendProc send_ = nullptr;
    zq::abi::ComSendProc login_ = nullptr;
    zq::abi::ComSendProc certLogin_ = nullptr;
    zq::abi::ComSendProc logoff_ = nullptr;
    zq::abi::ComUploadAttachProc uploadAttach_ = nullptr;
    zq::abi::ComGetFileProc getFile_ = nullptr;
    zq::abi::ComDownloadAttachProc downloadAttach_ = nullptr;
    zq::abi::ComInitThreadProc initThread_ = nullptr;
    zq::abi::ComRequestExtProc requestExt_ = nullptr;
    zq::abi::ComDownloadPropProc downloadProp_ = nullptr;
    zq::abi::ComCheckUserProc checkUser_ = nullptr;
    zq::abi::ComGetInfoProc getInfo_ = nullptr;
    zq::abi::ComTestProc test_ = nullptr;
    zq::abi::ComCertLoginNewProc certLoginNew_ = nullptr;
    std::string appName_;
};

namespace zq {
// The module's one request client: created by the start-up, deleted by the teardown, null
// outside them.
extern TQJCom* QJCom;
}  // namespace zq
