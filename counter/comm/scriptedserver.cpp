/*
 * Keeps rules of canned replies and answers transactions from them. Replies added in code, by a
 * script or by a folder all pass through AddRule, which queues them by transaction code and field
 * list. Transact reads the request packet into a table, lets Answer pick a rule, an attachment
 * list or plain success, then logs and records the request. Call serves procedures without a
 * transaction and fails when FailNext armed that ordinal. Rules must be in place before the
 * request they are to answer, and the state lasts until Reset.
 */
#include "scriptedserver.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "core/texception.h"
#include "platform/win/codepage.h"
#include "platform/win/readfile.h"
#include "platform/xml/xmlreader.h"
#include "platform/xml/xmlwriter.h"

namespace zq::comm {

using zq::abi::TComReply;
using zq::abi::TComRequest;

namespace {

// Status section joined to a table reply that brings none, and the start of each attachment list.
constexpr const char* kSuccess = "[SYCOMRETZ]\r\nERRCOD=0000000 ;ERRMSG= ;ERRDTL= ;ERRPAM=\r\n";
constexpr const char* kReplyExtension = ".reply";

std::string Decimal(std::size_t n)
{
    // A 64-bit number has at most 20 digits, so the room suffices and the error can be dropped. No
    // terminator is written, hence the end pointer.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    (void)error;
    return std::string(digits, end);
}

bool HoldsField(const QJIniPlus& request, const TField& field)
{
    // The section name plays no part, and the value must be equal byte for byte.
    for (const auto& [name, records] : request)
        for (const QJProperty& record : records) {
            const auto found = record.find(field.first);
            if (found != record.end() && found->second == field.second)
                return true;
        }
    return false;
}

bool HoldsFields(const QJIniPlus& request, const std::vector<TField>& fields)
{
    // Two fields may be met by different records, even of different sections. An empty list
    // matches any request, which makes a rule without fields the fallback of its code.
    for (const TField& field : fields)
        if (!HoldsField(request, field))
            return false;
    return true;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::string bytes;
    std::string reason;
    // A failure becomes a TException so that LoadReplyFolder can list it with the other problems
    // of the file.
    if (!ReadRegularFileNoLink(path.string(), bytes, &reason))
        throw TException("cannot read it: " + reason);
    return bytes;
}

// Reads the request the way a server does: by element and attribute names.
class TPacketReader final : public zq::xml::TContentHandler {
public:
    explicit TPacketReader(QJIniPlus& table) : table_(table) {}

    void StartElement(const char* element, std::span<const zq::xml::TXmlAttribute> attributes) override
    {
        const std::string_view name = element;
        if (name == "Section") {
            // Cleared first, so that a section without a SectionName does not inherit the name of
            // the one before.
            section_.clear();
            for (const auto& a : attributes)
                if (std::string_view(a.name) == "SectionName")
                    section_.assign(a.value);
            // Makes the section exist even when no record follows.
            table_[section_];
        } else if (name == "elXmlProperty") {
            record_.clear();
        } else if (name == "Attribute") {
            std::string key, value;
            for (const auto& a : attributes)
                (std::string_view(a.name) == "key" ? key : value).assign(a.value);
            record_[key] = value;
        }
    }
    void EndElement(const char* name) override
    {
        // The record is added at its end tag, when its attributes are complete; one without
        // attributes is kept as an empty record.
        if (std::string_view(name) == "elXmlProperty")
            table_[section_].push_back(record_);
    }

private:
    QJIniPlus& table_;
    std::string section_;
    QJProperty record_;
};

}  // namespace

std::string TableToPacket(const QJIniPlus& table)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    zq::xml::TXmlWriter xml(out);
    // The nesting of Section, elXmlProperty and Attribute is what TPacketReader looks for; a name
    // changed here must change there too.
    xml.StartElement("elXmlIniPlus");
    for (const auto& [name, records] : table) {
        xml.StartElement("Section");
        xml.Attribute("SectionName", name);
        for (const QJProperty& record : records) {
            xml.StartElement("elXmlProperty");
            for (const auto& [key, value] : record) {
                xml.StartElement("Attribute");
                xml.Attribute("key", key);
                xml.Attribute("value", value);
                xml.EndElement();
            }
            xml.EndElement();
        }
        xml.EndElement();
    }
    xml.EndElement();
    return out;
}

bool PacketToTable(const std::string& xml, QJIniPlus& table)
{
    // Records are appended to what the table already holds. After a parse error the sections read
    // so far stay in it, and only the result tells that they may be incomplete.
    TPacketReader reader(table);
    return zq::xml::ParseXml(xml, reader) == zq::xml::TXmlStatus::Ok;
}

TScriptedServer& Server()
{
    static TScriptedServer server;
    return server;
}

void TScriptedServer::Reset()
{
    // Buffers still out stay counted: a leak must show across a reset too.
    rules_.clear();
    attachmentQueries_.clear();
    failNext_.clear();
    requests_.clear();
    badFrees_ = 0;
    attachments_.clear();
    // Numbering can start over because the list is emptied as well. The session log is left open
    // and goes on counting its entries.
    nextAttachment_ = 1;
    files_.clear();
    comInfo_.clear();
    requestExtResult_ = 0;
    requestExtAnswer_.reset();
    failuresHandOut_ = false;
}

void TScriptedServer::AddReply(const std::string& trcode, const std::string& key, const std::string& value,
                               const TComReply& reply)
{
    std::vector<TField> fields;
    // An empty key gives a rule without fields, which answers when no more specific one matches.
    if (!key.empty())
        fields.emplace_back(key, value);
    AddRule(trcode, std::move(fields), reply, "a reply added in code");
}

void TScriptedServer::AddRule(const std::string& trcode, std::vector<TField> fields, const TComReply& reply,
                              std::string origin)
{
    // Equal field lists share one rule and answer in turn. The order counts: {A=1, B=2} and {B=2,
    // A=1} are two rules, of which the first added wins. A rule is created with its first reply,
    // so its queue is never empty, which Answer relies on.
    std::vector<TRule>& rules = rules_[trcode];
    for (TRule& rule : rules)
        if (rule.fields == fields) {
            rule.replies.push_back({reply, std::move(origin)});
            return;
        }
    rules.push_back({std::move(fields), {{reply, std::move(origin)}}});
}

void TScriptedServer::AddRules(const std::vector<TScriptRule>& rules, const std::string& where)
{
    using TVerb = TScriptRule::TVerb;
    for (const TScriptRule& rule : rules) {
        const std::string origin = where + " line " + Decimal(static_cast<std::size_t>(rule.line));
        switch (rule.verb) {
        case TVerb::Reply:
            AddRule(rule.trcode, rule.fields, {TComReply::TKind::Table, rule.text}, origin);
            break;
        case TVerb::Xml:
            AddRule(rule.trcode, rule.fields, {TComReply::TKind::Xml, rule.text}, origin);
            break;
        case TVerb::Fail:
            AddRule(rule.trcode, rule.fields, {TComReply::TKind::SendFailure, rule.text}, origin);
            break;
        case TVerb::Attachments:
            // Unlike replies, which queue up, a later attachment section or failure replaces the
            // earlier one for the same code or ordinal.
            SetAttachmentQuery(rule.trcode, rule.text);
            break;
        case TVerb::FailNext:
            FailNext(rule.ordinal, rule.text);
            break;
        }
    }
}

void TScriptedServer::LoadScript(const std::string& text)
{
    // The whole text is parsed before the first rule is added, so a mistake leaves the existing
    // rules as they were.
    AddRules(ParseScript(text, "comm script"), "comm script");
}

std::vector<std::string> TScriptedServer::LoadReplyFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == kReplyExtension)
            files.push_back(it->path());
    // A folder that cannot be listed to its end loads nothing, not even the files already found.
    if (error)
        return {"cannot read the reply folder " + folder + ": " + error.message()};
    // A directory is listed in no fixed order. Sorting settles which of two equally specific rules
    // comes first.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        const std::string code = path.stem().string();
        try {
            if (!IsTransactionCode(code))
                throw TException("the name is no transaction code");
            // The link test comes first because is_regular_file follows links and would accept one
            // that leads to a file.
            if (fs::is_symlink(fs::symlink_status(path)))
                throw TException("cannot read it: it is a link");
            if (!fs::is_regular_file(path))
                throw TException("not a file");
            const std::string bytes = ReadBytes(path);
            // A zero byte rules the file out as text. The rest is turned into GB, code page 936,
            // before parsing, so field values and replies are held in that encoding.
            const std::optional<std::string> gb =
                bytes.find('\0') == std::string::npos ? ConvertCodePage(CP_UTF8, 936, bytes) : std::nullopt;
            if (!gb)
                throw TException("not UTF-8 text that GB can carry");
            // A file with a mistake adds none of its rules, while the other files still load.
            AddRules(ParseScript(*gb, name, code), name);
        } catch (const TException& e) {
            // The parser names the line itself.
            problems.push_back(e.Text().starts_with(name) ? e.Text() : name + ": " + e.Text());
        }
    }
    return problems;
}

void TScriptedServer::FailNext(std::int32_t ordinal, const std::string& reason)
{
    // One failure is kept for each ordinal, and Call uses it up. Transact does not look here: its
    // failures come from "fail" rules.
    failNext_[ordinal] = reason;
}

std::string TScriptedServer::AddAttachment(const std::string& name, const std::string& bytes)
{
    // Numbers run ATH1, ATH2 and so on. The same name uploaded twice gives two attachments.
    std::string number = "ATH" + Decimal(static_cast<std::size_t>(nextAttachment_++));
    attachments_.push_back({number, name, bytes});
    return number;
}

void TScriptedServer::SetAttachmentQuery(const std::string& trcode, const std::string& section)
{
    attachmentQueries_[trcode] = section;
}

void TScriptedServer::SetRequestExtAnswer(std::int32_t result, bool hasAnswer, const std::string& answer)
{
    requestExtResult_ = result;
    // No answer and an empty answer are different things, so the optional is emptied first and
    // filled only on request.
    requestExtAnswer_.reset();
    if (hasAnswer)
        requestExtAnswer_ = answer;
}

std::string TScriptedServer::AnswerText(const std::string& tableText) const
{
    QJIniPlus table;
    table.LoadFromText(tableText);
    // A reply with its own status section keeps it, which is how a script can answer with an error
    // code.
    if (!table.IsSectionExist("SYCOMRETZ")) {
        QJIniPlus success;
        success.LoadFromText(kSuccess);
        table.AppendSections(success);
    }
    return TableToPacket(table);
}

std::string TScriptedServer::AttachmentList(const std::string& section) const
{
    QJIniPlus table;
    table.LoadFromText(kSuccess);
    // Naming the section creates it, so with no attachments the reply still holds it, without
    // rows.
    QJPropertyVector& rows = table[section];
    for (const auto& a : attachments_) {
        QJProperty row;
        row["ATHNBR"] = a.number;
        row["ATHNAM"] = a.name;
        row["ATHSIZ"] = Decimal(a.bytes.size());
        rows.push_back(row);
    }
    return TableToPacket(table);
}

TScriptedServer::TRule* TScriptedServer::ChooseRule(const std::string& trcode, const QJIniPlus& request)
{
    const auto rules = rules_.find(trcode);
    if (rules == rules_.end())
        return nullptr;
    TRule* chosen = nullptr;
    // The rule with the most fields wins, and the strict comparison keeps the earlier of two
    // equals. With rules {}, {A=1}, {B=2} and {A=1, B=2}, a request holding both takes the last;
    // one holding just A=1 takes the second.
    for (TRule& rule : rules->second)
        if ((chosen == nullptr || rule.fields.size() > chosen->fields.size()) && HoldsFields(request, rule.fields))
            chosen = &rule;
    return chosen;
}

TComReply TScriptedServer::Answer(const std::string& trcode, const QJIniPlus& request, std::string& answered,
                                  bool& byDefault)
{
    byDefault = false;
    if (TRule* rule = ChooseRule(trcode, request)) {
        // Copied, because pop_front destroys the original.
        const TQueuedReply queued = rule->replies.front();
        // The last reply stays and repeats: R1 and R2 answer three requests as R1, R2, R2.
        if (rule->replies.size() > 1)
            rule->replies.pop_front();
        answered = queued.origin;
        switch (queued.reply.kind) {
        case TComReply::TKind::Table:
            // Callers never see the Table kind: it leaves here as a finished packet.
            return {TComReply::TKind::Xml, AnswerText(queued.reply.text)};
        case TComReply::TKind::SendFailure:
            answered = "fails (" + queued.origin + "): " + queued.reply.text;
            break;
        case TComReply::TKind::Xml:
            break;
        }
        return queued.reply;
    }
    // Reached when no rule matched, so a scripted reply goes before the attachment list.
    const auto query = attachmentQueries_.find(trcode);
    if (query != attachmentQueries_.end()) {
        answered = "the attachment list in " + query->second;
        return {TComReply::TKind::Xml, AttachmentList(query->second)};
    }
    answered = "success without data (no reply for " + trcode + ")";
    // Marks the request as one that nothing scripted answered.
    byDefault = true;
    return {TComReply::TKind::Xml, AnswerText("")};
}

TComReply TScriptedServer::Transact(std::int32_t ordinal, const std::string& trcode, const char* xml,
                                    std::int32_t option, std::vector<std::string> texts)
{
    TComRequest request;
    request.ordinal = ordinal;
    request.trcode = trcode;
    request.xml = xml ? xml : "";
    request.option = option;
    request.texts = std::move(texts);
    // An unreadable packet is not refused; rules are matched against whatever was read from it.
    request.readable = PacketToTable(request.xml, request.sections);
    std::string answered;
    TComReply reply = Answer(trcode, request.sections, answered, request.byDefault);
    log_.Write(request, answered);
    // Comes last, since the request is moved away here and the log needs it before.
    Record(std::move(request));
    return reply;
}

std::optional<std::string> TScriptedServer::Call(std::int32_t ordinal, std::vector<std::string> texts)
{
    TComRequest request;
    request.ordinal = ordinal;
    request.texts = std::move(texts);
    // Recorded before the outcome is known, so a call that fails is listed too.
    Record(request);
    const auto failure = failNext_.find(ordinal);
    if (failure == failNext_.end()) {
        log_.Write(request, "done");
        return std::nullopt;
    }
    // The reason is copied out before its entry is erased; the next call of this ordinal then
    // succeeds.
    std::string reason = failure->second;
    failNext_.erase(failure);
    log_.Write(request, "fails (failnext): " + reason);
    return reason;
}

void TScriptedServer::Record(TComRequest request)
{
    // At the limit the oldest request goes, so the list holds the latest ones.
    if (requests_.size() == zq::abi::kKeptRequests)
        requests_.pop_front();
    requests_.push_back(std::move(request));
}

char* TScriptedServer::HandOut(const std::string& bytes) { return buffers_.Lend(bytes); }

std::int32_t TScriptedServer::Free(char* buffer)
{
    if (!buffers_.GiveBack(buffer)) {
        // A pointer that buffers_ does not take back is counted and answered with -1.
        ++badFrees_;
        return -1;
    }
    return 0;
}

const zq::abi::TComAttachment* TScriptedServer::FindAttachment(const std::string& number) const
{
    for (const auto& a : attachments_)
        if (a.number == number)
            return &a;
    return nullptr;
}

const std::string* TScriptedServer::FindFile(const std::string& name) const
{
    const auto found = files_.find(name);
    // The pointer outlasts the adding of other files, but a reset ends it and SetFile on the same
    // name changes the text behind it.
    return found == files_.end() ? nullptr : &found->second;
}

}  // namespace zq::comm
