#pragma once

#include <functional>
#include <string>

#include "business/guarantee/rehandlingtest.h"

namespace zq::test {

// A guarantee as the guarantee query lists it: of the bank sub-category, in yuan, with its bank
// data, a margin account with a six-month margin, a fee account, a credit line and its status,
// its dates around the accounting date 2024-03-15.
extern const char kQueriedRow[];
// A maintenance as the review list holds it: a change of the same guarantee, margin added.
extern const char kMaintenanceRow[];

// The host of the maintenance detail windows: the server of the stored guarantees' windows, and
// the codes of the margin change flag and of the guarantee's status.
class MaintenanceDetailTest : public StoredGuaranteeTest {
protected:
    MaintenanceDetailTest();

    // The windows as their callers open them: made with the mode, the row loaded with the code
    // tables, shown modally; driven by action once set up. The window's height once loaded is
    // kept in loadedHeight_.
    int InQueried(const std::string& mode, const QJProperty& row, const std::function<void(TDriver&)>& action);
    int InMaintenance(const std::string& mode, const QJProperty& row, const std::function<void(TDriver&)>& action);

    int loadedHeight_ = 0;
};

// The client area's height of the window the driver acts in.
int HeightOf(const TDriver& d);

}  // namespace zq::test
