#include "controls/shell/tmenutype.h"

const zq::TEnumNames& zq::EnumNamesOf<TMenuType>::Get()
{
    static const TEnumNames names{{"mtMainMenu", mtMainMenu}, {"mtPopupMenu", mtPopupMenu}};
    return names;
}
