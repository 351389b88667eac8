/*
 * Checks how TQJListView ties each visible row to the record it was filled from. Records go in
 * with a list of keys that maps fields to columns by position; the cells show formatted text while
 * the whole record is kept and handed back by GetData, GetDataVector and Get. The tests change,
 * sort and delete rows in between to prove that a record stays with its row. The later ones cover
 * index errors, searching, row height and the sort order and direction of each column.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/lists/tqjlistview.h"
#include "listform.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/timagelist.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::Record;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJListView>;

// One key for each column of FeeList, in column order: FEEAMT fills the fourth column, Fee.
const char* const kKeys = "CRENUM; BUSNUM; APLCLT; FEEAMT; MSGAMT; FEEDTE; SUMAMT";

Form FeeList()
{
    return Form({{"Credit"}, {"Business"}, {"Applicant"}, {"Fee", 3}, {"Message"}, {"Date"}, {"Sum", 2}}, 600);
}

// REMARK is not among kKeys, so it can come back only from the stored record and not from the
// cells. The first two records lack MSGAMT, the second has an empty SUMAMT and the third has none.
QJPropertyVector FeeRecords()
{
    return {Record({{"CRENUM", "C3"}, {"BUSNUM", "B1"}, {"APLCLT", "Acme"}, {"FEEAMT", "10"}, {"SUMAMT", "5"},
                    {"FEEDTE", "20250102"}, {"REMARK", "first"}}),
            Record({{"CRENUM", "C1"}, {"BUSNUM", "B2"}, {"APLCLT", "Bolt"}, {"FEEAMT", "1234.5"}, {"SUMAMT", ""},
                    {"FEEDTE", "20250101"}, {"REMARK", "second"}}),
            Record({{"CRENUM", "C2"}, {"BUSNUM", "B3"}, {"APLCLT", "Core"}, {"FEEAMT", "9"}, {"MSGAMT", "x"},
                    {"FEEDTE", "20241231"}, {"REMARK", "third"}})};
}

// Returns the message of a raised Exception, or "no error" if the action returns normally; other
// kinds of exception pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message().Std();
    }
    return "no error";
}

}  // namespace

TEST(QJListViewRows, ShowsTheKeyedFieldsFormattedAndGivesBackWholeRecordsAfterSortingAndDeleting)
{
    Form f = FeeList();
    const QJPropertyVector records = FeeRecords();
    f.list->Add(records, kKeys);
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"C3 | B1 | Acme | 10.00 |  | 20250102 | 5.00",
                                         "C1 | B2 | Bolt | 1,234.50 |  | 20250101 | ",
                                         "C2 | B3 | Core | 9.00 | x | 20241231 | "}));
    QJProperty out;
    f.list->GetData(out, 1);
    EXPECT_EQ(out, records[1]);

    d.ClickHeader("ListMain", 3);
    // The fee sorts as a number: 9, 10, 1234.5. As text, 10.00 would come before 9.00.
    EXPECT_EQ(f.Captions(), (Lines{"C2", "C3", "C1"}));
    f.list->GetData(out, 0);
    EXPECT_EQ(out.GetValue("REMARK"), "third");

    f.list->DelItem(0);
    QJPropertyVector left;
    f.list->GetDataVector(left, 0);
    // Row 0 was C2 after the sort, so C3 and C1 remain, which are the first two records.
    EXPECT_EQ(left, (QJPropertyVector{records[0], records[1]}));
    f.list->Add(QJPropertyVector{records[2]}, kKeys);
    f.list->DelItem(f.list->Items()->Item(1));
    f.list->GetDataVector(left, 0);
    // The record added again went to the end as row 2; deleting row 1 took C1 and leaves C3 and
    // C2.
    EXPECT_EQ(left, (QJPropertyVector{records[0], records[2]}));
}

TEST(QJListViewRows, TrimsWhatItShowsAndStoresTheRecordAsItCame)
{
    Form f({{"Code"}, {"Name"}});
    QJProperty record = Record({{"CODE", " A01 "}, {" NAME", " Smith "}});
    const QJProperty original = record;
    // The vector is a temporary copy, so record itself is still untrimmed for the next call.
    f.list->Add(QJPropertyVector{record}, "CODE; NAME");
    // The caller's record is trimmed only when it is added by itself.
    f.list->Add(record, "CODE; NAME");
    EXPECT_EQ(record, Record({{"CODE", "A01"}, {"NAME", "Smith"}}));
    f.list->SetTrimData(false);
    QJProperty untrimmed = original;
    // With trimming off the key has to match exactly, so the field is asked for as " NAME" with
    // its leading blank.
    f.list->Add(untrimmed, QJStringVector{"CODE", " NAME"});
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"A01 | Smith", "A01 | Smith", " A01  |  Smith "}));
    QJProperty out;
    f.list->GetData(out, 0);
    // Row 0 shows "A01" without blanks, but its record still has the blanks in both values and in
    // the key.
    EXPECT_EQ(out, original);
}

TEST(QJListViewRows, TextRowsAndTextVectorsFillTheColumnsByPosition)
{
    Form f({{"Rate", 5}, {"Amount", 3}, {"Note"}});
    f.list->Add(std::string("-"));
    f.list->Add(QJStringVector{"0.0525", " 12 "}, "RATE; AMOUNT; NOTE");
    f.list->Add(QJStringVector{}, Record({{"K", "v"}}));
    TDriver d(f.form.get());
    // A single text fills every column as it is, even those with a number kind. Two values for
    // three keys leave the last cell empty, and an empty vector gives a blank row that still owns
    // its record.
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"- | - | -", "5.25% | 12.00 | ", " |  | "}));
    QJProperty out = Record({{"KEPT", "1"}});
    f.list->GetData(out, 0);
    // A text row has no record, so GetData leaves the caller's property untouched.
    EXPECT_EQ(out, Record({{"KEPT", "1"}}));
    f.list->GetData(out, 1);
    // For a row with a record the old content is replaced, so KEPT is gone. The values are the raw
    // ones, and NOTE is absent because no value was given for it.
    EXPECT_EQ(out, Record({{"AMOUNT", " 12 "}, {"RATE", "0.0525"}}));
    f.list->GetData(out, 2);
    EXPECT_EQ(out, Record({{"K", "v"}}));
}

TEST(QJListViewRows, InsertModifyAndGetWorkOnOneRowAndItsRecord)
{
    Form f({{"Code"}, {"Amount", 3}, {"Name"}});
    f.list->Add(FeeRecords(), "CRENUM; FEEAMT; APLCLT");
    TListItem* inserted = f.list->Insert(Record({{"CRENUM", "C0"}, {"FEEAMT", "1"}}), "CRENUM; FEEAMT", 0);
    // An index equal to the row count is allowed and appends the row.
    f.list->Insert(Record({{"CRENUM", "C9"}}), "CRENUM", f.list->Items()->Count());
    EXPECT_EQ(f.Captions(), (Lines{"C0", "C3", "C1", "C2", "C9"}));
    f.list->Modify(Record({{"CRENUM", "C0"}, {"FEEAMT", "7"}, {"APLCLT", "Dyne"}}),
                    QJStringVector{"", "FEEAMT", "APLCLT"}, inserted);
    TDriver d(f.form.get());
    // The empty key in the first position leaves the Code cell alone, so C0 stays while the other
    // two cells change.
    EXPECT_EQ(d.Rows("ListMain")[0], "C0 | 7.00 | Dyne");
    QJProperty out = Record({{"OTHER", "o"}});
    f.list->Get(out, QJStringVector{"APLCLT", "MISSING"}, 0);
    // Unlike GetData, Get with keys merges into the property: OTHER survives, and a field the
    // record lacks comes back empty.
    EXPECT_EQ(out, Record({{"APLCLT", "Dyne"}, {"MISSING", ""}, {"OTHER", "o"}}));
    f.list->Items()->Item(2)->SetSelected(true);
    QJPropertyVector chosen;
    // The flag limits the result to selected rows; row 2 is C1 after the insert at the top.
    f.list->Get(chosen, "CRENUM; REMARK", true);
    EXPECT_EQ(chosen, (QJPropertyVector{Record({{"CRENUM", "C1"}, {"REMARK", "second"}})}));
}

TEST(QJListViewRows, AFilledRowShowsWhatItShowedWhenFilledWhateverTheColumnsDoLater)
{
    Form f({{"Code"}, {"Fee", 3}});
    f.list->Add(FeeRecords(), "CRENUM; FEEAMT; APLCLT");
    TDriver d(f.form.get());
    const Lines filled = d.Rows("ListMain");
    EXPECT_EQ(filled, (Lines{"C3 | 10.00", "C1 | 1,234.50", "C2 | 9.00"}));
    // The tag holds the column's kind, so 0 turns Fee into a plain column; rows already filled
    // keep their two decimals.
    f.list->Column(1)->SetTag(0);
    f.list->Columns()->Add()->SetCaption("Applicant");
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"C3 | 10.00 | ", "C1 | 1,234.50 | ", "C2 | 9.00 | "}));
    // The new column appears blank for old rows because they still have one sub-item, even though
    // the third key, APLCLT, had a value when they were filled.
    EXPECT_EQ(f.list->Items()->Item(0)->SubItemCount(), 1);
    // Rows filled now show the columns as they are now.
    f.list->Add(QJPropertyVector{FeeRecords()[0]}, "CRENUM; FEEAMT; APLCLT");
    EXPECT_EQ(d.Rows("ListMain").back(), "C3 | 10 | Acme");
}

// Records come back byte for byte, also after rows around them changed many times over.
TEST(QJListViewRows, ChangedAndDeletedRowsLeaveTheOtherRecordsWhole)
{
    Form f({{"Code"}, {"Note"}});
    QJPropertyVector records(4);
    records[0] = Record({{"CRENUM", "C1"}, {"", "empty key"}});
    // The length is passed explicitly, since the literal would otherwise end at the zero byte and
    // lose the "b".
    records[0]["NOTE"] = std::string("a\0b", 3);
    records[2] = Record({{"CRENUM", "C3"}, {"NOTE", ""}, {"\xD6\xD0\xCE\xC4", "\xB9\xA4\xC9\xCC"}});
    records[3] = Record({{"CRENUM", "C4"}});
    records[3]["NOTE"] = std::string(200, 'n');
    f.list->Add(QJPropertyVector(records), "CRENUM; NOTE");
    QJPropertyVector out;
    f.list->GetDataVector(out, 0);
    EXPECT_EQ(out, records);

    // Each change leaves the old bytes behind until they outweigh the rest.
    QJProperty changed = Record({{"CRENUM", "C2"}});
    // Forty notes of 64 KiB replace one another in row 1, about 2.5 MiB in all. The letter changes
    // each time, so a stale copy would be noticed; the last one, i = 39, is all 'n'.
    for (int i = 0; i < 40; ++i) {
        changed["NOTE"] = std::string(64 * 1024, static_cast<char>('a' + i % 26));
        f.list->Modify(changed, "CRENUM; NOTE", 1);
    }
    f.list->DelItem(0);
    f.list->GetDataVector(out, 0);
    // Row 0 is gone and its neighbours moved up; the changed record and the two untouched ones
    // must still match exactly.
    EXPECT_EQ(out, (QJPropertyVector{changed, records[2], records[3]}));
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"C2 | " + changed["NOTE"], "C3 | ", "C4 | " + std::string(200, 'n')}));
}

TEST(QJListViewRows, RowAndColumnIndexesOutsideTheListRaiseTheirMessages)
{
    Form f({{"Code"}, {"Name"}});
    f.list->SetLanguage(ltAnsi);
    f.list->Add(FeeRecords(), "CRENUM; APLCLT");
    QJProperty out;
    EXPECT_EQ(ErrorOf([&] { f.list->GetListItemAt(3, 0); }), "DEZAV51 GetListItemAt, row x overflow");
    EXPECT_EQ(ErrorOf([&] { f.list->GetListItemAt(0, 2); }), "DEZAV52 GetListItemAt, column y overflow");
    const std::string bad = "DEZAV53 TQJListView::Get, iLine overflow";
    EXPECT_EQ(ErrorOf([&] { f.list->GetData(out, 3); }), bad);
    EXPECT_EQ(ErrorOf([&] { f.list->Get(out, QJStringVector{"CRENUM"}, -1); }), bad);
    EXPECT_EQ(ErrorOf([&] { f.list->Modify(out, "CRENUM", 3); }), bad);
    // Insert accepts 3, the row count, as an append, so 4 is its first bad index; for GetData and
    // Modify it is already 3.
    EXPECT_EQ(ErrorOf([&] { f.list->Insert(out, "CRENUM", 4); }), bad);
    // The failed calls changed neither the caller's property nor the number of rows.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(f.list->Items()->Count(), 3);
    EXPECT_EQ(f.list->GetListItemAt(2, 1), "Core");
}

TEST(QJListViewRows, FindsRowsByCellsAndColumnsByCaption)
{
    Form f({{"Code"}, {"  Name"}, {"币种"}});
    f.list->Add(QJStringVector{"A01", "Y", "RMB"}, "A; B; C");
    f.list->Add(QJStringVector{"A01", "USD", "X"}, "A; B; C");
    // Every listed cell has to match: both rows have A01 in column 0, but only the second has X in
    // column 2.
    EXPECT_EQ(f.list->FindItem("0; 2", "A01; X"), f.list->Items()->Item(1));
    EXPECT_EQ(f.list->FindItem("0; 2", "A01; Z"), nullptr);
    // With no conditions each row matches, so the first one is returned.
    EXPECT_EQ(f.list->FindItem("", ""), f.list->Items()->Item(0));
    EXPECT_EQ(f.list->GetColumnIndex("Name"), 1);
    // Part of a caption is enough to find a column.
    EXPECT_EQ(f.list->GetColumnIndex("种"), 2);
    // The last byte of one character and the first of the next are no character.
    const std::string across = std::string("币种").substr(1, 2);
    EXPECT_EQ(f.list->GetColumnIndex(across), -1);
    f.list->Items()->Item(1)->SetSelected(true);
    EXPECT_EQ(f.list->QJGetNextItem(nullptr, qisSelected), f.list->Items()->Item(1));
    // The search starts after the given row, or at the top for nullptr; after the last row there
    // is nothing left.
    EXPECT_EQ(f.list->QJGetNextItem(f.list->Items()->Item(1), qisAll), nullptr);
}

TEST(QJListViewRows, RowHeightComesFromItsOwnImagesUntilItIsZero)
{
    Form f({{"Code"}});
    EXPECT_EQ(f.list->RowPixels(), 20);
    f.list->SetRowHeight(28);
    EXPECT_EQ(f.list->RowPixels(), 28);
    f.list->SetCheckboxes(true);
    EXPECT_EQ(f.list->RowPixels(), 28);
    f.list->SetRowHeight(0);
    EXPECT_EQ(f.list->SmallImages(), nullptr);
    f.list->SetRowHeight(24);
    // Zero takes the list's own images away, and a height set afterwards does not bring them back.
    EXPECT_EQ(f.list->SmallImages(), nullptr);
}

// ---- sorting ----

TEST(QJListViewSorting, EachColumnSortsByItsKindAtAHeaderClick)
{
    Form f({{"Code"}, {"Date"}, {"Count", 1}, {"Amount", 3}, {"Rate", 5}, {"Name"}, {"Whole", 6}}, 700);
    f.list->Add(QJStringVector{"b", "2025-01-02", "10", "10", "0.1", "中国", "1000"}, "A; B; C; D; E; F; G");
    f.list->Add(QJStringVector{"a", "2024-12-31", "9", "-1", "0.055", "北京", "20"}, "A; B; C; D; E; F; G");
    f.list->Add(QJStringVector{"C", "2025-01-01", "", "9", "", "阿里", "300"}, "A; B; C; D; E; F; G");
    TDriver d(f.form.get());
    struct Expectation {
        int column;
        Lines ascending;
    };
    // Each case tells a kind apart from plain byte order: letters ignore case (a, b, C), empty
    // numbers come before 9 and 10, the Chinese names follow their pronunciation, and the whole
    // numbers run 20, 300, 1000. Each column is clicked once, so each sorts ascending.
    for (const Expectation& e : {Expectation{0, {"a", "b", "C"}}, Expectation{1, {"a", "C", "b"}},
                                 Expectation{2, {"C", "a", "b"}}, Expectation{3, {"a", "C", "b"}},
                                 Expectation{4, {"C", "a", "b"}}, Expectation{5, {"C", "a", "b"}},
                                 Expectation{6, {"a", "C", "b"}}}) {
        SCOPED_TRACE(e.column);
        d.ClickHeader("ListMain", e.column);
        EXPECT_EQ(f.Captions(), e.ascending);
    }
}

TEST(QJListViewSorting, EachColumnOfEachListKeepsItsOwnDirection)
{
    Form f({{"Code"}, {"Amount", 3}});
    f.list->Add(QJStringVector{"x", "10.00"}, "A; B");
    f.list->Add(QJStringVector{"y", "9.00"}, "A; B");
    f.list->Add(QJStringVector{"z", ""}, "A; B");
    TQJListView* other = Create<TQJListView>(f.form.get());
    other->SetParent(f.form.get());
    other->Columns()->Add()->SetCaption("Other");
    other->Add(std::string("o"));
    Lines clicks;
    f.list->OnColumnClick = [&clicks](TObject*, TListColumn* c) { clicks.push_back(c->Caption().Std()); };
    TDriver d(f.form.get());

    d.ClickHeader("ListMain", 1);
    // The empty amount comes first, then 9 before 10.
    EXPECT_EQ(f.Captions(), (Lines{"z", "y", "x"}));
    other->Sort(0, false);
    d.ClickHeader("ListMain", 1);
    // The second click on Amount turns it to descending, although the other list was sorted in
    // between; its direction is not shared.
    EXPECT_EQ(f.Captions(), (Lines{"x", "y", "z"}));
    // The first click on another column sorts it ascending.
    d.ClickHeader("ListMain", 0);
    EXPECT_EQ(f.Captions(), (Lines{"x", "y", "z"}));
    f.list->Sort(0, true);
    // Sort with true acts like another header click: it reverses the ascending order left by the
    // click before and reports to OnColumnClick, which is why Code appears three times below after
    // two real clicks.
    EXPECT_EQ(f.Captions(), (Lines{"z", "y", "x"}));
    d.ClickHeader("ListMain", 0);
    EXPECT_EQ(f.Captions(), (Lines{"x", "y", "z"}));
    EXPECT_EQ(clicks, (Lines{"Amount", "Amount", "Code", "Code", "Code"}));
    // Column 9 does not exist, and asking for it leaves the order as it is.
    f.list->Sort(9, false);
    EXPECT_EQ(f.Captions(), (Lines{"x", "y", "z"}));
}
