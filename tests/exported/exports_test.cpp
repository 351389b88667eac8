#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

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

// Another program finds each family in the built library by its exported name.
TEST(Exports, EveryFamilyIsFoundInTheLibraryByName)
{
    // ctest names the folder of the built libraries; run alone, the test finds the one it uses.
    std::string path;
    if (const char* folder = std::getenv("ZQ_LIB")) {
        path = std::string(folder) + "/libZQAssure.so";
    } else {
        Dl_info self{};
        ASSERT_NE(dladdr(reinterpret_cast<const void*>(&IsDate), &self), 0);
        path = self.dli_fname;
    }
    void* library = dlopen(path.c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const void* functions[] = {
        reinterpret_cast<const void*>(&IsSystemBig5),
        reinterpret_cast<const void*>(&IsDate),
        reinterpret_cast<const void*>(&CurrencyToAs400),
        reinterpret_cast<const void*>(&As400ToUpcase),
        reinterpret_cast<const void*>(&AmountToUpcase),
        reinterpret_cast<const void*>(&StrToEngUpcase),
        reinterpret_cast<const void*>(&IntToUpcase),
        reinterpret_cast<const void*>(&DisplayDateTime),
        reinterpret_cast<const void*>(&CheckSum),
        reinterpret_cast<const void*>(&MutexRunning),
        reinterpret_cast<const void*>(&WriteReg),
        reinterpret_cast<const void*>(&OpenFileDlg),
    };
    for (const void* f : functions) {
        Dl_info info{};
        ASSERT_NE(dladdr(f, &info), 0);
        ASSERT_NE(info.dli_sname, nullptr);
        SCOPED_TRACE(info.dli_sname);
        EXPECT_NE(std::string(info.dli_fname).find("libZQAssure.so"), std::string::npos);
        EXPECT_EQ(dlsym(library, info.dli_sname), f);
    }
    dlclose(library);
}

}  // namespace
