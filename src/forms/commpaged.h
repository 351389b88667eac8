#pragma once

#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

// Requests whose answer the server pages through the control section: the request goes again
// with each page's control record until a page carries none; the pages are merged into one reply.
// A failure is shown here (unless rethrow) and gives false (or true with keepPartial and a reply
// that holds something).
bool CommStringPaged(const std::string& trcode, QJIniPlus request, QJIniPlus& reply, std::string controlSection,
                     bool keepPartial, bool rethrow);

// One record as record 0 of requestSection (no business section when the name is empty).
bool CommProperty(const std::string& trcode, const std::string& requestSection, const QJProperty& record,
                  QJIniPlus& reply);

// As CommProperty, handing back the records of replySection of every page merged, also those
// received before a failure.
bool CommPropertyVector(const std::string& trcode, const std::string& requestSection,
                        const std::string& replySection, const QJProperty& record, QJPropertyVector& out);
