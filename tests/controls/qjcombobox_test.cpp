#include <gtest/gtest.h>

#include "controls/input/qjcontrolmessages.h"
#include "controls/input/tqjcombobox.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tform.h"
#include "platform/rtl/tstringlist.h"
#include "platform/rtl/typinfo.h"
#include "support/tdriver.h"

#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

using zq::test::TDriver;

namespace {

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

// A form with the combo box and an edit after it to move the focus to; the combo's changes are
// counted.
struct ComboForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    TQJComboBox* combo = nullptr;
    TEdit* next = nullptr;
    int changes = 0;

    ComboForm()
    {
        form->SetName("ComboForm");
        form->SetBounds(100, 100, 400, 300);
        combo = Create<TQJComboBox>(form.get());
        combo->SetName("ComboCode");
        combo->SetParent(form.get());
        combo->SetBounds(8, 8, 150, 21);
        combo->OnChange = [this](TObject*) { ++changes; };
        next = Create<TEdit>(form.get());
        next->SetName("EditNext");
        next->SetParent(form.get());
        next->SetBounds(8, 200, 100, 21);
    }

    void Fill(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        QJStringVector items;
        for (const auto& [key, value] : pairs)
            items.push_back(std::string(key) + "\t" + value);
        combo->Init(items, "\t");
    }
};

std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i).Std());
    return lines;
}

using Texts = std::vector<std::string>;

TEST(QJComboBox, FilledBeforeItsWindowExistsShowsTheEntriesWhenTheWindowIsMade)
{
    ComboForm f;
    f.combo->Init(QJProperty{{"01", "Deposit"}, {"02", "Loan"}});
    EXPECT_EQ(Lines(*f.combo->KeyItems()), (Texts{"01", "02"}));
    EXPECT_EQ(f.combo->Items()->Count(), 0);
    EXPECT_EQ(f.combo->FindIndex("Deposit", true), -1);
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"Deposit", "Loan"}));
    // Once the window exists every filling shows at once.
    f.combo->Add("Guarantee");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"Deposit", "Loan", "Guarantee"}));
    d.Pick("ComboCode", "Guarantee");
    EXPECT_EQ(f.combo->GetKey(), "3");
    EXPECT_EQ(f.combo->GetValue(), "Guarantee");
    EXPECT_TRUE(d.Shows("ComboCode", "Guarantee"));
}

struct ShowCase {
    TShowType type;
    QJProperty record;
    Texts shown;
    std::source_location where;
};

ShowCase Row(TShowType type, QJProperty record, Texts shown, std::source_location where = std::source_location::current())
{
    return {type, std::move(record), std::move(shown), where};
}

const ShowCase kShowing[] = {
    Row(stShowBoth, {{"1", "Open"}, {"2", "Closed"}}, {"1-Open", "2-Closed"}),
    Row(stShowKey, {{"1", "Open"}, {"2", "Closed"}}, {"1", "2"}),
    Row(stShowValue, {{"1", "Open"}, {"2", "Closed"}}, {"Open", "Closed"}),
    Row(stShowBoth, {}, {}),
};

TEST(QJComboBox, ShowsEachPairAsItsShowTypeSays)
{
    for (const ShowCase& c : kShowing) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), "");
        ComboForm f;
        TDriver d(f.form.get());
        f.combo->SetShowType(c.type);
        f.combo->Init(c.record);
        EXPECT_EQ(d.Rows("ComboCode"), c.shown);
    }
}

TEST(QJComboBox, BuildsAnEntryForEveryKeyOrValueOfTheLongerList)
{
    ComboForm f;
    TDriver d(f.form.get());
    f.combo->SetShowType(stShowBoth);
    auto keys = std::make_unique<TStringList>();
    keys->SetText("1\r\n2\r\n3");
    auto values = std::make_unique<TStringList>();
    values->SetText("Open\r\nClosed");
    f.combo->SetKeyItems(keys.get());
    f.combo->SetValueItems(values.get());
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"1-Open", "2-Closed", "3-"}));
    f.combo->SetLinkSymbol(" = ");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"1 = Open", "2 = Closed", "3 = "}));
    // Items come from the pairs only.
    f.combo->SetItems(keys.get());
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"1 = Open", "2 = Closed", "3 = "}));
}

TEST(QJComboBox, FillsFromRecordsKeyListsAndSplitTexts)
{
    ComboForm f;
    TDriver d(f.form.get());
    f.combo->SetShowType(stShowBoth);
    const QJProperty record{{"USD", "Dollar"}, {"CNY", "Yuan"}, {"EUR", "Euro"}};

    f.combo->Init(record, QJStringVector{"EUR", "JPY", "USD"});
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"EUR-Euro", "JPY-", "USD-Dollar"}));
    f.combo->Init(record, ";CNY;;USD;", ";");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"CNY-Yuan", "USD-Dollar"}));
    f.combo->Add(record, QJStringVector{"EUR"});
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"CNY-Yuan", "USD-Dollar", "EUR-Euro"}));

    // Only items of exactly two pieces make a pair.
    f.combo->Init(QJStringVector{"A-x", "B", "P-q-r"}, "-");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"A-x"}));
    f.combo->Add(QJStringVector{"C--y"}, "-");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"A-x", "C-y"}));

    // Without a separator the keys are the positions, and go on from the keys held.
    f.combo->Init(QJStringVector{"Open", "Closed", "Lost"}, "");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"0-Open", "1-Closed", "2-Lost"}));
    f.combo->Add(QJStringVector{"Found"}, "");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"0-Open", "1-Closed", "2-Lost", "3-Found"}));
    // One value is keyed by the count plus one.
    f.combo->Init(QJStringVector{"Open", "Closed", "Lost"}, "");
    f.combo->Add("Found");
    EXPECT_EQ(d.Rows("ComboCode"), (Texts{"0-Open", "1-Closed", "2-Lost", "4-Found"}));
}

TEST(QJComboBox, ARebuildKeepsTheChosenEntryWhileItIsStillThere)
{
    ComboForm f;
    TDriver d(f.form.get());
    f.combo->Init(QJStringVector{"a", "b", "c", "d"}, "");
    f.combo->SetItemIndex(2);
    f.combo->Init(QJStringVector{"x", "y", "z"}, "");
    EXPECT_EQ(f.combo->ItemIndex(), 2);
    EXPECT_TRUE(d.Shows("ComboCode", "z"));
    f.combo->Init(QJStringVector{"x", "y"}, "");
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_TRUE(d.Shows("ComboCode", ""));
    EXPECT_EQ(f.changes, 0);
}

TEST(QJComboBox, LooksUpKeysValuesAndShownEntriesExactly)
{
    ComboForm f;
    TDriver d(f.form.get());
    f.combo->SetShowType(stShowBoth);
    f.Fill({{"01", "Deposit"}, {"02", "Loan"}, {"a", "Lower"}});
    EXPECT_EQ(f.combo->GetKey(), "");
    EXPECT_EQ(f.combo->GetValue(), "");
    EXPECT_EQ(f.combo->FindKeyIndex("02"), 1);
    EXPECT_EQ(f.combo->FindKeyIndex("A"), -1);
    EXPECT_EQ(f.combo->FindKeyIndex("0"), -1);
    EXPECT_EQ(f.combo->FindValueIndex("Loan"), 1);
    EXPECT_EQ(f.combo->KeyToValue("01"), "Deposit");
    EXPECT_EQ(f.combo->KeyToValue("03"), "");
    EXPECT_EQ(f.combo->ValueToKey("Lower"), "a");
    EXPECT_EQ(f.combo->ValueToKey("lower"), "");
    EXPECT_EQ(f.combo->FindKey("02-Loan"), "02");
    EXPECT_EQ(f.combo->FindKey("02-Lo"), "");
    EXPECT_EQ(f.combo->FindTextA("01"), "01-Deposit");
    EXPECT_EQ(f.combo->FindTextA("09"), "");
    EXPECT_EQ(f.combo->FindIndex("02-Lo", true), -1);
    EXPECT_EQ(f.combo->FindIndex("02-Lo", false), 1);
    EXPECT_EQ(f.combo->FindIndex("0", false), 0);
    EXPECT_EQ(f.combo->FindIndex("03", false), -1);
    // Published by name for the form framework.
    f.combo->SetItemIndex(1);
    EXPECT_EQ(GetStrProp(f.combo, "Key"), "02");
    EXPECT_EQ(GetStrProp(f.combo, "Value"), "Loan");
}

TEST(QJComboBox, AnEntryPastTheKeysHasNoKey)
{
    ComboForm f;
    TDriver d(f.form.get());
    auto values = std::make_unique<TStringList>();
    values->SetText("Open\r\nClosed\r\nLost");
    f.combo->SetValueItems(values.get());
    auto keys = std::make_unique<TStringList>();
    keys->SetText("1");
    f.combo->SetKeyItems(keys.get());
    d.Pick("ComboCode", "Lost");
    EXPECT_EQ(f.combo->GetKey(), "");
    EXPECT_EQ(f.combo->GetValue(), "Lost");
    d.Pick("ComboCode", "Open");
    EXPECT_EQ(f.combo->GetKey(), "1");
    // Nor has an entry past the values a value.
    f.combo->SetShowType(stShowKey);
    keys->SetText("1\r\n2\r\n3\r\n4");
    f.combo->SetKeyItems(keys.get());
    d.Pick("ComboCode", "4");
    EXPECT_EQ(f.combo->GetKey(), "4");
    EXPECT_EQ(f.combo->GetValue(), "");
}

TEST(QJComboBox, TypingCompletesToTheFirstEntryItBeginsAndHighlightsTheRest)
{
    ComboForm f;
    f.Fill({{"1", "Closed"}, {"2", "Close account"}});
    TDriver d(f.form.get());
    d.Focus("ComboCode").Type("Clo");
    EXPECT_TRUE(d.Shows("ComboCode", "Closed"));
    EXPECT_EQ(f.combo->ItemIndex(), 0);
    EXPECT_EQ(f.combo->SelStart(), 3);
    EXPECT_EQ(f.combo->SelLength(), 3);
    EXPECT_TRUE(f.combo->DroppedDown());
    EXPECT_EQ(f.changes, 1);
    d.Type("se ");
    EXPECT_TRUE(d.Shows("ComboCode", "Close account"));
    EXPECT_EQ(f.combo->GetKey(), "2");
    EXPECT_EQ(f.changes, 2);
}

TEST(QJComboBox, AnEqualEntryWinsOverAnEarlierOneThatBeginsWithTheText)
{
    ComboForm f;
    f.Fill({{"1", "AB"}, {"2", "A"}});
    TDriver d(f.form.get());
    d.Focus("ComboCode").Type("A");
    EXPECT_EQ(f.combo->GetKey(), "2");
    EXPECT_TRUE(d.Shows("ComboCode", "A"));
}

TEST(QJComboBox, RefusesKeysAndPastesThatWouldLeaveTextBeginningNoEntry)
{
    ComboForm f;
    f.Fill({{"1", "Closed"}, {"2", "Open"}});
    TDriver d(f.form.get());
    d.Focus("ComboCode").Type("Cx");
    EXPECT_TRUE(d.Shows("ComboCode", "Closed"));
    d.Type("X").Paste("Open");
    EXPECT_TRUE(d.Shows("ComboCode", "Closed"));
    EXPECT_EQ(f.combo->GetKey(), "1");
}

TEST(QJComboBox, WithUnmatchedTextAllowedTakesWhatIsTyped)
{
    ComboForm f;
    f.Fill({{"1", "Closed"}});
    f.combo->SetAllowUnMatch(true);
    TDriver d(f.form.get());
    d.Focus("ComboCode").Type("Xy");
    EXPECT_TRUE(d.Shows("ComboCode", "Xy"));
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    d.Paste("z");
    EXPECT_TRUE(d.Shows("ComboCode", "Xyz"));
}

TEST(QJComboBox, MatchesADoubleByteCharacterWhole)
{
    ComboForm f;
    f.Fill({{"USD", "美元"}, {"CNY", "人民币"}});
    TDriver d(f.form.get());
    d.Focus("ComboCode").Type("人");
    EXPECT_TRUE(d.Shows("ComboCode", "人民币"));
    EXPECT_EQ(f.combo->SelStart(), 2);
    EXPECT_EQ(f.combo->SelLength(), 4);
    // A character that begins no entry is refused with both its bytes.
    d.Type("欧");
    EXPECT_TRUE(d.Shows("ComboCode", "人民币"));
    EXPECT_EQ(f.combo->GetKey(), "CNY");
    f.combo->SetAllowUnMatch(true);
    d.Type("欧");
    EXPECT_TRUE(d.Shows("ComboCode", "人欧"));
}

TEST(QJComboBox, WithoutMatchingTypingGoesToTheEditAsItIs)
{
    ComboForm f;
    f.Fill({{"1", "Closed"}});
    f.combo->SetAutoMatch(false);
    f.combo->SetAllowUnMatch(true);
    EXPECT_FALSE(f.combo->AllowUnMatch());
    TDriver d(f.form.get());
    d.Focus("ComboCode").Type("Cl");
    EXPECT_TRUE(d.Shows("ComboCode", "Cl"));
    EXPECT_FALSE(f.combo->DroppedDown());
    d.Press(VK_TAB);
    EXPECT_TRUE(d.Shows("ComboCode", "Cl"));
    EXPECT_EQ(f.combo->ItemIndex(), -1);
}

struct SettleCase {
    bool allowUnMatch;
    std::string text;
    int index;
    std::string shown;
    std::source_location where;
};

SettleCase Row(bool allowUnMatch, std::string text, int index, std::string shown,
               std::source_location where = std::source_location::current())
{
    return {allowUnMatch, std::move(text), index, std::move(shown), where};
}

const SettleCase kSettling[] = {
    Row(false, "Cl", 1, "Clear"),
    Row(false, "Close", 2, "Close"),
    Row(false, "Xy", -1, ""),
    Row(false, "", -1, ""),
    Row(true, "Cl", -1, "Cl"),
    Row(true, "Close", 2, "Close"),
    Row(true, "", -1, ""),
};

TEST(QJComboBox, LeavingSettlesTheTextOnAnEntryOrClearsIt)
{
    for (const SettleCase& c : kSettling) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        ComboForm f;
        f.Fill({{"1", "Open"}, {"2", "Clear"}, {"3", "Close"}});
        f.combo->SetAllowUnMatch(c.allowUnMatch);
        TDriver d(f.form.get());
        d.Focus("ComboCode");
        f.combo->SetText(AnsiString(c.text));
        d.Focus("EditNext");
        EXPECT_EQ(f.combo->ItemIndex(), c.index);
        EXPECT_TRUE(d.Shows("ComboCode", c.shown));
        EXPECT_EQ(f.combo->SelStart(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(f.combo->SelLength(), 0);
        EXPECT_EQ(f.changes, c.index >= 0 ? 1 : 0);
    }
}

TEST(QJComboBox, LeavingChangesOnlyWhenTheSettlingMovesTheChoice)
{
    ComboForm f;
    f.Fill({{"1", "Open"}, {"2", "Closed"}});
    std::vector<std::string> events;
    f.combo->OnChange = [&](TObject*) { events.push_back("OnChange " + f.combo->GetKey().Std()); };
    f.combo->OnExit = [&](TObject*) { events.push_back("OnExit " + f.combo->GetKey().Std()); };
    TDriver d(f.form.get());
    d.Pick("ComboCode", "Closed");
    d.Focus("EditNext");
    EXPECT_EQ(events, (std::vector<std::string>{"OnChange 2", "OnExit 2"}));
}

TEST(QJComboBox, ClosingTheListInCodeSettlesTheText)
{
    ComboForm f;
    f.Fill({{"1", "Open"}, {"2", "Closed"}});
    TDriver d(f.form.get());
    d.Focus("ComboCode");
    f.combo->SetDroppedDown(true);
    f.combo->SetText("Clo");
    f.combo->SetDroppedDown(false);
    EXPECT_EQ(f.combo->GetKey(), "2");
    EXPECT_EQ(f.changes, 1);
}

TEST(QJComboBox, ReadOnlyRefusesTypingButMovesTheCaretAndComesBackToItsStyle)
{
    ComboForm f;
    f.Fill({{"1", "Open"}, {"2", "Closed"}});
    TDriver d(f.form.get());
    d.Pick("ComboCode", "Closed");
    f.combo->SetReadOnly(true);
    EXPECT_EQ(f.combo->Color(), clBtnFace);
    EXPECT_EQ(f.combo->Style(), csSimple);
    EXPECT_EQ(f.combo->GetKey(), "2");
    EXPECT_NE(d.Rendering().find("TQJComboBox ComboCode \"Closed\" [focused, read-only]"), std::string::npos)
        << d.Rendering();
    d.Press(VK_RIGHT).Press(VK_LEFT);
    EXPECT_EQ(f.combo->SelStart(), 5);
    d.Type("O").Press(VK_BACK).Press(VK_DELETE).Press(VK_HOME).Press(VK_DOWN).Paste("Open");
    EXPECT_TRUE(d.Shows("ComboCode", "Closed"));
    EXPECT_EQ(f.combo->SelStart(), 5);
    d.Press(VK_TAB);
    EXPECT_EQ(d.FocusedName(), "EditNext");
    f.combo->SetReadOnly(false);
    EXPECT_EQ(f.combo->Color(), clWindow);
    EXPECT_EQ(f.combo->Style(), csDropDown);
    d.Focus("ComboCode").Press(VK_END).Press(VK_BACK);
    EXPECT_TRUE(d.Shows("ComboCode", "Close"));
}

TEST(QJComboBox, TellsItselfWhenItsRequiredStateChangesOnceItHasAWindow)
{
    struct Counting : TQJComboBox {
        using TQJComboBox::TQJComboBox;
        int told = 0;
        void WndProc(TMessage& message) override
        {
            told += message.Msg == WM_QJ_REQUIREDCHANGED;
            TQJComboBox::WndProc(message);
        }
    };
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    auto* combo = new Counting(form.get());
    combo->SetParent(form.get());
    combo->SetCanBeEmpty(false);
    EXPECT_EQ(combo->told, 0);
    combo->HandleNeeded();
    combo->SetCanBeEmpty(false);
    combo->SetCanBeEmpty(true);
    EXPECT_EQ(combo->told, 1);
    EXPECT_TRUE(combo->CanBeEmpty());
}

TEST(QJComboBox, PublishesWhatTheFormsAndTheFrameworkSet)
{
    ComboForm f;
    for (std::string_view name : {"Items", "KeyItems", "ValueItems", "Key", "Value", "AutoMatch", "ShowType",
                                  "LinkSymbol", "CanBeEmpty", "Language", "ReadOnly", "AllowUnMatch", "CheckWhenExit",
                                  "CtrlName", "DataField", "MaxLength", "Text", "Color", "Font", "ParentFont",
                                  "Enabled", "Style", "OnChange", "OnKeyUp", "ImeName", "ImeMode", "TabOrder",
                                  "TabStop", "Visible", "OnKeyPress", "OnExit"})
        EXPECT_TRUE(IsPublishedProp(f.combo, name)) << name;
    for (std::string_view name : {"ItemIndex", "Caption", "SysParameter", "OnSelect", "Sorted"})
        EXPECT_FALSE(IsPublishedProp(f.combo, name)) << name;
    EXPECT_TRUE(f.combo->AutoMatch());
    EXPECT_FALSE(f.combo->AllowUnMatch());
    EXPECT_FALSE(f.combo->AutoComplete());
    EXPECT_TRUE(f.combo->CanBeEmpty());
    EXPECT_EQ(f.combo->Language(), ltGB);
    EXPECT_EQ(f.combo->LinkSymbol(), "-");
    EXPECT_EQ(f.combo->ShowType(), stShowValue);
    SetStrProp(f.combo, "DataField", "CRYNUM");
    SetOrdProp(f.combo, "ShowType", stShowBoth);
    EXPECT_EQ(f.combo->DataField(), "CRYNUM");
    EXPECT_EQ(f.combo->ShowType(), stShowBoth);
}

}  // namespace
