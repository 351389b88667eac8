#pragma once

#include "core/qjtypes.h"
#include "util/validators.h"

class TTextFormat;

// The validation of a whole text on leaving its control: the message code of the message table
// ("DEZAV" and two digits) for a text its type refuses, the empty text for a sound one.
QJString GetCheckMessage(const QJString& text, TTextType type);
// The same, where integer and number texts are also held to the control's format (a sign only
// first and only under CanBeNegative, one point, the integer and decimal lengths): DEZAV15 when
// they fail.
QJString GetCheckMessage(const QJString& text, TTextType type, const TTextFormat& format);
