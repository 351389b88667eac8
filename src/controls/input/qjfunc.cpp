#include "controls/input/qjfunc.h"

#include "controls/input/textchecks.h"
#include "core/stringhelpers.h"

QJString GetCheckMessage(const QJString& text, TTextType type)
{
    const std::string code = CheckValueByType(text, type);
    if (code.empty())
        return QJString();
    return ReplaceAll(code, "BLPUB", "DEZAV");
}

QJString GetCheckMessage(const QJString& text, TTextType type, const TTextFormat& format)
{
    if (type == ttInteger || type == ttNumber)
        return zq::input::IsNumberOfFormat(text, type == ttNumber, format) ? QJString() : QJString("DEZAV15");
    return GetCheckMessage(text, type);
}
