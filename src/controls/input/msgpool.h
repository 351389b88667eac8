#pragma once

#include "core/qjtypes.h"
#include "platform/rtl/ansistring.h"

// The controls' own texts, independent of the host's language database: the text of a message
// code in language 0 (English), 1 (Simplified Chinese, GB bytes) or 2 (Traditional Chinese, Big5
// bytes). An unlisted code gives the empty text.
AnsiString GetPoolMessage(const QJString& code, int language);
