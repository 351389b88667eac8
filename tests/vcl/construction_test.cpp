/*
 * Follows a form from Create to its end: resources are applied, the create event runs, and then
 * the step of each class level, base first. The test forms write what they do into a shared Log,
 * which the fixture empties before each test and the tests compare as a whole or by its last
 * entry. Message boxes go to a scripted sink, so an error shown to the operator can be read back.
 * Two tests supply a resource of their own whose caption decides at which stage the form raises.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/win/dialogs.h"
#include "testclasses.h"

namespace {

using Lines = std::vector<std::string>;

struct FormDeleter {
    void operator()(TComponent* c) const { delete c; }
};
template <class T>
using Owned = std::unique_ptr<T, FormDeleter>;

// The order of the members matters: scoped is built on sink, so sink must be declared first and is
// destroyed last. Clearing the log in SetUp keeps entries of an earlier test out of the
// comparisons.
class Construction : public testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped{sink};
};

}  // namespace

TEST_F(Construction, RunsResourcesCreateEventThenEachLevelBaseFirst)
{
    Owned<TTestForm> form(Create<TTestForm>(nullptr));
    // The event already finds EditAmount, so the resource's components exist before OnCreate runs.
    // The steps of the class levels come after it.
    EXPECT_EQ(Log(), (Lines{"OnCreate of TTestForm with EditAmount", "TTestBaseForm step, class TTestForm", "TTestForm step"}));
    Log().clear();
    form.reset();
    // The end mirrors the start: the derived level goes first, then the base, and OnDestroy comes
    // last.
    EXPECT_EQ(Log(), (Lines{"TTestForm end", "TTestBaseForm end", "OnDestroy"}));
}

TEST_F(Construction, GivesTheConcreteClassNameToBaseConstructors)
{
    Owned<TTestForm> form(Create<TTestForm>(nullptr));
    // While a C++ base constructor runs, virtual calls and typeid give the base class. The name
    // seen there is nevertheless that of the class passed to Create.
    EXPECT_EQ(form->classSeenInConstructor, "TTestForm");
    EXPECT_EQ(form->ClassName(), "TTestForm");
    EXPECT_TRUE(form->InheritsFrom(TTestBaseForm::Info()));
    EXPECT_TRUE(form->Is<TCustomForm>());
    EXPECT_FALSE(form->Is<TTestModeForm>());
}

TEST_F(Construction, AppliesInheritedResourcesBaseFirstAndKeepsConstructorValues)
{
    Owned<TTestForm> form(Create<TTestForm>(nullptr));
    EXPECT_EQ(form->Caption(), "示例");           // the derived resource wins
    EXPECT_EQ(form->ClientWidth(), 400);          // from the base resource
    EXPECT_EQ(form->Font()->Height(), -15);
    EXPECT_EQ(form->BorderStyle(), bsSingle);
    EXPECT_EQ(form->BorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
    auto* amount = static_cast<TTestEdit*>(form->FindComponent("EditAmount"));
    auto* name = static_cast<TTestEdit*>(form->FindComponent("EditName"));
    ASSERT_TRUE(amount && name);
    EXPECT_EQ(amount->Format()->MaxLength(), 15);
    EXPECT_EQ(name->Format()->MaxLength(), 18);   // the constructor's value stays
    EXPECT_EQ(name->Width(), 121);
    EXPECT_EQ(amount->Kind(), tkCurrency);
    // The text of the list ends each item with CR LF, the last one included.
    EXPECT_EQ(amount->Items()->Text(), "USD\r\nCNY\r\n");
    EXPECT_EQ(amount->Parent()->Name(), "PanelTop");
    EXPECT_EQ(form->FindComponent("PanelTop")->Is<TTestPanel>(), true);
    EXPECT_EQ(static_cast<TTestPanel*>(form->FindComponent("PanelTop"))->Color(), static_cast<TColor>(0x00FFEEDD));
    // References by name in the resource must end at the very object that FindComponent returns.
    EXPECT_EQ(form->ActiveControl(), amount);
    auto* label = static_cast<TTestLabel*>(form->FindComponent("LabelAmount"));
    EXPECT_EQ(label->FocusControl(), amount);
}

TEST_F(Construction, KeepsResourceOrderForOwnersAndParentsAndAppliesTabOrderAfterLoading)
{
    Owned<TTestForm> form(Create<TTestForm>(nullptr));
    Lines owned, children;
    for (int i = 0; i < form->ComponentCount(); ++i)
        owned.push_back(form->Components(i)->Name().Std());
    auto* panel = static_cast<TWinControl*>(form->FindComponent("PanelTop"));
    for (int i = 0; i < panel->ControlCount(); ++i)
        children.push_back(panel->Controls(i)->Name().Std());
    // Owner and parent keep separate lists. The form owns all four, while the panel, itself owned
    // by the form, is parent to the other three.
    EXPECT_EQ(owned, (Lines{"PanelTop", "EditAmount", "EditName", "LabelAmount"}));
    EXPECT_EQ(children, (Lines{"EditAmount", "EditName", "LabelAmount"}));
    // EditName comes second in both lists and still has tab order 0, so applying the tab order
    // must not reorder children or owned components.
    EXPECT_EQ(static_cast<TWinControl*>(form->FindComponent("EditName"))->TabOrder(), 0);
    EXPECT_EQ(static_cast<TWinControl*>(form->FindComponent("EditAmount"))->TabOrder(), 1);
}

TEST_F(Construction, BindsEventsToTheFormsPublishedHandlers)
{
    Owned<TTestForm> form(Create<TTestForm>(nullptr));
    auto* label = static_cast<TControl*>(form->FindComponent("LabelAmount"));
    label->Click();
    auto* amount = static_cast<TTestEdit*>(form->FindComponent("EditAmount"));
    WORD key = 13;
    // KeyDown takes the key by reference. Key 13 is Enter, and finding 0 afterwards shows that a
    // handler ran and used the key up.
    amount->KeyDown(key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Log().back(), "click LabelAmount");
}

TEST_F(Construction, ShowsAnErrorOfTheCreateEventAndGoesOn)
{
    // Must exist before Create, which applies it to the form. It names no components, hence
    // "without EditAmount" in the log below.
    zq::TFormResource resource("tests/vcl/raising.form", "form TTestScratchForm\n  Caption = \"raise in create\"\n");
    Owned<TTestScratchForm> form(Create<TTestScratchForm>(nullptr));
    // An exception from the create event ends in a message box and not at the caller, so Create
    // returns a form and the steps still run.
    ASSERT_EQ(sink.Boxes().size(), 1u);
    EXPECT_EQ(sink.Boxes()[0].text, "create failed");
    EXPECT_EQ(Log(), (Lines{"OnCreate of TTestScratchForm without EditAmount", "TTestBaseForm step, class TTestScratchForm",
                            "TTestScratchForm step"}));
}

TEST_F(Construction, AnErrorInAStepFreesTheFormAndReachesTheCaller)
{
    // Given as owner so that the test can see whether the failed form is still listed after the
    // exception.
    TForm owner(nullptr);
    zq::TFormResource resource("tests/vcl/raising.form", "form TTestScratchForm\n  Caption = \"raise in step\"\n");
    try {
        Create<TTestScratchForm>(&owner);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "step failed");
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
    // The create event had already run when the step raised, so its counterpart is still called
    // while the form is torn down.
    EXPECT_EQ(Log().back(), "OnDestroy");
}

TEST_F(Construction, MakesFormsInCodeWithMoreThanAnOwnerAndSubControlsWithTheirParents)
{
    TForm owner(nullptr);
    // Arguments after the owner are passed on to the form's constructor, which here joins them
    // into the caption "Modify 2".
    TTestModeForm* form = Create<TTestModeForm>(&owner, "Modify", 2);
    EXPECT_EQ(form->Owner(), &owner);
    EXPECT_EQ(form->Caption(), "Modify 2");
    EXPECT_FALSE(form->Visible());
    TTestLabeledEdit* edit = form->Edit();
    EXPECT_EQ(Log(), (Lines{"label made by TTestLabeledEdit"}));
    EXPECT_EQ(edit->BoundLabel()->ClassName(), "TTestLabel");
    // Owner and parent differ: the edit owns its label and so frees it, but the label is shown on
    // the form beside the edit. That makes two controls on the form.
    EXPECT_EQ(edit->BoundLabel()->Owner(), edit);
    EXPECT_EQ(edit->BoundLabel()->Parent(), form);
    EXPECT_EQ(edit->BoundLabel()->Left(), 20);
    EXPECT_EQ(form->ControlCount(), 2);
    // Deleting the form directly also takes it off the owner's list, otherwise the owner would
    // free it a second time.
    delete form;
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(Construction, APlainFormWithoutAResourceIsAFormOfItsClass)
{
    Owned<TForm> form(Create<TForm>(nullptr));
    EXPECT_EQ(form->ClassName(), "TForm");
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->Color(), clBtnFace);
}
