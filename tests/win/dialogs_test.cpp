/*
 * Drives message boxes, file dialogs, the folder browser and the clipboard without a screen,
 * through a sink that stands where the user would be. ScopedUiSink installs a sink for the length
 * of a scope, so the sink is declared before it and outlives it. The scripted sink hands out
 * queued answers in order and records each request it was shown; the console sink talks over text
 * streams. Answers have to be queued before the call that is to receive them.
 */
#include "platform/win/dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

TEST(MessageBoxes, ScriptedSinkRecordsWhatWasShownAndAnswersInOrder)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    // One answer is queued for two boxes: the first takes it, and the second falls back to its
    // default button, which MB_DEFBUTTON2 makes No.
    sink.AnswerBox(IDCANCEL);
    EXPECT_EQ(MessageBoxA(0x10000, "保存吗？", "确认", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(MessageBoxA(0, "done", nullptr, MB_YESNO | MB_DEFBUTTON2), IDNO);  // unscripted: the default
    ASSERT_EQ(sink.Boxes().size(), 2u);
    EXPECT_EQ(sink.Boxes()[0].text, "保存吗？");
    EXPECT_EQ(sink.Boxes()[0].caption, "确认");
    EXPECT_EQ(sink.Boxes()[0].type, MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(sink.Boxes()[0].owner, 0x10000u);
    EXPECT_EQ(sink.Boxes()[1].caption, "");
    EXPECT_EQ(sink.UnusedAnswers(), 0u);
}

TEST(MessageBoxes, DefaultButtonFollowsTheType)
{
    // The default flag picks a button by position in the type's own order. With Abort, Retry,
    // Ignore the second is Retry. The icon bits share the same word and must not disturb the
    // choice.
    struct Case {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(zq::DefaultAnswer(c.type), c.answer);
    }
}

TEST(MessageBoxes, ConsolePrintsUtf8AndTakesTheDefaultWithoutATerminal)
{
    // The "2" waiting in the stream would choose Cancel if it were read. The false passed to the
    // sink says there is no terminal, so the input is left alone and the default OK is returned.
    std::istringstream in("2\n");
    std::ostringstream out;
    zq::ConsoleUiSink console(in, out, false);
    zq::ScopedUiSink installed(console);
    EXPECT_EQ(MessageBoxA(0, "金额错误", "提示", MB_OKCANCEL | MB_ICONERROR), IDOK);
    const std::string shown = out.str();
    // The sink has to write UTF-8, so the output is searched with u8 literals and not with the
    // plain ones handed to the call.
    EXPECT_NE(shown.find(reinterpret_cast<const char*>(u8"[提示]")), std::string::npos) << shown;
    EXPECT_NE(shown.find(reinterpret_cast<const char*>(u8"金额错误")), std::string::npos) << shown;
    EXPECT_NE(shown.find("-> OK"), std::string::npos) << shown;
}

TEST(MessageBoxes, ConsoleReadsTheAnswerByNumberOrName)
{
    // The first box uses up "9" and "no", the second "2", the third the empty line, and the fourth
    // meets the end of the stream. Buttons are numbered from 1, so "2" is No in a Yes, No, Cancel
    // box.
    std::istringstream in("9\nno\n2\n\n");
    std::ostringstream out;
    zq::ConsoleUiSink console(in, out, true);
    EXPECT_EQ(console.MessageBox({0, "q", "c", MB_YESNOCANCEL}), IDNO);  // "9" is asked again
    EXPECT_EQ(console.MessageBox({0, "q", "c", MB_YESNOCANCEL}), IDNO);
    EXPECT_EQ(console.MessageBox({0, "q", "c", MB_YESNOCANCEL | MB_DEFBUTTON3}), IDCANCEL);  // empty line
    EXPECT_EQ(console.MessageBox({0, "q", "c", MB_OKCANCEL}), IDOK);  // end of input
}

// Builds the smallest request the file dialogs accept. The filter is a run of zero-ended strings,
// a description and then its pattern, closed by one more zero; in the default argument that last
// zero is the literal's own terminator. The struct only points at the buffer and the filter, so
// both must outlive it.
OPENFILENAMEA Dialog(char* buffer, DWORD size, const char* filter = "Text (*.txt)\0*.txt\0All (*.*)\0*.*\0")
{
    OPENFILENAMEA dialog {};
    dialog.lStructSize = 88;
    dialog.lpstrFilter = filter;
    // Filters are counted from 1, not from 0.
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = size;
    return dialog;
}

TEST(FileDialogs, SingleChoiceFillsTheBufferAndOffsets)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    sink.AnswerFileDialog(zq::FileDialogAnswer{"/data/out", {"report.xls"}, 2});
    // The buffer works both ways: its text goes in as the proposed name and is replaced by the
    // chosen path.
    char buffer[1024] = "proposed.txt";
    OPENFILENAMEA dialog = Dialog(buffer, sizeof buffer);
    dialog.lpstrInitialDir = "/data";
    ASSERT_EQ(GetSaveFileNameA(&dialog), TRUE);
    EXPECT_STREQ(buffer, "/data/out/report.xls");
    // "/data/out/" is 10 characters, so the name starts at 10. "report." adds 7, which puts the
    // extension at 17.
    EXPECT_EQ(dialog.nFileOffset, 10);
    EXPECT_EQ(dialog.nFileExtension, 17);
    EXPECT_EQ(dialog.nFilterIndex, 2u);

    ASSERT_EQ(sink.FileDialogs().size(), 1u);
    const zq::FileDialogRequest& shown = sink.FileDialogs()[0];
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.fileName, "proposed.txt");
    EXPECT_EQ(shown.initialDir, "/data");
    ASSERT_EQ(shown.filters.size(), 2u);
    EXPECT_EQ(shown.filters[1].description, "All (*.*)");
    EXPECT_EQ(shown.filters[1].pattern, "*.*");
}

TEST(FileDialogs, MultipleChoiceListsTheFolderThenTheNames)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    sink.AnswerFileDialog(zq::FileDialogAnswer{"/data", {"a.txt", "b.txt"}, 0});
    char buffer[64] = {};
    OPENFILENAMEA dialog = Dialog(buffer, sizeof buffer);
    dialog.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
    ASSERT_EQ(GetOpenFileNameA(&dialog), TRUE);
    // The folder and each name end in a zero, and one more zero closes the list: 6 + 6 + 6 + 1 =
    // 19 bytes. The twentieth is the literal's terminator, which agrees with the zero-filled
    // buffer.
    EXPECT_EQ(std::string(buffer, 20), std::string("/data\0a.txt\0b.txt\0\0", 20));
    // With several names the offset points at the first of them, just past "/data" and its zero.
    EXPECT_EQ(dialog.nFileOffset, 6);
    // A filter index of 0 in the answer leaves the caller's 1 as it was.
    EXPECT_EQ(dialog.nFilterIndex, 1u);
}

TEST(FileDialogs, CancelAndTooSmallABufferBothGiveFalse)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    char buffer[8] = "keep";
    OPENFILENAMEA dialog = Dialog(buffer, sizeof buffer);
    EXPECT_EQ(GetOpenFileNameA(&dialog), FALSE);  // nothing scripted: cancelled
    // Both outcomes return FALSE, so the extended error is what tells a cancel (0) from a failure.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(buffer, "keep");

    sink.AnswerFileDialog(zq::FileDialogAnswer{"/a/long/folder", {"name.txt"}, 0});
    EXPECT_EQ(GetOpenFileNameA(&dialog), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    WORD needed = 0;
    // When the buffer is too small, its first two bytes carry the needed size as a WORD and no
    // longer hold text. Copying them out avoids reading a char array through a WORD pointer.
    std::memcpy(&needed, buffer, 2);
    EXPECT_EQ(needed, 25);

    // No answer is queued at this point, so a call that got past the size check would end as a
    // cancel with error 0.
    dialog.lStructSize = 12;
    EXPECT_EQ(GetOpenFileNameA(&dialog), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
}

// The browser calls this with the lParam of BROWSEINFOA as data. Once the window is ready it sends
// the start folder back to that window; TRUE says that data is a path string and not an item list.
// Other messages are ignored.
int SelectOnStart(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED)
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

TEST(FolderBrowser, CallbackPreselectsAndTheChoiceComesBackAsAPath)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    // The first browse returns this folder; the empty optional after it makes the second one a
    // cancel.
    sink.AnswerFolder("/data/exports");
    sink.AnswerFolder(std::nullopt);
    const char* start = "/data";
    char display[MAX_PATH] = {};
    BROWSEINFOA info {};
    info.lpszTitle = "选择目录";
    info.pszDisplayName = display;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &SelectOnStart;
    // The pointer travels to the callback as an integer, so the string has to stay alive through
    // both browse calls.
    info.lParam = reinterpret_cast<LPARAM>(start);

    LPITEMIDLIST item = SHBrowseForFolderA(&info);
    ASSERT_NE(item, nullptr);
    char path[MAX_PATH] = {};
    EXPECT_EQ(SHGetPathFromIDListA(item, path), TRUE);
    EXPECT_STREQ(path, "/data/exports");
    EXPECT_STREQ(display, "exports");
    LPMALLOC allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
    // The item list belongs to the caller and goes back through the shell's allocator, which is
    // then released in its turn.
    allocator->Free(item);
    allocator->Release();

    EXPECT_EQ(SHBrowseForFolderA(&info), nullptr);
    // The cancelled browse was recorded as well, so there are two entries for one chosen folder.
    ASSERT_EQ(sink.Folders().size(), 2u);
    // The request itself has no field set for the start folder, so "/data" can only have come
    // through the callback's message.
    EXPECT_EQ(sink.Folders()[0].selected, "/data");
    EXPECT_EQ(sink.Folders()[0].title, "选择目录");
}

TEST(Clipboard, HoldsPlainTextUpToItsFirstZero)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    // The explicit length of 14 keeps the inner zero and "rest" in the string. The clipboard stops
    // at that zero and gives back the 9 characters before it.
    zq::SetClipboardText(std::string("row\tone\r\n\0rest", 14));
    EXPECT_EQ(zq::GetClipboardText(), "row\tone\r\n");
    zq::SetClipboardText("replaced");
    EXPECT_EQ(sink.ClipboardText(), "replaced");
}

}  // namespace

namespace {

TEST(FileDialogs, ConsoleAsksAgainForAFileThatMustExist)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string name = "zq-console-pick-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(folder / name) << "x";
    // The first name does not exist in the folder, so the sink reports it and reads the next line,
    // which names the file just made.
    std::istringstream in("zq-no-such-file.txt\n" + name + "\n");
    std::ostringstream out;
    zq::ConsoleUiSink console(in, out, true);
    zq::FileDialogRequest request;
    request.initialDir = folder.string();
    request.flags = OFN_FILEMUSTEXIST;
    std::optional<zq::FileDialogAnswer> answer = console.FileDialog(request);
    // The file goes before the assertions, because a failing ASSERT_TRUE leaves the test at once
    // and would leave it behind.
    std::filesystem::remove(folder / name);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->folder, folder.string());
    EXPECT_EQ(answer->names, std::vector<std::string>{name});
    EXPECT_NE(out.str().find("zq-no-such-file.txt: file not found"), std::string::npos) << out.str();

    // An empty line cancels the dialog, even though the request asks for an existing file.
    std::istringstream cancel("\n");
    zq::ConsoleUiSink quiet(cancel, out, true);
    EXPECT_FALSE(quiet.FileDialog(request).has_value());
}

}  // namespace
