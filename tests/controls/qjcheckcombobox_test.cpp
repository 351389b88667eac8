/*
 * Drives a check combo box, an edit with a button and a drop-down check list, through simulated
 * clicks on a small form. The text of the edit and the marks in the list hold the same choice:
 * changing a mark writes the checked keys to the edit, and opening the list sets the marks from
 * the edit again. Tests therefore set a text first and then click the button to see it parsed.
 * Others check the placing of the list, the behaviour when disabled or hidden, the demands on the
 * owner, and the published properties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/input/msgpool.h"
#include "controls/input/tqjcheckcombobox.h"
#include "core/stringhelpers.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tchecklistbox.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/ttimer.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

struct Free {
    void operator()(TComponent* c) const { delete c; }
};

using Texts = QJStringVector;

// A form with a client area of 400 by 300: the check combo box in a panel 40 pixels down, its
// button and list named for the driver, and an edit to leave to.
struct CheckForm {
    // Owns everything created below; the plain pointers are only valid while it lives.
    std::unique_ptr<TForm, Free> form{Create<TForm>(nullptr)};
    TPanel* panel = nullptr;
    TQJCheckComboBox* combo = nullptr;
    TEdit* next = nullptr;

    CheckForm()
    {
        form->SetName("CheckForm");
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        panel = Create<TPanel>(form.get());
        panel->SetName("PanelTop");
        panel->SetParent(form.get());
        panel->SetBounds(0, 40, 400, 200);
        combo = Create<TQJCheckComboBox>(form.get());
        combo->SetName("CkbBranch");
        // The form owns the control but the panel is its parent, so its position counts from the
        // panel. The list lies on the form, where a top of 10 here is 40 + 10 = 50.
        combo->SetParent(panel);
        combo->SetBounds(100, 10, 120, 21);
        combo->SetCaption("Branches");
        combo->Button()->SetName("BtnBranch");
        combo->CheckList()->SetName("ListBranch");
        combo->Init(QJProperty{{"01", "A"}, {"02", "B"}, {"03", "C"}});
        next = Create<TEdit>(form.get());
        next->SetName("EditNext");
        next->SetParent(form.get());
        next->SetBounds(10, 260, 100, 21);
    }

    // A point inside the check mark of a row, relative to the list and with rows counted from 0.
    // At 14 pixels a row, row 2 gives y = 2 * 14 + 6 = 34. Scrolling is not taken into account.
    TPoint Mark(int row) const { return {3, row * combo->CheckList()->ItemHeight() + 6}; }
    bool Open() const { return combo->CheckList()->Visible(); }
};

TEST(QJCheckComboBox, TheCheckedRowsBecomeTheKeysInTheEdit)
{
    CheckForm f;
    TDriver d(f.form.get());
    d.Click("BtnBranch");
    ASSERT_TRUE(f.Open());
    EXPECT_EQ(d.Rows("ListBranch"), (std::vector<std::string>{"[ ] 01-A", "[ ] 02-B", "[ ] 03-C"}));
    // Row 2 is clicked before row 1, yet the keys read "02; 03": they follow the order of the
    // list, not of the clicks.
    d.ClickAt("ListBranch", f.Mark(2)).ClickAt("ListBranch", f.Mark(1));
    EXPECT_TRUE(d.Shows("CkbBranch", "02; 03"));
    EXPECT_EQ(f.combo->GetCheckedKeys(), (Texts{"02", "03"}));
    EXPECT_EQ(f.combo->GetCheckedValues(), (Texts{"B", "C"}));
    // Moving the focus away closes the list and keeps the text. The control can then be found by
    // its caption as well as by its name.
    d.Focus("EditNext");
    EXPECT_FALSE(f.Open());
    EXPECT_TRUE(d.Shows("Branches", "02; 03"));
    // Opened again, the list shows what the edit holds.
    f.combo->SetText("01");
    d.Click("BtnBranch");
    EXPECT_EQ(f.combo->GetCheckedKeys(), (Texts{"01"}));
    // The button toggles, so a second click closes the list.
    d.Click("BtnBranch");
    EXPECT_FALSE(f.Open());
}

TEST(QJCheckComboBox, TheEditsKeysAreSplitAtTheSeparatorExactly)
{
    struct Case {
        const char* separator;
        const char* text;
        Texts checked;
    };
    // With the separator "; " the text "03;01" contains none and is one unknown key, so nothing is
    // checked. A key without a row, such as 09, is dropped, and the rest come back in list order.
    for (const Case& c : {Case{"; ", "03;01", {}}, Case{";", "03;01", {"01", "03"}}, Case{"; ", "03; 09; 01", {"01", "03"}},
                          Case{"; ", "", {}}}) {
        SCOPED_TRACE(std::string(c.separator) + "|" + c.text);
        CheckForm f;
        TDriver d(f.form.get());
        f.combo->SetSepChar(c.separator);
        f.combo->SetText(c.text);
        d.Click("BtnBranch");
        EXPECT_EQ(f.combo->GetCheckedKeys(), c.checked);
        EXPECT_EQ(f.combo->GetListCheckBoxData(), JoinStrings(c.checked, c.separator, false));
    }
}

TEST(QJCheckComboBox, TheListIsFourteenPixelsARowUpToItsHeight)
{
    CheckForm f;
    TDriver d(f.form.get());
    auto rows = [&](int n) {
        QJStringVector items;
        for (int i = 0; i < n; ++i)
            items.push_back("v" + std::to_string(i));
        f.combo->Init(items, "");
    };
    rows(5);
    // 5 rows of 14 pixels make 70. 20 rows would need 280 and are held to the set height of 120.
    EXPECT_EQ(f.combo->GetCheckListHeight(0), 70);
    rows(20);
    EXPECT_EQ(f.combo->GetCheckListHeight(0), 120);
    rows(0);
    EXPECT_EQ(f.combo->GetCheckListHeight(0), 0);
    d.Click("BtnBranch");
    // With no rows the computed height is 0, but the opened list still gets the height of one row.
    EXPECT_EQ(f.combo->CheckList()->Height(), 14);
    // Only pairs make rows: three keys and two values give two.
    f.combo->Init(QJStringVector{"1-a", "2-b", "3"}, "-");
    EXPECT_EQ(f.combo->CheckList()->Items()->Count(), 2);
}

TEST(QJCheckComboBox, TheListDropsBelowWhereItFitsAndAboveWhereItDoesNot)
{
    CheckForm f;
    QJStringVector many(20, "x");
    f.combo->Init(many, "");
    TDriver d(f.form.get());
    // 40 + 10 from the top: 120 more below the edit fit in 300.
    d.Click("BtnBranch");
    // The edit ends at 40 + 10 + 21 = 71 in the form, and 71 + 120 = 191 is within 300. Left and
    // width are those of the edit.
    EXPECT_EQ(f.combo->CheckList()->BoundsRect(), (TRect{100, 71, 220, 191}));
    d.Click("BtnBranch");
    // 200 from the top, 21 high: no room below, so above at 80.
    f.combo->SetBounds(100, 160, 120, 21);
    d.Click("BtnBranch");
    // Below, the list would reach 221 + 120 = 341, past the 300 of the form. Above, it ends at the
    // top of the edit, 200, and starts at 200 - 120 = 80.
    EXPECT_EQ(f.combo->CheckList()->BoundsRect(), (TRect{100, 80, 220, 200}));
    d.Click("BtnBranch");
    // Neither below nor above: the larger room, all of it.
    f.combo->SetCheckListHeight(280);
    f.combo->SetBounds(100, 20, 120, 21);
    // The edit now spans 60 to 81, leaving 60 pixels above and 219 below, both short of the 280
    // wanted. The list takes all the room below. It is closed at this point, so moving the control
    // alone must place it.
    EXPECT_EQ(f.combo->CheckList()->BoundsRect(), (TRect{100, 81, 220, 300}));
}

TEST(QJCheckComboBox, ADisabledControlsMarksCannotChange)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.combo->SetText("01");
    d.Click("BtnBranch");
    // Disabled while the list is already open, so the click reaches a visible row and still must
    // change neither mark nor text.
    f.combo->SetEnabled(false);
    d.ClickAt("ListBranch", f.Mark(1));
    EXPECT_EQ(f.combo->GetCheckedKeys(), (Texts{"01"}));
    EXPECT_EQ(f.combo->Text(), "01");
}

TEST(QJCheckComboBox, ATextItsTypeRefusesIsClearedAndShownWhenTheListOpens)
{
    CheckForm f;
    f.combo->SetTextType(ttDate);
    f.combo->SetLanguage(ltAnsi);
    f.combo->SetText("2024");
    TDriver d(f.form.get());
    // The answer has to be queued before the click, because the box is modal and the click does
    // not return until it is closed.
    d.AnswerNextBox(IDOK).Click("BtnBranch");
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "DEZAV04 " + GetPoolMessage("DEZAV04", ltAnsi).Std());
    EXPECT_EQ(d.BoxesShown()[0].type, MB_OK);
    EXPECT_TRUE(d.Shows("CkbBranch", ""));
    EXPECT_TRUE(f.Open());
    EXPECT_TRUE(f.combo->GetCheckedKeys().empty());
}

TEST(QJCheckComboBox, TheButtonAndTheListFollowTheControl)
{
    CheckForm f;
    TDriver d(f.form.get());
    TSpeedButton* button = f.combo->Button();
    EXPECT_EQ(button->Parent(), f.panel);
    EXPECT_TRUE(button->Flat());
    // The button starts at the right edge of the edit, 100 + 120 = 220, and shares its top and
    // height. The spacing is added to that edge, giving 224 for 4.
    EXPECT_EQ(button->BoundsRect(), (TRect{220, 10, 240, 31}));
    f.combo->SetButtonSpacing(4);
    EXPECT_EQ(button->Left(), 224);
    EXPECT_EQ(f.combo->CheckList()->Parent(), f.form.get());
    d.Click("BtnBranch");
    f.combo->Hide();
    EXPECT_FALSE(button->Visible());
    EXPECT_FALSE(f.Open());
    f.combo->Show();
    EXPECT_TRUE(button->Visible());
}

TEST(QJCheckComboBox, NeedsAWindowedOwnerToStandOn)
{
    EXPECT_THROW(Create<TQJCheckComboBox>(nullptr), EInvalidOperation);
    // A timer is a component without a window, so it can own the control but not be its parent.
    std::unique_ptr<TTimer, Free> timer{Create<TTimer>(nullptr)};
    EXPECT_THROW(Create<TQJCheckComboBox>(timer.get()), EInvalidOperation);
    // The refused control must not stay behind in the component list of its owner.
    EXPECT_EQ(timer->ComponentCount(), 0);
    // Its owner is its first parent.
    CheckForm f;
    auto* onForm = Create<TQJCheckComboBox>(f.form.get());
    EXPECT_EQ(onForm->Parent(), f.form.get());
    EXPECT_EQ(onForm->Width(), 120);
    EXPECT_EQ(onForm->TextType(), ttAny);
}

TEST(QJCheckComboBox, PublishesItsListSettingsAndTheLabeledEdits)
{
    CheckForm f;
    for (std::string_view name : {"ButtonSpacing", "Glyph", "CheckListHeight", "SepChar", "SysParameter", "TextType",
                                  "TextFormat", "CanBeEmpty", "Language", "Caption", "LabelAlignment", "LabelAutoSize",
                                  "LabelWidth", "LabelPosition", "LabelSpacing", "LabelColor", "EmptyOption",
                                  "LinkSymbol", "CtrlName", "DataField", "CheckWhenExit", "Enabled", "HideSelection",
                                  "TabOrder", "Text", "Visible", "MaxLength", "ReadOnly", "Color", "Font", "ParentFont",
                                  "ImeName", "OnChange", "OnExit"})
        EXPECT_TRUE(IsPublishedProp(f.combo, name)) << name;
    EXPECT_EQ(f.combo->SepChar(), "; ");
    EXPECT_EQ(f.combo->LinkSymbol(), "-");
    EXPECT_EQ(f.combo->CheckListHeight(), 120);
    EXPECT_EQ(f.combo->ButtonSpacing(), 0);
    EXPECT_EQ(f.combo->GetGlyph(), f.combo->Button()->Glyph());
    SetStrProp(f.combo, "SysParameter", "BRANCH");
    // Code that fills in system parameters knows the control only through this interface. Filling
    // replaces the rows and leaves the parameter name as it was.
    ISysParamControl& filled = *f.combo;
    filled.Init(QJProperty{{"09", "Z"}});
    EXPECT_EQ(f.combo->SysParameter(), "BRANCH");
    EXPECT_EQ(f.combo->CheckList()->Items()->Strings(0), "09-Z");
}

}  // namespace
