#pragma once

#include <string>

#include "business/guarantee/detail/tletguaradetailfrm.h"

// A guarantee as the guarantee query lists it, opened read-only on a double-click: with its
// status panel and the currency sign of its used credit. Every handler is bound, so filling the
// fields derives what depends on them, and the accounts are looked up again as their edits are
// left.
class TfrmZQLetterOfGuaModVew : public TLetGuaraDetailFrm {
public:
    TfrmZQLetterOfGuaModVew(TComponent* owner, std::string mode);
    static const TClassInfo& Info();

    // The opening bank chosen in the host's client window, then named.
    void btnopnbnkClick(TObject* sender);
};
