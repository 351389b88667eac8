/*
 * Turns a table of sections, records and key-value pairs into packet text and back. Writing walks
 * the table once into a string reserved beforehand; reading feeds the parser's events to a handler
 * that follows nesting depth and fills a fresh table, which replaces the caller's after a complete
 * read. The handler gathers pairs into one record and stores it when the record's element ends, so
 * its start and end calls must come balanced.
 */
#include "host/xmlpacket.h"

#include <charconv>
#include <utility>

#include "core/texception.h"
#include "platform/xml/xmlwriter.h"

namespace {

std::string RecordFailure(std::size_t position, const std::string& key)
{
    // The largest 64-bit position has 20 digits, so 24 characters suffice and the conversion
    // cannot run out of room.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, position);
    (void)error;
    // Position 3 and key AMT give "BLXPP10  ;3 ;AMT".
    return "BLXPP10  ;" + std::string(digits, end) + " ;" + key;
}

// The packet's length before escaping, so that a large reply is written into one allocation.
std::size_t PlainLength(const QJIniPlus& packet)
{
    constexpr std::size_t kDocument = sizeof("<elXmlIniPlus></elXmlIniPlus>") - 1;
    constexpr std::size_t kSection = sizeof("<Section SectionName=\"\"></Section>") - 1;
    constexpr std::size_t kRecord = sizeof("<elXmlProperty></elXmlProperty>") - 1;
    constexpr std::size_t kPair = sizeof("<Attribute key=\"\" value=\"\"/>") - 1;
    std::size_t length = kXmlPacketDeclaration.size() + kDocument;
    for (const auto& [name, records] : packet) {
        length += kSection + name.size();
        for (const QJProperty& record : records) {
            length += kRecord;
            for (const auto& [key, value] : record)
                length += kPair + key.size() + value.size();
        }
    }
    return length;
}

}  // namespace

std::string IniPlusToXml(const QJIniPlus& packet)
{
    std::string out;
    out.reserve(PlainLength(packet));
    out.append(kXmlPacketDeclaration);
    zq::xml::TXmlWriter xml(out);
    xml.StartElement("elXmlIniPlus");
    for (const auto& [name, records] : packet) {
        xml.StartElement("Section");
        if (!xml.Attribute("SectionName", name))
            throw TException("BLXPP08");
        // Positions in the error text count from 1, for each section anew.
        std::size_t position = 0;
        for (const QJProperty& record : records) {
            ++position;
            xml.StartElement("elXmlProperty");
            for (const auto& [key, value] : record) {
                xml.StartElement("Attribute");
                // The key is tried first; a failure of either one is reported under the key.
                if (!xml.Attribute("key", key) || !xml.Attribute("value", value))
                    throw TException(RecordFailure(position, key));
                xml.EndElement();
            }
            xml.EndElement();
        }
        xml.EndElement();
    }
    xml.EndElement();
    return out;
}

bool XmlToIniPlus(std::string_view text, QJIniPlus& target)
{
    // Read aside: a packet that fails midway leaves the target as it was.
    QJIniPlus read;
    QJIniPlusSAXHandler handler(read);
    if (zq::xml::ReadXml(text, handler) != zq::xml::TXmlStatus::Ok)
        return false;
    target = std::move(read);
    return true;
}

void QJIniPlusSAXHandler::StartDocument()
{
    target_.clear();
    section_ = nullptr;
    recordPosition_ = -1;
    depth_ = 0;
    sectionHasRecords_ = false;
    recordHasPairs_ = false;
}

void QJIniPlusSAXHandler::StartElement(const char*, std::span<const zq::xml::TXmlAttribute> attributes)
{
    switch (++depth_) {
    case 1:
        target_.clear();
        section_ = nullptr;
        break;
    case 2:
        // The section's name is its single attribute, whatever that attribute is called.
        if (attributes.size() != 1)
            throw TException("Section name error");
        sectionName_.assign(attributes[0].value);
        section_ = nullptr;
        record_.clear();
        recordPosition_ = -1;
        sectionHasRecords_ = false;
        recordHasPairs_ = false;
        break;
    case 3:
        ++recordPosition_;
        record_.clear();
        recordHasPairs_ = false;
        break;
    case 4: {
        if (attributes.size() != 2)
            throw TException("attribute error");
        // The two attributes may come in either order: if the first is not "key", the second is
        // taken as the key.
        const bool keyFirst = zq::xml::LocalName(attributes[0].name) == "key";
        const std::string_view key = attributes[keyFirst ? 0 : 1].value;
        const std::string_view value = attributes[keyFirst ? 1 : 0].value;
        // Packets list keys in order, so the end is almost always the place.
        const std::size_t before = record_.size();
        const auto at = record_.emplace_hint(record_.end(), QJString(key), QJString(value));
        // An emplace onto an existing key inserts nothing and leaves the old value, which shows in
        // the unchanged size.
        if (record_.size() == before)
            at->second.assign(value);  // a repeated key: the later value wins
        recordHasPairs_ = true;
        sectionHasRecords_ = true;
        break;
    }
    default:
        throw TException("XML schema error");
    }
}

void QJIniPlusSAXHandler::EndElement(const char*)
{
    // The depth after the decrement names the level returned to: 3 after a pair, 2 after a record,
    // 1 after a section, 0 after the root.
    switch (--depth_) {
    case 0:
    case 3:
        break;
    case 1:
        // A section without pairs still appears in the table, empty, and empties an earlier
        // section of the same name.
        if (!sectionHasRecords_)
            target_[sectionName_].clear();
        break;
    case 2:
        if (recordHasPairs_) {
            // As SetProperty does: replace the record at its position, or append it.
            if (section_ == nullptr)
                section_ = &target_[sectionName_];
            // The position also counts records without pairs, which are not stored: if record 0 is
            // empty, record 1 finds size 0 and is appended at index 0. When a section name comes
            // twice, the second section's records overwrite the first's from index 0 on.
            const auto position = static_cast<std::size_t>(recordPosition_);
            if (position < section_->size())
                (*section_)[position] = std::move(record_);
            else
                section_->push_back(std::move(record_));
            // A moved-from map has no defined content, so it is emptied before it is used again.
            record_.clear();
        }
        break;
    default:
        throw TException("XML schema error");
    }
}
