/*
 * Feeds form resources written as text to TFormResource and checks the two ways they are used:
 * Create, which makes the form and its components, and zq::VerifyResource, which makes nothing and
 * returns a list of errors. Create is never handed the resource, it gets there through the class
 * named on the form line, so a test constructs the TFormResource first and keeps it alive until
 * the form is made. A fault in the text reaches the caller as an EReadError, whose message starts
 * with the path given to the resource and the line, counted from 1.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/formresource.h"
#include "platform/win/dialogs.h"
#include "testclasses.h"

namespace {

// The views point at string literals, which live as long as the program, so the table can keep
// them without copying. A view of a temporary std::string would dangle here.
struct BadResource {
    std::string_view text;
    std::string_view error;
    std::source_location where;
};

// As a default argument, current() is evaluated where Bad is called, so each row of kBad records
// its own line. Called inside the body it would give the same line for every row.
BadResource Bad(std::string_view text, std::string_view error, std::source_location where = std::source_location::current())
{
    return {text, error, where};
}

// Each a whole resource of TTestScratchForm (whose base resource makes PanelTop).
const BadResource kBad[] = {
    Bad("form TTestScratchForm\nE: TTestEdit\n  MaxLenght = 3\n", "bad.form:3: TTestEdit publishes no property \"MaxLenght\""),
    Bad("form TTestScratchForm\nE: TNoSuchEdit\n", "bad.form:2: unknown class \"TNoSuchEdit\""),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Kind = tkMoney\n", "bad.form:3: \"tkMoney\" is no value of Kind"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  OnExit = NoSuchHandler\n",
        "bad.form:3: TTestScratchForm publishes no handler \"NoSuchHandler\""),
    Bad("form TTestScratchForm\nE: TTestEdit\n  OnExit = EditKeyDown\n", "bad.form:3: handler EditKeyDown does not fit OnExit"),
    Bad("form TTestScratchForm\nE: TTestEdit\nE: TTestEdit\n", "bad.form:3: A component named E already exists"),
    Bad("form TTestScratchForm\nPanelTop: TTestPanel\n", "bad.form:2: A component named PanelTop already exists"),
    Bad("form TTestScratchForm\nE: TTestEdit in Nowhere\n", "bad.form:2: no component \"Nowhere\" to be the parent"),
    Bad("form TTestScratchForm\nL: TTestLabel\nE: TTestEdit in L\n", "bad.form:3: \"L\" cannot hold controls"),
    Bad("form TTestScratchForm\nL: TTestLabel\n  Left = 5\n", "bad.form:3: property Left of TTestLabel is read-only"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Text 5\n", "bad.form:3: expected = after Text"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Text = 5\n", "bad.form:3: Text takes a text in double quotes"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Text = \"open\n", "bad.form:3: the string has no closing quote"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Visible = yes\n", "bad.form:3: Visible takes true or false"),
    Bad("form TTestScratchForm\n  Anchors = [akLeft, akMiddle]\n", "bad.form:2: \"akMiddle\" is no element of Anchors"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  TextFormat = 3\n", "bad.form:3: TextFormat is an object: set its properties by dotted name"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  TextFormat.MinLength = 3\n", "bad.form:3: TTestFormat publishes no property \"MinLength\""),
    Bad("form TTestScratchForm\nL: TTestLabel\n  FocusControl = Ghost\n", "bad.form:3: no component \"Ghost\""),
    Bad("form TTestScratchForm\nL: TTestLabel\nM: TTestLabel\n  FocusControl = L\n", "bad.form:4: L is no TWinControl"),
    Bad("form TTestScratchForm\n1E: TTestEdit\n", "bad.form:2: expected a component name"),
    Bad("  Caption = \"x\"\n", "bad.form:1: a property line before the form line"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Name = \"bad name\"\n", "bad.form:3: Name: 'bad name' is not a valid component name"),
    Bad("form TTestScratchForm\nGhost\n  Left = 1\n", "bad.form:2: no component \"Ghost\" to change"),
    Bad("form TTestScratchForm\nE: TTestScratchForm\n", "bad.form:2: TTestScratchForm cannot be made inside itself"),
    Bad("form TTestScratchForm\nE: TTestEdit in E\n", "bad.form:2: A control cannot have itself or a child as its parent"),
    Bad("form TTestScratchForm\nA: TTestPanel\nB: TTestPanel in A\nA in B\n",
        "bad.form:4: A control cannot have itself or a child as its parent"),
    Bad("form TTestScratchForm\nE: TTestEdit\nF: TTestEdit\n  Name = \"E\"\n", "bad.form:4: Name: A component named E already exists"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Name = \"F\"\nE\n  Left = 1\n", "bad.form:4: no component \"E\" to change"),
    Bad("form TTestScratchForm\nL: TTestLabel\n  FocusControl.Left = 3\n", "bad.form:3: FocusControl is empty"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Items[0].Text = \"a\"\n", "bad.form:3: Items is no collection and takes no index"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Left[0] = 3\n", "bad.form:3: an indexed item takes its values by dotted name: Left[0].<property>"),
    Bad("form TTestScratchForm\nT: TTimer in PanelTop\n", "bad.form:2: TTimer is no control and has no parent"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Items[4294967296].Text = \"a\"\n", "bad.form:3: an index is a number in [ ]"),
    Bad("form TTestScratchForm\n  Position = 12\n", "bad.form:2: \"12\" is no value of Position"),
    Bad("form TTestScratchForm\nE: TTestEdit\n  Kind = -1\n", "bad.form:3: \"-1\" is no value of Kind"),
    Bad("form TTestScratchForm\n  Left = 4294967296\n", "bad.form:2: \"4294967296\" is no value of Left"),
    Bad("form TTestScratchForm\nE: TTestEdit\nI: TMenuItem in E\n", "bad.form:3: \"E\" cannot hold menu items"),
    Bad("form TTestScratchForm\nI: TMenuItem in Nowhere\n", "bad.form:2: no component \"Nowhere\" to be the parent"),
    Bad("form TTestScratchForm\nI: TMenuItem in I\n", "bad.form:2: A menu item cannot hold itself or an item above it"),
};

}  // namespace

// Each row is run both ways, by making the form and by the check alone. The rows with 4294967296,
// which is 2 to the power 32, demand that a number too large for 32 bits is refused and not
// wrapped round to 0.
TEST(FormResource, NamesTheFileLineAndPropertyOfEveryMistake)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    for (const BadResource& c : kBad) {
        // SCOPED_TRACE would record this line for every row. Building the trace by hand puts the
        // row's own file and line into the failure message.
        testing::ScopedTrace trace(c.where.file_name(), static_cast<int>(c.where.line()), std::string(c.error));
        // Lives for one turn of the loop, so the next row's resource for the same class does not
        // meet this one.
        zq::TFormResource resource("bad.form", c.text);
        // A resource without its form line belongs to no class: only the check finds it.
        if (!resource.ClassName().empty()) {
            // Stands outside the try block, because its components are counted after the exception
            // has been caught.
            TForm owner(nullptr);
            try {
                Create<TTestScratchForm>(&owner);
                // ADD_FAILURE records the failure and goes on, so the count and the check below
                // still run for this row.
                ADD_FAILURE() << "no error";
            } catch (const EReadError& e) {
                EXPECT_EQ(e.Message(), AnsiString(c.error));
            }
            EXPECT_EQ(owner.ComponentCount(), 0);  // nothing half-made is left behind
        }
        // The check without making anything finds the same fault at the same place.
        std::vector<std::string> errors = zq::VerifyResource(resource);
        // Stops the test here, since front() of an empty vector is undefined.
        ASSERT_FALSE(errors.empty());
        // Compares the file and line but not the wording, which may differ between the two ways.
        // "bad.form:" is 9 characters long, so the search from 9 skips the colon after the file
        // name and finds the one after the line number: "bad.form:3: expected = after Text" is cut
        // to "bad.form:3".
        EXPECT_EQ(errors.front().substr(0, errors.front().find(':', 9)), std::string(c.error).substr(0, std::string(c.error).find(':', 9)));
    }
}

TEST(FormResource, RefusesAFormThatWouldBeMadeInsideItselfThroughAnother)
{
    // The two resources name each other's class: TTestScratchForm holds a TTestForm, which holds a
    // TTestScratchForm. Neither names its own class, so looking at one resource by itself would
    // not show the loop.
    zq::TFormResource scratch("bad.form", "form TTestScratchForm\nF: TTestForm\n");
    zq::TFormResource form("other.form", "form TTestForm\nS: TTestScratchForm\n");
    TForm owner(nullptr);
    try {
        Create<TTestScratchForm>(&owner);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "bad.form:2: other.form:2: TTestScratchForm cannot be made inside itself");
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
    std::vector<std::string> errors = zq::VerifyResource(scratch);
    ASSERT_EQ(errors.size(), 1u);
    // The check gives one position, in the resource it was asked about, and names the class on
    // that line, so the text differs from that of the exception.
    EXPECT_EQ(errors.front(), "bad.form:2: TTestForm cannot be made inside itself");
}

TEST(FormResource, EveryEmbeddedResourceIsSound)
{
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(zq::AllResources().empty());
    for (const zq::TFormResource* resource : zq::AllResources()) {
        SCOPED_TRACE(std::string(resource->Path()));
        EXPECT_FALSE(resource->ClassName().empty());
        // Comparing with an empty vector, instead of asking empty(), makes a failure print the
        // errors that were found.
        EXPECT_EQ(zq::VerifyResource(*resource), std::vector<std::string>{});
    }
}

TEST(FormResource, ReadsValuesAsAPersonWritesThem)
{
    // The doubled backslashes leave the escapes to the resource reader: it receives a backslash
    // and a t, and must make the tab itself. The same goes for \xB0\xA1, which has to become two
    // bytes.
    zq::TFormResource resource("values.form",
                               "# a comment\n"
                               "form TTestScratchForm\n"
                               "  Caption = \"tab\\there \\\"quoted\\\" \\xB0\\xA1\"\n"
                               "  Color = $00FF8000\n"
                               "  Anchors = []\n"
                               "\n"
                               "E: TTestEdit in PanelTop\n"
                               "  Left = -4\n"
                               "  Color = clRed\n"
                               "  ImeMode = imClose\n"
                               "  Items = \"a\\r\\nb\"\n"
                               "  Font.Style = [fsBold, fsItalic]\n"
                               "PanelTop\n"
                               "  Caption = \"changed later\"\n");
    // Made without an owner, so the unique_ptr is what deletes it.
    std::unique_ptr<TTestScratchForm> form(Create<TTestScratchForm>(nullptr));
    EXPECT_EQ(form->Caption(), "tab\there \"quoted\" \xB0\xA1");
    EXPECT_EQ(form->Color(), static_cast<TColor>(0x00FF8000));
    EXPECT_TRUE(form->Anchors().Empty());
    // The cast is unchecked and relies on the line "E: TTestEdit in PanelTop" above.
    auto* edit = static_cast<TTestEdit*>(form->FindComponent("E"));
    EXPECT_EQ(edit->Left(), -4);
    EXPECT_EQ(edit->Color(), clRed);
    EXPECT_EQ(edit->ImeMode(), imClose);
    // The escaped line break inside the one string splits it into two items, "a" and "b".
    EXPECT_EQ(edit->Items()->Count(), 2);
    EXPECT_EQ(edit->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    // PanelTop comes from the base resource. A line with a bare name and no class goes back to an
    // existing component and changes it.
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("PanelTop"))->Caption(), "changed later");
}

TEST(FormResource, AComponentCanBeRenamedOrLeftWithoutName)
{
    // A new name counts from the next line on: E becomes F, so G can name F as its parent and the
    // bare line F finds the same edit to set Left to 7. An empty name is accepted for the form and
    // for a component.
    zq::TFormResource resource("renamed.form",
                               "form TTestScratchForm\n  Name = \"\"\nE: TTestEdit\n  Name = \"F\"\nG: TTestEdit in F\n"
                               "F\n  Left = 7\nH: TTestEdit\n  Name = \"\"\n");
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    std::unique_ptr<TTestScratchForm> form(Create<TTestScratchForm>(nullptr));
    EXPECT_EQ(form->Name(), "");
    auto* f = static_cast<TTestEdit*>(form->FindComponent("F"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Left(), 7);
    // Comparing pointers shows that the parent named F is the very edit that was created as E.
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("G"))->Parent(), f);
}

TEST(FormResource, TheCheckEndsOverABrokenBaseResource)
{
    // The base names a parent of an unknown class; a rename below ties the two into a loop.
    zq::TFormResource base("base.form", "form TTestBaseForm\nW: TNoSuchPanel in Y\nX: TTestPanel in W\n");
    // X, which sits in W, is renamed to Y, and W has Y as its parent, so going up from P leads to
    // Y, W, Y and so on. A check that followed parents without remembering where it had been would
    // not return.
    zq::TFormResource resource("loop.form", "form TTestScratchForm\nX\n  Name = \"Y\"\nP: TTestPanel in Y\n");
    // The faulty lines of base.form are not reported here, where loop.form is the resource being
    // checked.
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
}

TEST(FormResource, ASecondFormOfAClassUnderOneOwnerGetsAUniqueName)
{
    zq::TFormResource resource("named.form", "form TTestScratchForm\n  Name = \"frmScratch\"\n");
    TForm owner(nullptr);
    TTestScratchForm* first = Create<TTestScratchForm>(&owner);
    // A component name used twice inside a resource is an error, but the form's own name, already
    // taken under this owner, gets a number added instead.
    TTestScratchForm* second = Create<TTestScratchForm>(&owner);
    EXPECT_EQ(first->Name(), "frmScratch");
    EXPECT_EQ(second->Name(), "frmScratch_1");
}
