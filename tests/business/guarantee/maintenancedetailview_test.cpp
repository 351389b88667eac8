#include <string>
#include <vector>

#include "business/guarantee/maintenancedetailtest.h"
#include "platform/vcl/tcustomform.h"

namespace zq::test {
namespace {

class MaintenanceDetailView : public MaintenanceDetailTest {};

constexpr char kApplicantDescribed[] = "申请人所在地:中国-广东省-广州市  归属母公司:甲集团  企业规模:2  行业:贸易";
constexpr char kFeeAccountDescribed[] = "甲公司手续费户 可用余额:(￥)1,250,000.00";
constexpr char kMarginAccountDescribed[] = "甲公司保证金户 可用余额:(￥)80,000.00";
constexpr char kLineDescribed[] = "可用余额: 100000        额度合同号: HT-2024-001";

TEST_F(MaintenanceDetailView, TheQueriedGuaranteeIsShownReadOnlyWithWhatTheServerSaysOfIt)
{
    InQueried("VIEW", Rec(kQueriedRow), [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "保函详情");
        const std::pair<const char*, const char*> kShown[] = {
            {"tle1", "以下为业务详细信息"}, {"cbxBUSCTG", "1-银行保函"}, {"edCONNUM", "BH001"},
            {"cbxCRYNUM", "10-人民币"}, {"medDICRATE", "1.0000000"}, {"medCONAMT", "100,000.00"},
            {"medDICRMB", "100000.00"}, {"edAPLCLT", "1001"}, {"edAppName", "广州甲贸易有限公司"},
            {"lbedAPLCLT", kApplicantDescribed}, {"edbnk", "财务公司工行户"}, {"nbropn", "中国工商银行广州分行"},
            {"dteENDDTE", "20250301"}, {"medPERMTH", "12"}, {"lbedDBNACT", kMarginAccountDescribed},
            {"medBNDAMT", "30,000.00"}, {"medDICBZJ", "30.00"}, {"lbedFEEACT", kFeeAccountDescribed},
            // The rate, the term and the count of deferrals as stored, not in the amount's form.
            {"medFEERAT", "0.1250000"}, {"medFEEAMT", "125.00"}, {"lbedCRLENT", kLineDescribed},
            {"medENTAMT", "70,000.00"}, {"medDICSXP", "70.00"}, {"strEdu", "(￥)"}, {"dtCreditRate", "7.1000000"},
            {"cbxFIVCLS", "1-正常"}, {"cbxDLYSTS", "1-已改期"}, {"cbxSTATUS", "0-正常"}, {"medDLYTIM", "2"},
        };
        for (const auto& [control, text] : kShown)
            EXPECT_TRUE(d.Shows(control, text)) << control;
        for (const char* shown : {"edbnk", "nbropn", "edCLT", "pnl3"})
            EXPECT_TRUE(d.IsVisible(shown)) << shown;
        // A line in the guarantee's currency needs no credit rate; the rows of the margin change,
        // the margin account, the deferred margin and the fee date are not the query's.
        for (const char* hidden : {"btnBatchOper", "dtCreditRate", "cbxBNDFLG", "medBNDAMT2", "pnBnd", "pnDop",
                                   "dteFEEDTE", "edFEEDES", "medFEESUM", "dteBNDDTE"})
            EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        for (const char* picker : {"spbtnedAPLCLT", "spbtnedDBNACT", "spbtnedFEEACT", "spbtnedCRLENT", "spbtnedBNKACC",
                                   "btnopnbnk"})
            EXPECT_FALSE(d.IsEnabled(picker)) << picker;
        for (const char* edit : {"edCONNUM", "medCONAMT", "edREMARK", "medENTAMT", "medDLYTIM"}) {
            const std::string before = d.Focus(edit).Text(edit);
            d.Type("9");
            EXPECT_EQ(d.Text(edit), before) << edit;
        }
        // The end date's row is taken out as the record is written, the others once shown.
        EXPECT_EQ(loadedHeight_, 811 - 27);
        EXPECT_EQ(HeightOf(d), 811 - 27 - 34 - 34 - 26);
        d.Click("btnExit");
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY",
                                                 "ACBAIQUY", "LOCRLVQY", "ACBAIQUY"}));
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=9001"), Rec("CLTNBR=1001")}));
    EXPECT_EQ(Records("CPACCQRY"),
              (QJPropertyVector{Rec("CPAACC=601010000001 ;CPAQTY=B"), Rec("CPAACC=601010000002 ;CPAQTY=B")}));
    EXPECT_EQ(Records("ACBAIQUY"),
              (QJPropertyVector{Rec("ACTNBR=601010000001 ;CHKAUT=0"), Rec("ACTNBR=601010000002 ;CHKAUT=0"),
                                Rec("ACTNBR=801010000009 ;CHKAUT=0")}));
    EXPECT_EQ(Records("LOCRLVQY"),
              QJPropertyVector{Rec("CRLBUS=EDB2024001 ;BUSTYP=0030 ;CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001")});
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MaintenanceDetailView, TheSetUpTakesTheRowsTheQueryHasNoUseFor)
{
    // Without an end date the deferred-margin row is still there once loaded; the bank panel of
    // another sub-category goes too.
    InQueried("VIEW", With(kQueriedRow, "ENDDTE="), [&](TDriver& d) {
        EXPECT_EQ(loadedHeight_, 811);
        EXPECT_EQ(HeightOf(d), 811 - 121);
        d.Click("btnExit");
    });
    InQueried("VIEW", With(kQueriedRow, "ENDDTE= ;BUSCTG=0"), [&](TDriver& d) {
        EXPECT_EQ(HeightOf(d), 811 - 121 - 59);
        EXPECT_FALSE(d.IsVisible("pnl3"));
        d.Click("btnExit");
    });
}

TEST_F(MaintenanceDetailView, TheMaintenanceUnderReviewIsShownWithItsMarginAccountRow)
{
    InMaintenance("VIEW", Rec(kMaintenanceRow), [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "保函详情");
        const std::pair<const char*, const char*> kShown[] = {
            {"tle1", "以下为业务详细信息"}, {"medBNDAMT", "30,000.00"}, {"medBNDAMT2", "10,000.00"},
            {"cbxBNDFLG", "0-追加保证金"}, {"dteBNDDTE", "20240315"}, {"cbxOPTTYP", "QY12-定期保证金"},
            {"cbxITMCOD", "22502-半年保证金"}, {"cbxPODCOD", "206-六个月"}, {"medFEEAMT", "125.00"},
            {"medFEERAT", "0.1250000"}, {"medPERMTH", "12"}, {"medDICBZJ", "30.00"}, {"medDICSXP", "60.00"},
            {"lbedFEEACT", kFeeAccountDescribed}, {"lbedDBNACT", kMarginAccountDescribed},
            {"lbedCRLENT", kLineDescribed}, {"lbedAPLCLT", kApplicantDescribed}, {"nbropn", "中国工商银行广州分行"},
        };
        for (const auto& [control, text] : kShown)
            EXPECT_TRUE(d.Shows(control, text)) << control;
        for (const char* shown : {"pnBnd", "cbxPODCOD", "cbxBNDFLG", "medBNDAMT2", "pnDop", "medFEESUM"})
            EXPECT_TRUE(d.IsVisible(shown)) << shown;
        for (const char* hidden : {"btnBatchOper", "dteFEEDTE", "edFEEDES", "dtCreditRate", "cbxDPOCOD"})
            EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        for (const char* picker : {"spbtnedAPLCLT", "spbtnedDBNACT", "spbtnedFEEACT", "spbtnedCRLENT", "spbtnedBNKACC"})
            EXPECT_FALSE(d.IsEnabled(picker)) << picker;
        // Only the fee date's row leaves, as the record is loaded; the set-up changes no height.
        EXPECT_EQ(loadedHeight_, 765 - 26);
        EXPECT_EQ(HeightOf(d), 765 - 26);
        d.Click("btnExit");
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY",
                                                 "ACBAIQUY", "LOCRLVQY", "ACBAIQUY"}));
    // The shared look-up of the line names it twice.
    EXPECT_EQ(Records("LOCRLVQY"),
              QJPropertyVector{
                  Rec("CRLBUS=EDB2024001 ;BUSTYP=0030 ;CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001 ;CRLNUM=EDB2024001")});
    EXPECT_TRUE(BoxTexts().empty());
}

// What a mode sets up, per window: the caption, the confirm, what can be typed in and picked, and
// the height the window ends with.
struct ModeCase {
    const char* name;
    bool queried;  // the guarantee query's window, else the review list's
    const char* mode;
    const char* caption;
    bool confirmShown;
    bool identityEditable;  // edCONNUM
    bool feeRateEditable;   // medFEERAT
    bool classEditable;     // cbxFIVCLS
    bool accountPickers;    // spbtnedDBNACT, spbtnedFEEACT, spbtnedBNKACC, spbtnedCRLENT
    bool applicantPicker;
    bool feeAmountShown;    // medFEESUM, editable where shown by the mode
    int height;
    std::vector<std::string> codes;  // the set-up's requests
};

const std::vector<std::string> kAllLookUps{"LGCLTQRY", "LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY",
                                           "ACBAIQUY", "LOCRLVQY", "ACBAIQUY"};
const std::vector<std::string> kWithoutBank{"LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY",
                                            "ACBAIQUY", "LOCRLVQY", "ACBAIQUY"};

// The query's window loses the end date's row while it is loaded (784); the review list's its fee
// date's (739).
const ModeCase kModes[] = {
    {"QueriedView", true, "VIEW", "保函详情", false, false, false, false, false, false, false, 784 - 94, kAllLookUps},
    {"QueriedFiveType", true, "FiveType", "五级分类修改", true, false, false, true, false, false, false, 784 - 94,
     kAllLookUps},
    {"QueriedModify", true, "Modify", "保函变更", true, false, true, false, true, false, false, 784 - 60, kAllLookUps},
    {"QueriedFee", true, "FEE", "再扣费", true, false, false, false, false, false, true, 784 - 68, kWithoutBank},
    {"QueriedUnknownMode", true, "view", "保函详情", true, true, true, true, true, true, false, 784 - 60, kWithoutBank},
    {"MaintenanceView", false, "VIEW", "保函详情", false, false, false, false, false, false, false, 739, kAllLookUps},
    {"MaintenanceFiveType", false, "FiveType", "五级分类修改", true, false, false, true, false, false, false, 739,
     kAllLookUps},
    {"MaintenanceModify", false, "Modify", "保函变更", true, false, true, false, true, false, false, 739, kAllLookUps},
    {"MaintenanceFee", false, "FEE", "再扣费", true, false, false, false, false, false, true, 739 - 34, kAllLookUps},
    {"MaintenanceUnknownMode", false, "Fee", "五级分类详情", true, true, true, true, true, true, false, 739,
     kWithoutBank},
};

class MaintenanceDetailModes : public MaintenanceDetailTest, public testing::WithParamInterface<ModeCase> {};

bool Editable(TDriver& d, const char* edit)
{
    const std::string before = d.Focus(edit).Text(edit);
    d.Type("7");
    return d.Text(edit) != before;
}

TEST_P(MaintenanceDetailModes, SetUpTheWindowForWhatTheModeMayChange)
{
    const ModeCase& c = GetParam();
    const auto action = [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), c.caption);
        EXPECT_EQ(d.IsVisible("btnBatchOper"), c.confirmShown);
        EXPECT_EQ(d.Caption("tle1"), std::string(c.confirmShown ? (c.queried ? "以下为详细信息:" : "请输入经办信息:")
                                                                 : "以下为业务详细信息"));
        EXPECT_EQ(HeightOf(d), c.height);
        for (const char* picker : {"spbtnedDBNACT", "spbtnedFEEACT", "spbtnedBNKACC", "spbtnedCRLENT"})
            EXPECT_EQ(d.IsEnabled(picker), c.accountPickers) << picker;
        EXPECT_EQ(d.IsEnabled("spbtnedAPLCLT"), c.applicantPicker);
        EXPECT_FALSE(d.IsEnabled("btnopnbnk"));
        EXPECT_EQ(Editable(d, "edCONNUM"), c.identityEditable);
        EXPECT_EQ(Editable(d, "medFEERAT"), c.feeRateEditable);
        if (c.feeAmountShown) {
            EXPECT_TRUE(d.Shows("medFEESUM", "0.00"));
            EXPECT_TRUE(Editable(d, "medFEESUM"));
            EXPECT_TRUE(d.IsVisible("dteFEEDTE"));
            EXPECT_TRUE(Editable(d, "edFEEDES"));
        }
        if (c.classEditable) {
            d.Pick("cbxFIVCLS", "2-关注");
            EXPECT_TRUE(d.Shows("cbxFIVCLS", "2-关注"));
        }
        d.Click("btnExit");
    };
    const QJProperty row = Rec(c.queried ? kQueriedRow : kMaintenanceRow);
    const int result = c.queried ? InQueried(c.mode, row, action) : InMaintenance(c.mode, row, action);
    EXPECT_EQ(result, mrCancel);
    // The requests of the set-up only: leaving the account edits asks again.
    std::vector<std::string> setUp = Codes();
    setUp.resize(std::min(setUp.size(), c.codes.size()));
    EXPECT_EQ(setUp, c.codes);
    EXPECT_EQ(SentRecord("LGCLTQRY", 0), Rec(c.codes.size() == kAllLookUps.size() ? "CLTNBR=9001" : "CLTNBR=1001"));
    BoxTexts();
}

INSTANTIATE_TEST_SUITE_P(Windows, MaintenanceDetailModes, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// A look-up of the set-up that fails ends it there: its error is shown once, the labels after it
// stay empty, and what the fields hold stays.
struct SetUpFailureCase {
    const char* name;
    const char* trcode;
    const char* key;
    const char* value;
    int labelsFilled;  // of lbedAPLCLT, lbedFEEACT, lbedDBNACT, lbedCRLENT, edbnk, in that order
};

const SetUpFailureCase kSetUpFailures[] = {
    {"Applicant", "LGCLTQRY", "CLTNBR", "1001", 0},
    {"FeeAccount", "ACBAIQUY", "ACTNBR", "601010000001", 1},
    {"MarginAccount", "ACBAIQUY", "ACTNBR", "601010000002", 2},
    {"CreditLine", "LOCRLVQY", "CRLBUS", "EDB2024001", 3},
    {"BankAccount", "ACBAIQUY", "ACTNBR", "801010000009", 4},
};

class MaintenanceDetailSetUpFailure : public MaintenanceDetailTest,
                                      public testing::WithParamInterface<SetUpFailureCase> {};

TEST_P(MaintenanceDetailSetUpFailure, EndsTheSetUpAtItsStep)
{
    const SetUpFailureCase& c = GetParam();
    AnswerFirst([&] { Refuse(c.trcode, c.key, c.value); });
    InQueried("VIEW", Rec(kQueriedRow), [&](TDriver& d) {
        const char* const labels[] = {"lbedAPLCLT", "lbedFEEACT", "lbedDBNACT", "lbedCRLENT", "edbnk"};
        const char* const filled[] = {kApplicantDescribed, kFeeAccountDescribed, kMarginAccountDescribed,
                                      kLineDescribed, "财务公司工行户"};
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(d.Shows(labels[i], i < c.labelsFilled ? filled[i] : "")) << labels[i];
        EXPECT_TRUE(d.Shows("edCONNUM", "BH001"));
        EXPECT_TRUE(d.Shows("medDICBZJ", "30.00"));
        d.Click("btnExit");
    });
    // What leaves the set-up is shown as the module shows its errors: a server's in its
    // error-detail window, not as a box of its raw text.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, MaintenanceDetailSetUpFailure, testing::ValuesIn(kSetUpFailures),
                         [](const testing::TestParamInfo<SetUpFailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
