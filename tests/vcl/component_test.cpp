/*
 * Checks naming, ownership and free notification of components, and then access to published
 * properties by name. The component tests build small trees with Create and look at what the owner
 * holds; TListener notes the names of components that go, so the order of their ends can be
 * compared after they are gone. The property tests work on the controls of a TTestForm, holding
 * them as plain TObject pointers, so a value set by name can be read back through the typed
 * getter. The last test asks the class infos directly, without an instance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "testclasses.h"

namespace {

// Records what it hears of other components' ends.
class TListener : public TComponent {
public:
    explicit TListener(TComponent* owner) : TComponent(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Made on the first call and kept for the life of the program, so the reference handed out
        // stays valid. Passing the info of TComponent links this class into the chain below it.
        static const auto info = TClassInfo::Make<TListener>("TListener", TComponent::Info());
        return *info;
    }
    std::vector<std::string> heard;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // The name is copied as text because the component is on its way out and its pointer must
        // not be used afterwards. Other operations, such as an insertion, are left out of the
        // record.
        if (operation == opRemove)
            heard.push_back(component->Name().Std());
    }
};

}  // namespace

TEST(TComponent, NamesAreIdentifiersUniquePerOwnerWithoutRegardToCase)
{
    TComponent owner(nullptr);
    auto* a = Create<TComponent>(&owner);
    auto* b = Create<TComponent>(&owner);
    a->SetName("btnQuery");
    try {
        b->SetName("BTNQUERY");
        // FAIL leaves the test at once, while ADD_FAILURE in the loop below goes on to the next
        // name.
        FAIL() << "no error";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "A component named BTNQUERY already exists");
    }
    // One name for each reason to refuse: a leading digit, a space, letters outside ASCII, and a
    // hyphen.
    for (const char* bad : {"1st", "has space", "名称", "a-b"}) {
        try {
            b->SetName(bad);
            ADD_FAILURE() << bad;
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.Message(), "'" + AnsiString(bad) + "' is not a valid component name");
        }
    }
    // An empty name is accepted and means unnamed, so it cannot clash with others; a leading
    // underscore is valid too.
    b->SetName("");
    b->SetName("_btn2");
    TComponent other(nullptr);
    auto* c = Create<TComponent>(&other);
    c->SetName("btnQuery");  // another owner, another name space
    EXPECT_EQ(owner.FindComponent("BtnQuery"), a);
    // Moving c would bring a second btnQuery to this owner. The refusal must come before c leaves
    // its old owner, which the next check confirms.
    EXPECT_THROW(owner.InsertComponent(c), EComponentError);
    EXPECT_EQ(c->Owner(), &other);
}

TEST(TComponent, OwnerFreesWhatItOwnsLastFirstInInsertionOrder)
{
    auto* owner = Create<TComponent>(nullptr);
    // Has no owner, so it outlives the deletion of the other tree and has to be deleted by hand.
    auto* listener = Create<TListener>(nullptr);
    for (const char* name : {"first", "second", "third"}) {
        auto* c = Create<TComponent>(owner);
        c->SetName(name);
        // The listener stands outside the owner's tree, so it asks each component in turn for word
        // of its end.
        c->FreeNotification(listener);
    }
    EXPECT_EQ(owner->Components(0)->Name(), "first");
    EXPECT_EQ(owner->Components(2)->Name(), "third");
    EXPECT_EQ(owner->Components(1)->ComponentIndex(), 1);
    EXPECT_THROW(owner->Components(3), EListError);
    delete owner;
    // Freed from the highest index down: 2, 1, 0. The names are still readable when the notice
    // goes out.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"third", "second", "first"}));
    delete listener;
}

TEST(TComponent, FreeNotificationWorksBothWaysAndEndsWithEitherSide)
{
    auto* a = Create<TListener>(nullptr);
    auto* b = Create<TListener>(nullptr);
    a->SetName("a");
    b->SetName("b");
    // One call ties both: a made the request, yet a is also told when b goes.
    a->FreeNotification(b);
    delete b;
    EXPECT_EQ(a->heard, (std::vector<std::string>{"b"}));
    delete a;  // b is gone: nothing may reach it
}

TEST(TComponent, NeverDesigning)
{
    TComponent c(nullptr);
    EXPECT_FALSE(c.ComponentState().Contains(csDesigning));
}

TEST(PublishedProperties, AreFoundByNameWithoutRegardToCaseThroughTheClassChain)
{
    std::unique_ptr<TTestForm> form(Create<TTestForm>(nullptr));
    // Held as TObject, so that what follows depends on the class info of the object and not on its
    // C++ type.
    TObject* edit = form->FindComponent("EditAmount");
    EXPECT_TRUE(IsPublishedProp(edit, "Kind"));
    // A dotted path first fetches the object behind TextFormat and then looks for MaxLength on it;
    // case is ignored in both parts.
    EXPECT_TRUE(IsPublishedProp(edit, "textformat.maxlength"));
    EXPECT_TRUE(IsPublishedProp(edit, "Name"));      // from TComponent
    EXPECT_TRUE(IsPublishedProp(edit, "Hint"));      // from TControl
    EXPECT_FALSE(IsPublishedProp(edit, "Caption"));  // TTestEdit does not publish it
    EXPECT_FALSE(IsPublishedProp(edit, "TextFormat.Nothing"));
    EXPECT_FALSE(IsPublishedProp(nullptr, "Name"));
    EXPECT_EQ(GetOrdProp(edit, "Kind"), tkCurrency);
    EXPECT_EQ(GetEnumProp(edit, "Kind"), "tkCurrency");
    SetEnumProp(edit, "Kind", "tkDate");
    EXPECT_EQ(static_cast<TTestEdit*>(edit)->Kind(), tkDate);
    SetOrdProp(edit, "TextFormat.MaxLength", 30);
    EXPECT_EQ(static_cast<TTestEdit*>(edit)->Format()->MaxLength(), 30);
    EXPECT_EQ(GetOrdProp(edit, "Visible"), 1);
    SetOrdProp(edit, "Color", clYellow);
    EXPECT_EQ(static_cast<TControl*>(edit)->Color(), clYellow);
    SetStrProp(edit, "TEXT", "1,234.00");
    EXPECT_EQ(GetStrProp(edit, "Text"), "1,234.00");
    TObject* font = GetObjectProp(edit, "Font");
    ASSERT_NE(font, nullptr);
    SetOrdProp(font, "Size", 11);
    // The font fetched above is the edit's own and not a copy, so the new size shows through the
    // path. At 96 pixels per inch, 11 points give 11 * 96 / 72 = 14.67, rounded to 15; the
    // negative sign marks a character height.
    EXPECT_EQ(GetOrdProp(edit, "Font.Height"), -15);
    EXPECT_EQ(GetObjectProp(form->FindComponent("LabelAmount"), "FocusControl"), edit);
}

TEST(PublishedProperties, RaiseForAbsenceTheWrongKindAndReadOnly)
{
    std::unique_ptr<TTestForm> form(Create<TTestForm>(nullptr));
    TObject* edit = form->FindComponent("EditAmount");
    TObject* label = form->FindComponent("LabelAmount");
    try {
        // No property has this spelling, and the message repeats the name as the caller gave it.
        GetOrdProp(edit, "MaxLenght");
        FAIL() << "no error";
    } catch (const EPropertyError& e) {
        EXPECT_EQ(e.Message(), "Property MaxLenght does not exist");
    }
    // The getter must fit the kind of the property: Kind is ordinal and Text is a string, and
    // neither is converted.
    EXPECT_THROW(GetStrProp(edit, "Kind"), EPropertyError);
    EXPECT_THROW(GetOrdProp(edit, "Text"), EPropertyError);
    // The label publishes Left for reading alone, so the write raises instead of being dropped.
    EXPECT_THROW(SetOrdProp(label, "Left", 3), EPropertyError);
    EXPECT_THROW(SetEnumProp(edit, "Kind", "tkMoney"), EPropertyError);
}

TEST(PublishedProperties, EachClassPublishesItsOwnSet)
{
    TClassInfo const& edit = TTestEdit::Info();
    EXPECT_NE(edit.FindProperty("ImeMode"), nullptr);
    // A lookup on the class info answers null for an absent property, where the Get and Set
    // functions raise.
    EXPECT_EQ(TTestPanel::Info().FindProperty("ImeMode"), nullptr);
    EXPECT_EQ(TWinControl::Info().FindProperty("TabOrder"), nullptr);
    EXPECT_NE(TForm::Info().FindProperty("KeyPreview"), nullptr);
    EXPECT_EQ(TCustomForm::Info().FindProperty("KeyPreview"), nullptr);
    EXPECT_EQ(edit.FindProperty("kind")->kind, TPropKind::Ordinal);
    // The same name can differ by class: Left is read-only on the label and writable on the edit.
    EXPECT_EQ(TTestLabel::Info().FindProperty("Left")->Writable(), false);
    EXPECT_EQ(TTestEdit::Info().FindProperty("Left")->Writable(), true);
    // Compares addresses: the registry hands out the one info object that the class itself
    // returns. An unknown name gives null.
    EXPECT_EQ(zq::FindClass("TTestEdit"), &TTestEdit::Info());
    EXPECT_EQ(zq::FindClass("TNothing"), nullptr);
}
