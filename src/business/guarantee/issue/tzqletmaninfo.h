#pragma once

#include <string>

#include "business/guarantee/common/tletguaraentryfrm.h"

// The entry of one new guarantee, opened modally by the list with the list's sub-category: the
// family's entry window, with the defaults of its sub-category and a button that clears it.
class TZQLetManInfo : public TLetGuaraEntryFrm {
public:
    // mode: the list's sub-category key, "" for none.
    TZQLetManInfo(TComponent* owner, std::string mode);
    static const TClassInfo& Info();

    TQJBitBtn* btnClear = nullptr;

    // The defaults of a new guarantee, set again when the window is cleared.
    void AfterShowInit() override;

    void btnClearClick(TObject* sender);
    void ResetForm();

private:
    std::string mode_;
};
