/*
 * Tests how a form's published fields are tied to the components its resource creates. A
 * TFormResource, made before the form, supplies the text for the class without being passed to
 * Create. A good resource must give bound fields, and a bad one an EReadError that names the
 * place. VerifyResource is held to the same messages.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tform.h"
#include "testclasses.h"

namespace {

// A form that names, as published fields, a component of its base's resource and one of its own.
class TTestFieldForm : public TTestBaseForm {
public:
    explicit TTestFieldForm(TComponent* owner) : TTestBaseForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TTestFieldForm>("TTestFieldForm", TTestBaseForm::Info(), [](TPublisher& p) {
            p.RegisterField("PanelTop", &TTestFieldForm::PanelTop);
            p.RegisterField("EditAmount", &TTestFieldForm::EditAmount);
            p.Constructed(&TTestFieldForm::Constructed);
        });
        return *info;
    }

    // These initialisers run in this class's constructor, after the base's, so a binding made by
    // the base constructor would be overwritten with null.
    TTestPanel* PanelTop = nullptr;
    TTestEdit* EditAmount = nullptr;
    // What the construction step found: the fields are bound before it runs.
    bool boundInStep = false;

private:
    // The null tests come first, so an unbound field gives false instead of a call through a null
    // pointer.
    void Constructed() { boundInStep = PanelTop && EditAmount && EditAmount->Parent() == PanelTop; }
};

struct FieldCase {
    std::string_view text;  // the form's own resource; empty for none
    std::string_view error;
    std::source_location where;
};

FieldCase Row(std::string_view text, std::string_view error, std::source_location where = std::source_location::current())
{
    return {text, error, where};
}

// The place depends on the fault. A missing component is reported at the form's own line, 1; one
// of the wrong class at the line that declares it, 4, counting the comment and the blank line. In
// the last row Name turns PanelTop into PanelMain, and the field no longer finds it under the old
// name.
const FieldCase kFieldErrors[] = {
    Row("form TTestFieldForm\n", "fields.form:1: field EditAmount of TTestFieldForm: no component \"EditAmount\""),
    Row("# the amount\n\nform TTestFieldForm\nEditAmount: TTestLabel in PanelTop\n",
        "fields.form:4: field EditAmount of TTestFieldForm: \"EditAmount\" is a TTestLabel, not a TTestEdit"),
    Row("form TTestFieldForm\nPanelTop\n  Name = \"PanelMain\"\nEditAmount: TTestEdit in PanelMain\n",
        "fields.form:1: field PanelTop of TTestFieldForm: no component \"PanelTop\""),
};

}  // namespace

TEST(FormFields, AreBoundByNameBeforeTheConstructionStepsRun)
{
    // The resource writes editamount in lower case: component names match without regard to case.
    zq::TFormResource resource("fields.form", "form TTestFieldForm\neditamount: TTestEdit in PanelTop\n  Top = 8\n");
    std::unique_ptr<TTestFieldForm> form(Create<TTestFieldForm>(nullptr));
    EXPECT_TRUE(form->boundInStep);
    EXPECT_EQ(form->EditAmount, form->FindComponent("EditAmount"));
    EXPECT_EQ(form->PanelTop->Name(), "PanelTop");
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
}

TEST(FormFields, AFieldOfAComponentThatIsFreedIsEmptied)
{
    zq::TFormResource resource("fields.form", "form TTestFieldForm\nEditAmount: TTestEdit in PanelTop\n");
    std::unique_ptr<TTestFieldForm> form(Create<TTestFieldForm>(nullptr));
    delete form->EditAmount;
    EXPECT_EQ(form->EditAmount, nullptr);
    EXPECT_NE(form->PanelTop, nullptr);
}

TEST(FormFields, AMissingOrWronglyTypedComponentIsALoadErrorWithItsPlace)
{
    for (const FieldCase& c : kFieldErrors) {
        testing::ScopedTrace trace(c.where.file_name(), static_cast<int>(c.where.line()), std::string(c.error));
        zq::TFormResource resource("fields.form", c.text);
        TForm owner(nullptr);
        try {
            Create<TTestFieldForm>(&owner);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), AnsiString(c.error));
        }
        // The failed form has been taken out of its owner, so nothing half-made stays behind.
        EXPECT_EQ(owner.ComponentCount(), 0);
        // The check of the embedded resources finds it without making the form.
        EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{std::string(c.error)});
    }
}

// No resource is made here, so the error starts with the class name where a file and line would
// stand.
TEST(FormFields, AClassWithoutAResourceOfItsOwnIsNamedInTheError)
{
    TForm owner(nullptr);
    try {
        Create<TTestFieldForm>(&owner);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "TTestFieldForm: field EditAmount of TTestFieldForm: no component \"EditAmount\"");
    }
}
