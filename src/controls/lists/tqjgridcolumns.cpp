/*
 * Passes TCollection a factory for TQJGridColumn items, which the static casts in GetItem and Add
 * rely on.
 */
#include "controls/lists/tqjgridcolumns.h"

const TClassInfo& TQJGridColumns::Info()
{
    static const auto info = TClassInfo::Make<TQJGridColumns>("TQJGridColumns", TCollection::Info());
    return *info;
}

TQJGridColumns::TQJGridColumns(TCustomListView* owner)
    : TCollection(&TCollection::MakeItem<TQJGridColumn>), owner_(owner)
{
    Claim(Info());
}
