#include "exported/englishamount.h"

#include "util/englishwords.h"

// The money edit shows the same words: one conversion serves both.
QJString StrToEngUpcase(const std::string& amount)
{
    return QJString(AmountToEnglishWords(amount));
}
