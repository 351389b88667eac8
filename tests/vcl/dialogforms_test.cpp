// The file dialogs and the folder browser as the class library's own forms, worked by the driver
// as an operator works them on a screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/vcl/filedialogforms.h"
#include "platform/vcl/tbutton.h"
#include "smallform.h"
#include "support/tdriver.h"

namespace {

namespace fs = std::filesystem;
using zq::test::TDriver;

// Gives each test a folder of its own with two files and a subfolder holding a third, and a form
// whose button opens the dialog under test. The member initialisers run before the constructor's
// body, so form_ is ready when the button is added to it.
class DialogForms : public testing::Test {
protected:
    DialogForms()
    {
        // A writable array and not a literal, because mkdtemp replaces the six X in place.
        char name[] = "/tmp/zqdialogs-XXXXXX";
        folder_ = mkdtemp(name);
        // Must come before the loop, since an ofstream does not create the folder that report.txt
        // goes into.
        fs::create_directory(folder_ + "/sub");
        for (const char* file : {"/a.txt", "/b.csv", "/sub/report.txt"})
            std::ofstream(folder_ + file) << "x";
        open_ = Add<TButton>(form_.get(), "BtnOpen", 10, 10);
    }
    ~DialogForms() override { fs::remove_all(folder_); }

    zq::FileDialogRequest Request(bool save)
    {
        zq::FileDialogRequest request;
        request.save = save;
        request.filters = {{"Text", "*.txt"}, {"All", "*.*"}};
        // Counted from 1, so this is the Text filter.
        request.filterIndex = 1;
        request.initialDir = folder_;
        return request;
    }

    std::string folder_;
    FormPtr form_ = MakeForm("FormOwner");
    TButton* open_;
};

TEST_F(DialogForms, TheOpenDialogListsTheFilterOpensAFolderAndChoosesAFile)
{
    std::optional<zq::FileDialogAnswer> answer;
    std::vector<std::string> rows;
    // The call returns when the dialog is closed, so the steps for the dialog have to be handed to
    // InNextModal before the button is clicked.
    open_->OnClick = [&](TObject*) { answer = zq::ShowFileDialogForm(Request(false)); };
    TDriver d(form_.get());
    d.InNextModal([&](TDriver& m) {
        // Copied before the double click, which replaces the rows with those of the subfolder.
        rows = m.Rows("ListFiles");
        // Row 1 is "[sub]" at first. After the double click the list shows that folder, and row 1
        // is then report.txt.
        m.DoubleClickRow("ListFiles", 1).ClickRow("ListFiles", 1).Click("ButtonOk");
    });
    d.Click("BtnOpen");
    EXPECT_EQ(rows, (std::vector<std::string>{"[..]", "[sub]", "a.txt"})) << "the csv file is not a text file";
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->folder, folder_ + "/sub");
    EXPECT_EQ(answer->names, std::vector<std::string>{"report.txt"});
    EXPECT_EQ(answer->filterIndex, 1u);

    // The answer from the first round is still set, so finding it empty shows that the cancelled
    // dialog overwrote it.
    d.InNextModal([](TDriver& m) { m.Click("ButtonCancel"); });
    d.Click("BtnOpen");
    EXPECT_FALSE(answer) << "cancelled";
}

TEST_F(DialogForms, SavingAddsTheDefaultExtensionAndAsksBeforeReplacingAFile)
{
    zq::FileDialogRequest request = Request(true);
    request.defaultExtension = "csv";
    request.flags = OFN_OVERWRITEPROMPT;
    std::optional<zq::FileDialogAnswer> answer;
    open_->OnClick = [&](TObject*) { answer = zq::ShowFileDialogForm(request); };
    TDriver d(form_.get());
    d.InNextModal([](TDriver& m) {
        // The typed "b" gets the default extension and becomes b.csv, which the fixture has
        // already created.
        m.Pick("ComboFilter", "All").Focus("EditFileName").Type("b");
        // A No leaves the dialog open with the name in place, so OK can be clicked again. Each
        // answer is set before the click that brings up the box.
        m.AnswerNextBox(IDNO).Click("ButtonOk");
        m.AnswerNextBox(IDYES).Click("ButtonOk");
    });
    d.Click("BtnOpen");
    EXPECT_EQ(d.BoxesShown().size(), 2u);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->folder, folder_);
    EXPECT_EQ(answer->names, std::vector<std::string>{"b.csv"});
    EXPECT_EQ(answer->filterIndex, 2u);
}

TEST_F(DialogForms, TheFolderBrowserGivesTheFolderChosenInItsList)
{
    std::optional<std::string> chosen;
    open_->OnClick = [&](TObject*) { chosen = zq::ShowFolderBrowserForm({0, "Export to", 0, folder_}); };
    TDriver d(form_.get());
    // Selecting the row is enough: the folder need not be opened, and the result is its full path.
    d.InNextModal([](TDriver& m) { m.ClickRow("ListFiles", 1).Click("ButtonOk"); });
    d.Click("BtnOpen");
    EXPECT_EQ(chosen, folder_ + "/sub");
}

}  // namespace
