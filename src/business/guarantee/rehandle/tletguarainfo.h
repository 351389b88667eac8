#pragma once

#include "business/guarantee/common/tletguaraentryfrm.h"

// A new guarantee that approval or review sent back, handled once more: the stored entry is
// shown for correction with the family's look-ups and handlers, checked by its rules and sent
// again ("LGADDROP"); the server decides its new state. The list opens it modally for the
// selected row and queries again when it closes.
class TLetGuaraInfo : public TLetGuaraEntryFrm {
public:
    TLetGuaraInfo(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();
};
