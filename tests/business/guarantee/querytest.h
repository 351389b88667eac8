#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "platform/rtl/freewatch.h"
#include "support/tdriver.h"

class TZQLetFindFrm;

namespace zq::test {

// Three guarantees in server order: B001 of status "0", expired, with every code named, the
// applicant 1001 and no opening bank; B002 of status "1", its type and currency without names, no
// applicant but a name of its own, the opening bank 9001; B003 of status "0", the opening bank
// 9002 and the applicant 1002, whom the client look-up does not know though the row names him.
extern const char kThreeGuarantees[];
// The totals of every query that shows them.
extern const char kTotals[];

// The host of the guarantee query: the codes of its criteria and rows, the captions of the detail
// pane (but that of row 07), and command 4's window opened modeless, as the menu opens it.
class GuaranteeQueryTest : public GuaranteeTest {
protected:
    GuaranteeQueryTest();
    ~GuaranteeQueryTest() override;

    // The window once its combo boxes are filled.
    TDriver& Open();
    // The window after a query of the sub-category's entry ("0-普通保函") with these rows and the
    // client names 1001, 9001 and 9002 known.
    TDriver& Queried(const std::string& category, const std::string& reply);
    void ReplyClients();
    // The server's replies forgotten, and these rows with the client names the answer of the next
    // query.
    void Again(const std::string& reply);

    // The cells of a list's row.
    static std::vector<std::string> Cells(const TDriver& d, const std::string& list, std::size_t row);
    // The client numbers the name look-ups asked for, in order.
    std::vector<std::string> LookedUp() const;

    // Whether the window was closed and freed.
    bool Closed() const;

    TZQLetFindFrm* form_ = nullptr;

private:
    FreeWatch watch_;
    std::unique_ptr<TDriver> driver_;
};

}  // namespace zq::test
