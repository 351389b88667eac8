#pragma once

#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"

namespace zq::test {

// A guarantee sent back from approval, as the list holds it: ordinary, in yuan, with a fee and a
// margin account, a six-month deposit margin and a credit line, its dates around the accounting
// date 2024-03-15.
extern const char kReturnedRow[];
// The same guarantee of the bank sub-category, with its bank's number, account and opening bank.
extern const char kReturnedBankRow[];

// The host of the windows of a stored new guarantee: the server knows the applicant 1001, the fee
// and the margin account, the bank account and the opening bank 9001, the credit line and the
// yuan's rate.
class StoredGuaranteeTest : public GuaranteeTest {
protected:
    StoredGuaranteeTest();

    // What the server answers; a test that answers a request otherwise forgets the replies,
    // gives its own, then these, which answer only after its own.
    void Answer();
    void AnswerFirst(const std::function<void()>& replies);

    // The re-handling and the detail window as the list opens them for the row, driven by action
    // once they are loaded; the modal result.
    int InRehandling(const QJProperty& row, const std::function<void(TDriver&)>& action);
    int InDetail(const QJProperty& row, const std::function<void(TDriver&)>& action);

    // A server error for the requests of the code that hold key=value, after the replies given
    // for them so far.
    void Refuse(const std::string& trcode, const std::string& key, const std::string& value);
    // The client of the number, named with the blanks around its name that the key/value text
    // would drop.
    void ReplyClientNamed(const std::string& number, const std::string& name);
};

// The row with the fields of changes ("KEY=value ;...") set or added.
QJProperty With(const std::string& row, const std::string& changes = "");

}  // namespace zq::test
