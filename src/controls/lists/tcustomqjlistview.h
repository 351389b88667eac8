#pragma once

#include "controls/lists/tqjdatalistview.h"

// The list control of the business list forms: the data list view with the sum line in its
// printing. The published classes derive from it.
class TCustomQJListView : public TQJDataListView {
public:
    explicit TCustomQJListView(TComponent* owner);
    static const TClassInfo& Info();

    using TQJDataListView::IsCheckAllUpdating;
    using TQJDataListView::PrintSumInf;
    using TQJDataListView::SetPrintSumInf;
};
