#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "platform/xml/xmlreader.h"

// The packet's declaration names ISO-8859-1 although the text is in the process code page: the
// server reads it that way.
inline constexpr std::string_view kXmlPacketDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// The packet text of a table: sections in the table's order, records in their order, keys in
// the record's order. Raises TException "BLXPP10  ;<record> ;<key>" for a key or value holding a
// control byte XML cannot carry, and "BLXPP08" for such a section name.
std::string IniPlusToXml(const QJIniPlus& packet);

// Fills the target with the sections of a packet text. False when the text is empty or not a
// well-formed packet (see zq::xml::ParseXml); the handler's errors are raised as TException.
// The target changes only when the whole packet was read.
bool XmlToIniPlus(std::string_view text, QJIniPlus& target);

// Builds sections and records by nesting depth alone; element names are never compared.
class QJIniPlusSAXHandler : public zq::xml::TContentHandler {
public:
    explicit QJIniPlusSAXHandler(QJIniPlus& target) : target_(target) {}

    void StartDocument() override;
    void StartElement(const char* name, std::span<const zq::xml::TXmlAttribute> attributes) override;
    void EndElement(const char* name) override;

private:
    QJIniPlus& target_;
    QJString sectionName_;
    QJPropertyVector* section_ = nullptr;  // the target's section once a record has been stored
    bool sectionHasRecords_ = false;
    int recordPosition_ = -1;
    QJProperty record_;
    bool recordHasPairs_ = false;
    int depth_ = 0;
};
