/*
 * Loads the built library at run time and calls its functions through the names it exports, as
 * another program would. The fixture opens the library for the test and Find turns a declared
 * function into the pointer of the same linked name in it. One sample call per function shows that
 * the name leads to working code, while another test shows that an internal function cannot be
 * found.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "codepage.h"
#include "exported/chineseamount.h"
#include "exported/chinesenumerals.h"
#include "exported/datedisplay.h"
#include "exported/englishamount.h"
#include "exported/filedialogs.h"
#include "exported/hostamount.h"
#include "exported/smallfunctions.h"
#include "exported/systemfunctions.h"
#include "exported/validation.h"
#include "exported/wordtables.h"

namespace {

// Holds the library handle for one test. SetUp must have opened it before Find can look up a name.
class Exports : public testing::Test {
protected:
    void SetUp() override
    {
        // ctest names the folder of the built libraries; run alone, the test finds the one it uses.
        std::string path;
        if (const char* folder = std::getenv("ZQ_LIB")) {
            path = std::string(folder) + "/libZQAssure.so";
        } else {
            // dladdr tells which loaded file holds IsDate, and that same file is then opened by
            // its path.
            Dl_info self{};
            ASSERT_NE(dladdr(reinterpret_cast<const void*>(&IsDate), &self), 0);
            path = self.dli_fname;
        }
        // RTLD_NOW resolves the library's symbols at once, so an unresolved function shows here as
        // a failed load and not later in a call.
        library_ = dlopen(path.c_str(), RTLD_NOW);
        ASSERT_NE(library_, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when there may be no handle to
        // close.
        if (library_ != nullptr)
            dlclose(library_);
    }

    // The library's export of the name under which the declared function is linked, as another
    // program finds it; nullptr when the library does not show that name.
    template <class F>
    F* Find(F* declared)
    {
        // dladdr gives the linked, mangled name of the declared function, so the test need not
        // spell it. The pointer returned keeps the declared type F, and calls through it are
        // checked by the compiler.
        Dl_info info{};
        if (dladdr(reinterpret_cast<const void*>(declared), &info) == 0 || info.dli_sname == nullptr)
            return nullptr;
        return reinterpret_cast<F*>(dlsym(library_, info.dli_sname));
    }

    void* library_ = nullptr;
};

// Declares a pointer named after the function with a trailing underscore. ASSERT_NE returns from
// the test on failure, so later lines never call a null pointer. An overloaded name does not work
// here, as Find could not deduce its type.
#define ZQ_FIND(name)                 \
    auto* name##_ = Find(&name);      \
    ASSERT_NE(name##_, nullptr) << #name

TEST_F(Exports, EveryFamilyAnswersThroughItsExportedName)
{
    ScopedCodePage page(936);

    ZQ_FIND(IsSystemBig5);
    EXPECT_FALSE(IsSystemBig5_());
    ZQ_FIND(IsDate);
    EXPECT_TRUE(IsDate_("20240229"));
    ZQ_FIND(CurrencyToAs400);
    // The third decimal is cut, leaving 123456 hundredths; the negative sign turns the last digit
    // 6 into O.
    EXPECT_EQ(CurrencyToAs400_("-1234.567"), "00000000012345O");
    ZQ_FIND(As400ToUpcase);
    EXPECT_EQ(As400ToUpcase_("000000000001234", "32"), "壹拾贰美元叁拾肆美分");
    ZQ_FIND(AmountToUpcase);
    EXPECT_EQ(AmountToUpcase_("-12.5", "10"), "负壹拾贰元伍角");
    ZQ_FIND(StrToEngUpcase);
    EXPECT_EQ(StrToEngUpcase_("123.45"), "ONE HUNDRED TWENTY THREE AND 45/100 ONLY");
    ZQ_FIND(IntToUpcase);
    EXPECT_EQ(IntToUpcase_(101), "一百零一");
    ZQ_FIND(DisplayDateTime);
    EXPECT_EQ(DisplayDateTime_("20080315143059", true, true, false), "20080315-14:30:59");
    ZQ_FIND(CheckSum);
    EXPECT_EQ(CheckSum_("abc"), "0 0 0!&0");
    ZQ_FIND(GetWinVersion);
    // The expected value comes from the directly linked function, so the check fixes no version
    // number.
    EXPECT_EQ(GetWinVersion_(), GetWinVersion());
    ZQ_FIND(MutexRunning);
    EXPECT_TRUE(MutexRunning_(0, nullptr, false, nullptr));
    // The registry functions are looked up but not called.
    ZQ_FIND(ReadReg);
    ZQ_FIND(WriteReg);
    ZQ_FIND(DefaultFilterIndex);
    EXPECT_EQ(DefaultFilterIndex_("Text (*.txt)|*.txt|Excel (*.xls)|*.xls", "a.xls"), 2);
    ZQ_FIND(OpenFileDlg);
}

TEST_F(Exports, WhatIsNotExportedStaysHidden)
{
    // The currency table serves the words inside the library only.
    EXPECT_EQ(dlsym(library_, "_ZN2zq15UnitsOfCurrencyESt17basic_string_viewIcSt11char_traitsIcEE"),
              nullptr);
}

}  // namespace
