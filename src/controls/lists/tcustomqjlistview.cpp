/*
 * Registers the business list class and builds it on the data list view, using the constructor
 * that takes a TQJListKind.
 */
#include "controls/lists/tcustomqjlistview.h"

const TClassInfo& TCustomQJListView::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJListView>("TCustomQJListView", TCustomListView::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TCustomQJListView> registered;
}

TCustomQJListView::TCustomQJListView(TComponent* owner) : TQJDataListView(owner, TQJListKind{}) { Claim(Info()); }
