#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/sysproperty.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "host/qjcom_fixture.h"
#include "platform/win/dialogs.h"
#include "support/tdriver.h"

class TCustomForm;
class TTemplateFrm;

namespace zq::test {

// The message boxes of a business test: each is armed (answered by a driver's AnswerNextBox) or
// read by the test (BoxTexts and the readers built on it); any other fails the test at its end.
class StrictBoxes final : public ScriptedUiSink {
public:
    int MessageBox(const MessageBoxRequest& box) override;
    // Every box shown so far counts as seen by the test.
    void MarkRead() { read_ = Boxes().size(); }
    // The texts of the boxes that were neither armed nor read.
    std::vector<std::string> Unseen() const;

private:
    std::vector<std::size_t> unarmed_;
    std::size_t read_ = 0;
};

// The host of the business windows: its libraries, the scripted server behind the module's
// request client, the configuration object over a small set of parameter tables (account
// types, currencies with their statuses, branches of two levels with their flags, the credit-line
// codes), the operator's branch "0101" and Simplified Chinese.
//
// It is strict: a test fails at its end on a box that was neither armed nor read, on a request
// that the server answered by its default because no reply was given for its code, and on a
// report of the control strings that names no control.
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
    // One record of them, or the last; a missing one fails the test and gives an empty record.
    QJProperty SentRecord(const std::string& trcode, std::size_t index) const;
    QJProperty LastSentRecord(const std::string& trcode) const;
    int RequestCount() const { return static_cast<int>(server_.Requests().size()); }
    // The transaction codes of every request so far, in order, and of those after the first n.
    std::vector<std::string> Codes(std::size_t after = 0) const;

    // Texts of the boxes shown so far, in order; reading them counts them as seen.
    std::vector<std::string> BoxTexts() const;
    // The last box's text; with none, the test fails and the text is empty.
    std::string LastBox() const;
    // The texts of the boxes shown while step runs, seen.
    std::vector<std::string> BoxesOf(const std::function<void()>& step) const;
    // The file dialogs: their answers, armed in order, and what each was asked with.
    ScriptedUiSink& FileDialogs() { return boxes_; }
    // Server errors go to the common module's error-detail window: its packets so far.
    int ErrorDetailsShown() const;
    // The client-information windows opened so far: what each was given.
    std::vector<QJIniPlus> ClientWindows() const;

    // The opener's way with a modal window: shown from an opener window with the operator's
    // action inside it (closed afterwards if still open); its modal result.
    int RunModal(TCustomForm& form, std::function<void(TDriver&)> action);
    // A step that opens a modal window (a picker's helper), the operator's action inside it.
    void InNextModal(std::function<void(TDriver&)> action, const std::function<void()>& step);

    TSysProperty config_;
    std::unique_ptr<TTemplateFrm> opener_;

private:
    TTemplateFrm& Opener();

    mutable StrictBoxes boxes_;
    ScopedUiSink boxesScope_;
};

// A record from key/value text ("CLTNBR=1001 ;CLTNAM=甲公司").
QJProperty Rec(const std::string& text);

// One system parameter of the host's table: its own record first, then its codes with their
// names in order.
std::string Parameter(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> codes);

}  // namespace zq::test

// A failing comparison shows records and texts as the key/value text, in UTF-8.
void PrintTo(const QJProperty& record, std::ostream* os);
void PrintTo(const QJString& text, std::ostream* os);
