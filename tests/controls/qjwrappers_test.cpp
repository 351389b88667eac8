#include <gtest/gtest.h>

#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjbutton.h"
#include "controls/input/tqjcheckbox.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjsplash.h"
#include "controls/input/tqjsplitter.h"
#include "controls/input/tqjstatusbar.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstream.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tpicture.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/win/clock.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct Free {
    void operator()(TComponent* c) const { delete c; }
};

TEST(PlainWrappers, AreTheirBasesUnderTheLibrarysOwnClassNames)
{
    const std::pair<const TClassInfo*, std::string_view> kClasses[] = {
        {&TQJBevel::Info(), "TBevel"},       {&TQJBitBtn::Info(), "TBitBtn"},
        {&TQJButton::Info(), "TBitBtn"},     {&TQJCheckBox::Info(), "TCheckBox"},
        {&TQJSplitter::Info(), "TSplitter"}, {&TQJStatusBar::Info(), "TStatusBar"},
        {&TQJSpeedButton::Info(), "TSpeedButton"},
    };
    for (const auto& [info, base] : kClasses) {
        EXPECT_EQ(zq::FindClass(info->Name()), info) << info->Name();
        ASSERT_NE(info->Parent(), nullptr) << info->Name();
        EXPECT_EQ(info->Parent()->Name(), base) << info->Name();
        // They publish what their base does and nothing more.
        EXPECT_TRUE(info->OwnProperties().empty()) << info->Name();
    }
}

TEST(PlainWrappers, ASpeedButtonIsWideEnoughForAShortCaption)
{
    std::unique_ptr<TQJSpeedButton, Free> button{Create<TQJSpeedButton>(nullptr)};
    EXPECT_EQ(button->Width(), 68);
    EXPECT_EQ(button->Height(), 22);
}

// A bitmap file of the given size: the headers are all the picture support reads.
std::filesystem::path BitmapFile(int width, int height)
{
    std::vector<char> d(54, 0);
    d[0] = 'B';
    d[1] = 'M';
    d[14] = 40;
    for (int i = 0; i < 4; ++i) {
        d[18 + i] = static_cast<char>(width >> (8 * i));
        d[22 + i] = static_cast<char>((-height) >> (8 * i));
    }
    auto path = std::filesystem::temp_directory_path() / ("qjsplash_" + std::to_string(width) + ".bmp");
    std::ofstream(path, std::ios::binary).write(d.data(), static_cast<std::streamsize>(d.size()));
    return path;
}

class Splash : public testing::Test {
protected:
    void SetUp() override { zq::clock::Set({}); }
    void TearDown() override
    {
        owner.reset();
        zq::clock::UseRealTime();
    }
    std::unique_ptr<TForm, Free> owner{Create<TForm>(nullptr)};
    TQJSplash* splash = Create<TQJSplash>(owner.get());
};

TEST_F(Splash, ShowsABorderlessWindowInTheMiddleAtOnce)
{
    TForm* window = splash->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->BorderStyle(), bsNone);
    EXPECT_TRUE(window->BorderIcons().Empty());
    EXPECT_EQ(window->Caption(), "");
    EXPECT_EQ(splash->ShowTime(), -1);
    EXPECT_FALSE(splash->ShowStatusBar());
    for (std::string_view name : {"ShowStatusBar", "ShowTime", "Picture", "Font", "ParentFont", "ImeName"})
        EXPECT_TRUE(IsPublishedProp(splash, name)) << name;
}

TEST_F(Splash, TakesItsPictureFromAFileAndSizesTheWindowToIt)
{
    const auto file = BitmapFile(120, 80);
    splash->LoadPicture(AnsiString(file.string()));
    EXPECT_EQ(splash->Window()->Width(), 120);
    EXPECT_EQ(splash->Window()->Height(), 80);
    splash->LoadPicture(AnsiString((file.parent_path() / "no such splash.bmp").string()));
    EXPECT_EQ(splash->Picture()->Width(), 120);
    EXPECT_EQ(splash->Window()->Width(), 120);
    std::filesystem::remove(file);

    TPicture other;
    other.LoadFromFile(AnsiString(BitmapFile(60, 30).string()));
    splash->SetPicture(&other);
    EXPECT_EQ(splash->Window()->Width(), 60);
    EXPECT_EQ(splash->Window()->Height(), 30);
}

TEST_F(Splash, DrawsOnceOrKeepsDrawingForItsShowTime)
{
    splash->Show();
    EXPECT_TRUE(splash->Window()->Canvas()->Recording().empty());
    TPicture picture;
    picture.LoadFromFile(AnsiString(BitmapFile(60, 30).string()));
    splash->SetPicture(&picture);
    const uint32_t start = GetTickCount();
    splash->Show();
    EXPECT_EQ(GetTickCount(), start);
    ASSERT_EQ(splash->Window()->Canvas()->Recording().size(), 1u);
    EXPECT_EQ(splash->Window()->Canvas()->Recording()[0].rect, (TRect{0, 0, 60, 30}));
    splash->SetShowTime(500);
    splash->Show();
    EXPECT_GT(GetTickCount() - start, 500u);
    EXPECT_GT(splash->Window()->Canvas()->Recording().size(), 2u);
    splash->SetShowTime(-2);
    const size_t drawn = splash->Window()->Canvas()->Recording().size();
    splash->Show();
    EXPECT_EQ(splash->Window()->Canvas()->Recording().size(), drawn);
    splash->Hide();
    EXPECT_FALSE(splash->Window()->Visible());
}

TEST_F(Splash, OwnsAStatusBarOnlyWhileAskedTo)
{
    splash->SetShowStatusBar(true);
    ASSERT_NE(splash->StatusBar(), nullptr);
    EXPECT_EQ(splash->StatusBar()->Owner(), splash);
    EXPECT_EQ(splash->StatusBar()->Parent(), nullptr);
    splash->SetShowStatusBar(false);
    EXPECT_EQ(splash->StatusBar(), nullptr);
    EXPECT_EQ(splash->ComponentCount(), 1);
}

}  // namespace
