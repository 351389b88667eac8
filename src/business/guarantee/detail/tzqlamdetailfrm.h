#pragma once

#include <string>

#include "business/guarantee/detail/tletguaradetailfrm.h"

// A guarantee maintenance awaiting review, opened read-only from the review list: its margin
// account and its fee deduction laid out by the operation it carries. Its resource binds no
// handler, so only the set-up runs the handlers it calls; the exit closes it by its modal result.
class TZQLAMDetailfrm : public TLetGuaraDetailFrm {
public:
    TZQLAMDetailfrm(TComponent* owner, std::string mode);
    static const TClassInfo& Info();
};
