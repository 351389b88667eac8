/*
 * Checks a list box that ties a record to each entry's text and hands back the record of the
 * chosen row. ListForm builds a form with one list, a test adds entries with or without a record,
 * and TDriver clicks rows at points worked out by RowPoint. Records are looked up by text, so
 * equal entries share one.
 */
#include <gtest/gtest.h>

#include "controls/input/tqjlistbox.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tform.h"
#include "platform/rtl/typinfo.h"
#include "support/tdriver.h"

#include <memory>
#include <string>
#include <string_view>

using zq::test::TDriver;

namespace {

// Deletes through TComponent, which serves the form here and the ownerless lists in the last test.
struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

struct ListForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    TQJListBox* list = nullptr;

    ListForm()
    {
        form->SetName("ListForm");
        form->SetBounds(100, 100, 400, 300);
        list = Create<TQJListBox>(form.get());
        list->SetName("ListBranch");
        list->SetParent(form.get());
        list->SetBounds(8, 8, 200, 120);
    }

    // The middle of a row, counted from the top of an unscrolled list: with rows 16 pixels high,
    // row 1 gives 16 + 8 = 24.
    TPoint RowPoint(int row) const { return {10, row * list->ItemHeight() + list->ItemHeight() / 2}; }
};

const QJProperty kR1{{"BRNNBR", "01"}, {"BRNNAM", "North"}};
const QJProperty kR2{{"BRNNBR", "02"}, {"BRNNAM", "South"}};

TEST(QJListBox, GivesBackTheRecordOfTheRowTheOperatorChose)
{
    ListForm f;
    f.list->Add("North", kR1);
    f.list->Add("South", kR2);
    f.list->Add("Nowhere");
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("ListBranch"), (std::vector<std::string>{"North", "South", "Nowhere"}));
    EXPECT_FALSE(f.list->IsEverSelected());
    d.ClickAt("ListBranch", f.RowPoint(1));
    EXPECT_TRUE(f.list->IsEverSelected());
    EXPECT_EQ(f.list->GetSelected(), "South");
    // Starts with a foreign entry to show that the record is replaced and not merged into.
    QJProperty record{{"OLD", "x"}};
    f.list->GetSelected(record);
    EXPECT_EQ(record, kR2);
    d.ClickAt("ListBranch", f.RowPoint(2));
    f.list->GetSelected(record);
    // "Nowhere" was added without a record, so the previous one has to be cleared away.
    EXPECT_TRUE(record.empty());
}

TEST(QJListBox, EntriesOfOneTextShareTheLastRecordGiven)
{
    ListForm f;
    f.list->Add("A", kR1);
    f.list->Add("A", kR2);
    f.list->Add("B");
    // Starts with one record to show that GetData appends. Both "A" rows then give kR2, the last
    // one added for that text, and "B" gives an empty record.
    QJPropertyVector records{kR1};
    f.list->GetData(records);
    EXPECT_EQ(records, (QJPropertyVector{kR1, kR2, kR2, QJProperty()}));
    QJStringVector texts{"before"};
    f.list->GetList(texts);
    EXPECT_EQ(texts, (QJStringVector{"before", "A", "A", "B"}));
}

TEST(QJListBox, AskingForTheChosenEntryWithNoneChosenIsAnIndexError)
{
    ListForm f;
    f.list->Add("A", kR1);
    QJProperty record;
    // With no row chosen there is no empty result to test for: both forms throw, so callers ask
    // IsEverSelected first.
    EXPECT_THROW(f.list->GetSelected(), EStringListError);
    EXPECT_THROW(f.list->GetSelected(record), EStringListError);
}

TEST(QJListBox, AMultiSelectListIsChosenWhenAnyRowIs)
{
    ListForm f;
    f.list->SetMultiSelect(true);
    f.list->Add("A");
    f.list->Add("B");
    TDriver d(f.form.get());
    EXPECT_FALSE(f.list->IsEverSelected());
    d.ClickAt("ListBranch", f.RowPoint(1));
    EXPECT_TRUE(f.list->IsEverSelected());
    // Ctrl and a click take the row out of the selection again, so the answer follows the present
    // state, despite the method's name.
    d.ClickAt("ListBranch", f.RowPoint(1), TShiftState{ssCtrl});
    EXPECT_FALSE(f.list->IsEverSelected());
}

TEST(QJListBox, PublishesThePlainListBoxProperties)
{
    ListForm f;
    EXPECT_EQ(f.list->Height(), 120);
    // Created without an owner, so the unique_ptr is the one to delete it.
    std::unique_ptr<TQJListBox, FreeForm> fresh{Create<TQJListBox>(nullptr)};
    std::unique_ptr<TCustomQJListBox, FreeForm> custom{Create<TCustomQJListBox>(nullptr)};
    // The default heights differ between the two classes; a list given bounds, like the one above,
    // keeps its 120.
    EXPECT_EQ(fresh->Height(), 97);
    EXPECT_EQ(custom->Height(), 13);
    for (std::string_view name : {"ImeName", "Font", "Enabled", "Visible", "SelCount", "ItemHeight", "Items", "Sorted",
                                  "TopIndex", "MultiSelect", "ItemIndex", "TabOrder", "ParentFont", "OnClick",
                                  "OnDblClick", "OnKeyUp", "OnKeyDown", "OnKeyPress", "OnEnter", "OnExit"})
        EXPECT_TRUE(IsPublishedProp(fresh.get(), name)) << name;
    for (std::string_view name : {"DataField", "Text", "ReadOnly", "Color"})
        EXPECT_FALSE(IsPublishedProp(fresh.get(), name)) << name;
}

}  // namespace
