/*
 * Runs windows of the test form under a FormHost and checks key handling, the messages to the
 * host's main window, the icon and what construction takes from the host. The host needs its
 * settings before the form is created, except for the key settings, which are read again at each
 * press. TDriver shows a form and sends it keys; it lives in an inner block so that it is gone
 * before the form is deleted.
 */
#include "formtest.h"

#include "forms/zqassure.ico.h"

#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/keys.h"
#include "platform/win/messages.h"
#include "support/tdriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <source_location>

namespace zq::test {
namespace {

constexpr UINT kShown = 1225;
constexpr UINT kClosing = 1226;

// A form identifies itself by its address in wParam, with 0 in lParam. Filtering on both keeps
// other windows' messages out, and the order of arrival is preserved, so tests can compare whole
// sequences.
std::vector<UINT> HostMessages(const RecordingWindow& window, WPARAM form)
{
    std::vector<UINT> seen;
    for (const MSG& m : window.Received())
        if ((m.message == kShown || m.message == kClosing) && m.wParam == form && m.lParam == 0)
            seen.push_back(m.message);
    return seen;
}

WPARAM Address(TCustomForm* form) { return reinterpret_cast<WPARAM>(form); }

// Describes one press that starts in EditSecond: ending in EditThird means the focus went forward,
// EditFirst back, and EditSecond that it did not move.
struct KeyCase {
    const char* setting;        // the host setting that switches the key on
    const char* value;
    QJPropertyVector pattern;
    WORD key;
    TShiftState shift;
    const char* focusAfter;     // from EditSecond
    std::source_location where = std::source_location::current();
};

const char* const kEnterSetting = "UserInfo.EnterSimulateTab";
const char* const kArrowSetting = "UserInfo.UpDownSimulateTab";

TEST(BaseFormKeys, EnterAndArrowsMoveTheFocusAsTheHostAndThePatternSay)
{
    const QJPropertyVector none;
    const QJProperty plain = Record({{"control", "TEdit"}});
    // Both lists put the refusing record first. The row with {plain, enterN[0]} reverses the
    // order, and there the refusal has no effect.
    const QJPropertyVector enterN = {Record({{"control", "TEdit"}, {"supportenter", "n"}}), plain};
    const QJPropertyVector arrowsN = {Record({{"control", "TEdit"}, {"supportupdown", "n"}}), plain};
    // The host's switch must be a capital Y and the pattern's refusal a small n; y and N have no
    // effect. The refusal stops the bare key, while Shift with Enter or Up still moves. Shift does
    // not reverse the direction either: Enter with Shift goes on to EditThird.
    const KeyCase cases[] = {
        {kEnterSetting, "Y", none, VK_RETURN, {}, "EditThird"},
        {kEnterSetting, "Y", none, VK_RETURN, {ssShift}, "EditThird"},
        {kEnterSetting, "Y", none, VK_RETURN, {ssCtrl}, "EditThird"},
        {kEnterSetting, "y", none, VK_RETURN, {}, "EditSecond"},
        {kEnterSetting, "", none, VK_RETURN, {}, "EditSecond"},
        {kEnterSetting, "Y", enterN, VK_RETURN, {}, "EditSecond"},
        {kEnterSetting, "Y", enterN, VK_RETURN, {ssShift}, "EditThird"},
        {kEnterSetting, "Y", {Record({{"control", "TEdit"}, {"supportenter", "N"}})}, VK_RETURN, {}, "EditThird"},
        {kArrowSetting, "Y", none, VK_DOWN, {}, "EditThird"},
        {kArrowSetting, "Y", none, VK_UP, {}, "EditFirst"},
        {kArrowSetting, "Y", none, VK_UP, {ssShift}, "EditFirst"},
        {kArrowSetting, "y", none, VK_DOWN, {}, "EditSecond"},
        {kArrowSetting, "Y", arrowsN, VK_DOWN, {}, "EditSecond"},
        {kArrowSetting, "Y", arrowsN, VK_UP, {ssShift}, "EditFirst"},
        {kArrowSetting, "Y", {Record({{"control", "TEdit"}, {"supportupdown", ""}})}, VK_DOWN, {}, "EditThird"},
        {kArrowSetting, "Y", {Record({{"control", "TEdit"}, {"supportupdown", "N"}})}, VK_UP, {}, "EditFirst"},
        // The Enter setting does not move the arrows, nor the reverse.
        {kEnterSetting, "Y", none, VK_DOWN, {}, "EditSecond"},
        {kArrowSetting, "Y", none, VK_RETURN, {}, "EditSecond"},
        // Only the first record of a class counts; a base class's record does not apply.
        {kEnterSetting, "Y", {plain, enterN[0]}, VK_RETURN, {}, "EditThird"},
        {kEnterSetting, "Y", {Record({{"control", "TCustomEdit"}, {"supportenter", "n"}})}, VK_RETURN, {}, "EditThird"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        FormHost fh;
        fh.SetPattern(c.pattern);
        fh.host.SetSetting(c.setting, c.value);
        auto* form = Create<TBaseFrmTestForm>(Application);
        {
            TDriver d(form);
            d.Focus("EditSecond").Press(c.key, c.shift);
            EXPECT_EQ(d.FocusedName(), c.focusAfter);
            // A key that moved the focus never reaches the control that had it.
            const bool moved = std::string(c.focusAfter) != "EditSecond";
            // A key that left the focus alone has to arrive exactly once, neither swallowed nor
            // repeated.
            EXPECT_EQ(std::count(form->keysSeen.begin(), form->keysSeen.end(), c.key), moved ? 0 : 1);
        }
        delete form;
    }
}

TEST(BaseFormKeys, TheSettingIsAskedAtEachPress)
{
    FormHost fh;
    auto* form = Create<TBaseFrmTestForm>(Application);
    {
        TDriver d(form);
        d.Focus("EditFirst").Press(VK_RETURN);
        EXPECT_EQ(d.FocusedName(), "EditFirst");
        // Switched on while the form is open: a value kept from construction would leave the focus
        // on EditFirst at the next press.
        fh.host.SetSetting(kEnterSetting, "Y");
        d.Press(VK_RETURN);
        EXPECT_EQ(d.FocusedName(), "EditSecond");
    }
    delete form;
}

TEST(BaseFormHost, AWindowShownOutsideAModalLoopTellsTheHostAtEveryShowAndOnceAtClose)
{
    FormHost fh;
    auto* form = Create<TBaseFrmTestForm>(Application);
    // Taken while the form lives, because its messages are still compared after it has freed
    // itself.
    const WPARAM address = Address(form);
    RecordingWindow& main = fh.host.MainWindow();
    {
        TDriver d(form);
        EXPECT_EQ(HostMessages(main, address), (std::vector<UINT>{kShown}));
        form->Hide();
        form->Show();
        EXPECT_EQ(HostMessages(main, address), (std::vector<UINT>{kShown, kShown}));
        form->Close();
        // The closed form is freed through the message queue, so this has to run before the Screen
        // list is searched. No delete follows, as that would free the form twice.
        Application->ProcessMessages();
    }
    EXPECT_EQ(HostMessages(main, address), (std::vector<UINT>{kShown, kShown, kClosing}));
    // Closed, it freed itself.
    for (int i = 0; i < Screen->FormCount(); ++i)
        EXPECT_NE(Screen->Forms(i), form);
}

TEST(BaseFormHost, AModalWindowTellsTheHostNothingAndHasNoMinimiseButton)
{
    FormHost fh;
    auto* opener = Create<TBaseFrmTestForm>(Application);
    auto* modal = Create<TBaseFrmTestForm>(Application);
    EXPECT_TRUE(modal->BorderIcons().Contains(biMinimize));
    {
        TDriver d(opener);
        // Expectations inside the callback prove nothing if it does not run, so the flag records
        // that it did.
        bool ranInside = false;
        // Has to be set up before ShowModal, which does not return until the window is closed; the
        // Close in the callback ends that loop.
        d.InNextModal([&](TDriver& m) {
            ranInside = true;
            EXPECT_FALSE(m.Form()->BorderIcons().Contains(biMinimize));
            EXPECT_EQ(m.Form()->BorderStyle(), bsSingle);
            m.Form()->Close();
        });
        modal->ShowModal();
        EXPECT_TRUE(ranInside);
        EXPECT_FALSE(modal->Visible());
        Application->ProcessMessages();
    }
    EXPECT_TRUE(HostMessages(fh.host.MainWindow(), Address(modal)).empty());
    delete modal;  // the opener's to free
    delete opener;
}

TEST(BaseFormHost, MinimisingHidesTheWindow)
{
    FormHost fh;
    auto* form = Create<TBaseFrmTestForm>(Application);
    {
        TDriver d(form);
        ASSERT_TRUE(form->Visible());
        // Windows uses the low four bits of this parameter internally, so the command has to be
        // recognised with them masked out: 0xF022 & 0xFFF0 = 0xF020, which is SC_MINIMIZE.
        form->Perform(WM_SYSCOMMAND, SC_MINIMIZE | 0x2);
        EXPECT_FALSE(form->Visible());
    }
    delete form;
}

// Places a small logoico.ico in an img folder below the host's; the tests then decide whether
// LocalFile.ImgDir leads there. fh must stay declared before folder, which is initialised from it.
class BaseFormIcon : public testing::Test {
protected:
    BaseFormIcon() : folder(fh.host.Folder() + "/img")
    {
        std::filesystem::create_directories(folder);
        // One 16 by 16 image of four bytes.
        const unsigned char icon[] = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 22, 0, 0, 0, 1, 2, 3, 4};
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a form reads it.
        std::ofstream(folder + "/logoico.ico", std::ios::binary).write(reinterpret_cast<const char*>(icon), sizeof icon);
    }
    FormHost fh;
    std::string folder;
};

TEST_F(BaseFormIcon, ComesFromTheHostsImageFolder)
{
    fh.host.SetSetting("LocalFile.ImgDir", folder + "/");
    std::unique_ptr<TBaseFrmTestForm> form(Create<TBaseFrmTestForm>(nullptr));
    EXPECT_EQ(form->Icon()->Width(), 16);
    EXPECT_EQ(form->Icon()->Data().size(), 26u);
}

TEST_F(BaseFormIcon, StaysTheResourcesWhenTheFolderLacksItsSeparator)
{
    // The file name is appended directly to the setting, so without the slash the path ends in
    // imglogoico.ico, which does not exist. A missing file is no error, and the icon from the
    // resource remains.
    fh.host.SetSetting("LocalFile.ImgDir", folder);
    std::unique_ptr<TBaseFrmTestForm> form(Create<TBaseFrmTestForm>(nullptr));
    std::span<const uint8_t> module = zqpicture_forms_zqassure_ico.Bytes();
    EXPECT_EQ(form->Icon()->Data(), std::vector<uint8_t>(module.begin(), module.end()));
}

TEST_F(BaseFormIcon, AFileThatIsNoIconStopsTheForm)
{
    // Overwrites the fixture's good file. Unlike a missing file, one that cannot be read as an
    // icon lets EInvalidGraphic out of Create.
    std::ofstream(folder + "/logoico.ico", std::ios::binary) << "not an icon";
    fh.host.SetSetting("LocalFile.ImgDir", folder + "/");
    EXPECT_THROW(Create<TBaseFrmTestForm>(nullptr), EInvalidGraphic);
}

TEST(BaseFormConstruction, TakesTheResolutionAndThePatternFromTheHost)
{
    FormHost fh;
    fh.SetPattern("Blue", {Record({{"control", "TEdit"}, {"color", "255"}})});
    fh.host.SetSetting("UserInfo.Pattern", "Blue");
    fh.host.SetSetting("UserInfo.PixelsPerInch", "120");
    std::unique_ptr<TBaseFrmTestForm> form(Create<TBaseFrmTestForm>(nullptr));
    EXPECT_EQ(form->PixelsPerInch(), 120);
    ASSERT_EQ(form->PatternRecords.size(), 1u);
    EXPECT_EQ(form->FindPatternRecord(dynamic_cast<TControl*>(form->FindComponent("EditFirst"))).GetValue("color"), "255");
    // No record names the form's own class, and the answer to that is an empty record.
    EXPECT_TRUE(form->FindPatternRecord(form.get()).empty());
    EXPECT_TRUE(form->FailedStrings.empty());
}

TEST(BaseFormConstruction, ControlsTakeTheirTextsInTheOperatorsLanguage)
{
    FormHost fh;
    LanguageData data;
    data.AddControlString("TBaseFrmTestForm", "TBaseFrmTestForm", "Caption", u8"Base", u8"基础", u8"基礎");
    fh.host.SetLanguageData(data);
    // Language 2 selects the third text, which the caption then holds as code page 950 bytes.
    fh.host.SetLanguage(2);
    std::unique_ptr<TBaseFrmTestForm> form(Create<TBaseFrmTestForm>(nullptr));
    EXPECT_EQ(form->Caption().Std(), InCodePage(u8"基礎", 950));
    EXPECT_TRUE(form->FailedStrings.empty());
}

TEST(BaseFormConstruction, AnEmptyPatternSettingSelectsTheClassicPattern)
{
    FormHost fh;
    // Without a name, SetPattern stores the records where a form looks when UserInfo.Pattern has
    // not been set.
    fh.SetPattern({Record({{"control", "TEdit"}})});
    std::unique_ptr<TBaseFrmTestForm> form(Create<TBaseFrmTestForm>(nullptr));
    EXPECT_EQ(form->PatternRecords.size(), 1u);
}

TEST(BaseFormConstruction, APatternValueThatIsNoNumberStillOpensTheForm)
{
    FormHost fh;
    fh.SetPattern({Record({{"control", "TEdit"}, {"color", "blue"}})});
    std::unique_ptr<TBaseFrmTestForm> form;
    EXPECT_NO_THROW(form.reset(Create<TBaseFrmTestForm>(nullptr)));
}

}  // namespace
}  // namespace zq::test
