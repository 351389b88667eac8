/*
 * Checks the rules that controls keep with their parent and form: child order, visibility, size
 * limits, inherited fonts, focus, tab order and window handles. Each test makes a fresh form and
 * sets controls on it with Place, which makes the form the owner whatever the parent is. A
 * unique_ptr holds the form, so its end frees the controls that a test has not deleted itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tframe.h"
#include "testclasses.h"

namespace {

std::unique_ptr<TForm> MakeForm() { return std::unique_ptr<TForm>(Create<TForm>(nullptr)); }

// The form owns the control and parent only says where it is shown, so a control inside a panel is
// still freed with the form if the panel does not take it first.
template <class T>
T* Place(TForm& form, TWinControl* parent, const char* name)
{
    T* c = Create<T>(&form);
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

}  // namespace

TEST(TControl, ChildrenKeepInsertionOrderAndBringToFrontMovesOneLast)
{
    auto form = MakeForm();
    auto* a = Place<TTestEdit>(*form, form.get(), "a");
    auto* b = Place<TTestLabel>(*form, form.get(), "b");
    auto* c = Place<TTestEdit>(*form, form.get(), "c");
    EXPECT_EQ(form->Controls(0), a);
    EXPECT_EQ(form->Controls(2), c);
    // The last child is the front one, so a, b, c becomes b, c, a.
    a->BringToFront();
    EXPECT_EQ(form->Controls(2), a);
    EXPECT_EQ(form->Controls(0), b);
    EXPECT_THROW(form->Controls(3), EListError);
    // A form placed inside its own child would make the parent chain a loop, so the call raises.
    EXPECT_THROW(form->SetParent(static_cast<TWinControl*>(a)), EInvalidOperation);
    delete b;
    EXPECT_EQ(form->ControlCount(), 2);
}

TEST(TControl, CaptionAndTextAreOneValueAndVisibleIsTheControlsOwnFlag)
{
    auto form = MakeForm();
    auto* panel = Place<TTestPanel>(*form, form.get(), "panel");
    auto* edit = Place<TTestEdit>(*form, panel, "edit");
    edit->SetCaption("x");
    EXPECT_EQ(edit->Text(), "x");
    panel->Hide();
    // Visible tells the control's own flag, and hiding the panel leaves it set. Showing takes the
    // containers into account.
    EXPECT_TRUE(edit->Visible());
    EXPECT_FALSE(edit->Showing());
}

TEST(TControl, SetBoundsKeepsTheConstraints)
{
    auto form = MakeForm();
    auto* edit = Place<TTestEdit>(*form, form.get(), "edit");
    edit->Constraints()->SetMinWidth(50);
    edit->Constraints()->SetMaxHeight(30);
    edit->SetBounds(1, 2, 10, 100);
    // The width asked for, 10, is raised to 50 and the height of 100 is cut to 30. The position
    // stays, so right is 1 + 50 = 51 and bottom is 2 + 30 = 32.
    EXPECT_EQ(edit->BoundsRect(), (TRect{1, 2, 51, 32}));
    EXPECT_EQ(edit->ClientRect(), (TRect{0, 0, 50, 30}));
}

TEST(TControl, ParentFontFollowsTheParentUntilTheControlSetsItsOwn)
{
    auto form = MakeForm();
    auto* panel = Place<TTestPanel>(*form, form.get(), "panel");
    auto* edit = Place<TTestEdit>(*form, panel, "edit");
    form->Font()->SetSize(12);
    // Reaches the edit through the panel, which follows the form's font as well.
    EXPECT_EQ(edit->Font()->Size(), 12);
    EXPECT_TRUE(edit->ParentFont());
    // Changing one attribute cuts the link for the whole font: the size stays at 12 when the form
    // goes to 14.
    edit->Font()->SetName("黑体");
    EXPECT_FALSE(edit->ParentFont());
    form->Font()->SetSize(14);
    EXPECT_EQ(edit->Font()->Size(), 12);
    EXPECT_EQ(panel->Font()->Size(), 14);
    // Turning the link on again takes over the parent's font at once, the name set above included.
    edit->SetParentFont(true);
    EXPECT_EQ(edit->Font()->Size(), 14);
    EXPECT_EQ(edit->Font()->Name(), panel->Font()->Name());
}

TEST(TWinControl, SetFocusRaisesOnAHiddenOrDisabledControlOrContainer)
{
    auto form = MakeForm();
    auto* panel = Place<TTestPanel>(*form, form.get(), "panel");
    auto* edit = Place<TTestEdit>(*form, panel, "edit");
    edit->SetFocus();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(form->ActiveControl(), edit);
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
    };
    // Each spoil has its mend, so every case starts from a control that can take the focus.
    // Without it a later case could raise for the reason of an earlier one.
    const Case cases[] = {
        {"hidden", [&] { edit->Hide(); }, [&] { edit->Show(); }},
        {"disabled", [&] { edit->SetEnabled(false); }, [&] { edit->SetEnabled(true); }},
        {"in a hidden panel", [&] { panel->Hide(); }, [&] { panel->Show(); }},
        {"in a disabled panel", [&] { panel->SetEnabled(false); }, [&] { panel->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        try {
            edit->SetFocus();
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
        }
        c.mend();
    }
    TTestEdit loose(nullptr);
    EXPECT_THROW(loose.SetFocus(), EInvalidOperation);  // on no form
    // The form must drop its pointer to the edit along with the panel, or ActiveControl would
    // point at freed memory.
    delete panel;  // the focused control goes with its container
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST(TWinControl, TabOrderMovesAmongWindowedSiblings)
{
    auto form = MakeForm();
    auto* a = Place<TTestEdit>(*form, form.get(), "a");
    auto* b = Place<TTestEdit>(*form, form.get(), "b");
    auto* c = Place<TTestEdit>(*form, form.get(), "c");
    // A label has no window and takes no place in the tab order, which therefore still runs from 0
    // to 2.
    Place<TTestLabel>(*form, form.get(), "label");
    EXPECT_EQ(c->TabOrder(), 2);
    // The others move up to make room: c, a, b.
    c->SetTabOrder(0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    // A position past the end is cut to the last one, 2, which gives c, b, a.
    a->SetTabOrder(99);
    EXPECT_EQ(a->TabOrder(), 2);
    std::vector<TWinControl*> order;
    form->GetTabOrderList(order);
    EXPECT_EQ(order, (std::vector<TWinControl*>{c, b, a}));
}

TEST(TWinControl, HandleIsAWindowThatMessagesReach)
{
    auto form = MakeForm();
    HWND h = form->Handle();
    EXPECT_NE(h, 0u);
    EXPECT_EQ(form->Handle(), h);
    EXPECT_TRUE(IsWindow(h));
    // The handle was copied beforehand, so it can still be asked about when the form is gone.
    form.reset();
    EXPECT_FALSE(IsWindow(h));
}

TEST(TFrame, IsAClassOfItsOwnForDispatch)
{
    auto form = MakeForm();
    TFrame* frame = Place<TFrame>(*form, form.get(), "frame");
    EXPECT_EQ(frame->ClassName(), "TFrame");
    EXPECT_TRUE(frame->Is<TWinControl>());
    // A frame is a windowed container but no form, so code that looks for the enclosing form
    // passes through it to the real one.
    EXPECT_FALSE(frame->Is<TCustomForm>());
    EXPECT_EQ(frame->ParentForm(), form.get());
}
