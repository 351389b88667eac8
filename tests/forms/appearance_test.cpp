/*
 * Makes a form under chosen operator settings and pattern records, then reads its finished
 * controls back. Settings and pattern go into the FormHost first, because the form applies them
 * while it is being created; colours for a state changed later need a call of ApplyControlColors.
 * Pattern records are selected by control class, and a font size they give wins over the
 * operator's.
 */
#include "formtest.h"

#include "controls/input/tqjlabelededit.h"
#include "controls/lists/tqjlistview.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/tspeedbutton.h"

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace zq::test {
namespace {

// Members are destroyed in reverse order, so form must stay declared after fh: the form then goes
// while its host still exists.
struct Made {
    FormHost fh;
    std::unique_ptr<TAppearanceTestForm> form;

    // Gives null for an unknown name or a control that is no T. Callers dereference the result at
    // once, so name and class have to fit the test form.
    template <class T = TControl>
    T* Get(const char* name) const
    {
        return dynamic_cast<T*>(form->FindComponent(name));
    }
    TFont* FontOf(const char* name) const { return Get<TWinControl>(name)->Font(); }
};

// The form made under the given settings and the pattern's records.
std::unique_ptr<Made> Make(std::initializer_list<std::pair<const char*, const char*>> settings,
                           const QJPropertyVector& pattern = {})
{
    auto made = std::make_unique<Made>();
    made->fh.SetPattern(pattern);
    for (const auto& [key, value] : settings)
        made->fh.host.SetSetting(key, value);
    made->form.reset(Create<TAppearanceTestForm>(nullptr));
    return made;
}

// A list view as its class makes it.
std::unique_ptr<TQJListView> DesignedList() { return std::unique_ptr<TQJListView>(Create<TQJListView>(nullptr)); }

struct FontCase {
    const char* fontSize;
    int plainSize, plainHeight, bigSize;  // plainSize 0: the size the language gave stays
    // A default member initialiser is evaluated where the row is written, so where.line() gives
    // the row's line and not this one.
    std::source_location where = std::source_location::current();
};

TEST(Appearance, TheOperatorsFontSizeSetsEveryFontButAnUnknownValueKeepsTheDesign)
{
    // Heights are the point sizes in pixels at 96 to the inch, rounded and negative: 9 * 96 / 72 =
    // 12, while 10 gives 13.33 and so -13, and 11 gives 14.67 and so -15. EditBig drops to 9 with
    // the setting 0 but stays at 14 with the unknown 3.
    const FontCase cases[] = {
        {"", 9, -12, 9},
        {"0", 9, -12, 9},
        {"1", 10, -13, 10},
        {"2", 11, -15, 11},
        {"3", 0, 0, 14},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        auto m = Make({{"UserInfo.FontSize", c.fontSize}});
        EXPECT_EQ(m->FontOf("EditBig")->Size(), c.bigSize);
        if (c.plainSize == 0)
            continue;
        EXPECT_EQ(m->FontOf("EditPlain")->Size(), c.plainSize);
        EXPECT_EQ(m->FontOf("EditPlain")->Height(), c.plainHeight);
        EXPECT_EQ(m->form->Font()->Size(), c.plainSize);
    }
}

TEST(Appearance, ThePatternsFontWinsForItsClass)
{
    // The setting alone would give 11 points. The TEdit record replaces that with 12 in all three
    // edits, while the panel stays at the setting's height of -15.
    auto m = Make({{"UserInfo.FontSize", "2"}},
                  {Record({{"control", "TEdit"}, {"font.size", "12"}, {"font.color", "255"}, {"font.name", "Arial"}}),
                   Record({{"control", "TPanel"}, {"font.size", ""}})});
    for (const char* name : {"EditPlain", "EditBig", "EditInPanel"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m->FontOf(name)->Size(), 12);
        EXPECT_EQ(m->FontOf(name)->Color(), 255);
        EXPECT_EQ(m->FontOf(name)->Name(), "Arial");
    }
    EXPECT_EQ(m->FontOf("PanelBox")->Height(), -15);
}

struct ColorCase {
    QJProperty record;
    int plain, readOnly, disabled, both;
    std::source_location where = std::source_location::current();
};

TEST(Appearance, ColoursFollowTheStateDisabledOverReadOnlyOverNormal)
{
    const int window = clWindow;
    // The key enabled.color holds the colour of a disabled control. A state without a colour of
    // its own falls back: in the second row the disabled edit takes 100 and the one in both states
    // takes 200. With enabled.color alone, the enabled edits keep clWindow. The last row names the
    // base class TCustomEdit, and the TEdit controls ignore it.
    const ColorCase cases[] = {
        {Record({{"control", "TEdit"}, {"color", "100"}, {"readonly.color", "200"}, {"enabled.color", "300"}}), 100, 200,
         300, 300},
        {Record({{"control", "TEdit"}, {"color", "100"}, {"readonly.color", "200"}}), 100, 200, 100, 200},
        {Record({{"control", "TEdit"}, {"enabled.color", "300"}}), window, window, 300, 300},
        {Record({{"control", "TCustomEdit"}, {"color", "100"}}), window, window, window, window},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        auto m = Make({}, {c.record});
        EXPECT_EQ(m->Get("EditPlain")->Color(), c.plain);
        EXPECT_EQ(m->Get("EditReadOnly")->Color(), c.readOnly);
        EXPECT_EQ(m->Get("EditDisabled")->Color(), c.disabled);
        EXPECT_EQ(m->Get("EditBoth")->Color(), c.both);
    }
}

struct NoNumberCase {
    QJProperty record;
    const char* key;
    std::function<bool(const Made&)> designed;  // the control as it is without the pattern
    std::source_location where = std::source_location::current();
};

TEST(Appearance, APatternValueThatIsNoNumberKeepsTheDesignAndIsLoggedByName)
{
    const NoNumberCase cases[] = {
        {Record({{"control", "TEdit"}, {"readonly.color", ""}}), "readonly.color",
         [](const Made& m) { return m.Get("EditReadOnly")->Color() == clWindow; }},
        // "color" names the property Color, so even its empty value is read.
        {Record({{"control", "TEdit"}, {"color", ""}}), "color",
         [](const Made& m) { return m.Get("EditPlain")->Color() == clWindow; }},
        {Record({{"control", "TEdit"}, {"color", "blue"}}), "color",
         [](const Made& m) { return m.Get("EditPlain")->Color() == clWindow; }},
        {Record({{"control", "TEdit"}, {"font.size", "big"}}), "font.size",
         [](const Made& m) { return m.FontOf("EditPlain")->Size() == 9; }},
        {Record({{"control", "TQJListView"}, {"backcolor", "x1"}}), "backcolor",
         [](const Made& m) { return m.Get<TQJListView>("Box")->BackColor() == DesignedList()->BackColor(); }},
    };
    for (const NoNumberCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        std::unique_ptr<Made> m;
        // A throw must end the test here, since m would still be null when it is dereferenced
        // below.
        ASSERT_NO_THROW(m = Make({}, {c.record}));
        EXPECT_TRUE(c.designed(*m));
        const std::vector<std::string> log = m->fh.host.HostLog();
        ASSERT_FALSE(log.empty());
        for (const std::string& line : log) {
            // The leading space makes the key match exactly: " color is no number" is not found in
            // "readonly.color is no number", where a dot precedes color. As the loop covers the
            // whole log, an unrelated entry fails the case too.
            EXPECT_NE(line.find(std::string(" ") + c.key + " is no number"), std::string::npos) << line;
            // The setting's value stays out of the log.
            for (const char* value : {"blue", "big", "x1"})
                EXPECT_EQ(line.find(value), std::string::npos) << line;
        }
    }
}

TEST(Appearance, ALowerCaseColourKeySetsTheColourPropertyOfThatName)
{
    // The lower-case backcolor finds the property BackColor, but the mixed-case key FontColor is
    // passed over, so 88 has no effect. The TEdit record has no expectation beyond the form being
    // made with it.
    auto m = Make({}, {Record({{"control", "TQJListView"}, {"backcolor", "77"}, {"FontColor", "88"}}),
                       Record({{"control", "TEdit"}, {"backcolor", "77"}})});
    EXPECT_EQ(m->Get<TQJListView>("Box")->BackColor(), 77);
    EXPECT_EQ(m->Get<TQJListView>("Box")->FontColor(), DesignedList()->FontColor());
}

TEST(Appearance, ApplyingColoursAgainReachesTheContainerAndWhatIsInsideItOnly)
{
    auto m = Make({}, {Record({{"control", "TEdit"}, {"readonly.color", "200"}}),
                       Record({{"control", "TPanel"}, {"color", "50"}})});
    // SetReadOnly does not apply the pattern's colour by itself: EditPlain, outside the panel, is
    // read-only too and still shows clWindow at the end.
    m->Get<TEdit>("EditInPanel")->SetReadOnly(true);
    m->Get<TEdit>("EditPlain")->SetReadOnly(true);
    // Removes the 50 that creation had set, so finding 50 again proves that the container itself
    // is recoloured along with its contents.
    m->Get("PanelBox")->SetColor(clBtnFace);
    m->form->ApplyControlColors(m->Get<TWinControl>("PanelBox"));
    EXPECT_EQ(m->Get("EditInPanel")->Color(), 200);
    EXPECT_EQ(m->Get("PanelBox")->Color(), 50);
    EXPECT_EQ(m->Get("EditPlain")->Color(), clWindow);
}

TEST(Appearance, OnlyControlsDesignedToOpenTheInputMethodKeepItOpen)
{
    // The operator's input method name goes to the control that stays imOpen; the other two end up
    // as imClose.
    auto m = Make({{"UserInfo.ImeName", "Pinyin"}});
    EXPECT_EQ(m->Get<TWinControl>("EditImeOpen")->ImeMode(), imOpen);
    EXPECT_EQ(m->Get<TWinControl>("EditImeOpen")->ImeName(), "Pinyin");
    EXPECT_EQ(m->Get<TWinControl>("EditImeDisabled")->ImeMode(), imClose);
    EXPECT_EQ(m->Get<TWinControl>("EditPlain")->ImeMode(), imClose);
    EXPECT_EQ(m->Get<TWinControl>("EditPlain")->ImeName(), "");
}

struct LabelCase {
    const char* align;
    const char* language;
    int alignment, languageType;
    std::source_location where = std::source_location::current();
};

TEST(Appearance, LabelAlignmentAndLanguageComeFromTheOperatorsSettings)
{
    // Align 1 is right and 2 is centre, while 0 and the unreadable x give left. Language names
    // must match in case as well: English is 0, but english falls to 2, the number Traditional
    // Chinese has.
    const LabelCase cases[] = {
        {"", "", taLeftJustify, 2},
        {"1", "English", taRightJustify, 0},
        {"x", "Simplified Chinese", taLeftJustify, 1},
        {"2", "english", taCenter, 2},
        {"0", "Traditional Chinese", taLeftJustify, 2},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        auto m = Make({{"UserInfo.Align", c.align}, {"UserInfo.Language", c.language}});
        EXPECT_EQ(m->Get<TQJLabeledEdit>("EditLabeled")->LabelAlignment(), c.alignment);
        EXPECT_EQ(m->Get<TQJLabeledEdit>("EditLabeled")->Language(), c.languageType);
        EXPECT_EQ(m->Get<TQJListView>("Box")->Language(), c.languageType);
    }
}

TEST(Appearance, SpeedButtonsOnTheFormAndInPanelsFollowTheFlatSetting)
{
    // A capital Y switches the flat look on and a small y does not. SpeedInPanel shows that the
    // setting also reaches buttons in nested containers.
    for (const char* value : {"Y", "y", ""}) {
        SCOPED_TRACE(value);
        auto m = Make({{"UserInfo.FlatButton", value}});
        const bool flat = std::string(value) == "Y";
        EXPECT_EQ(m->Get<TSpeedButton>("SpeedOnForm")->Flat(), flat);
        EXPECT_EQ(m->Get<TSpeedButton>("SpeedInPanel")->Flat(), flat);
    }
}

}  // namespace
}  // namespace zq::test
