#pragma once

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

#include <string>

// Lists are printed by the host's common module: a list hands it one packet with its rows,
// column captions, print time, identifier and foot line.

// fields: "key=caption" items separated by " ;", one per printed column.
void PrintList(const QJPropertyVector& rows, const std::string& fields, const std::string& identifier,
               const std::string& title, const std::string& foot);
void SetPrintRecords(QJIniPlus& packet, const QJPropertyVector& rows, const std::string& fields);
void SendPrintPacket(QJIniPlus& packet, const std::string& identifier, const std::string& title,
                     const std::string& foot);
// item: key, label and value joined by separator.
void AddPrintDesc(QJIniPlus& packet, const std::string& item, const std::string& separator);
void SetPrintFoot(QJIniPlus& packet, const std::string& foot);
