/*
 * Checks the client query behind QueryClientData: the record it sends, the rows it returns, the
 * status text it leaves on the form, and that a server error reaches the caller as an exception.
 */
#include "business/lookup/formrequests.h"

#include <memory>
#include <string>

#include "business/businesstest.h"
#include "forms/ttemplatefrm.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "support/caught.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

class FormRequest : public BusinessTest {
protected:
    FormRequest() : form_(Create<TTemplateFrm>(Application)) {}
    ~FormRequest() override { delete form_; }

    TTemplateFrm* form_;
};

TEST_F(FormRequest, SendsTheClientNumberAloneAndShowsTheDoneTextAlsoWithoutRows)
{
    // The first reply is bound to CLTNBR 1001; the second has no key and answers 1002 with another
    // section, which yields no rows but the same done text.
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=甲公司 ;BRNNBR=0101\r\nCLTNAM=乙公司\r\n", "CLTNBR", "1001");
    Reply("LGCLTQRY", "[OTHER]\r\nX=1\r\n");
    TDriver d(form_);
    EXPECT_EQ(QueryClientData(*form_, "1001"), (QJPropertyVector{Rec("CLTNAM=甲公司 ;BRNNBR=0101"), Rec("CLTNAM=乙公司")}));
    EXPECT_EQ(d.StatusText(), "客户查询成功");
    EXPECT_EQ(QueryClientData(*form_, "1002"), QJPropertyVector{});
    EXPECT_EQ(d.StatusText(), "客户查询成功");
    EXPECT_EQ(SentRecords("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1002")}));
    EXPECT_EQ(server_.Requests()[0].option, 6);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FormRequest, AFailureLeavesTheBusyTextAndGoesToTheCaller)
{
    ServerError("LGCLTQRY", "LG00001", "客户不存在");
    TDriver d(form_);
    const std::string raised = CaughtText([&] { QueryClientData(*form_, "1001"); });
    // rfind from position 0 tests the prefix alone, so the rest of the text may vary.
    EXPECT_EQ(raised.rfind("%SERVER%", 0), 0u) << raised;
    EXPECT_EQ(d.StatusText(), "客户数据查询中");
    EXPECT_EQ(RequestCount(), 1);
}

}  // namespace
}  // namespace zq::test
