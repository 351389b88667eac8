#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "controls/lists/tqjdetaillist.h"
#include "listform.h"
#include "platform/vcl/timagelist.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::Record;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJDetailList>;

// A detail list of the given number of columns (its own four replaced).
Form DetailList(int columns)
{
    Form f({}, 400, 200);
    f.list->Columns()->Clear();
    for (int i = 0; i < columns; ++i)
        f.list->Columns()->Add();
    return f;
}

struct PairCase {
    int columns;
    Lines rows;
    std::source_location where;
};

PairCase Pairs(int columns, Lines rows, std::source_location where = std::source_location::current())
{
    return {columns, std::move(rows), where};
}

}  // namespace

TEST(QJDetailList, StartsWithFourHeaderlessColumns)
{
    Form f({});
    EXPECT_EQ(f.list->Columns()->Count(), 4);
    EXPECT_FALSE(f.list->ShowColumnHeaders());
    EXPECT_EQ(f.list->RowHeight(), 16);
    EXPECT_EQ(f.list->SmallImages()->Height(), 16);
    EXPECT_TRUE(f.list->AutoSize());
}

TEST(QJDetailList, ARecordsFieldsLieSideBySideAsManyPairsAsTheColumnsHold)
{
    const QJProperty record = Record({{"01-Alpha", "1"}, {"02-Beta", "2"}, {"03-x-y-z", "3"}, {"04Plain", "4"}});
    for (const PairCase& c : {Pairs(4, {"Alpha | 1 | Beta | 2", "x-y-z | 3 | 04Plain | 4"}),
                              Pairs(2, {"Alpha | 1", "Beta | 2", "x-y-z | 3", "04Plain | 4"}),
                              Pairs(6, {"Alpha | 1 | Beta | 2 | x-y-z | 3", "04Plain | 4 |  |  |  | "}),
                              Pairs(1, {})}) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::to_string(c.columns));
        Form f = DetailList(c.columns);
        QJProperty copy = record;
        f.list->Add(copy);
        TDriver d(f.form.get());
        EXPECT_EQ(d.Rows("ListMain"), c.rows);
    }
}

TEST(QJDetailList, TextsArePairsAtTheSeparatorOrFillTheCellsInTurn)
{
    const QJStringVector texts{"a:1", "b", "c:2:3"};
    Form paired = DetailList(4);
    paired.list->Add(texts, ":");
    Form filled = DetailList(4);
    filled.list->Add(texts, "");
    Form single = DetailList(1);
    single.list->Add(texts, "");
    TDriver d(paired.form.get());
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"a | 1 | b | "}));
    EXPECT_EQ(filled.list->Items()->Count(), 1);
    EXPECT_EQ(filled.list->Items()->Item(0)->Caption(), "a:1");
    EXPECT_EQ(filled.list->Items()->Item(0)->SubItems()->Strings(1), "c:2:3");
    EXPECT_EQ(single.list->Items()->Count(), 0);
}

TEST(QJDetailList, NameColumnsTakeTheWidestNameAndValuesShareTheRest)
{
    Form f = DetailList(4);
    // At 6 pixels a character: names of 40 and 60 pixels.
    QJProperty record = Record({{"1-abcdefg", "v"}, {"2-abcdefghij", "w"}});
    f.list->Add(record);
    const int client = f.list->ClientWidth();
    EXPECT_EQ(f.list->GetMaxColWidth(), 60);
    EXPECT_EQ(f.list->Column(0)->Width(), 76);
    EXPECT_EQ(f.list->Column(1)->Width(), (client - 4 * 76 / 2) / 2);
    EXPECT_EQ(f.list->Column(3)->Width(), f.list->Column(1)->Width());

    Form odd = DetailList(5);
    for (int i = 0; i < 5; ++i)
        odd.list->Column(i)->SetWidth(33);
    odd.list->Add(record);
    EXPECT_EQ(odd.list->Column(0)->Width(), 33);
    odd.list->SetAutoSize(false);
    Form fixed = DetailList(4);
    fixed.list->SetAutoSize(false);
    fixed.list->Add(record);
    EXPECT_EQ(fixed.list->Column(0)->Width(), 50);
}
