#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "support/tdriver.h"

class TTemplateFrm;

namespace zq::test {

// The operator's way of putting a text in place of a field's: the whole text selected, then typed.
TDriver& Enter(TDriver& d, std::string_view path, std::string_view text);

// Whether the form as the operator sees it holds the text (in the module's code page).
bool Renders(const TDriver& d, const std::string& text);

// A new guarantee every check passes: required fields, the applicant 1001 looked up, dates around
// the accounting date, the fee account 601010000001 and the fee.
void FillNewGuarantee(TDriver& d);

// The subjects of the margin type "QY12" and every deposit term, as their lists show them.
extern const std::vector<std::string> kQY12Subjects;
extern const std::vector<std::string> kDepositTermItems;

// The host of the new-guarantee windows: the parameter tables of the guarantee's codes beside
// the shared ones, the accounting date 2024-03-15, the account search's item list, and the
// windows opened as command 1 opens them.
class GuaranteeTest : public BusinessTest {
protected:
    GuaranteeTest();
    ~GuaranteeTest() override;

    // The entry form as the list opens it for a sub-category, with the operator's action once
    // its data is loaded; the modal result.
    int InEntry(const std::string& mode, const std::function<void(TDriver&)>& action);
    // A modal window of the module made by make, driven by action once it is loaded.
    int InModal(const std::function<TTemplateFrm*()>& make, const std::function<void(TDriver&)>& action);

    // The item list that the account search asks for as it opens; answered from the start.
    void ReplyItemList();
    // The client window's answer: the chosen client, or none.
    void ChooseClient(const std::string& record);
    void ChooseNoClient();
    // The common module's client-window requests so far: their "INITPARA" and "READONLY".
    using TClientWindow = std::pair<QJProperty, QJProperty>;
    std::vector<TClientWindow> ClientWindows() const;
    // What n openings of the applicant's and of the bank's client window give it.
    static std::vector<TClientWindow> ApplicantWindows(std::size_t n);
    static std::vector<TClientWindow> BankWindows(std::size_t n);

    // The business record of each request of a code, in order.
    QJPropertyVector Records(const std::string& trcode) const { return SentRecords(trcode); }

private:
    std::unique_ptr<TTemplateFrm> opener_;
};

}  // namespace zq::test
