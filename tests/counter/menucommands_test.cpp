/*
 * Starts the built module inside a test host, sends it menu commands through its exported
 * functions and checks the windows that open. A command goes in as the text of a menu line through
 * CallFunc; the form it opens is then found among Application's components, inspected, and closed
 * by a click through TDriver. The fixture calls InitModule and then SetAppHandle before a test
 * body runs. Each test expects that no form and no message box is left behind.
 */
#include "module/zqmodule.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/library.h"
#include "support/hostfixture.h"
#include "support/tdriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zq::test::HostFixture;

// 0x0400 is WM_USER, so this is message 1225, from the range an application defines for itself.
// The first test counts its arrivals at the host's main window.
constexpr UINT kShown = 0x0400 + 201;

// The built module, started in a host, its menu commands called as the host calls them.
class MenuCommand : public testing::Test {
protected:
    MenuCommand() : module_(LoadLibraryA("ZQAssure.dll"))
    {
        EXPECT_EQ(Entry<zq::abi::InitModuleProc>("InitModule")(host_.Library("QJCmdLib.dll")), 0);
        Entry<zq::abi::SetAppHandleProc>("SetAppHandle")(host_.MainWindow().Handle());
    }
    ~MenuCommand() override
    {
        // A test stopped by a failed ASSERT can leave windows open. They are deleted while the
        // library is still loaded, because their destructors may be code of the module. Opened()
        // returns a list of its own, so the loop does not walk Application's components while they
        // change.
        for (TCustomForm* form : Opened())
            delete form;
        FreeLibrary(module_);
    }
    // Fn has to be the export's real signature: the cast checks nothing.
    template <class Fn>
    Fn Entry(const char* name) const
    {
        return reinterpret_cast<Fn>(GetProcAddress(module_, name));
    }
    std::vector<TCustomForm*> Opened() const
    {
        std::vector<TCustomForm*> forms;
        for (int i = 0; i < Application->ComponentCount(); ++i)
            if (auto* form = dynamic_cast<TCustomForm*>(Application->Components(i)))
                forms.push_back(form);
        return forms;
    }

    // Declared before module_, so the host is ready when the constructor body uses it and is
    // destroyed only after the destructor has freed the library.
    HostFixture host_;
    HMODULE module_;
};

TEST_F(MenuCommand, ThirteenAndFourteenOpenTheirAssociationListsModelessAndEmpty)
{
    struct {
        const char* parameters;
        const char* className;
    } const cases[] = {
        {"MENU=/银行存期关联维护[&C] ;NAME=FA000008 ; COMMAND=13 ; STATUS=ENABLED", "TfrmBMauCorrMainsfrc"},
        {"MENU=/受益人关联信息维护[&C] ;NAME=FA000009 ; COMMAND=14 ; STATUS=ENABLED", "TfrmTypeRelMains"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        Entry<zq::abi::CallFuncProc>("CallFunc")(c.parameters, 0);
        const std::vector<TCustomForm*> opened = Opened();
        // A window left over from the previous case would make this 2.
        ASSERT_EQ(opened.size(), 1u);
        TCustomForm* form = opened[0];
        EXPECT_EQ(form->ClassName(), std::string(c.className));
        EXPECT_TRUE(form->Visible());
        EXPECT_FALSE(form->FormState().Contains(fsModal));
        {
            zq::test::TDriver d(form);
            d.Wait(100);
            EXPECT_TRUE(d.Rows("plResult").empty());
            EXPECT_TRUE(d.IsVisible("btnAdd"));
            EXPECT_FALSE(d.IsVisible("btnOper"));
            // Closed, the window tells the host and frees itself.
            d.Click("btnExit");
        }
        EXPECT_TRUE(Opened().empty());
        EXPECT_TRUE(host_.Boxes().Boxes().empty());
    }
    int shown = 0;
    // Counted after both cases: two windows opened and closed give two messages in total, so
    // closing adds none.
    for (const MSG& message : host_.MainWindow().Received())
        shown += message.message == kShown ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST_F(MenuCommand, OneOpensTheNewGuaranteeListModelessAndEmpty)
{
    Entry<zq::abi::CallFuncProc>("CallFunc")("MENU=/保函新增管理[&C] ;NAME=Menu0001 ; COMMAND=1 ; STATUS=ENABLED", 0);
    const std::vector<TCustomForm*> opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->ClassName(), std::string("TTLetGuaraMan"));
    EXPECT_FALSE(opened[0]->FormState().Contains(fsModal));
    {
        zq::test::TDriver d(opened[0]);
        d.Wait(100);
        EXPECT_TRUE(d.Rows("lvResult2").empty());
        EXPECT_FALSE(d.IsEnabled("btnApprove"));
        d.Click("btnExit");
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(host_.Boxes().Boxes().empty());
}

TEST_F(MenuCommand, ThreeOpensTheGuaranteeMaintenanceListModelessOnEachCall)
{
    // The second call has to open a window of its own, not bring back the first, hence two forms
    // below.
    for (int call = 0; call < 2; ++call)
        Entry<zq::abi::CallFuncProc>("CallFunc")("MENU=/保函维护[&C] ;NAME=Menu0003 ; COMMAND=3 ; STATUS=ENABLED", 0);
    const std::vector<TCustomForm*> opened = Opened();
    ASSERT_EQ(opened.size(), 2u);
    // The later window is the active one, whose names the driver resolves.
    for (auto form = opened.rbegin(); form != opened.rend(); ++form) {
        EXPECT_EQ((*form)->ClassName(), std::string("TfrmZQLetterOfGuarantee"));
        EXPECT_FALSE((*form)->FormState().Contains(fsModal));
        zq::test::TDriver d(*form);
        d.Wait(100);
        EXPECT_TRUE(d.Rows("plResult").empty());
        d.Click("btnExit");
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(host_.Boxes().Boxes().empty());
}

}  // namespace
