#pragma once

#include <functional>
#include <memory>
#include <string>

#include "business/guarantee/guaranteetest.h"
#include "platform/rtl/freewatch.h"

class TfrmZQLetterOfGuarantee;

namespace zq::test {

// A guarantee in normal state as the maintenance list holds it: the server's fields, the names
// of its codes and clients. No opening bank, margin account, credit line or bank account, so that
// loading it asks only for the applicant, the fee account and the currency's rate.
extern const char kMaintainedRow[];
// The row with fields replaced or added ("KEY=value ;...").
std::string WithFields(const std::string& row, const std::string& fields);

// The host of command 3: the list opened modeless, the change form as the list opens it.
class MaintenanceTest : public GuaranteeTest {
protected:
    MaintenanceTest();
    ~MaintenanceTest() override;

    // The list, once its code boxes are filled.
    TDriver& OpenList();
    // The change form in a mode, loaded with the row, driven by action once it is set up.
    int InChange(const std::string& mode, const std::string& row, const std::function<void(TDriver&)>& action);
    // The replies the set-up of kMaintainedRow needs: applicant, fee account and its pool.
    void ReplySetUp();

    TfrmZQLetterOfGuarantee* list_ = nullptr;
    FreeWatch watch_;
    std::unique_ptr<TDriver> driver_;
};

}  // namespace zq::test
