#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
// Complete before the factory, which casts to it.
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tapplication.h"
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

// The window of a menu command as the command opens it, modeless, once its combo boxes are filled;
// freed at the end unless it closed itself.
template <class T>
class CommandWindowTest : public GuaranteeTest {
protected:
    ~CommandWindowTest() override
    {
        if (form_ && !watch_.Gone(form_))
            delete form_;
    }

    TDriver& Open()
    {
        form_ = Create<T>(Application);
        watch_.Watch(form_);
        driver_ = std::make_unique<TDriver>(form_);
        driver_->Wait(100);
        return *driver_;
    }

    T* form_ = nullptr;

private:
    FreeWatch watch_;
    std::unique_ptr<TDriver> driver_;
};

// A list of guarantee records (LGMNTQRY) queried once for a sub-category picked by its entry ("0"
// stays on the preselected first one), with the rows of the reply.
template <class T>
class RecordListTest : public CommandWindowTest<T> {
protected:
    TDriver& Queried(const std::string& category, const std::string& rows)
    {
        this->Reply("LGMNTQRY", rows);
        TDriver& d = this->Open();
        if (category != "0")
            d.Pick("cbxCtg", category);
        d.Click("btnQuery");
        return d;
    }
};

// The date ranges of the query panels that refuse an empty end once the start is filled, each
// checked at the query: the typed digits of the start and the end, and whether the query goes.
struct TRangeCase {
    const char* name;
    const char* start;
    const char* end;
    bool passes;
};
extern const std::vector<TRangeCase> kRangesAtTheQuery;
void PrintTo(const TRangeCase& c, std::ostream* os);
// The record of a range that passes: the dates as "yyyy-mm-dd" after the rest.
std::string WithRange(const std::string& rest, const TRangeCase& c, const char* startKey, const char* endKey);

}  // namespace zq::test
