#pragma once

#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

// The common module's windows on a screen, as forms of the class library shown modal and worked
// with the keyboard and the mouse; their texts follow the operator's language.
namespace zq::common {

// The client-information window ("DialogClientInfo"): the client's number, name, type and
// managing branch (EditCLTNBR, EditCLTNAM, EditCLTTYP, EditMNGBRN) from the initial record, those
// the read-only record marks "Y" locked. OK (ButtonOk) with a client number gives the fields
// filled in; Cancel (ButtonCancel) or closing gives an empty record.
QJProperty ShowClientInfoWindow(const QJProperty& initial, const QJProperty& readOnly);

// The server error-detail window ("DialogErrorDetail") of a "%SERVER%" text: the code, the message
// and the detail, each on its line.
void ShowErrorDetailWindow(const std::string& serverText);

// The print window ("DialogPrint") of a list's print packet: its title, print time, rows under
// their captions and foot text. The counter has no printer: printing (ButtonPrint) ends the job
// as the printer would take it, closing (ButtonClose) drops it. True when it was printed.
bool ShowPrintWindow(const QJIniPlus& packet);

}  // namespace zq::common
