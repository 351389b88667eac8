#include <gtest/gtest.h>

#include <string>

#include "controls/lists/tqjdatalistview.h"
#include "listform.h"
#include "support/hostfixture.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::TDriver;

namespace {

// A data list of another kind, as the list with configurable columns is: a class of its own
// over the class library's list view, with its own sums and print keys.
class TOtherKindList : public TQJDataListView {
public:
    explicit TOtherKindList(TComponent* owner) : TQJDataListView(owner, OtherKind()) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TOtherKindList>("TOtherKindList", TCustomListView::Info());
        return *info;
    }
    static TQJListKind OtherKind()
    {
        TQJListKind kind;
        kind.wholeAmountColumns = false;
        kind.selectedBackColor = static_cast<TColor>(8421504);
        kind.selectedFontColor = clWhite;
        kind.paddedPrintKeys = false;
        kind.printsSumLine = false;
        kind.sumsCountOnly = false;
        kind.sumMoreButton = false;
        kind.detailWhenEmpty = true;
        return kind;
    }
};

using Form = zq::test::ListForm<TOtherKindList>;

}  // namespace

TEST(ListKinds, AnotherKindOfListTakesItsDifferencesAsParameters)
{
    zq::test::HostFixture host;
    Form f({{"Code"}, {"Whole", 6}, {"Amount", 3}}, 150);
    f.list->SetLanguage(ltAnsi);
    f.list->SetCheckboxes(true);
    f.list->Add(QJStringVector{"a", "1234", "5"}, "A; B; C");
    f.list->Add(QJStringVector{"b", "999", "7"}, "A; B; C");
    f.list->SetSumIsShowAll(true);
    f.list->SetSumIsShowChecked(true);
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"[ ] a | 1234 | 5.00", "[ ] b | 999 | 7.00"}));
    // Tag 6 is text here: "1234" before "999".
    d.ClickHeader("ListMain", 1);
    EXPECT_EQ(f.Captions(), (Lines{"a", "b"}));
    // No counting form: the checked header names amounts, and nothing is summed without columns.
    EXPECT_EQ(f.list->GetSumHeader(true), "Checked 0 records(records/amount)");
    SumResults sums;
    f.list->GetSumResult(sums);
    EXPECT_TRUE(sums.empty());
    EXPECT_FALSE(d.IsVisible("ListMain/SumAllPanel/SumDetailButton"));
    EXPECT_EQ(f.list->BackColor(), static_cast<TColor>(8421504));
    // The detail window opens also without figures.
    bool opened = false;
    d.InNextModal([&](TDriver&) { opened = true; });
    d.DoubleClick("ListMain/SumAllPanel/SumLabel");
    EXPECT_TRUE(opened);

    f.list->SetSumColIndexs("2");
    f.list->ShowSumInfo();
    f.list->ToPrint(qisAll);
    const QJIniPlus packet = host.CommonPackets().at(0);
    EXPECT_EQ(packet.GetValue("RECORDS", "col_1", 0), "1234");
    EXPECT_FALSE(packet.IsSectionExist("FOOT"));
}
