#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/sysproperty.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "host/qjcom_fixture.h"
#include "support/tdriver.h"

class TCustomForm;
class TTemplateFrm;

namespace zq::test {

// The host of the business windows: its libraries, the scripted server behind the module's
// request client, the configuration object over a small set of parameter tables (account
// types, currencies with their statuses, branches of two levels with their flags, the credit-line
// codes), the operator's branch "0101" and Simplified Chinese.
class BusinessTest : public CommFixture {
protected:
    BusinessTest();
    ~BusinessTest() override;

    // A reply table in the key/value text form, for every request of the code (or only those
    // holding key=value); replies given for one code form a queue.
    void Reply(const std::string& trcode, const std::string& text, const std::string& key = "",
               const std::string& value = "");
    // The send fails with this reason.
    void FailSend(const std::string& trcode, const std::string& reason);
    // A server error: "SYCOMRETZ" with the code and message.
    void ServerError(const std::string& trcode, const std::string& code, const std::string& message);

    // The requests the server received for a code, in order, and the business record of each.
    std::vector<QJIniPlus> Sent(const std::string& trcode) const;
    QJPropertyVector SentRecords(const std::string& trcode) const;
    int RequestCount() const { return static_cast<int>(server_.Requests().size()); }

    // Texts of the boxes shown so far, in order.
    std::vector<std::string> BoxTexts() const;
    // Server errors go to the common module's error-detail window: its packets so far.
    int ErrorDetailsShown() const;
    // The client-information windows opened so far: what each was given.
    std::vector<QJIniPlus> ClientWindows() const;

    // The opener's way with a modal window: shown from an opener window with the operator's
    // action inside it (closed afterwards if still open); its modal result.
    int RunModal(TCustomForm& form, std::function<void(TDriver&)> action);

    TSysProperty config_;
    std::unique_ptr<TTemplateFrm> opener_;
};

// A record from key/value text ("CLTNBR=1001 ;CLTNAM=甲公司").
QJProperty Rec(const std::string& text);

}  // namespace zq::test
