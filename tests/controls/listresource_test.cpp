/*
 * Creates forms from resource text and checks what the lists on them have taken over from it. A
 * form reads its resource while it is being created, so each test constructs the resource object
 * first and then looks the lists up by the names in the text. One test needs no form and asks the
 * static class information which properties each list publishes. The form class keeps a log of
 * check events, which shows that a handler named in the text was really connected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/lists/tqjdetaillist.h"
#include "controls/lists/tqjpanellist.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tpanel.h"

namespace {

// A form whose resource places the lists, with a handler for their check event.
class TListsTestForm : public TForm {
public:
    explicit TListsTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    // The class information is built once, on the first call, and then shared. The handler is
    // registered under the same name that the resource text gives to OnItemCheck; that name is the
    // only link between the two.
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TListsTestForm>("TListsTestForm", TForm::Info(), [](TPublisher& p) {
            p.RegisterHandler("lvResultItemCheck", &TListsTestForm::lvResultItemCheck);
        });
        return *info;
    }
    void lvResultItemCheck(TListItem* item, bool checked) { checks.push_back(item->Caption().Std() + (checked ? " on" : " off")); }

    std::vector<std::string> checks;
};

// An object at namespace scope, so the class is registered before a test here creates the form.
const zq::RegisterClass<TListsTestForm> registered;

}  // namespace

TEST(ListResources, AFormResourcePlacesTheListsWithTheirOwnProperties)
{
    // The panel stands before the list that refers to it by name. The second column has tag 3 and
    // is also the one that SumColIndexs names, since columns count from 0.
    zq::TFormResource resource("lists.form",
                               "form TListsTestForm\n"
                               "pnlDetail: TPanel\n"
                               "  Height = 40\n"
                               "lvResult: TQJPanelList\n"
                               "  Panel = pnlDetail\n"
                               "  PanelTop = 12\n"
                               "  Checkboxes = True\n"
                               "  SumIsShowAll = True\n"
                               "  SumColIndexs = \"1\"\n"
                               "  SumGroupBy = \"0\"\n"
                               "  SumFont.Size = 11\n"
                               "  Language = ltAnsi\n"
                               "  OddRowColor = clAqua\n"
                               "  PrintSumInf = True\n"
                               "  EnableDefaultPopupMenu = False\n"
                               "  OnItemCheck = lvResultItemCheck\n"
                               "  Columns[0].Caption = \"Currency\"\n"
                               "  Columns[1].Caption = \"Amount\"\n"
                               "  Columns[1].Tag = 3\n"
                               "lvDetail: TQJDetailList\n"
                               "  AutoSize = False\n"
                               "  TrimData = False\n");
    // An empty result means there is nothing to report. Comparing with an empty vector prints the
    // reported messages when the check fails.
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    std::unique_ptr<TListsTestForm> form(Create<TListsTestForm>(nullptr));
    // The cast is not checked at run time, so the class written in the resource must stay the one
    // named here.
    auto* list = static_cast<TQJPanelList*>(form->FindComponent("lvResult"));
    EXPECT_EQ(list->Panel(), form->FindComponent("pnlDetail"));
    EXPECT_EQ(list->PanelTop(), 12);
    EXPECT_EQ(list->SumColIndexs(), "1");
    EXPECT_EQ(list->SumFont()->Size(), 11);
    EXPECT_EQ(list->Language(), ltAnsi);
    EXPECT_EQ(list->OddRowColor(), clAqua);
    EXPECT_TRUE(list->PrintSumInf());
    EXPECT_FALSE(list->EnableDefaultPopupMenu());
    EXPECT_NE(list->SumPanel(false), nullptr);
    list->Add(QJStringVector{"RMB", "5"}, "A; B");
    // The caption of the row is its first value, so the handler logs "RMB on". Comparing the whole
    // log also shows that the event came just once.
    list->CheckItem(0, true, true);
    EXPECT_EQ(form->checks, std::vector<std::string>{"RMB on"});
    auto* detail = static_cast<TQJDetailList*>(form->FindComponent("lvDetail"));
    EXPECT_FALSE(detail->AutoSize());
    EXPECT_FALSE(detail->TrimData());
}

TEST(ListResources, ABadSumSettingIsAnErrorAtItsLine)
{
    // The bad entry is on the third line of the text, counted from 1, hence "badsum.form:3" below.
    // The letter after the comma is what makes the setting unreadable as a list of column numbers.
    zq::TFormResource resource("badsum.form",
                               "form TListsTestForm\n"
                               "lvResult: TQJListView\n"
                               "  SumGroupBy = \"1,a\"\n");
    try {
        std::unique_ptr<TListsTestForm> form(Create<TListsTestForm>(nullptr));
        // Reached only if the constructor does not throw; without it the test would pass when no
        // error came at all.
        ADD_FAILURE() << "the form was made";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().Std().find("badsum.form:3"), std::string::npos) << e.Message().Std();
    }
}

TEST(ListResources, EachListPublishesItsOwnSetAndReportsItsClass)
{
    // Published properties belong to the class, so no list has to be created to look them up.
    const TClassInfo& list = TQJListView::Info();
    for (const char* name : {"PrintSumInf", "EnableDefaultPopupMenu", "SumIsShowChecked", "OnCustomDrawItemEx", "Constraints",
                             "OnColumnClick"})
        EXPECT_NE(list.FindProperty(name), nullptr) << name;
    for (const char* name : {"ItemIndex", "ShowPanel", "OnContextPopup"})
        EXPECT_EQ(list.FindProperty(name), nullptr) << name;
    const TClassInfo& detail = TQJDetailList::Info();
    for (const char* name : {"AutoSize", "OddRowColor", "TrimData", "ShowColumnHeaders"})
        EXPECT_NE(detail.FindProperty(name), nullptr) << name;
    // The detail list has neither sums nor check boxes to set, so a resource cannot name these for
    // it.
    for (const char* name : {"SumIsShowAll", "PrintSumInf", "Checkboxes"})
        EXPECT_EQ(detail.FindProperty(name), nullptr) << name;
    EXPECT_NE(TQJPanelList::Info().FindProperty("ShowPanel"), nullptr);
    EXPECT_TRUE(TQJPanelList::Info().InheritsFrom(TCustomQJListView::Info()));
    // Compares addresses, which works because a class hands out the same information object on
    // each call.
    EXPECT_EQ(TCustomQJListView::Info().Parent(), &TCustomListView::Info());
}

// A detail pane's stored columns are its columns: the pairs of a record lie across them.
TEST(ListResources, TheStoredColumnsOfADetailListReplaceItsOwn)
{
    struct Case {
        int columns;
        std::vector<std::string> rows;
    };
    // Every pair takes two cells, the name and the value. Two columns therefore hold one pair a
    // row and give three rows, while six columns hold all three pairs in one row.
    for (const Case& c : {Case{2, {"Alpha | 1", "Beta | 2", "Gamma | 3"}},
                          Case{6, {"Alpha | 1 | Beta | 2 | Gamma | 3"}}}) {
        SCOPED_TRACE(c.columns);
        std::string text = "form TListsTestForm\nlvDetail: TQJDetailList\n";
        // Only a width is stored for each column; naming the index is enough to make the column
        // exist.
        for (int i = 0; i < c.columns; ++i)
            text += "  Columns[" + std::to_string(i) + "].Width = 60\n";
        zq::TFormResource resource("detail.form", text);
        std::unique_ptr<TListsTestForm> form(Create<TListsTestForm>(nullptr));
        auto* detail = static_cast<TQJDetailList*>(form->FindComponent("lvDetail"));
        ASSERT_EQ(detail->Columns()->Count(), c.columns);
        QJProperty record;
        // The number and hyphen before the name do not show: "01-Alpha" appears as "Alpha".
        record.SetValue("01-Alpha", "1");
        record.SetValue("02-Beta", "2");
        record.SetValue("03-Gamma", "3");
        detail->Add(record);
        std::vector<std::string> rows;
        for (int i = 0; i < detail->Items()->Count(); ++i) {
            TListItem* row = detail->Items()->Item(i);
            std::string line = row->Caption().Std();
            // The first cell is the caption and the others are subitems, so a row of six cells has
            // five subitems.
            for (int j = 0; j < row->SubItems()->Count(); ++j)
                line += " | " + row->SubItems()->Strings(j).Std();
            rows.push_back(line);
        }
        EXPECT_EQ(rows, c.rows);
    }
}
