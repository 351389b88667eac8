/*
 * Drives a form holding the input controls and compares its text rendering before and after an
 * operator's action. EveryForm fills the controls with known values, kControls lists per control
 * the expected lines, an action and the lines after it, and the single test walks that table. Each
 * action runs on a fresh form, first with the control's name as path and then, where it has a
 * caption, with the caption, so no row depends on what an earlier one changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "controlforms.h"
#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjbutton.h"
#include "controls/input/tqjcheckbox.h"
#include "controls/input/tqjcheckcombobox.h"
#include "controls/input/tqjchecklistbox.h"
#include "controls/input/tqjcombobox.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjedit.h"
#include "controls/input/tqjgroupbox.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjlistbox.h"
#include "controls/input/tqjmemo.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjradiobutton.h"
#include "controls/input/tqjradiogroup.h"
#include "controls/input/tqjrichedit.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjsplitter.h"
#include "controls/input/tqjstatusbar.h"
#include "controls/input/tqjtitle.h"
#include "platform/rtl/tstrings.h"
#include "support/tdriver.h"

namespace {

// These add to the control classes registered in controlforms.cpp. The form's resource can name a
// class only once it is registered, so a new kind of control on the form needs its line here or
// there.
const zq::RegisterClass<TQJBevel> bevels;
const zq::RegisterClass<TQJBitBtn> bitButtons;
const zq::RegisterClass<TQJButton> buttons;
const zq::RegisterClass<TQJCheckBox> checkBoxes;
const zq::RegisterClass<TQJCheckComboBox> checkCombos;
const zq::RegisterClass<TQJCheckListBox> checkLists;
const zq::RegisterClass<TQJComboBox> combos;
const zq::RegisterClass<TQJGroupBox> groups;
const zq::RegisterClass<TQJLabel> labels;
const zq::RegisterClass<TQJLabeledComboBox> labeledCombos;
const zq::RegisterClass<TQJListBox> lists;
const zq::RegisterClass<TQJPanel> panels;
const zq::RegisterClass<TQJRadioButton> radios;
const zq::RegisterClass<TQJRadioGroup> radioGroups;
const zq::RegisterClass<TQJRichEdit> richEdits;
const zq::RegisterClass<TQJSpeedButton> speedButtons;
const zq::RegisterClass<TQJSplitter> splitters;
const zq::RegisterClass<TQJStatusBar> statusBars;
const zq::RegisterClass<TQJTitle> titles;

// The form with a value in every control; the buttons tell the status bar they were clicked.
struct EveryForm {
    std::unique_ptr<TEveryControlTestForm, FreeComponent> form = MakeTestForm<TEveryControlTestForm>();

    EveryForm()
    {
        Control<TQJLabeledEdit>(*form, "EditName").SetText("Zhang");
        Control<TQJMoneyEdit>(*form, "EditAmount").SetText("1,234.50");
        Control<TQJDateTimeEdit>(*form, "EditDate").SetText("20240131");
        auto& currency = Control<TQJLabeledComboBox>(*form, "ComboCurrency");
        currency.Init(QJProperty{{"01", "RMB"}, {"14", "USD"}});
        auto& branch = Control<TQJCheckComboBox>(*form, "ComboBranch");
        branch.Init(QJProperty{{"01", "A"}, {"02", "B"}});
        branch.SetText("01; 02");
        Control<TQJEdit>(*form, "EditPlain").SetText("plain");
        auto& plain = Control<TQJComboBox>(*form, "ComboPlain");
        plain.Init(QJProperty{{"P", "Plain"}, {"Q", "Other"}});
        Control<TQJMemo>(*form, "MemoNote").Lines()->SetText("first\r\nsecond");
        Control<TQJRichEdit>(*form, "RichTerms").Lines()->SetText("terms");
        auto& records = Control<TQJListBox>(*form, "ListRecords");
        records.Add("North", QJProperty{{"BRNNUM", "01"}});
        records.Add("South");
        auto& checks = Control<TQJCheckListBox>(*form, "ListChecks");
        checks.Items()->Add("Paper");
        checks.Items()->Add("Seal");
        // The items must be there first: index 1 is Seal, the second one added, which the
        // rendering then shows as "[x] Seal".
        checks.SetChecked(1, true);
        Control<TQJCheckBox>(*form, "CheckAgree").SetChecked(true);
        Control<TQJRadioGroup>(*form, "RadioKind").SetItemIndex(0);
        auto& status = Control<TQJStatusBar>(*form, "StatusBar");
        // A status bar shows its SimpleText only in simple-panel mode; the button rows of the
        // table read their result from this text.
        status.SetSimplePanel(true);
        status.SetSimpleText("Ready");
        form->CreateHandles();
        // Index 1 is the second pair given to Init, so the box reads "14-USD"; index 0 of the
        // plain box shows only the value, "Plain".
        currency.SetItemIndex(1);
        plain.SetItemIndex(0);
        // The handlers keep a reference to the status bar, which lives in the same form as the
        // buttons. name is copied as a pointer to a string literal, so it outlasts the loop.
        // BtnSave and BtnCancel are of different classes, reached here through TBitBtn, which both
        // must derive from or the cast throws.
        for (const char* name : {"BtnSave", "BtnCancel"})
            Control<TBitBtn>(*form, name).OnClick = [&status, name](TObject*) { status.SetSimpleText(name); };
        Control<TQJSpeedButton>(*form, "BtnFind").OnClick = [&status](TObject*) { status.SetSimpleText("BtnFind"); };
    }
};

// The rendering is UTF-8, whatever the code page of the texts.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

using Act = std::function<void(zq::test::TDriver& d, const std::string& path)>;

// The whole text of a field replaced by typing, and the field left. What the field holds is read
// once it has the focus: a money edit shows its amount without separators while it is edited.
Act Retype(std::string typed)
{
    // typed is captured by copy, because the action runs long after Retype has returned.
    return [typed](zq::test::TDriver& d, const std::string& path) {
        d.Focus(path);
        // For the amount "1,234.50" the focused field holds "1234.50", so 7 characters are
        // selected, not 8. The tab takes the focus away, after which a typed "88" is expected as
        // "88.00" and without [focused].
        d.Select(path, 0, static_cast<int>(d.Text(path).size())).Type(typed).Press(VK_TAB);
    };
}

Act PickItem(std::string item)
{
    return [item](zq::test::TDriver& d, const std::string& path) { d.Pick(path, item); };
}

Act ClickIt() { return [](zq::test::TDriver& d, const std::string& path) { d.Click(path); }; }

Act ClickRowOf(int row)
{
    return [row](zq::test::TDriver& d, const std::string& path) { d.ClickRow(path, row); };
}

// One row of the table. name doubles as the path for the first pass, so a button inside a group is
// written "RadioKind/Advance".
struct ControlCase {
    std::string name;
    std::string caption;  // the path the operator reads, empty where the control has none
    std::vector<std::string> shown;  // its lines of the form's rendering, without their indent
    Act act;                          // none for a control the operator only reads
    std::vector<std::string> after;   // what the rendering shows after the act
    std::source_location where;
};

// The default argument for where is evaluated at the call, so each row carries its own source line
// and a failure trace points at the row rather than at this function.
ControlCase Row(std::string name, std::string caption, std::vector<std::string> shown, Act act = {},
                std::vector<std::string> after = {}, std::source_location where = std::source_location::current())
{
    return {std::move(name), std::move(caption), std::move(shown), std::move(act), std::move(after), where};
}

// The lines of a row must be neighbours in the rendering and match whole, including marks such as
// [focused]: a picked item's box keeps the focus, a retyped field has lost it. The button rows
// look for the button's name in the status bar, where its handler put it. The caption path drops
// the accelerator mark, so "&Save" is reached as "Save".
const ControlCase kControls[] = {
    Row("EditName", "Name", {"TQJLabeledEdit EditName \"Zhang\" [focused]"}, Retype("Wang"),
        {"TQJLabeledEdit EditName \"Wang\""}),
    Row("EditAmount", "Amount",
        {"TQJMoneyEdit EditAmount \"1,234.50\"", "TQJBoundLabel SubLabel \"Amount\"",
         Utf8(u8"TLabel \"(￥)壹仟贰佰叁拾肆元伍角\"")},
        Retype("88"),
        {"TQJMoneyEdit EditAmount \"88.00\"", "TQJBoundLabel SubLabel \"Amount\"", Utf8(u8"TLabel \"(￥)捌拾捌元整\"")}),
    Row("EditDate", "Open date", {"TQJDateTimeEdit EditDate \"20240131\""}, Retype("20250102"),
        {"TQJDateTimeEdit EditDate \"20250102\""}),
    Row("ComboCurrency", "Currency", {"TQJLabeledComboBox ComboCurrency \"14-USD\"", "| 01-RMB", "> 14-USD"}, PickItem("01-RMB"),
        {"TQJLabeledComboBox ComboCurrency \"01-RMB\" [focused]", "> 01-RMB", "| 14-USD"}),
    Row("ComboBranch", "Branches", {"TQJCheckComboBox ComboBranch \"01; 02\""}, Retype("02"),
        {"TQJCheckComboBox ComboBranch \"02\""}),
    Row("EditPlain", "", {"TQJEdit EditPlain \"plain\""}, Retype("typed"), {"TQJEdit EditPlain \"typed\""}),
    Row("ComboPlain", "", {"TQJComboBox ComboPlain \"Plain\"", "> Plain", "| Other"}, PickItem("Other"),
        {"TQJComboBox ComboPlain \"Other\" [focused]", "| Plain", "> Other"}),
    Row("MemoNote", "", {"TQJMemo MemoNote", "| first", "| second"}),
    Row("RichTerms", "", {"TQJRichEdit RichTerms", "| terms"}),
    Row("ListRecords", "", {"TQJListBox ListRecords", "| North", "| South"}, ClickRowOf(1),
        {"TQJListBox ListRecords [focused]", "| North", "> South"}),
    Row("ListChecks", "", {"TQJCheckListBox ListChecks", "| [ ] Paper", "| [x] Seal"}),
    Row("CheckAgree", "Agree", {"TQJCheckBox CheckAgree \"Agree\" [checked]"}, ClickIt(),
        {"TQJCheckBox CheckAgree \"Agree\" [focused]"}),
    Row("RadioYes", "Yes", {"TQJRadioButton RadioYes \"Yes\""}, ClickIt(),
        {"TQJRadioButton RadioYes \"Yes\" [focused, checked]"}),
    Row("RadioKind/Advance", "Kind/Advance", {"TQJRadioGroup RadioKind \"Kind\"", "TRadioButton \"Bid\" [checked]",
        "TRadioButton \"Advance\""}, ClickIt(), {"TRadioButton \"Bid\"", "TRadioButton \"Advance\" [focused, checked]"}),
    Row("BtnSave", "Save", {"TQJBitBtn BtnSave \"&Save\""}, ClickIt(), {"TQJStatusBar StatusBar \"BtnSave\""}),
    Row("BtnCancel", "Cancel", {"TQJButton BtnCancel \"Cancel\""}, ClickIt(), {"TQJStatusBar StatusBar \"BtnCancel\""}),
    Row("BtnFind", "Find", {"TQJSpeedButton BtnFind \"Find\""}, ClickIt(), {"TQJStatusBar StatusBar \"BtnFind\""}),
    Row("Title", "", {"TQJTitle Title \"Guarantees\""}),
    Row("LabelNote", "", {"TQJLabel LabelNote \"Fill in every field\""}),
    Row("GroupChoice", "", {"TQJGroupBox GroupChoice \"Choice\""}),
    Row("StatusBar", "", {"TQJStatusBar StatusBar \"Ready\""}),
    Row("BevelLine", "", {"TQJBevel BevelLine"}),
    Row("Splitter", "", {"TQJSplitter Splitter"}),
};

// Whether the lines follow one another in the rendering, each without its indent.
testing::AssertionResult Renders(const zq::test::TDriver& d, const std::vector<std::string>& lines)
{
    std::vector<std::string> rendered;
    std::istringstream in(d.Rendering());
    for (std::string line; std::getline(in, line);)
        rendered.push_back(line.substr(line.find_first_not_of(' ')));
    // Adding on the left avoids unsigned underflow when fewer lines were rendered than are wanted.
    // With 3 lines and 20 rendered, the last start is 17. An empty list matches at start 0, so
    // lines.front() below is reached only when there is a line.
    for (size_t at = 0; at + lines.size() <= rendered.size(); ++at)
        if (std::equal(lines.begin(), lines.end(), rendered.begin() + static_cast<std::ptrdiff_t>(at)))
            return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not shown: " << lines.front() << "\n" << d.Rendering();
}

TEST(EveryControl, ShowsItsValueInTheRenderingAndIsActedOnByNameOrCaption)
{
    for (const ControlCase& c : kControls) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.name);
        {
            // The block destroys the first driver and form before the second form is made; the
            // driver, declared last, goes before the form it was given.
            EveryForm f;
            zq::test::TDriver d(f.form.get());
            EXPECT_TRUE(Renders(d, c.shown));
            if (c.act) {
                c.act(d, c.name);
                EXPECT_TRUE(Renders(d, c.after));
            }
        }
        // The caption path must lead to the same control, so the same lines are expected. Rows
        // with an empty caption, such as EditPlain, are acted on by name alone.
        if (c.act && !c.caption.empty()) {
            EveryForm f;
            zq::test::TDriver d(f.form.get());
            c.act(d, c.caption);
            EXPECT_TRUE(Renders(d, c.after)) << "by caption";
        }
    }
}

}  // namespace
