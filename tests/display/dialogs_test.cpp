// The file dialog on a private X server: it comes up as a window of its own over its owner and
// is worked with real keys and clicks.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "display/screenfixture.h"
#include "platform/display/formpainter.h"
#include "platform/display/looks.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlistbox.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

namespace fs = std::filesystem;

class DialogsOnScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        if (!HaveScreen())
            GTEST_SKIP() << skipWhy_;
        // A writable array, because mkdtemp replaces the X characters in place.
        char name[] = "/tmp/zqdialogs-XXXXXX";
        folder_ = mkdtemp(name);
        // The temporary stream closes at the end of the statement, so the file is on disk before a
        // dialog lists the folder.
        std::ofstream(folder_ + "/rates.txt") << "x";
        form_.reset(Create<TForm>(nullptr));
        form_->SetCaption("Owner");
        form_->SetBounds(40, 40, 300, 120);
        button_ = Create<TButton>(form_.get());
        button_->SetParent(form_.get());
        button_->SetCaption("Import");
        button_->SetBounds(20, 20, 100, 25);
        form_->Show();
        OpenDisplay();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the form was there before the display was opened, so it is released
        // after the base class has finished.
        ScreenTest::TearDown();
        form_.reset();
        // TearDown also runs after a skipped SetUp, when no folder was made and the name is still
        // empty.
        if (!folder_.empty())
            fs::remove_all(folder_);
    }

    std::string folder_;
    std::unique_ptr<TForm> form_;
    // Owned by form_, which deletes it; not to be deleted here.
    TButton* button_ = nullptr;
};

TEST_F(DialogsOnScreen, TheOpenDialogTakesAClickedFileAndEnter)
{
    // Both results outlive the handler, which fills them by reference; the empty first character
    // means that no file name is preset.
    char file[260] = {};
    BOOL chosen = FALSE;
    button_->OnClick = [&](TObject*) {
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        // Pairs of description and pattern, each ended by a null, with one more null closing the
        // list.
        ofn.lpstrFilter = "Text files\0*.txt\0\0";
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrInitialDir = folder_.c_str();
        ofn.lpstrTitle = "Import rates";
        ofn.Flags = OFN_FILEMUSTEXIST;
        chosen = GetOpenFileNameA(&ofn);
    };
    // Where the dialog's list shows its second row ("[..]" is the first, "rates.txt" the second).
    std::unique_ptr<TForm> shape(Create<TForm>(nullptr));
    shape->SetBorderStyle(bsDialog);
    // Made just to ask for its row height, and released with shape.
    TListBox* rows = Create<TListBox>(shape.get());
    // One and a half row heights reach the middle of the second row: at a height of 16 that is 24,
    // inside 16 to 31.
    TPoint row{display::ClientOrigin(*shape).X + 60, display::ClientOrigin(*shape).Y + 36 + 2 + rows->ItemHeight() * 3 / 2};
    // Begins waiting before the click that opens the dialog, since the handler stays in
    // GetOpenFileNameA until these keys answer it.
    XDoToolLater acting(server_.Name(), {"search --sync --name '^Import rates$'", "sleep 0.8",
                                         "search --name '^Import rates$' mousemove --window %1 " + std::to_string(row.X) + " " +
                                             std::to_string(row.Y) + " click 1",
                                         "sleep 0.3", "key Return"});
    // The button's place within the window, matching the window-relative mouse move; the click
    // goes to its centre.
    TRect at = display::WindowRect(*button_);
    ASSERT_EQ(XDoTool(server_.Name(), "mousemove --window " + std::to_string(display_->WindowId(*form_)) + " " +
                                          std::to_string((at.Left + at.Right) / 2) + " " + std::to_string((at.Top + at.Bottom) / 2) +
                                          " click 1"),
              0);
    // The click is handled while this loop runs, and chosen turns TRUE after the dialog has
    // returned, so file is filled by then.
    EXPECT_TRUE(RunUntil([&] { return chosen == TRUE; }, 10000)) << "the dialog was not answered";
    EXPECT_EQ(acting.Wait(), 0);
    EXPECT_STREQ(file, (folder_ + "/rates.txt").c_str());
}

}  // namespace
}  // namespace zq::test
