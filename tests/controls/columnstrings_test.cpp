/*
 * Checks that SetComponetsStrings puts the language table's captions on the columns of a string
 * grid and of a configurable list view. The table is filled first and handed to the host fixture,
 * then a form is built in code with design captions, and one call replaces the captions that have
 * an entry. An entry is found by form class name, control name and a key such as Columns.1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/lists/tqjlistviewcoldyn.h"
#include "controls/lists/tqjstringgrid.h"
#include "forms/controlstrings.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"
#include "support/hostfixture.h"
#include "support/languagedata.h"

using zq::test::HostFixture;
using zq::test::InCodePage;
using zq::test::LanguageData;

namespace {

class TColumnsTestForm : public TForm {
public:
    explicit TColumnsTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TColumnsTestForm>("TColumnsTestForm", TForm::Info());
        return *info;
    }
};
const zq::RegisterClass<TColumnsTestForm> registered;

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

}  // namespace

TEST(ColumnStrings, TheOperatorsLanguageCaptionsTheGridsAndTheConfigurableListsColumns)
{
    LanguageData data;
    // Column keys count from zero: Columns.1 is the grid's second column, so "No" keeps its
    // caption. Columns.2 has no column in lvData, which gets two, and still is not reported in
    // failed.
    data.AddControlString("TColumnsTestForm", "sgFees", "Columns.1", u8"Amount", u8"金额", u8"金額")
        .AddControlString("TColumnsTestForm", "lvData", "Columns.0", u8"Client", u8"客户", u8"客戶")
        .AddControlString("TColumnsTestForm", "lvData", "Columns.2", u8"Missing", u8"缺", u8"缺");
    HostFixture host({.language = data});
    std::unique_ptr<TColumnsTestForm, FreeForm> form(Create<TColumnsTestForm>(nullptr));
    auto* grid = Create<TQJStringGrid>(form.get());
    grid->SetName("sgFees");
    grid->Columns()->Add()->SetCaption("No");
    grid->Columns()->Add()->SetCaption("design amount");
    auto* list = Create<TQJListViewColDyn>(form.get());
    list->SetName("lvData");
    list->Columns()->Add()->SetCaption("design client");
    list->Columns()->Add()->SetCaption("Name");

    QJStringVector failed;
    SetComponetsStrings(form.get(), failed);
    EXPECT_EQ(grid->Columns()->GetItem(0)->Caption(), "No");
    EXPECT_EQ(grid->Columns()->GetItem(1)->Caption(), InCodePage(u8"金额", 936));
    EXPECT_EQ(list->Column(0)->Caption(), InCodePage(u8"客户", 936));
    EXPECT_EQ(list->Column(1)->Caption(), "Name");
    EXPECT_TRUE(failed.empty());
}
