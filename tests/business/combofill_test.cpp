/*
 * Fills a combo box with currencies, branches and items, and checks which codes are kept, their
 * order and text, and what an empty or failed reply does to the box. The tests call the fill
 * functions on the form's field directly and read the rows back through the driver by the
 * control's name. Currencies and branches need no reply from the server, while items need one
 * queued before the fill.
 */
#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "business/combofilltestform.form.h"
#include "business/lookup/bizcommon.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tform.h"
#include "support/tdriver.h"

class TComboFillTestForm : public TForm {
public:
    explicit TComboFillTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TComboFillTestForm>("TComboFillTestForm", TForm::Info(), [](TPublisher& p) {
            p.RegisterField("cbxFill", &TComboFillTestForm::cbxFill);
        });
        return *info;
    }
    TQJLabeledComboBox* cbxFill = nullptr;
};

namespace zq::test {
namespace {

const zq::RegisterClass<TComboFillTestForm> registered;

class ComboFill : public BusinessTest {
protected:
    ComboFill() : form_(Create<TComboFillTestForm>(Application)), d_(form_.get()) {}

    std::vector<std::string> Items() const { return d_.Rows("cbxFill"); }

    // Declared before the driver, which is built on its pointer, so the form is created first and
    // destroyed last.
    std::unique_ptr<TComboFillTestForm> form_;
    TDriver d_;
};

TEST_F(ComboFill, CurrenciesOfStatusAOrAll)
{
    FillCurrencyCombo(form_->cbxFill, false);
    EXPECT_EQ(Items(), (std::vector<std::string>{"10~人民币", "32~美元"}));
    // The second fill replaces the first: 10 and 32 still appear once each, and 35, left out
    // before by its status, joins them.
    FillCurrencyCombo(form_->cbxFill, true);
    EXPECT_EQ(Items(), (std::vector<std::string>{"10~人民币", "32~美元", "35~欧元"}));
}

TEST_F(ComboFill, BranchesOfALevelWithOrWithoutThoseFlaggedN)
{
    struct {
        const char* level;
        bool skipClosed;
        std::vector<std::string> items;
    } const cases[] = {
        {"", false, {"0100~总部", "0101~营业部", "0102~东区营业部"}},
        {"", true, {"0100~总部", "0101~营业部"}},
        {"30", false, {"0101~营业部", "0102~东区营业部"}},
        {"30", true, {"0101~营业部"}},
        {"40", false, {}},
    };
    // One box serves all the cases, so the last one, level 40 with no branch, also shows that a
    // fill without matches clears the row left by the case before.
    for (const auto& c : cases) {
        FillBranchCombo(form_->cbxFill, c.level, c.skipClosed);
        EXPECT_EQ(Items(), c.items) << c.level << " " << c.skipClosed;
    }
}

TEST_F(ComboFill, ItemsAreAskedWithTheCriteriaAndJoinedByADash)
{
    Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\nITMCOD=10101 ;ITMNAM=现金\r\n"
                      "ITMCOD=22201 ;ITMNAM=活期\r\n");
    FillItemCombo(form_->cbxFill, Rec("OPTTYP=*ALL ;BRNNBR=0000"));
    // Code 22201 arrives twice and is listed once under its later name, and the rows are sorted by
    // code, which moves 10101 to the front.
    EXPECT_EQ(Items(), (std::vector<std::string>{"10101-现金", "22201-活期"}));
    EXPECT_EQ(SentRecords("ACIMOTQU"), QJPropertyVector{Rec("OPTTYP=*ALL ;BRNNBR=0000")});
    EXPECT_EQ(server_.Requests()[0].option, 6);
}

TEST_F(ComboFill, AReplyWithoutItemsEmptiesTheBoxAndAFailureKeepsIt)
{
    FillCurrencyCombo(form_->cbxFill, false);
    ServerError("ACIMOTQU", "AC00001", "科目查询失败");
    FillItemCombo(form_->cbxFill, Rec("OPTTYP=*ALL"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"10~人民币", "32~美元"}));
    EXPECT_EQ(ErrorDetailsShown(), 1);

    server_.Reset();
    Reply("ACIMOTQU", "[OTHER]\r\nX=1\r\n");
    FillItemCombo(form_->cbxFill, Rec("OPTTYP=*ALL"));
    EXPECT_TRUE(Items().empty());
    FillCurrencyCombo(form_->cbxFill, false);
    // The dash of the item fill stays with the box: the same currencies that were joined by a
    // tilde above now read 10-人民币.
    EXPECT_EQ(Items(), (std::vector<std::string>{"10-人民币", "32-美元"}));
}

}  // namespace
}  // namespace zq::test
