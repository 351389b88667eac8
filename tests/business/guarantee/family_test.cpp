// What the windows of a new guarantee share, tested once over each window that has it.
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "platform/vcl/tcustomform.h"

namespace zq::test {
namespace {

class GuaranteeFamily;
using TAction = std::function<void(TDriver&)>;

// A window of the family, opened as the list opens it: the entry for the ordinary sub-category,
// the others for the returned guarantee.
struct FamilyWindow {
    const char* name;
    int (GuaranteeFamily::*open)(const TAction& action);
};

void PrintTo(const FamilyWindow& w, std::ostream* os) { *os << w.name; }

class GuaranteeFamily : public StoredGuaranteeTest, public testing::WithParamInterface<FamilyWindow> {
public:
    int OpenEntry(const TAction& action) { return InEntry("0", action); }
    int OpenRehandling(const TAction& action) { return InRehandling(With(kReturnedRow), action); }
    int OpenDetail(const TAction& action) { return InDetail(With(kReturnedRow), action); }

protected:
    int Open(const TAction& action) { return (this->*GetParam().open)(action); }
};

// The windows in which a guarantee is entered or corrected.
const FamilyWindow kEditing[] = {
    {"Entry", &GuaranteeFamily::OpenEntry},
    {"Rehandling", &GuaranteeFamily::OpenRehandling},
};

class EditingWindow : public GuaranteeFamily {};

// The amount typed first, the currency picked after it: the equivalent is the amount at the new
// currency's rate, and none while the new currency has no rate.
TEST_P(EditingWindow, TheEquivalentFollowsTheRateOfANewCurrency)
{
    AnswerFirst([&] {
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1234000\r\n", "CRYNUM", "32");
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\n", "CRYNUM", "10");
    });
    QJPropertyVector asked;
    Open([&](TDriver& d) {
        const size_t before = Records("LGEXRQRY").size();
        Enter(d, "dtCONAMT", "100000");
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_TRUE(d.Shows("edEXGRAT", "7.1234000"));
        EXPECT_TRUE(d.Shows("edZHEMon", "712,340.00"));
        d.Pick("cbxCryNum", "10-人民币");
        EXPECT_TRUE(d.Shows("edEXGRAT", ""));
        EXPECT_TRUE(d.Shows("edZHEMon", ""));
        const QJPropertyVector all = Records("LGEXRQRY");
        asked.assign(all.begin() + static_cast<long>(before), all.end());
        d.Click("btnExit");
    });
    EXPECT_EQ(asked, (QJPropertyVector{Rec("CRYNUM=32"), Rec("CRYNUM=10")}));
}

INSTANTIATE_TEST_SUITE_P(Windows, EditingWindow, testing::ValuesIn(kEditing),
                         [](const testing::TestParamInfo<FamilyWindow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
