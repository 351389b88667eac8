#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/lentbuffers.h"
#include "host/qjcomabi.h"
#include "replyscript.h"
#include "sessionlog.h"

namespace zq::comm {

// The bank server of the stand-in: answers transactions from its script and keeps what it was
// sent, the buffers it handed out and the attachments uploaded.
class TScriptedServer final : public zq::abi::IComServer {
public:
    void Reset() override;
    void AddReply(const std::string& trcode, const std::string& key, const std::string& value,
                  const zq::abi::TComReply& reply) override;
    void LoadScript(const std::string& text) override;
    std::vector<std::string> LoadReplyFolder(const std::string& folder) override;
    void SetSessionLog(const std::string& path) override { log_.Open(path); }
    void SetSessionLogFile(int fd) override { log_.Use(fd); }
    std::string SessionLogFailure() const override { return log_.Failure(); }
    void FailNext(std::int32_t ordinal, const std::string& reason) override;
    void SetFailuresHandOut(bool handOut) override { failuresHandOut_ = handOut; }
    bool FailuresHandOut() const { return failuresHandOut_; }
    std::vector<zq::abi::TComRequest> Requests() const override
    {
        return std::vector<zq::abi::TComRequest>(requests_.begin(), requests_.end());
    }
    std::int32_t BuffersOut() const override { return static_cast<std::int32_t>(buffers_.Out()); }
    std::int32_t BadFrees() const override { return badFrees_; }
    std::string AddAttachment(const std::string& name, const std::string& bytes) override;
    std::vector<zq::abi::TComAttachment> Attachments() const override { return attachments_; }
    void SetAttachmentQuery(const std::string& trcode, const std::string& section) override;
    void SetFile(const std::string& name, const std::string& bytes) override { files_[name] = bytes; }
    void SetComInfo(const std::string& text) override { comInfo_ = text; }
    void SetRequestExtAnswer(std::int32_t result, bool hasAnswer, const std::string& answer) override;

    // One transaction: records it and gives the reply to send.
    zq::abi::TComReply Transact(std::int32_t ordinal, const std::string& trcode, const char* xml,
                                std::int32_t option, std::vector<std::string> texts);
    // Records a call without a transaction; the reason when it is to fail.
    std::optional<std::string> Call(std::int32_t ordinal, std::vector<std::string> texts);

    char* HandOut(const std::string& bytes);
    std::int32_t Free(char* buffer);

    const zq::abi::TComAttachment* FindAttachment(const std::string& number) const;
    const std::string* FindFile(const std::string& name) const;
    const std::string& ComInfo() const { return comInfo_; }
    std::int32_t RequestExtResult() const { return requestExtResult_; }
    const std::optional<std::string>& RequestExtAnswer() const { return requestExtAnswer_; }

private:
    struct TQueuedReply {
        zq::abi::TComReply reply;
        std::string origin;  // where it was written, for the session log
    };
    struct TRule {
        std::vector<TField> fields;
        std::deque<TQueuedReply> replies;
    };

    void AddRule(const std::string& trcode, std::vector<TField> fields, const zq::abi::TComReply& reply,
                 std::string origin);
    void AddRules(const std::vector<TScriptRule>& rules, const std::string& where);
    void Record(zq::abi::TComRequest request);
    TRule* ChooseRule(const std::string& trcode, const QJIniPlus& request);
    // The reply, what answered (for the log) and whether nothing scripted did.
    zq::abi::TComReply Answer(const std::string& trcode, const QJIniPlus& request, std::string& answered,
                              bool& byDefault);
    std::string AnswerText(const std::string& tableText) const;
    std::string AttachmentList(const std::string& section) const;

    std::map<std::string, std::vector<TRule>> rules_;  // by transaction code, in order of adding
    std::map<std::string, std::string> attachmentQueries_;
    std::map<std::int32_t, std::string> failNext_;
    // A ring: a long session's requests would otherwise pile up for ever.
    std::deque<zq::abi::TComRequest> requests_;
    zq::abi::LentBuffers buffers_;
    std::int32_t badFrees_ = 0;
    std::vector<zq::abi::TComAttachment> attachments_;
    std::int32_t nextAttachment_ = 1;
    std::map<std::string, std::string> files_;
    std::string comInfo_;
    std::int32_t requestExtResult_ = 0;
    std::optional<std::string> requestExtAnswer_;
    bool failuresHandOut_ = false;
    TSessionLog log_;
};

TScriptedServer& Server();

// The server's side of the packet: the same shape as the module's, written and read here.
std::string TableToPacket(const QJIniPlus& table);
bool PacketToTable(const std::string& xml, QJIniPlus& table);

}  // namespace zq::comm
