/*
 * Checks the way of keys, characters, mouse actions and clipboard commands to the controls of a
 * form. InputForm collects entries from the window procedure of its edit and from the event
 * handlers in one log, so the order of the lines is the order in which things ran, and many tests
 * compare the whole log: an extra event fails them as much as a missing one. TDriver plays the
 * operator, except in the last test, which posts window messages itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <source_location>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tmouse.h"
#include "platform/vcl/tpaintbox.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/dialogs.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// An edit whose window procedure sees each character before the class library does, as the
// module's input controls do: it looks ahead for the second byte of a double-byte character and
// drops the characters it refuses.
class TPeekEdit : public TEdit {
public:
    explicit TPeekEdit(TComponent* owner) : TEdit(owner) { Claim(Info()); }
    // The class information is made on the first call and kept for good, so the reference stays
    // valid. Building on TEdit::Info() makes this class a descendant of TEdit in that information
    // too.
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TPeekEdit>("TPeekEdit", TEdit::Info());
        return *info;
    }
    // Has to be set before the first character arrives, as WndProc uses it without asking.
    // InputForm does so in its constructor.
    Lines* log = nullptr;
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_CHAR) {
            auto c = static_cast<unsigned char>(message.WParam);
            MSG next;
            std::string line = "WndProc(WM_CHAR " + std::to_string(c) + ")";
            // From 0x81 upwards a byte can be the first half of a double-byte character.
            // PM_NOREMOVE leaves the second byte in the queue, so it still arrives as a WM_CHAR of
            // its own. That byte may be 0x81 or more as well, but with no further character
            // waiting its line gets no "next".
            if (c >= 0x81 && PeekMessageA(&next, Handle(), WM_CHAR, WM_CHAR, PM_NOREMOVE))
                line += " next " + std::to_string(static_cast<unsigned char>(next.wParam));
            log->push_back(line);
            if (c == '#')
                return;  // dropped here, before any event
        }
        // What is not dropped must go on to TEdit, which raises OnKeyPress and changes the text.
        TEdit::WndProc(message);
    }
};

struct InputForm {
    FormPtr form = MakeForm("FormInput");
    // Added first, so it has the focus when a test types without choosing a control.
    TPeekEdit* edit = Add<TPeekEdit>(form.get(), "EditCode", 10, 10);
    TEdit* other = Add<TEdit>(form.get(), "EditOther", 10, 40);
    Lines log;
    // The handlers capture this, so an InputForm has to stay where it was constructed and may not
    // be copied or moved.
    InputForm()
    {
        edit->log = &log;
        LogKeys(edit, log);
        edit->OnChange = [this](TObject*) { log.push_back("EditCode.OnChange " + edit->Text().Std()); };
        // The form's handlers are always attached. They run when SetKeyPreview(true) was called,
        // so with it off their absence from the log means something.
        form->OnKeyDown = [this](TObject*, WORD& key, TShiftState) { log.push_back("FormInput.OnKeyDown(" + std::to_string(key) + ")"); };
        form->OnKeyPress = [this](TObject*, char& key) {
            log.push_back("FormInput.OnKeyPress(" + std::to_string(static_cast<unsigned char>(key)) + ")");
        };
    }
};

}  // namespace

TEST(Input, AKeyReachesTheFormFirstOnlyWithKeyPreviewThenTheControlThenItsCharacter)
{
    struct Case {
        bool preview;
        Lines log;
    };
    // 49 is the code of the key 1 and also of the character "1". With preview on, the form comes
    // before the control at the key and again at the character, but the control's window procedure
    // sees the character before the form's OnKeyPress does. OnKeyUp has no line for the form
    // because InputForm attaches no such handler.
    const Case cases[] = {
        {false, {"EditCode.OnKeyDown(49)", "WndProc(WM_CHAR 49)", "EditCode.OnKeyPress(49)", "EditCode.OnChange 1",
                 "EditCode.OnKeyUp(49)"}},
        {true, {"FormInput.OnKeyDown(49)", "EditCode.OnKeyDown(49)", "WndProc(WM_CHAR 49)", "FormInput.OnKeyPress(49)",
                "EditCode.OnKeyPress(49)", "EditCode.OnChange 1", "EditCode.OnKeyUp(49)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preview);
        // A new form for each case, so that both the log and the edit start empty.
        InputForm f;
        f.form->SetKeyPreview(c.preview);
        TDriver d(f.form.get());
        d.Type("1");
        EXPECT_EQ(f.log, c.log);
    }
}

TEST(Input, AKeySetToZeroStopsItAndACharacterSetToZeroIsDiscarded)
{
    InputForm f;
    f.form->SetKeyPreview(true);
    // Replaces the handler set by InputForm. Here key is a key code, and letter keys have the code
    // of the capital, so 'X' (88) matches although a small x is typed.
    f.form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        f.log.push_back("FormInput.OnKeyDown(" + std::to_string(key) + ")");
        if (key == 'X')
            key = 0;
    };
    // Here key is the character itself, so the comparison is with the small letter, 98.
    f.edit->OnKeyPress = [&](TObject*, char& key) {
        f.log.push_back(std::string("EditCode.OnKeyPress ") + key);
        if (key == 'b')
            key = 0;
    };
    TDriver d(f.form.get());
    // Each character is stopped at another stage. x ends at the form's OnKeyDown: no control
    // event, no WM_CHAR. a passes. b loses its character in OnKeyPress, so there is no OnChange. #
    // is dropped by the window procedure before any OnKeyPress; its key is 51, that of the 3. c
    // passes and leaves "ac". The key-up comes in all five cases.
    d.Type("xab#c");
    EXPECT_EQ(f.log, (Lines{"FormInput.OnKeyDown(88)", "EditCode.OnKeyUp(88)",
                            "FormInput.OnKeyDown(65)", "EditCode.OnKeyDown(65)", "WndProc(WM_CHAR 97)",
                            "FormInput.OnKeyPress(97)", "EditCode.OnKeyPress a", "EditCode.OnChange a", "EditCode.OnKeyUp(65)",
                            "FormInput.OnKeyDown(66)", "EditCode.OnKeyDown(66)", "WndProc(WM_CHAR 98)",
                            "FormInput.OnKeyPress(98)", "EditCode.OnKeyPress b", "EditCode.OnKeyUp(66)",
                            "FormInput.OnKeyDown(51)", "EditCode.OnKeyDown(51)", "WndProc(WM_CHAR 35)", "EditCode.OnKeyUp(51)",
                            "FormInput.OnKeyDown(67)", "EditCode.OnKeyDown(67)", "WndProc(WM_CHAR 99)",
                            "FormInput.OnKeyPress(99)", "EditCode.OnKeyPress c", "EditCode.OnChange ac", "EditCode.OnKeyUp(67)"}));
}

TEST(Input, EnterAndEscArriveAsCharactersUnlessADefaultOrCancelButtonTakesThem)
{
    InputForm f;
    TDriver d(f.form.get());
    // The form has no button yet, so nothing claims the two keys and they come through as the
    // characters 13 and 27.
    d.Press(VK_RETURN).Press(VK_ESCAPE);
    EXPECT_EQ(f.log, (Lines{"EditCode.OnKeyDown(13)", "WndProc(WM_CHAR 13)", "EditCode.OnKeyPress(13)", "EditCode.OnKeyUp(13)",
                            "EditCode.OnKeyDown(27)", "WndProc(WM_CHAR 27)", "EditCode.OnKeyPress(27)", "EditCode.OnKeyUp(27)"}));
    auto* ok = Add<TButton>(f.form.get(), "BtnOK", 10, 70);
    ok->SetDefault(true);
    ok->OnClick = [&](TObject*) { f.log.push_back("BtnOK.OnClick"); };
    f.log.clear();
    d.Press(VK_RETURN);
    // The edit still sees the key go down, then the click takes the place of the character. The
    // key-up reaches the edit because the click leaves the focus alone.
    EXPECT_EQ(f.log, (Lines{"EditCode.OnKeyDown(13)", "BtnOK.OnClick", "EditCode.OnKeyUp(13)"}));
}

TEST(Input, ADoubleByteCharacterIsTwoCharactersBothQueuedBeforeTheFirstRuns)
{
    InputForm f;
    // Leaves just the window procedure and OnChange in the log, so the two bytes can be followed
    // without other lines between them.
    f.edit->OnKeyPress = nullptr;
    TDriver d(f.form.get());
    const std::string zhong = "中";  // two bytes
    // Holds when the source is compiled in a double-byte character set. In UTF-8 the character
    // would have three bytes, and the lead and trail below would be wrong.
    ASSERT_EQ(zhong.size(), 2u);
    d.Type(zhong);
    auto lead = std::to_string(static_cast<unsigned char>(zhong[0]));
    auto trail = std::to_string(static_cast<unsigned char>(zhong[1]));
    // The "next" on the first line proves that the second byte was already queued. OnChange comes
    // once, after both bytes, so the text never shows half a character.
    EXPECT_EQ(f.log, (Lines{"WndProc(WM_CHAR " + lead + ") next " + trail, "WndProc(WM_CHAR " + trail + ")",
                            "EditCode.OnChange 中"}));
    d.Press(VK_BACK);
    EXPECT_TRUE(d.Shows("EditCode", ""));  // the character goes whole
}

namespace {

struct EditCase {
    std::function<void(TDriver&)> act;
    std::string text;
    // Counted in bytes, not characters: "a中b" is 4 long, and the middle character takes up
    // positions 1 and 2.
    int selStart, selLength;
    std::source_location where;
};

// The default argument is evaluated at the call, so a failure names the row of the table and not
// this function.
EditCase Row(std::function<void(TDriver&)> act, std::string text, int selStart, int selLength = 0,
             std::source_location where = std::source_location::current())
{
    return {std::move(act), std::move(text), selStart, selLength, where};
}

}  // namespace

TEST(Input, TheEditTypesOverTheSelectionAtTheCaretAndMovesByWholeCharacters)
{
    // In "a中b" the caret starts at 4, and two steps left take it to 3 and then to 1, never to 2,
    // which is inside the character. With Shift held the same steps select 3 bytes from position
    // 1. Selecting 1 byte of "abc" and typing X replaces the b and puts the caret behind it, at 2.
    const EditCase cases[] = {
        Row([](TDriver& d) { d.Type("abc"); }, "abc", 3),
        Row([](TDriver& d) { d.Type("abc").Press(VK_LEFT).Press(VK_BACK); }, "ac", 1),
        Row([](TDriver& d) { d.Type("abc").Press(VK_HOME).Press(VK_DELETE); }, "bc", 0),
        Row([](TDriver& d) { d.Type("abc").Select("EditOther", 1, 1).Type("X"); }, "aXc", 2),
        Row([](TDriver& d) { d.Type("a中b").Press(VK_LEFT).Press(VK_LEFT); }, "a中b", 1),
        Row([](TDriver& d) { d.Type("a中b").Press(VK_END).Press(VK_LEFT, TShiftState{ssShift}).Press(VK_LEFT, TShiftState{ssShift}); },
            "a中b", 1, 3),
        Row([](TDriver& d) { d.Type("a中b").Select("EditOther", 1, 2).Press(VK_DELETE); }, "ab", 1),
        Row([](TDriver& d) { d.Type("abc").Press(VK_HOME).Press(VK_END).Type("d"); }, "abcd", 4),
    };
    for (const EditCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        InputForm f;
        TDriver d(f.form.get());
        // The form starts with EditCode focused, while the rows type into EditOther and select
        // there.
        d.Focus("EditOther");
        c.act(d);
        EXPECT_TRUE(d.Shows("EditOther", c.text));
        EXPECT_EQ(f.other->SelStart(), c.selStart);
        EXPECT_EQ(f.other->SelLength(), c.selLength);
    }
}

TEST(Input, MaxLengthLimitsTypingAndPastingButNotATextSetInCode)
{
    InputForm f;
    // The limit counts bytes. "abc" uses 3, and the next character needs 2, which makes 5, so it
    // is refused whole instead of leaving its first byte.
    f.other->SetMaxLength(4);
    TDriver d(f.form.get());
    d.Focus("EditOther").Type("abc中");  // the double-byte character would pass the limit
    EXPECT_TRUE(d.Shows("EditOther", "abc"));
    // Pasting is cut to what still fits, here the single byte d, and not refused as a whole.
    d.Paste("defg");
    EXPECT_TRUE(d.Shows("EditOther", "abcd"));
    f.other->SetText("123456");
    EXPECT_TRUE(d.Shows("EditOther", "123456"));
}

TEST(Input, CtrlCodesBecomeCopyCutAndPasteThroughTheWindowProcedure)
{
    InputForm f;
    TDriver d(f.form.get());
    d.Type("ab");
    // Selects the a alone. Ctrl+C then comes through as character 3, since C is the third letter,
    // and X as 24 in the same way.
    d.Select("EditCode", 0, 1).Press('C', TShiftState{ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "a");
    // End removes the selection first. Otherwise the paste would replace the selected a and not be
    // added after the b.
    d.Press(VK_END).Press('V', TShiftState{ssCtrl});
    EXPECT_TRUE(d.Shows("EditCode", "aba"));
    d.Select("EditCode", 1, 1).Press('X', TShiftState{ssCtrl});
    EXPECT_TRUE(d.Shows("EditCode", "aa"));
    EXPECT_EQ(zq::GetClipboardText(), "b");
    // The window procedure saw the Ctrl characters, as it sees every other one.
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "WndProc(WM_CHAR 3)"), f.log.end());
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "WndProc(WM_CHAR 24)"), f.log.end());
}

TEST(Input, APasswordBoxIsShownMaskedAndItsTextIsNeverCopiedOrCut)
{
    InputForm f;
    f.edit->SetPasswordChar('*');
    TDriver d(f.form.get());
    d.Focus("EditCode").Type("s3cret");
    // A known text in the clipboard shows whether anything was written to it. An empty clipboard
    // could not tell a refused copy from an empty one.
    zq::SetClipboardText("before");
    // Ctrl+A comes first because copy and cut with nothing selected would leave the clipboard
    // alone in an ordinary edit too.
    d.Press('A', TShiftState{ssCtrl}).Press('C', TShiftState{ssCtrl}).Press('X', TShiftState{ssCtrl});
    // The same refusal must hold when code calls the methods directly, without going through keys.
    f.edit->CopyToClipboard();
    f.edit->CutToClipboard();
    EXPECT_EQ(zq::GetClipboardText(), "before");
    // Cut must not delete either: text removed but not copied would be lost.
    EXPECT_EQ(f.edit->Text(), "s3cret");
    EXPECT_TRUE(d.Shows("EditCode", "******"));
    EXPECT_EQ(d.Rendering().find("s3cret"), std::string::npos) << d.Rendering();
    // Pasting into it still works: the secret only stays in.
    d.Press(VK_END).Paste("!");
    EXPECT_EQ(f.edit->Text(), "s3cret!");
}

TEST(Input, AReadOnlyEditTakesTheFocusAndFiresItsKeyAndExitEventsButKeepsItsText)
{
    InputForm f;
    f.edit->SetText("固定");
    f.edit->SetReadOnly(true);
    LogFocus(f.edit, f.log);
    TDriver d(f.form.get());
    // SetText above has logged an OnChange, and the focus may have logged more. Only the keys are
    // of interest.
    f.log.clear();
    d.Type("1").Press(VK_BACK).Press(VK_TAB);
    EXPECT_TRUE(d.Shows("EditCode", "固定"));
    // There is no OnChange for the 1 or the Backspace, though both run through all key events. Tab
    // gives a key-down and then OnExit: it makes no character, and its key-up goes to the control
    // that now has the focus.
    EXPECT_EQ(f.log, (Lines{"EditCode.OnKeyDown(49)", "WndProc(WM_CHAR 49)", "EditCode.OnKeyPress(49)", "EditCode.OnKeyUp(49)",
                            "EditCode.OnKeyDown(8)", "WndProc(WM_CHAR 8)", "EditCode.OnKeyPress(8)", "EditCode.OnKeyUp(8)",
                            "EditCode.OnKeyDown(9)", "EditCode.OnExit"}));
}

TEST(Input, SettingTheTextItAlreadyHasFiresNoChange)
{
    InputForm f;
    f.edit->SetText("a");
    // The first SetText changed the empty edit and logged an OnChange, which must not be taken for
    // one of the second call.
    f.log.clear();
    f.edit->SetText("a");
    EXPECT_TRUE(f.log.empty());
    f.edit->SetText("b");
    EXPECT_EQ(f.log, (Lines{"EditCode.OnChange b"}));
}

TEST(Input, AButtonsAcceleratorClicksItWithoutMovingTheFocusAndALabelsFocusesItsControl)
{
    InputForm f;
    auto* button = Add<TButton>(f.form.get(), "BtnQuery", 10, 70);
    button->SetCaption("查询(&Q)");
    // Asks for the active control during the click, so it would also catch a focus that moves to
    // the button and back again.
    button->OnClick = [&](TObject*) { f.log.push_back("BtnQuery.OnClick focus " + Screen->ActiveControl()->Name().Std()); };
    auto* label = Add<TLabel>(f.form.get(), "LabelOther", 100, 40);
    label->SetCaption("其他(&O)");
    label->SetFocusControl(f.other);
    TDriver d(f.form.get());
    f.log.clear();
    d.Press('Q', TShiftState{ssAlt});
    // Alt+Q makes no WM_CHAR: the key-down goes to the focused edit, then the button is clicked.
    EXPECT_EQ(f.log, (Lines{"EditCode.OnKeyDown(81)", "BtnQuery.OnClick focus EditCode", "EditCode.OnKeyUp(81)"}));
    EXPECT_EQ(d.FocusedName(), "EditCode");
    // A label cannot take the focus itself, so its accelerator passes it to the control set with
    // SetFocusControl.
    d.Press('O', TShiftState{ssAlt});
    EXPECT_EQ(d.FocusedName(), "EditOther");
}

TEST(Input, MouseEventsCarryTheButtonTheShiftStateAndClientCoordinates)
{
    InputForm f;
    auto* box = Add<TPaintBox>(f.form.get(), "PaintSum", 200, 10, 100, 50);
    // Writes one letter for each element in a fixed order, so a state has one spelling: Shift with
    // the left button is "SL", the left button in a double click "LD".
    auto shiftText = [](TShiftState s) {
        std::string t;
        for (auto [e, n] : {std::pair{ssShift, "S"}, {ssCtrl, "C"}, {ssLeft, "L"}, {ssRight, "R"}, {ssDouble, "D"}})
            if (s.Contains(e))
                t += n;
        return t;
    };
    // The returned handler runs after this call has ended, so it keeps its own copy of what, while
    // f and shiftText outlive it and are taken by reference.
    auto mouse = [&](const char* what) {
        return [&, what](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            f.log.push_back(std::string(what) + " " + (b == mbLeft ? "left" : "right") + " " + shiftText(s) + " " +
                            std::to_string(x) + "," + std::to_string(y));
        };
    };
    box->OnMouseDown = mouse("down");
    box->OnMouseUp = mouse("up");
    box->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
        f.log.push_back("move " + shiftText(s) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    box->OnClick = [&](TObject*) { f.log.push_back("click"); };
    box->OnDblClick = [&](TObject*) { f.log.push_back("dblclick"); };
    box->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
        f.log.push_back("wheel " + std::to_string(delta));
        handled = true;
    };
    TDriver d(f.form.get());
    // Actions without a point land in the middle of the box, which is 100 by 50, hence the 50,25
    // in the log.
    d.ClickAt("PaintSum", {5, 6}, TShiftState{ssShift})
        .DoubleClick("PaintSum")
        .MoveMouse("PaintSum", {7, 8}, TShiftState{ssCtrl})
        .Wheel("PaintSum", -120)
        .RightClick("PaintSum", TPoint{1, 2});
    // The button is part of the state when it goes down but no longer when it comes up. OnClick
    // runs before OnMouseUp. The second press of a double click brings OnDblClick before its
    // OnMouseDown, and no second OnClick.
    EXPECT_EQ(f.log, (Lines{"down left SL 5,6", "click", "up left S 5,6", "down left L 50,25", "click", "up left  50,25",
                            "dblclick", "down left LD 50,25", "up left  50,25", "move C 7,8", "wheel -120",
                            "down right R 1,2", "up right  1,2"}));
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    // The right click at 1,2 was the last mouse action, so the cursor must still be there, in
    // screen coordinates.
    TPoint expected = box->ClientToScreen({1, 2});
    EXPECT_EQ(cursor.x, expected.X);
    EXPECT_EQ(cursor.y, expected.Y);
    EXPECT_EQ(box->ScreenToClient(expected).X, 1);
    EXPECT_EQ(Mouse->CursorPos().Y, expected.Y);
}

TEST(Input, ContextPopupRunsFirstAndTheMenuOpensOnlyWhenItLeavesItUnhandled)
{
    InputForm f;
    auto* menu = Create<TPopupMenu>(f.form.get());
    auto* item = Create<TMenuItem>(menu);
    item->SetCaption("刷新(&R)");
    item->OnClick = [&](TObject*) { f.log.push_back("refresh from " + menu->PopupComponent()->Name().Std()); };
    menu->Items()->Add(item);
    auto* box = Add<TPaintBox>(f.form.get(), "PaintSum", 200, 10, 100, 50);
    box->SetPopupMenu(menu);
    // The handler holds this by reference, so setting it to false later changes the answer of the
    // handler already attached.
    bool handle = true;
    box->OnContextPopup = [&](TObject*, TPoint at, bool& handled) {
        f.log.push_back("popup at " + std::to_string(at.X) + "," + std::to_string(at.Y));
        handled = handle;
    };
    TDriver d(f.form.get());
    d.RightClick("PaintSum", TPoint{3, 4});
    // The handler reported the click as handled, so no menu may be open.
    EXPECT_EQ(TPopupMenu::Open(), nullptr);
    handle = false;
    // The caption is "刷新(&R)", and the item is chosen by the text as displayed, without the & that
    // marks the accelerator.
    d.RightClick("PaintSum", TPoint{3, 4}).Choose("刷新(R)");
    EXPECT_EQ(f.log, (Lines{"popup at 3,4", "popup at 3,4", "refresh from PaintSum"}));
    // An edit without a menu of its own offers its default one.
    d.Type("ab").Select("EditCode", 0, 2).RightClick("EditCode").Choose("Copy");
    EXPECT_EQ(zq::GetClipboardText(), "ab");
}

TEST(Input, KeysCharactersAndClicksMeantForAHiddenOrDisabledControlAreDropped)
{
    // Each case gets both the control and its container and changes one of them, so a state set on
    // the container must work on the controls inside it.
    struct Case {
        const char* what;
        std::function<void(TControl& control, TControl& container)> make;
    };
    const Case cases[] = {
        {"disabled", [](TControl& c, TControl&) { c.SetEnabled(false); }},
        {"in a disabled container", [](TControl&, TControl& container) { container.SetEnabled(false); }},
        {"hidden", [](TControl& c, TControl&) { c.Hide(); }},
        {"in a hidden container", [](TControl&, TControl& container) { container.Hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormPtr form = MakeForm("FormInput");
        auto* panel = Add<TPanel>(form.get(), "PanelMain", 0, 0, 300, 100);
        auto* edit = Add<TEdit>(panel, "EditCode", 10, 10);
        auto* button = Add<TButton>(panel, "BtnSave", 10, 40);
        Lines log;
        LogKeys(edit, log);
        edit->OnChange = [&](TObject*) { log.push_back("EditCode.OnChange"); };
        button->OnClick = [&](TObject*) { log.push_back("BtnSave.OnClick"); };
        button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("BtnSave.OnMouseDown"); };
        // Shown before the state is changed, so the controls are first usable and then lose it, as
        // happens while a program runs.
        form->Show();
        c.make(*edit, *panel);
        // For the container cases this sets the same state a second time, which changes nothing.
        c.make(*button, *panel);
        // Posted straight to the window, past the driver and the focus. WM_CHAR is posted as a
        // message of its own, so the character has to be dropped for itself and not because its
        // key-down was.
        PostMessageA(edit->Handle(), WM_KEYDOWN, '1', 0);
        PostMessageA(edit->Handle(), WM_CHAR, '1', 0);
        PostMessageA(edit->Handle(), WM_KEYUP, '1', 0);
        // The 1 in wParam says that the left button is down. lParam packs the point, y in the high
        // word and x in the low one, so 0x00050005 is 5,5.
        PostMessageA(button->Handle(), WM_LBUTTONDOWN, 1, 0x00050005);
        PostMessageA(button->Handle(), WM_LBUTTONUP, 0, 0x00050005);
        // PostMessageA only queues. Without this call nothing would have been delivered, and the
        // empty log would prove nothing.
        zq::ProcessMessages();
        EXPECT_EQ(log, Lines{});
        EXPECT_EQ(edit->Text().Std(), "");
    }
}
