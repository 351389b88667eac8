#pragma once

#include "business/guarantee/common/tletguararecordfrm.h"

// A new guarantee shown read-only, as it is stored, with what the look-ups find for it: its
// applicant, accounts, credit line and opening bank. Only the ratios and the RMB equivalent are
// derived; the fee and the credit rate show as stored, and the window asks the server nothing that
// changes data. The list opens it modally on a double-click and queries again when it closes.
class TZQLetDetail : public TLetGuaraRecordFrm {
public:
    TZQLetDetail(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();
};
