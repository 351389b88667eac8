/*
 * Checks a list whose columns the operator can choose, order and size, with the choice kept in an
 * encrypted settings file. A test usually stores a choice, names the record keys of the designed
 * columns with SetDefaultTitle, adds records, and then compares the columns, rows and sums. The
 * keys tie all of this together: cells and sums follow a column's key and not its position. Later
 * tests make the choice in the chooser window, opened from the header's right-click menu, and read
 * the file back. The host fixture holds the folder setting and the encryption library, which must
 * be ready before a file is written or read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

#include "controls/input/msgpool.h"
#include "controls/lists/tcustomqjlistview.h"
#include "controls/lists/tqjlistviewcoldyn.h"
#include "host/qjcrypt.h"
#include "listform.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tpopupmenu.h"
#include "support/hostfixture.h"
#include "support/tdriver.h"

using zq::test::HostFixture;
using zq::test::Lines;
using zq::test::Record;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJListViewColDyn>;

// Looks up the expected wording by its message code, in the same language the list is set to.
std::string Plain(const char* code) { return GetPoolMessage(code, ltAnsi).Std(); }

// The English caption of a menu code as the operator reads it (without the "&").
std::string Caption(const char* code)
{
    std::string text = Plain(code);
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The host with its encryption library and a system data folder, and a list of three designed
// columns whose record keys are CLTNBR, CLTNAM and TRNAMT.
struct ColDynForm {
    // Must stay the first member: the folder below is built from it, and since members are
    // destroyed in reverse order it outlives the form and its list.
    HostFixture host;
    std::string folder = host.Folder() + "/sysdata";
    Form f;
    // One key for each designed column, in the same order. SetDefaultTitle and Add both get this
    // string.
    const std::string keys = "CLTNBR; CLTNAM; TRNAMT";

    explicit ColDynForm(std::initializer_list<zq::test::ColumnLayout> columns = {{"Client", 0, 80}, {"Name", 0, 160},
                                                                               {"Amount", 3, 100}})
        : f(columns, 500, 200)
    {
        host.SetLanguage(0);
        // Store and Stored go through the encrypted file functions, so the library is created
        // before a test can call them.
        CreateCryptLib(host.Library("QJCrypt.dll"), HostFixture::kAppName);
        // The folder has to exist for a choice to be written. A later test points the setting at a
        // folder that was not created, and the save fails.
        std::filesystem::create_directories(folder);
        host.SetSetting("LocalFile.SysDataDir", folder);
        f.list->SetLanguage(ltAnsi);
    }
    // Builds the name independently of the list, from the list's name and then the form's. It
    // holds only while both keep their first names and the list sits directly on the form.
    std::string File() const { return folder + "/PrfCols_ListMain_FormList.INI"; }
    // Writes the choice as record 0 of the LvDynColumns section. Titles are record keys, not
    // captions, and widths belong to them by position. A failed ASSERT_EQ leaves only this
    // function, and the calling test goes on.
    void Store(const std::string& titles, const std::string& widths) const
    {
        QJIniPlus table;
        QJProperty record;
        record["TITLES"] = titles;
        record["WIDTHS"] = widths;
        table.SetProperty("LvDynColumns", record, 0);
        ASSERT_EQ(SaveEncryptFile(File(), table.SaveToText()), 0);
    }
    // Gives an empty record both when the file cannot be loaded and when it holds no fields.
    QJProperty Stored() const
    {
        QJIniPlus table;
        QJProperty record;
        if (LoadEncryptIniPlusFile(File(), table))
            table.GetProperty(record, "LvDynColumns", 0);
        return record;
    }
    // Each column as "caption:width".
    Lines Columns() const
    {
        Lines out;
        for (int c = 0; c < f.list->Columns()->Count(); ++c)
            out.push_back(f.list->Column(c)->Caption().Std() + ":" + std::to_string(f.list->Column(c)->Width()));
        return out;
    }
    // The first record is A01 and each further one is the same A02 record, so three rows contain a
    // duplicate.
    void Fill(int rows = 2)
    {
        QJPropertyVector records;
        for (int i = 0; i < rows; ++i)
            records.push_back(Record({{"CLTNBR", i ? "A02" : "A01"}, {"CLTNAM", i ? "Jones" : "Smith"},
                                      {"TRNAMT", i ? "2.5" : "1000"}}));
        f.list->Add(std::move(records), keys);
    }
};

struct StoredCase {
    const char* titles;
    const char* widths;
    Lines columns;
    const char* firstRow;
    // The default is evaluated where each case is initialised, so the trace of a failure points to
    // that case's own line in the table.
    std::source_location where = std::source_location::current();
};

}  // namespace

TEST(ListViewColDyn, AStoredChoiceRebuildsTheColumnsAndTheRowsFollowItsKeys)
{
    // In the first case Amount moves to the front with width 120, and the record value 1000 still
    // appears as 1,000.00, so the format moves with the column. With three titles and two widths
    // the third title is dropped. A key given twice makes two columns with the same cells.
    const StoredCase cases[] = {
        {"TRNAMT, CLTNBR", "120, 90", {"Amount:120", "Client:90"}, "1,000.00 | A01"},
        // A key the full list lacks discards the whole choice.
        {"TRNAMT, NOSUCH", "120, 90", {"Client:80", "Name:160", "Amount:100"}, "A01 | Smith | 1,000.00"},
        // The widths count the columns.
        {"TRNAMT, CLTNAM, CLTNBR", "120, 90", {"Amount:120", "Name:90"}, "1,000.00 | Smith"},
        {"CLTNAM, CLTNAM", "50, 60", {"Name:50", "Name:60"}, "Smith | Smith"},
        {"", "", {"Client:80", "Name:160", "Amount:100"}, "A01 | Smith | 1,000.00"},
    };
    for (const StoredCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.titles);
        // Each case needs a list of its own, since a list applies a stored choice only once unless
        // it is forced.
        ColDynForm t;
        t.Store(c.titles, c.widths);
        // Applies the stored choice at once: the columns are compared before any row is added. The
        // file therefore has to be written first.
        t.f.list->SetDefaultTitle(t.keys);
        EXPECT_EQ(t.Columns(), c.columns);
        t.Fill();
        TDriver d(t.f.form.get());
        ASSERT_EQ(d.Rows("ListMain").size(), 2u);
        EXPECT_EQ(d.Rows("ListMain")[0], c.firstRow);
    }
}

TEST(ListViewColDyn, WithoutTheFullColumnListEveryStoredChoiceIsDiscarded)
{
    ColDynForm t;
    // TRNAMT is a valid key, but without SetDefaultTitle the list cannot match it to a column. The
    // designed columns stay and the rows are still added.
    t.Store("TRNAMT", "120");
    t.Fill();
    EXPECT_EQ(t.Columns(), (Lines{"Client:80", "Name:160", "Amount:100"}));
    EXPECT_EQ(t.f.Captions(), (Lines{"A01", "A02"}));
    EXPECT_FALSE(t.f.list->AllColumnsInfoSet());
}

TEST(ListViewColDyn, TheSettingsFileIsNamedAfterTheListAndItsParentsUpToItsForm)
{
    ColDynForm t;
    EXPECT_EQ(t.f.list->GetColumnConfigSecName(), "ListMain_FormList");
    EXPECT_EQ(t.f.list->GetColumnConfigFileName(), t.File());
    auto* panel = Create<TPanel>(t.f.form.get());
    panel->SetName("pnlTop");
    panel->SetParent(t.f.form.get());
    t.f.list->SetParent(panel);
    // The name is worked out at each call, so a new name or parent changes it. The parts run
    // outward: list, panel, form.
    t.f.list->SetName("lvData");
    t.f.form->SetName("frmQuery");
    EXPECT_EQ(t.f.list->GetColumnConfigFileName(), t.folder + "/PrfCols_lvData_pnlTop_frmQuery.INI");

    // Only an absolute folder is used: a relative one reads nothing and takes no write.
    t.host.SetSetting("LocalFile.SysDataDir", "sysdata");
    EXPECT_EQ(t.f.list->GetColumnConfigFileName(), "");
    t.f.list->SetDefaultTitle(t.keys);
    tagListViewColumn column;
    column.Title = "CLTNBR";
    EXPECT_FALSE(t.f.list->SaveColsCfg2Inifile({column}));
    // The failed save returns false and also shows a box. It is the only one, so SetDefaultTitle
    // read nothing from the unusable folder without a message.
    ASSERT_EQ(t.host.Boxes().Boxes().size(), 1u);
    EXPECT_EQ(t.host.Boxes().Boxes()[0].text, "Save config to ini file failed!");
}

TEST(ListViewColDyn, AChoiceIsAppliedOnceUnlessForcedAndTheRowsComeBackInOrderUnchecked)
{
    ColDynForm t;
    t.f.list->SetCheckboxes(true);
    t.f.list->SetDefaultTitle(t.keys);
    t.Fill(3);
    t.f.list->CheckItem(1, true, true);
    // The file appears only after the rows were added, so applying it has to rebuild a filled
    // list. Having found no file earlier does not use up the single unforced apply.
    t.Store("CLTNAM, TRNAMT", "100, 100");
    t.f.list->AdjustColumnsByPrfCfg(false);
    EXPECT_EQ(t.Columns(), (Lines{"Name:100", "Amount:100"}));
    TDriver d(t.f.form.get());
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"[ ] Smith | 1,000.00", "[ ] Jones | 2.50", "[ ] Jones | 2.50"}));
    QJPropertyVector records;
    t.f.list->GetDataVector(records, 0);
    ASSERT_EQ(records.size(), 3u) << "the rows are re-added into an emptied store";
    // The record keeps CLTNBR although that column is now hidden. The forced apply below depends
    // on this, because it shows the client numbers again without new data.
    EXPECT_EQ(records[1], Record({{"CLTNBR", "A02"}, {"CLTNAM", "Jones"}, {"TRNAMT", "2.5"}}));

    // Applied once: a changed file waits for a forced apply.
    t.Store("CLTNBR", "70");
    t.f.list->AdjustColumnsByPrfCfg(false);
    EXPECT_EQ(t.Columns(), (Lines{"Name:100", "Amount:100"}));
    t.f.list->AdjustColumnsByPrfCfg(true);
    EXPECT_EQ(t.Columns(), (Lines{"Client:70"}));
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"[ ] A01", "[ ] A02", "[ ] A02"}));
}

namespace {

// Code, currency, name and amount; the sums group by the currency and total the amount.
struct SumForm : ColDynForm {
    const std::string sumKeys = "K0; K1; K2; K3";
    SumForm() : ColDynForm({{"Code"}, {"Currency"}, {"Name"}, {"Amount", 3}})
    {
        // The indexes 1 and 3 count the designed columns. Once the full column list is known they
        // stand for the keys K1 and K3, wherever those columns are shown.
        f.list->SetSumGroupBy("1");
        f.list->SetSumColIndexs("3");
        f.list->SetSumIsShowAll(true);
    }
    void FillSums()
    {
        // RMB has two rows with 1,000.00 + 10 = 1,010.00, and USD has one with 2.50.
        const char* rows[][4] = {{"A1", "RMB", "x", "1,000.00"}, {"A2", "USD", "y", "2.5"}, {"A3", "RMB", "z", "10"}};
        QJPropertyVector records;
        for (auto& r : rows)
            records.push_back(Record({{"K0", r[0]}, {"K1", r[1]}, {"K2", r[2]}, {"K3", r[3]}}));
        f.list->Add(records, sumKeys);
    }
    std::string Strip(TDriver& d) { return d.Caption("ListMain/SumAllPanel/SumLabel"); }
};

struct SumCase {
    const char* titles;
    const char* widths;
    const char* strip;
    std::source_location where = std::source_location::current();
};

}  // namespace

TEST(ListViewColDyn, SumsFollowTheirFieldsWhereverTheColumnsMoveAndStopWhereTheyAreNotShown)
{
    // In the second case Amount is at index 0 and Currency at index 2, yet the text does not
    // change. In the third the unnamed group takes all rows: 1,010.00 + 2.50 = 1,012.50. Hiding
    // the amount in the fourth leaves only the record count, without groups.
    const SumCase cases[] = {
        {"", "", "Total 3 records   Amount: RMB(2 / 1,010.00), USD(1 / 2.50)"},
        {"K3, K2, K1, K0", "80, 80, 80, 80", "Total 3 records   Amount: RMB(2 / 1,010.00), USD(1 / 2.50)"},
        // Without the group column every row is in one group; without the amount, nothing sums.
        {"K3, K0", "80, 80", "Total 3 records   Amount: (3 / 1,012.50)"},
        {"K1, K0, K2", "80, 80, 80", "Total 3 records"},
    };
    for (const SumCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.titles);
        SumForm s;
        s.Store(c.titles, c.widths);
        s.f.list->SetDefaultTitle(s.sumKeys);
        s.FillSums();
        TDriver d(s.f.form.get());
        d.Wait(0);
        EXPECT_EQ(s.Strip(d), c.strip);
    }
}

TEST(ListViewColDyn, BeforeItsFullColumnListNothingSumsAndTheCheckedStripNamesItsAmounts)
{
    SumForm s;
    s.f.list->SetCheckboxes(true);
    s.f.list->SetSumIsShowChecked(true);
    // SetDefaultTitle is not called, so the sum indexes have no keys to stand for and the strip
    // falls back to the plain count.
    s.FillSums();
    s.f.list->CheckItem(0, true, true);
    TDriver d(s.f.form.get());
    d.Wait(0);
    EXPECT_EQ(s.Strip(d), "Total 3 records");
    std::string checked = Plain("DEZAV31");
    // The pool text holds %d for the number of checked rows, here 1. If the placeholder were
    // missing, replace would throw and the test would fail here.
    checked.replace(checked.find("%d"), 2, "1");
    EXPECT_EQ(d.Caption("ListMain/SumCheckedPanel/SumLabel"), checked);
}

TEST(ListViewColDyn, AStripWithoutFiguresStillOpensItsDetailWindowAndShowsNoMoreButton)
{
    SumForm s;
    s.FillSums();
    TDriver d(s.f.form.get());
    d.Wait(0);
    EXPECT_FALSE(d.IsVisible("ListMain/SumAllPanel/SumDetailButton"));
    bool opened = false;
    // Starts with a dummy row, so that an empty result proves the window's list was read and had
    // no rows.
    Lines rows{"not read"};
    d.InNextModal([&](TDriver& m) {
        opened = true;
        rows = m.Rows("lvDetail");
    });
    // The double click lands on the panel itself and not on its label, and opens the window as
    // well.
    d.DoubleClick("ListMain/SumAllPanel");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(rows.empty());
}

TEST(ListViewColDyn, ATag6ColumnIsTextAndPrintedKeysKeepTheirColumnOrderPastTen)
{
    ColDynForm t({{"Code"}, {"Count", 6}});
    t.f.list->Add(QJStringVector{"A", "1234"}, "A; B");
    t.f.list->Add(QJStringVector{"B", "10"}, "A; B");
    t.f.list->Add(QJStringVector{"C", "9"}, "A; B");
    t.f.list->Sort(1, false);
    // Ascending as text, "10" comes before "1234" and "1234" before "9", which gives B, A, C. As
    // numbers the order would be C, B, A.
    EXPECT_EQ(t.f.Captions(), (Lines{"B", "A", "C"}));
    EXPECT_EQ(t.f.list->GetListItemAt(1, 1), "1234");

    // Twelve columns take the printed keys past ten. Keys sorted as text keep the column order
    // only with a padded number: "col_2" would sort after "col_10", while "col_02" does not.
    ColDynForm wide({{"c0"}, {"c1"}, {"c2"}, {"c3"}, {"c4"}, {"c5"}, {"c6"}, {"c7"}, {"c8"}, {"c9"}, {"c10"}, {"c11"}});
    wide.f.list->SetSumColIndexs("0");
    wide.f.list->SetSumIsShowAll(true);
    wide.f.list->SetDefaultTitle("K");
    wide.f.list->Add(std::string("x"));
    wide.f.list->ShowSumInfo();
    wide.f.list->ToPrint(qisAll);
    const std::vector<QJIniPlus> packets = wide.host.CommonPackets();
    ASSERT_EQ(packets.size(), 1u);
    QJPropertyVector fields;
    packets[0].GetSection(fields, "RECORDS_FIELDS");
    Lines keys;
    // Each field record holds a single pair, and its key is the column's printed name.
    for (const QJProperty& field : fields)
        keys.push_back(field.begin()->first);
    EXPECT_EQ(keys, (Lines{"col_0", "col_01", "col_02", "col_03", "col_04", "col_05", "col_06", "col_07", "col_08",
                           "col_09", "col_10", "col_11"}));
    EXPECT_EQ(packets[0].GetValue("FOOT", "FOOTINF", 0), "") << "the sum line is never printed";
}

TEST(ListViewColDyn, AHeaderRightClickShowsOnlyTheColumnCommandWhichNeedsTheFullColumnList)
{
    ColDynForm t;
    t.Fill();
    TDriver d(t.f.form.get());
    d.RightClickHeader("ListMain", 1);
    TPopupMenu* menu = TPopupMenu::Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Name(), "_ListViewRightClickPopupMenu");
    ASSERT_EQ(menu->Items()->Count(), 1);
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), Plain("DEZAV66"));
    // The driver picks the item by its caption without the "&". As SetDefaultTitle was not called,
    // the command shows a message and no chooser.
    d.Choose(Caption("DEZAV66"));
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, Plain("DEZAV67"));

    // The rows' right-click shows the default menu again.
    d.RightClickRow("ListMain", 0);
    ASSERT_NE(TPopupMenu::Open(), nullptr);
    EXPECT_EQ(TPopupMenu::Open()->Name(), "_ListViewDefaultPopupMenu");
    TPopupMenu::CloseOpen();
}

namespace {

// The full list K1 to K4 captioned C1 to C4, K1 summed; the stored choice K3 and K1.
struct ChooserForm : ColDynForm {
    // The first and third captions can be replaced, so that a test can give two columns the same
    // one. The designed widths 81 to 84 differ from the stored 93 and 91, so a width tells which
    // source it came from.
    explicit ChooserForm(const char* first = "C1", const char* third = "C3")
        : ColDynForm({{first, 3, 81}, {"C2", 0, 82}, {third, 0, 83}, {"C4", 0, 84}})
    {
        // Index 0 makes K1 the summed column, which the chooser refuses to hide.
        f.list->SetSumColIndexs("0");
        // Must come before SetDefaultTitle, which reads the file and applies the choice.
        Store("K3, K1", "93, 91");
        f.list->SetDefaultTitle("K1; K2; K3; K4");
        QJPropertyVector records;
        const char* rows[][3] = {{"1", "b1", "c1"}, {"2", "b2", "c2"}, {"3", "b3", "c3"}};
        for (auto& r : rows)
            records.push_back(Record({{"K1", r[0]}, {"K2", r[1]}, {"K3", r[2]}}));
        f.list->Add(records, "K1; K2; K3; K4");
    }
    // The chooser is modal, so a test registers its InNextModal callback before calling this.
    void OpenChooser(TDriver& d) { d.RightClickHeader("ListMain", 0).Choose(Caption("DEZAV66")); }
};

}  // namespace

TEST(ListViewColDyn, TheChooserMovesShowsHidesAndSizesAndOKWritesAndApplies)
{
    ChooserForm t;
    EXPECT_EQ(t.Columns(), (Lines{"C3:93", "C1:91"}));
    TDriver d(t.f.form.get());
    Lines seen;
    d.InNextModal([&](TDriver& m) {
        // Shown columns come first in their stored order, then the hidden ones in design order.
        seen = m.Rows("clxColDetail");
        m.ClickRow("clxColDetail", 1).Click("btnUp");
        EXPECT_EQ(m.Rows("clxColDetail"), (Lines{"[x] C1", "[x] C3", "[ ] C2", "[ ] C4"}));
        // A summed column stays shown.
        m.Click("btnHide");
        EXPECT_EQ(m.Rows("clxColDetail")[0], "[x] C1");
        // Hiding C3 only clears its mark and leaves it at row 1. C2 is therefore still at row 2
        // for the next click.
        m.ClickRow("clxColDetail", 1).Click("btnHide");
        m.ClickRow("clxColDetail", 2).Click("btnDisplay");
        // C2 has no stored width, so the field offers its designed 82. The next step selects those
        // two digits and types 150 over them.
        EXPECT_EQ(m.Text("edtColWidth"), "82");
        m.Select("edtColWidth", 0, 2).Type("150").Press(VK_TAB);
        // The first entry has nowhere to go, and the saved order shows that nothing moved.
        m.ClickRow("clxColDetail", 0).Click("btnUp");
        m.Click("btnConfirm");
    });
    t.OpenChooser(d);
    EXPECT_EQ(seen, (Lines{"[x] C3", "[x] C1", "[ ] C2", "[ ] C4"}));
    // The one box comes from trying to hide the summed C1.
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, Plain("DEZAV68"));
    // Only the checked entries are written: K1 with its stored width and K2 with the typed one. K3
    // was hidden, so it is missing.
    EXPECT_EQ(t.Stored(), (QJProperty{{"TITLES", "K1, K2"}, {"WIDTHS", "91, 150"}}));
    EXPECT_EQ(t.Columns(), (Lines{"C1:91", "C2:150"}));
    // K2's values were not shown before the chooser opened; they come from the records the list
    // kept.
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"1.00 | b1", "2.00 | b2", "3.00 | b3"}));
}

TEST(ListViewColDyn, AnUncheckedSummedColumnIsCheckedAgainAndEqualCaptionsKeepTheirOwnColumns)
{
    // K1 (summed) and K3 share a caption; each entry acts on its own column.
    ChooserForm t("Same", "Same");
    TDriver d(t.f.form.get());
    d.InNextModal([&](TDriver& m) {
        EXPECT_EQ(m.Rows("clxColDetail"), (Lines{"[x] Same", "[x] Same", "[ ] C2", "[ ] C4"}));
        // The mark of the second entry, K1's: the click selects it first, and it is marked again.
        m.ClickAt("clxColDetail", {4, 13 + 6});
        EXPECT_EQ(m.Rows("clxColDetail")[1], "[x] Same");
        // With equal captions the width tells the entries apart: 91 belongs to K1 and 93 to K3.
        EXPECT_EQ(m.Text("edtColWidth"), "91");
        m.ClickRow("clxColDetail", 0);
        EXPECT_EQ(m.Text("edtColWidth"), "93");
        m.Click("btnHide");
        EXPECT_EQ(m.Rows("clxColDetail")[0], "[ ] Same");
        m.Click("btnConfirm");
    });
    t.OpenChooser(d);
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, Plain("DEZAV68"));
    EXPECT_EQ(t.Stored().GetValue("TITLES"), "K1");
}

TEST(ListViewColDyn, CancelWritesNothingAndAFailedWriteKeepsTheFileAndTheColumns)
{
    ChooserForm t;
    // Compares the raw bytes, so a rewrite that changed any of them would show, whatever it
    // decrypts to.
    const std::string before = zq::test::FileBytes(t.File());
    TDriver d(t.f.form.get());
    d.InNextModal([&](TDriver& m) {
        m.ClickRow("clxColDetail", 2).Click("btnDisplay");
        m.Click("btnCancel");
    });
    t.OpenChooser(d);
    EXPECT_EQ(zq::test::FileBytes(t.File()), before);
    EXPECT_EQ(t.Columns(), (Lines{"C3:93", "C1:91"}));

    d.InNextModal([&](TDriver& m) {
        m.ClickRow("clxColDetail", 2).Click("btnDisplay");
        // The folder is switched while the chooser is open, so opening it still works and only the
        // save fails.
        t.host.SetSetting("LocalFile.SysDataDir", t.folder + "/gone");
        m.Click("btnConfirm");
    });
    t.OpenChooser(d);
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "Save config to ini file failed!");
    // File() uses the fixture's own folder and not the changed setting, so it still names the
    // original file.
    EXPECT_EQ(zq::test::FileBytes(t.File()), before);
    EXPECT_EQ(t.Columns(), (Lines{"C3:93", "C1:91"}));
}

TEST(ListViewColDyn, WithNoStoredChoiceTheChooserOffersEveryColumnShownInDesignOrder)
{
    ColDynForm t;
    t.f.list->SetDefaultTitle(t.keys);
    TDriver d(t.f.form.get());
    d.InNextModal([&](TDriver& m) {
        EXPECT_EQ(m.Rows("clxColDetail"), (Lines{"[x] Client", "[x] Name", "[x] Amount"}));
        m.Click("btnConfirm");
    });
    d.RightClickHeader("ListMain", 0).Choose(Caption("DEZAV66"));
    // Confirming without a change writes all keys with their designed widths.
    EXPECT_EQ(t.Stored(), (QJProperty{{"TITLES", "CLTNBR, CLTNAM, TRNAMT"}, {"WIDTHS", "80, 160, 100"}}));

    // No column checked: a record without fields, and the columns stay.
    d.InNextModal([&](TDriver& m) {
        // Entries are 13 high, so the clicks at 6, 19 and 32 hit the marks of the three rows in
        // their middle.
        for (int row = 0; row < 3; ++row)
            m.ClickAt("clxColDetail", {4, row * 13 + 6});
        m.Click("btnConfirm");
    });
    d.RightClickHeader("ListMain", 0).Choose(Caption("DEZAV66"));
    EXPECT_TRUE(t.Stored().empty());
    // An empty choice is stored but not applied, so the list is never left without columns.
    EXPECT_EQ(t.Columns(), (Lines{"Client:80", "Name:160", "Amount:100"}));
}

TEST(ListViewColDyn, IsAClassOfItsOwnPublishingTheListsPropertiesButPrintSumInf)
{
    ColDynForm t;
    // It offers much the same properties as TCustomQJListView but does not derive from it, so code
    // that casts to that class will not accept this list.
    EXPECT_FALSE(t.f.list->InheritsFrom(TCustomQJListView::Info()));
    EXPECT_TRUE(t.f.list->InheritsFrom(TCustomListView::Info()));
    EXPECT_EQ(t.f.list->ClassInfo().Parent()->Name(), "TCustomQJListViewColDyn");
    EXPECT_FALSE(IsPublishedProp(t.f.list, "PrintSumInf"));
    EXPECT_TRUE(IsPublishedProp(t.f.list, "EnableDefaultPopupMenu"));
    EXPECT_TRUE(IsPublishedProp(t.f.list, "SumGroupBy"));
    EXPECT_EQ(t.f.list->BackColor(), static_cast<TColor>(8421504));
    EXPECT_EQ(t.f.list->FontColor(), static_cast<TColor>(16777215));
}
