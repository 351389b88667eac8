/*
 * Checks a combo box that carries its own caption label, which in turn owns an asterisk marking a
 * required choice. The tests change the combo's properties or bounds and then read the position,
 * colour, caption and visibility of the two labels, which have to follow. Others act as the
 * operator, picking rows by key and value and reaching the combo through its caption. The form
 * class and the combo class are registered during static initialization, before any test builds
 * the form.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "controlforms.h"
#include "controls/combostestform.form.h"
#include "controls/input/tqjboundlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tedit.h"
#include "support/tdriver.h"

using zq::test::TDriver;

class TCombosTestForm : public TForm {
public:
    explicit TCombosTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Built on the first call and shared from then on, so whoever asks for this class gets the
        // same object.
        static const auto info = TClassInfo::Make<TCombosTestForm>("TCombosTestForm", TForm::Info());
        return *info;
    }
};

namespace {

const zq::RegisterClass<TCombosTestForm> registered;
const zq::RegisterClass<TQJLabeledComboBox> combos;

TQJLabeledComboBox& Combo(TComponent& form, const char* name) { return Control<TQJLabeledComboBox>(form, name); }

TQJBoundLabel& CaptionLabel(TComponent& form, const char* combo) { return *Combo(form, combo).EditLabel(); }

// The asterisk is the one component the caption label owns.
TQJBoundLabel& Asterisk(TComponent& form, const char* combo)
{
    // The cast is to a reference, so a component of another class throws std::bad_cast here
    // instead of yielding a null pointer.
    return dynamic_cast<TQJBoundLabel&>(*CaptionLabel(form, combo).Components(0));
}

// Gives the x position where the caption's text begins, which differs from the label's left edge
// when the label is wider than its text. For a label at 100, 90 wide with 40 pixels of text, that
// is 100 left-justified, 150 right-justified and 125 centred.
int TextStart(const TQJBoundLabel& label)
{
    TCanvas canvas;
    // Measured in the label's own font; with the canvas's default font the width could differ from
    // what the label draws.
    canvas.Font()->Assign(label.Font());
    const int w = canvas.TextWidth(label.Caption());
    switch (label.Alignment()) {
    case taRightJustify:
        return label.Left() + label.Width() - w;
    case taCenter:
        return label.Left() + (label.Width() - w) / 2;
    default:
        return label.Left();
    }
}

TPoint At(const TControl& c) { return {c.Left(), c.Top()}; }

}  // namespace

TEST(QJLabeledComboBox, TheCaptionLabelStandsOnTheChosenSideAndFollowsTheCombo)
{
    auto form = MakeTestForm<TCombosTestForm>();
    auto& combo = Combo(*form, "CbxCurrency");
    TQJBoundLabel& label = CaptionLabel(*form, "CbxCurrency");
    // Automatic sizing goes off first, so that the width of 100 and the height of 15 set next hold
    // and the expected points can be worked out from them.
    combo.SetLabelAutoSize(false);
    combo.SetLabelWidth(100);
    label.SetHeight(15);
    struct Case {
        TLabelPosition position;
        TPoint at;
    };
    // The points follow from a combo at 200, 40 that is 145 by 23, with a spacing of 8. On the
    // left: 200 - 100 - 8 = 92, and centred in height 40 + (23 - 15) / 2 = 44. Above: 40 - 15 - 8
    // = 17. Below: 40 + 23 + 8 = 71. On the right: 200 + 145 + 8 = 353.
    for (Case c : {Case{lpLeft, {92, 44}}, Case{lpAbove, {200, 17}}, Case{lpBelow, {200, 71}}, Case{lpRight, {353, 44}}}) {
        SetOrdProp(&combo, "LabelPosition", c.position);
        EXPECT_EQ(At(label), c.at) << GetEnumProp(&combo, "LabelPosition").Std();
    }
    combo.SetLabelPosition(lpLeft);
    combo.SetBounds(250, 60, 145, 23);
    // 250 - 100 - 8 = 142 and 60 + 4 = 64: moving the combo alone takes the label along, and the
    // asterisk with it.
    EXPECT_EQ(At(label), (TPoint{142, 64}));
    EXPECT_EQ(Asterisk(*form, "CbxCurrency").Left() + Asterisk(*form, "CbxCurrency").Width(), 142 - 4);
    combo.SetLabelSpacing(20);
    // A spacing of 20 in place of 8 moves the label 12 pixels further left; the height does not
    // change.
    EXPECT_EQ(At(label), (TPoint{130, 64}));
}

TEST(QJLabeledComboBox, ARequiredChoicesAsteriskEndsFourPixelsBeforeTheCaptionsText)
{
    auto form = MakeTestForm<TCombosTestForm>();
    TDriver d(form.get());
    TQJBoundLabel& label = CaptionLabel(*form, "CbxBranch");
    TQJBoundLabel& star = Asterisk(*form, "CbxBranch");
    EXPECT_EQ(label.Width(), 90);
    // The label stays 90 wide while its text moves inside it, so the asterisk has to follow the
    // text and not the label's edge.
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        Combo(*form, "CbxBranch").SetLabelAlignment(alignment);
        EXPECT_EQ(label.Alignment(), alignment);
        EXPECT_EQ(star.Caption(), "*");
        EXPECT_TRUE(star.Visible());
        EXPECT_EQ(star.Left() + star.Width(), TextStart(label) - 4) << alignment;
        EXPECT_EQ(star.Top(), label.Top());
    }
    EXPECT_EQ(label.Font()->Color(), clBlack);
}

TEST(QJLabeledComboBox, TheRequiredMarkFollowsCanBeEmptyAndTheOption)
{
    auto form = MakeTestForm<TCombosTestForm>();
    TDriver d(form.get());
    auto& combo = Combo(*form, "CbxCurrency");
    TQJBoundLabel& star = Asterisk(*form, "CbxCurrency");
    // A colour other than the default, so that a mark which wrongly reset the caption's colour
    // would show up below.
    combo.SetLabelColor(clNavy);
    combo.SetCanBeEmpty(true);
    EXPECT_EQ(star.Caption(), "");
    EXPECT_EQ(CaptionLabel(*form, "CbxCurrency").Font()->Color(), clNavy);
    combo.SetCanBeEmpty(false);
    EXPECT_EQ(star.Caption(), "*");
    // The choice is still required here; the option alone takes the asterisk away, and the navy
    // colour stays.
    combo.SetEmptyOption(epNone);
    EXPECT_EQ(star.Caption(), "");
    EXPECT_EQ(CaptionLabel(*form, "CbxCurrency").Font()->Color(), clNavy);

    // Red in place of the asterisk, back to its colour once the choice may stay empty.
    auto& kind = Combo(*form, "CbxKind");
    EXPECT_EQ(CaptionLabel(*form, "CbxKind").Font()->Color(), clRed);
    EXPECT_EQ(Asterisk(*form, "CbxKind").Caption(), "");
    kind.SetCanBeEmpty(true);
    EXPECT_EQ(CaptionLabel(*form, "CbxKind").Font()->Color(), clBlack);
}

TEST(QJLabeledComboBox, HidingTakesTheLabelsAlongAndDisablingLeavesThemAsTheyAre)
{
    auto form = MakeTestForm<TCombosTestForm>();
    TDriver d(form.get());
    auto& combo = Combo(*form, "CbxCurrency");
    combo.Hide();
    EXPECT_FALSE(d.IsVisible("CbxCurrency"));
    EXPECT_FALSE(CaptionLabel(*form, "CbxCurrency").Visible());
    EXPECT_FALSE(Asterisk(*form, "CbxCurrency").Visible());
    combo.Show();
    EXPECT_TRUE(CaptionLabel(*form, "CbxCurrency").Visible());
    EXPECT_TRUE(Asterisk(*form, "CbxCurrency").Visible());
    combo.SetEnabled(false);
    EXPECT_TRUE(CaptionLabel(*form, "CbxCurrency").Enabled());
    // The caption is not greyed either: its colour is the same black as for an enabled combo.
    EXPECT_EQ(CaptionLabel(*form, "CbxCurrency").Font()->Color(), clBlack);
}

TEST(QJLabeledComboBox, IsChosenByTheOperatorAndShownWithItsCaption)
{
    auto form = MakeTestForm<TCombosTestForm>();
    auto& combo = Combo(*form, "CbxCurrency");
    // The pairs are key and value, shown as "01-RMB" and "14-USD". Their order matters below,
    // where the Up key has to lead from 14 back to 01.
    combo.Init(QJProperty{{"01", "RMB"}, {"14", "USD"}});
    TDriver d(form.get());
    d.Pick("CbxCurrency", "14-USD");
    EXPECT_EQ(combo.GetKey(), "14");
    d.Focus("CbxCurrency").Press(VK_UP);
    EXPECT_EQ(combo.GetKey(), "01");
    const std::string shown = d.Rendering();
    EXPECT_NE(shown.find("\"&Currency\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"01-RMB\""), std::string::npos) << shown;
    // Named by its caption, as the operator reads it.
    d.Pick("Currency", "14-USD");
    EXPECT_EQ(combo.GetKey(), "14");
    // Alt and the caption's letter go to the combo box.
    d.Focus("EditNext").Press('C', TShiftState{ssAlt});
    EXPECT_EQ(d.FocusedName(), "CbxCurrency");
}

TEST(QJLabeledComboBox, IsFilledByTheSystemParameterItNames)
{
    auto form = MakeTestForm<TCombosTestForm>();
    auto& combo = Combo(*form, "CbxCurrency");
    SetStrProp(&combo, "SysParameter", "CURRENCY");
    EXPECT_EQ(combo.SysParameter(), "CURRENCY");
    // Filled through the interface, as code would that knows the control just as something to be
    // filled. Setting SysParameter stores a name, and the row comes from Init.
    ISysParamControl& filled = combo;
    filled.Init(QJProperty{{"01", "RMB"}});
    TDriver d(form.get());
    EXPECT_EQ(d.Rows("CbxCurrency"), (std::vector<std::string>{"01-RMB"}));
}

TEST(QJLabeledComboBox, PublishesTheComboAndLabelProperties)
{
    auto form = MakeTestForm<TCombosTestForm>();
    auto& combo = Combo(*form, "CbxCurrency");
    for (std::string_view name :
         {"Caption", "EmptyOption", "LabelAlignment", "LabelWidth", "LabelPosition", "LabelSpacing", "SysParameter",
          "LabelColor", "LabelAutoSize", "MaxLength", "Enabled", "Text", "Color", "Font", "ParentFont", "Style",
          "ImeName", "ImeMode", "TabOrder", "TabStop", "Visible", "OnChange", "OnKeyUp", "OnKeyPress", "OnExit",
          "KeyItems", "ValueItems", "Key", "Value", "DataField", "CanBeEmpty", "Language", "ReadOnly"})
        EXPECT_TRUE(IsPublishedProp(&combo, name)) << name;
    EXPECT_EQ(GetStrProp(&combo, "Caption"), "&Currency");
    // The spacing of 8 is what the position test counts on, and the epLabelRed of CbxKind is what
    // makes its caption red in the mark test.
    EXPECT_EQ(combo.LabelSpacing(), 8);
    EXPECT_EQ(combo.LabelPosition(), lpLeft);
    EXPECT_EQ(Combo(*form, "CbxKind").EmptyOption(), epLabelRed);
}
