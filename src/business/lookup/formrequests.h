#pragma once

#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

class TTemplateFrm;

// The single requests of the business windows. Every one goes through the module's request
// client with option 6; a failure of the library or a server error raises TException.

QJIniPlus SendRequest(const std::string& trcode, const QJIniPlus& request);
// The record as record 0 of the request section trcode + "X".
QJIniPlus SendRecord(const std::string& trcode, const QJProperty& record);

// The look-up of a window: the busy text in its status bar, the record sent once (no paging),
// the done text, also when nothing came back; the rows of trcode + "Y". A failure leaves the busy
// text standing and goes on to the caller.
QJPropertyVector QueryRecords(TTemplateFrm& form, const std::string& trcode, const QJProperty& record,
                              const std::string& busy, const std::string& done);

// The client data query "LGCLTQRY" for one client number: name, location, profile.
QJPropertyVector QueryClientData(TTemplateFrm& form, const std::string& clientNumber);
// The name of the client whose number a list row holds, asked for that row alone; a row without
// the number keeps the name the server sent, and a client the server does not know has an empty
// name.
void AddClientName(TTemplateFrm& form, QJProperty& row, const std::string& number, const std::string& name);

// The exchange-rate query "LGEXRQRY" for one currency number; each caller names its texts. The
// rate ("EXGRAT") is the text as the server sent it.
QJPropertyVector QueryExchangeRate(TTemplateFrm& form, const std::string& currencyNumber, const std::string& busy,
                                   const std::string& done);
