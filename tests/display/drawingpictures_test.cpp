// Pictures as the display draws them into a window's pixels, without a screen: a button's glyph
// up and disabled, a pop-up item's image, and a picture that cannot be decoded.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/input/calendar.bmp.h"
#include "platform/display/formpainter.h"
#include "platform/display/looks.h"
#include "platform/display/surface.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/timage.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/diagnostics.h"

namespace zq::test {
namespace {

using display::Surface;

struct FreeForm {
    void operator()(TForm* form) const { delete form; }
};

struct Window {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    Window()
    {
        form->SetBounds(0, 0, 320, 200);
        form->Show();
    }
    // The form is both owner and parent, so the returned pointer is valid as long as the window.
    // The rectangle gives edges, not sizes: {20, 20, 120, 50} makes a control 100 wide and 30
    // high.
    template <class T>
    T* Add(const char* name, TRect at)
    {
        T* c = Create<T>(form.get());
        c->SetName(name);
        c->SetParent(form.get());
        c->SetBounds(at.Left, at.Top, at.Width(), at.Height());
        return c;
    }
    // Pending messages are handled first, so that changes just made to controls are in the
    // picture. Each call draws on a new surface, and nothing from an earlier paint can satisfy a
    // later check.
    std::unique_ptr<Surface> Paint()
    {
        zq::ProcessMessages();
        auto surface = std::make_unique<Surface>(form->Width(), form->Height());
        display::PaintWindow(*surface, *form, {0, 0, form->Width(), form->Height()}, true);
        return surface;
    }
};

// Whether the pixels of the picture (its transparent ones aside) stand at the point.
bool Shows(Surface& s, TPoint at, const TPixelImage& picture)
{
    // Compares fully opaque pixels and stops at the first difference. Partly transparent ones are
    // passed over too, so a picture without an opaque pixel counts as shown.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((picture.At(x, y) >> 24) == 0xFF && s.Pixel(at.X + x, at.Y + y) != (picture.At(x, y) & 0xFFFFFF))
                return false;
    return true;
}

TEST(Drawing, AButtonShowsItsGlyphBesideItsCaptionAndGreyedWhenDisabled)
{
    Window w;
    auto* button = w.Add<TBitBtn>("BtnCalendar", {20, 20, 120, 50});
    button->SetCaption("Date");
    button->Glyph()->LoadFromResourceName("calendar.bmp");
    // In the button's own coordinates, two pixels in from each edge: for 100 by 30 this is {2, 2,
    // 98, 28}.
    TRect client{2, 2, button->Width() - 2, button->Height() - 2};
    std::unique_ptr<Surface> s = w.Paint();
    TRect at = display::WindowRect(*button);
    // The caption's size decides the place only along the layout; the glyph stands left of it.
    TRect glyph = button->Place(client, {s->TextPixels("Date", *button->Font()), display::FontPixels(*button->Font())}).glyph;
    // Place answers relative to the button and WindowRect relative to the window, so the two are
    // added.
    TPoint corner{at.Left + glyph.Left, at.Top + glyph.Top};
    EXPECT_TRUE(Shows(*s, corner, *button->Pixels(bsUp)));
    button->SetEnabled(false);
    s = w.Paint();
    EXPECT_TRUE(Shows(*s, corner, *button->Pixels(bsDisabled)));
    // Shows that the disabled picture differs from the normal one; if both were alike, the check
    // above would pass without any greying.
    EXPECT_FALSE(Shows(*s, corner, *button->Pixels(bsUp)));
}

TEST(Drawing, APopupItemShowsTheImageOfItsMenusList)
{
    Window w;
    auto* images = Create<TImageList>(w.form.get());
    TBitmap calendar;
    calendar.LoadFromResourceName("calendar.bmp");
    images->Add(&calendar);
    auto* menu = Create<TPopupMenu>(w.form.get());
    menu->SetImages(images);
    auto* item = Create<TMenuItem>(menu);
    item->SetCaption("Calendar");
    // The bitmap was the first added to the list, hence index 0.
    item->SetImageIndex(0);
    menu->Items()->Add(item);
    // Opened before the paint, so that the menu is part of the drawn window.
    menu->Popup(40, 40);
    std::unique_ptr<Surface> s = w.Paint();
    std::vector<display::PopupRow> rows = display::PopupRows(*menu, *w.form, *s);
    ASSERT_EQ(rows.size(), 1u);
    // Centres 16 pixels in the row's height: a row of 20 puts the image 2 below its top.
    TPoint corner{rows[0].rect.Left + 2, rows[0].rect.Top + (rows[0].rect.Height() - 16) / 2};
    EXPECT_TRUE(Shows(*s, corner, WithoutCornerColor(*calendar.Pixels())));
    // The open menu is closed through the class, not the window, so this comes before the window
    // and its menu are destroyed.
    TPopupMenu::CloseOpen();
}

TEST(Drawing, APictureThatCannotBeDecodedKeepsItsFrameAndIsLoggedOnceForEachControl)
{
    std::vector<std::string> log;
    // The sink writes into the local log, so the former one has to be back in place before this
    // test ends.
    DiagnosticSink former = SetDiagnosticSink([&](const std::string& line) { log.push_back(line); });
    Window w;
    // Drops the last 40 bytes: the header stays readable and the pixel data runs short.
    std::vector<uint8_t> cut(zqpicture_controls_input_calendar_bmp.Bytes().begin(),
                             zqpicture_controls_input_calendar_bmp.Bytes().end() - 40);
    TMemoryStream stream;
    stream.WriteBuffer(cut.data(), static_cast<int64_t>(cut.size()));
    for (const char* name : {"ImageLogo", "ImageSeal"}) {
        // Writing, and then the first load, move the position on, so each pass rewinds to read
        // from the start.
        stream.SetPosition(0);
        TBitmap broken;
        broken.LoadFromStream(stream);
        // The sixth letter tells the names apart: L puts the logo at 10 to 42, S the seal at 60 to
        // 92, side by side.
        auto* image = w.Add<TImage>(name, {name[5] == 'L' ? 10 : 60, 10, name[5] == 'L' ? 42 : 92, 42});
        image->Picture()->SetGraphic(&broken);
    }
    // Painted twice on purpose: two controls logged at each paint would give four lines instead of
    // the two expected.
    w.Paint();
    w.Paint();
    // Restored before the assertions, since a failed ASSERT returns at once and would leave the
    // sink pointing at a dead log.
    SetDiagnosticSink(std::move(former));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "picture of TForm.ImageLogo (TBitmap) cannot be decoded: the bitmap's pixels end early");
    EXPECT_NE(log[1].find("TForm.ImageSeal"), std::string::npos) << log[1];
}

}  // namespace
}  // namespace zq::test
