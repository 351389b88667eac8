/*
 * Checks the text drawn from a tree of controls, in the full form of RenderControl and in the
 * shorter lines of RenderLines. Small control classes override ViewContent to put texts, states or
 * rows into a view, and the expected strings show that the output comes from that view and not
 * from published properties. Both tests build the same kind of form, place controls on it out of
 * order, and compare the whole result, so a change in order, indentation, escaping or marks shows
 * up at once. The source texts are UTF-8, which matters for the masked text and for the
 * comparisons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/tstringlist.h"
#include "platform/vcl/formrender.h"
#include "testclasses.h"

namespace {

// Each says itself what it shows and publishes none of it: the rendering reads the view only.
class TRenderList : public TWinControl {
public:
    // Claim gives the object its own class information, the source of the class name that starts
    // its rendered line.
    explicit TRenderList(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TStringList>()) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Built on first use and shared by all objects of the class. TWinControl::Info() is passed
        // as the parent, so it is made before this one.
        static const auto info = TClassInfo::Make<TRenderList>("TRenderList", TWinControl::Info());
        return *info;
    }
    TStrings* Items() const { return items_.get(); }
    void SetItemIndex(int index) { itemIndex_ = index; }

protected:
    void ViewContent(zq::TControlView& view) const override
    {
        // Copies the rows into the view and marks the chosen one. With the initial -1 no row is
        // marked, and every row gets the plain bar.
        view.AddRows(*items_);
        view.selectedRow = itemIndex_;
    }

private:
    std::unique_ptr<TStringList> items_;
    int itemIndex_ = -1;
};

class TRenderCheck : public TWinControl {
public:
    explicit TRenderCheck(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TRenderCheck>("TRenderCheck", TWinControl::Info());
        return *info;
    }
    void SetChecked(bool checked) { checked_ = checked; }

protected:
    void ViewContent(zq::TControlView& view) const override
    {
        // The caption is set even when empty, which the full rendering shows as a pair of quotes;
        // a view without a text gets none.
        view.text = Caption();
        if (checked_)
            view.states.emplace_back("checked");
    }

private:
    bool checked_ = false;
};

class TRenderPassword : public TWinControl {
public:
    explicit TRenderPassword(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TRenderPassword>("TRenderPassword", TWinControl::Info());
        return *info;
    }

protected:
    // One star for each character and not for each byte: the test's text has three characters in
    // seven bytes of UTF-8 and must show as three stars.
    void ViewContent(zq::TControlView& view) const override { view.text = zq::MaskedText(Text(), '*'); }
};

class TRenderStatus : public TWinControl {
public:
    explicit TRenderStatus(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TRenderStatus>("TRenderStatus", TWinControl::Info());
        return *info;
    }
    std::vector<AnsiString> panels;

protected:
    // Sets no selected row, so none of the panels is marked as chosen.
    void ViewContent(zq::TControlView& view) const override { view.rows = panels; }
};

// Publishes its text, but shows none: a published name is no view.
class TRenderSilent : public TWinControl {
public:
    explicit TRenderSilent(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Caption and Text are published here while ViewContent is left as inherited, so a
        // rendering that read properties would show the text and fail the test.
        static const auto info = TClassInfo::Make<TRenderSilent>("TRenderSilent", TWinControl::Info(), [](TPublisher& p) {
            TControl::Publish(p, {"Caption", "Text"});
        });
        return *info;
    }
};

// Deletes through the component base. The controls placed on the form have it as their owner and
// go with it, so the tests keep plain pointers to them.
struct FormDeleter {
    void operator()(TComponent* c) const { delete c; }
};

// Owner and parent are separate: the owner frees the control, the parent decides where it stands
// in the rendering. Sizes are fixed at 80 by 20, so only left and top decide the order.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, const char* name, int left, int top)
{
    T* c = Create<T>(owner);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(left, top, 80, 20);
    return c;
}

// The u8 literals are made of char8_t, which std::string does not take; the bytes are passed on
// unchanged.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace

TEST(Rendering, ShowsVisibleControlsInLayoutOrderWithTextsStatesAndRows)
{
    std::unique_ptr<TTestModeForm, FormDeleter> form(Create<TTestModeForm>(nullptr, "VIEW", 1));
    form->SetCaption("示例");
    form->Edit()->Hide();  // its label, made in code beside it without a name, stays
    auto* panel = Place<TTestPanel>(form.get(), form.get(), "PanelTop", 0, 0);
    panel->SetCaption("");
    // Made last, shown first: the rendering follows the layout, not the insertion.
    auto* amount = Place<TTestEdit>(form.get(), panel, "EditAmount", 100, 30);
    // A line break and quotes inside a text have to come out escaped, or they would break the
    // control's line in two or end its quoted text early.
    amount->SetText("12\r\n\"3\"");
    amount->SetReadOnly(true);
    auto* name = Place<TTestEdit>(form.get(), panel, "EditName", 100, 5);
    name->SetText("名称");
    name->SetEnabled(false);
    // A hidden control leaves no line at all, so this name is absent from the expected text.
    Place<TTestEdit>(form.get(), panel, "EditHidden", 0, 0)->Hide();
    auto* list = Place<TRenderList>(form.get(), form.get(), "ListCurrency", 0, 60);
    list->Items()->Add("USD");
    list->Items()->Add("人民币");
    list->SetItemIndex(1);
    Place<TRenderCheck>(form.get(), form.get(), "CheckAll", 90, 60)->SetChecked(true);
    Place<TRenderPassword>(form.get(), form.get(), "EditPassword", 180, 60)->SetText("a密码");
    auto* status = Place<TRenderStatus>(form.get(), form.get(), "StatusBar", 0, 200);
    // The bar inside the second panel's text is not escaped; the row comes out as it is after its
    // own mark.
    status->panels = {"就绪", "2 | 3"};
    Place<TRenderSilent>(form.get(), form.get(), "Silent", 0, 230)->SetText("hidden");

    // Each level indents by two spaces. In the panel EditName at top 5 comes before EditAmount at
    // 30, though it was made later. Empty captions still show here as quotes, the chosen row has >
    // in place of the bar, and Silent shows its name but not its text.
    EXPECT_EQ(zq::RenderControl(*form), Utf8(u8"TTestModeForm \"示例\"\n"
                                             u8"  TTestPanel PanelTop \"\"\n"
                                             u8"    TTestEdit EditName \"名称\" [disabled]\n"
                                             u8"    TTestEdit EditAmount \"12\\r\\n\\\"3\\\"\" [read-only]\n"
                                             u8"  TTestLabel \"\"\n"
                                             u8"  TRenderList ListCurrency\n"
                                             u8"    | USD\n"
                                             u8"    > 人民币\n"
                                             u8"  TRenderCheck CheckAll \"\" [checked]\n"
                                             u8"  TRenderPassword EditPassword \"***\"\n"
                                             u8"  TRenderStatus StatusBar\n"
                                             u8"    | 就绪\n"
                                             u8"    | 2 | 3\n"
                                             u8"  TRenderSilent Silent\n"));
}

// The console's lines: what shows nothing is left out (an empty label, a container without a
// caption, whose controls move up a level), a row cannot start a line of its own, and the rows
// past the first are counted.
TEST(Rendering, TheConsolesLinesLeaveOutWhatShowsNothingKeepRowsOnTheirLineAndCountTheRest)
{
    std::unique_ptr<TTestModeForm, FormDeleter> form(Create<TTestModeForm>(nullptr, "VIEW", 1));
    form->SetCaption("示例");
    form->Edit()->Hide();
    auto* panel = Place<TTestPanel>(form.get(), form.get(), "PanelTop", 0, 0);
    panel->SetCaption("");
    Place<TTestEdit>(form.get(), panel, "EditName", 100, 5)->SetText("名称");
    auto* list = Place<TRenderList>(form.get(), form.get(), "ListCurrency", 0, 60);
    // The second half of this row looks like a line of its own. The break must come out as the
    // characters \r\n so that the row stays on one line; its quotes are left as they are.
    list->Items()->Add("G1\r\n> expect ListCurrency row \"G9\"");
    list->Items()->Add("USD");
    list->Items()->Add("EUR");
    std::vector<std::string> lines;
    // With everything off, empty items are dropped, and at most two rows of a list are given. The
    // third becomes the line "... 1 more".
    for (const zq::TRenderedLine& line : zq::RenderLines(*form, {.everything = false, .rows = 2}))
        lines.push_back(std::to_string(line.depth) + " " + line.path + ": " + line.head + line.shows);
    // EditName stands at depth 1 because the panel without a caption is gone, yet its path still
    // goes through PanelTop. The form's own path is empty, and rows are numbered from 1 in theirs.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         Utf8(u8"0 : TTestModeForm \"示例\""),
                         Utf8(u8"1 PanelTop/EditName: TTestEdit EditName \"名称\""),
                         "1 ListCurrency: TRenderList ListCurrency",
                         "1 ListCurrency row 1:   | G1\\r\\n> expect ListCurrency row \"G9\"",
                         "1 ListCurrency row 2:   | USD",
                         "1 ListCurrency more:   ... 1 more",
                     }));
}
