#include "scriptedserver.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <sstream>

#include "core/texception.h"
#include "platform/win/readfile.h"
#include "platform/win/settings.h"
#include "platform/xml/xmlreader.h"
#include "platform/xml/xmlwriter.h"

namespace zq::comm {

using zq::abi::TComReply;
using zq::abi::TComRequest;

namespace {

constexpr std::string_view kScriptSetting = "COMM_SCRIPT";
// The procedures without a transaction whose next call a script can make fail.
const std::set<std::int32_t> kFailable = {1, 8, 9, 11, 12, 14, 15, 17};
constexpr const char* kSuccess = "[SYCOMRETZ]\r\nERRCOD=0000000 ;ERRMSG= ;ERRDTL= ;ERRPAM=\r\n";

std::string Decimal(std::size_t n)
{
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    (void)error;
    return std::string(digits, end);
}

bool HoldsField(const QJIniPlus& request, const std::string& key, const std::string& value)
{
    for (const auto& [name, records] : request)
        for (const QJProperty& record : records) {
            const auto found = record.find(key);
            if (found != record.end() && found->second == value)
                return true;
        }
    return false;
}

// Reads the request the way a server does: by element and attribute names.
class TPacketReader final : public zq::xml::TContentHandler {
public:
    explicit TPacketReader(QJIniPlus& table) : table_(table) {}

    void StartElement(const char* element, std::span<const zq::xml::TXmlAttribute> attributes) override
    {
        const std::string_view name = element;
        if (name == "Section") {
            section_.clear();
            for (const auto& a : attributes)
                if (std::string_view(a.name) == "SectionName")
                    section_.assign(a.value);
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
        if (std::string_view(name) == "elXmlProperty")
            table_[section_].push_back(record_);
    }

private:
    QJIniPlus& table_;
    std::string section_;
    QJProperty record_;
};

// "reply CODE [KEY=VALUE]": the code and the optional field of a script line's head.
struct THead {
    std::string trcode, key, value, rest;
};

THead ParseHead(std::istringstream& words)
{
    THead head;
    words >> head.trcode;
    std::string word;
    std::streampos before = words.tellg();
    if (words >> word) {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) {
            head.key = word.substr(0, equals);
            head.value = word.substr(equals + 1);
        } else {
            words.seekg(before);
        }
    }
    std::getline(words >> std::ws, head.rest);
    return head;
}

}  // namespace

std::string TableToPacket(const QJIniPlus& table)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    zq::xml::TXmlWriter xml(out);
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
    TPacketReader reader(table);
    return zq::xml::ParseXml(xml, reader) == zq::xml::TXmlStatus::Ok;
}

TScriptedServer& Server()
{
    static TScriptedServer server = [] {
        TScriptedServer s;
        // The counter host runs against the script file that the setting names.
        if (const std::optional<std::string> path = zq::GetSetting(kScriptSetting)) {
            std::string text;
            std::string reason;
            try {
                if (!zq::ReadRegularFile(*path, text, &reason))
                    throw TException("cannot read " + *path + ": " + reason);
                s.LoadScript(text);
            } catch (const TException& e) {
                std::cerr << "comm stand-in: " << e.Text() << '\n';
            }
        }
        return s;
    }();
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
    std::vector<TRule>& rules = rules_[trcode];
    for (TRule& rule : rules)
        if (rule.key == key && rule.value == value) {
            rule.replies.push_back(reply);
            return;
        }
    rules.push_back({key, value, {reply}});
}

void TScriptedServer::LoadScript(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&number](const std::string& what) {
        throw TException("comm script line " + Decimal(static_cast<std::size_t>(number)) + ": " + what);
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#')
            continue;
        if (verb == "failnext") {
            std::string ordinal, reason;
            words >> ordinal;
            std::getline(words >> std::ws, reason);
            std::int32_t number = 0;
            const auto [end, error] = std::from_chars(ordinal.data(), ordinal.data() + ordinal.size(), number);
            if (error != std::errc{} || end != ordinal.data() + ordinal.size() || !kFailable.count(number))
                fail("\"failnext\" names no procedure that can fail: \"" + ordinal + "\"");
            FailNext(number, reason);
            continue;
        }
        THead head = ParseHead(words);
        if (head.trcode.empty())
            fail("a transaction code is missing");
        if (verb == "reply" || verb == "xml") {
            std::string body, bodyLine;
            bool ended = false;
            while (std::getline(lines, bodyLine)) {
                ++number;
                if (!bodyLine.empty() && bodyLine.back() == '\r')
                    bodyLine.pop_back();
                if (bodyLine == "end") {
                    ended = true;
                    break;
                }
                body += bodyLine + (verb == "reply" ? "\r\n" : "\n");
            }
            if (!ended)
                fail("\"" + verb + "\" without \"end\"");
            AddReply(head.trcode, head.key, head.value,
                     {verb == "reply" ? TComReply::TKind::Table : TComReply::TKind::Xml, body});
        } else if (verb == "fail") {
            AddReply(head.trcode, head.key, head.value, {TComReply::TKind::SendFailure, head.rest});
        } else if (verb == "attachments") {
            if (head.rest.empty())
                fail("the attachment section is missing");
            SetAttachmentQuery(head.trcode, head.rest);
        } else {
            fail("unknown verb \"" + verb + "\"");
        }
    }
}

void TScriptedServer::FailNext(std::int32_t ordinal, const std::string& reason)
{
    failNext_[ordinal] = reason;
}

std::string TScriptedServer::AddAttachment(const std::string& name, const std::string& bytes)
{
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
    requestExtAnswer_.reset();
    if (hasAnswer)
        requestExtAnswer_ = answer;
}

std::string TScriptedServer::AnswerText(const std::string& tableText) const
{
    QJIniPlus table;
    table.LoadFromText(tableText);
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

TComReply TScriptedServer::Transact(std::int32_t ordinal, const std::string& trcode, const char* xml,
                                    std::int32_t option, std::vector<std::string> texts)
{
    TComRequest request;
    request.ordinal = ordinal;
    request.trcode = trcode;
    request.xml = xml ? xml : "";
    request.option = option;
    request.texts = std::move(texts);
    request.readable = PacketToTable(request.xml, request.sections);
    requests_.push_back(request);

    const auto rules = rules_.find(trcode);
    if (rules != rules_.end()) {
        TRule* chosen = nullptr;
        for (TRule& rule : rules->second)
            if (!rule.key.empty() && HoldsField(request.sections, rule.key, rule.value)) {
                chosen = &rule;
                break;
            }
        if (chosen == nullptr)
            for (TRule& rule : rules->second)
                if (rule.key.empty())
                    chosen = &rule;
        if (chosen != nullptr) {
            TComReply reply = chosen->replies.front();
            if (chosen->replies.size() > 1)
                chosen->replies.pop_front();
            if (reply.kind == TComReply::TKind::Table)
                return {TComReply::TKind::Xml, AnswerText(reply.text)};
            return reply;
        }
    }
    const auto query = attachmentQueries_.find(trcode);
    if (query != attachmentQueries_.end())
        return {TComReply::TKind::Xml, AttachmentList(query->second)};
    return {TComReply::TKind::Xml, AnswerText("")};
}

std::optional<std::string> TScriptedServer::Call(std::int32_t ordinal, std::vector<std::string> texts)
{
    TComRequest request;
    request.ordinal = ordinal;
    request.texts = std::move(texts);
    requests_.push_back(std::move(request));
    const auto failure = failNext_.find(ordinal);
    if (failure == failNext_.end())
        return std::nullopt;
    std::string reason = failure->second;
    failNext_.erase(failure);
    return reason;
}

char* TScriptedServer::HandOut(const std::string& bytes)
{
    char* buffer = new char[bytes.size() + 1];
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    buffers_.insert(buffer);
    return buffer;
}

std::int32_t TScriptedServer::Free(char* buffer)
{
    const auto found = buffers_.find(buffer);
    if (found == buffers_.end()) {
        ++badFrees_;
        return -1;
    }
    buffers_.erase(found);
    delete[] buffer;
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
    return found == files_.end() ? nullptr : &found->second;
}

}  // namespace zq::comm
