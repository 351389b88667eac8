/*
 * Builds the print packet for a list and hands it to the host's common module. PrintList first
 * puts in the rows and column captions, then SendPrintPacket adds the title, identifier, print
 * time and foot line and makes the call. The helpers all write to the same QJIniPlus, each to its
 * own sections, so whatever a caller wants printed must be in the packet before SendPrintPacket
 * runs.
 */
#include "controls/lists/printlist.h"

#include "core/keyvaluetext.h"
#include "core/stringhelpers.h"
#include "host/commonmodule.h"
#include "host/messages.h"
#include "util/datetimeformat.h"

namespace {

constexpr int kPrintCommand = 6;
// The largest unsigned value, passed as the record index to add a record instead of replacing one.
constexpr unsigned kAppend = static_cast<unsigned>(-1);

void EnsureFirstRecord(QJIniPlus& packet, const std::string& section)
{
    // Adds an empty record only where the section has none, so that values set at index 0 have a
    // record to go to and an existing one is kept.
    if (packet.GetRecordCount(section) <= 0)
        packet.SetProperty(section, QJProperty(), kAppend);
}

}  // namespace

void PrintList(const QJPropertyVector& rows, const std::string& fields, const std::string& identifier,
               const std::string& title, const std::string& foot)
{
    QJIniPlus packet;
    SetPrintRecords(packet, rows, fields);
    SendPrintPacket(packet, identifier, title, foot);
}

void SetPrintRecords(QJIniPlus& packet, const QJPropertyVector& rows, const std::string& fields)
{
    // Without rows neither the records nor their captions go into the packet, but PrintList still
    // sends it.
    if (rows.empty())
        return;
    QJProperty captions;
    ParseKeyValueText(captions, fields, std::string(zq::kPairSeparator));
    // One caption per record: the host reads the column order from the record order.
    QJPropertyVector columns;
    for (const auto& [key, caption] : captions) {
        QJProperty column;
        column.SetValue(key, caption);
        columns.push_back(column);
    }
    packet.SetSection("RECORDS", rows);
    packet.SetSection("RECORDS_FIELDS", columns);
}

void SendPrintPacket(QJIniPlus& packet, const std::string& identifier, const std::string& title,
                     const std::string& foot)
{
    // CONFIG holds the title and identifier together in its record 0.
    EnsureFirstRecord(packet, "CONFIG");
    packet.SetValue("CONFIG", "TITLE", title, 0);
    packet.SetValue("CONFIG", "SECID", identifier, 0);
    const std::string label = GetMessageText("BFPT004", true);
    // Neither the print time nor the label should bring new fields in here: the first piece is the
    // key and the last the value.
    AddPrintDesc(packet, "PRINT_TIME|" + label + "|" + GetPrintDateTimeText(), "|");
    SetPrintFoot(packet, foot);
    // Needed for the call, but not read afterwards.
    QJIniPlus reply;
    // The host shows its own errors; the list has nothing to add to them.
    CallCommonModule(kPrintCommand, packet, reply);
}

void AddPrintDesc(QJIniPlus& packet, const std::string& item, const std::string& separator)
{
    // Repeated calls gather their values in this one DESC record, while each adds a record of its
    // own to DESC_FIELDS.
    EnsureFirstRecord(packet, "DESC");
    const QJStringVector pieces = SplitText(item, separator, false);
    // Key, label and value are all needed; an item with fewer pieces adds no field.
    if (pieces.size() < 3)
        return;
    // The value comes last: a separator inside the label stays part of the label rather
    // than pushing the value out.
    const QJString& key = pieces.front();
    // "K|a|b|v" gives key K, label "a|b" and value v, so the value itself must not contain the
    // separator.
    const QJString& value = pieces.back();
    QJStringVector labelPieces(pieces.begin() + 1, pieces.end() - 1);
    packet.SetValue("DESC", key, value, 0);
    QJProperty field;
    field.SetValue(key, GetMappedText(JoinStrings(labelPieces, separator, false)));
    packet.SetProperty("DESC_FIELDS", field, kAppend);
}

void SetPrintFoot(QJIniPlus& packet, const std::string& foot)
{
    // An empty foot line leaves the FOOT section out of the packet.
    if (foot.empty())
        return;
    QJProperty record;
    record.SetValue("FOOTINF", foot);
    packet.SetProperty("FOOT", record, kAppend);
}
