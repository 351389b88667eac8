/*
 * Gives the host its entry points: start the module, open a menu command's window, hand out the
 * menu text and free it, and set the application's window. A start tears down what an earlier one
 * made, creates the module-wide objects from libraries the host names, and then sets the flag that
 * opening a window depends on. Window factories wait in a table indexed by command, filled by
 * registration before the host calls in. The entry points that run larger work catch every
 * exception and show it, since the host cannot handle one.
 */
#include "module/zqmodule.h"

#include <array>
#include <cstring>
#include <exception>
#include <string>

#include "config/sysproperty.h"
#include "core/keyvaluetext.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "host/messages.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "host/tfilemanage.h"
#include "host/tglobalvar.h"
#include "host/tqjcom.h"
#include "host/tqjprint.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/library.h"

namespace {

// The host reads it line by line; the irregular spacing and line 4's " ; NABLED" are the host's
// to interpret and stay as they are.
constexpr char kMenuText[] =
    "[ONLINE-MENU]\r\n"
    "MENU=保函管理[&E] ;NAME=Menu58 ;STATUS=ENABLED\r\n"
    "MENU=/保函新增管理[&C] ;NAME=Menu0001 ; COMMAND=1 ; STATUS=ENABLED\r\n"
    "MENU=/保函异常处理 ;NAME=Menu0002 ; COMMAND=2 ; NABLED\r\n"
    "MENU=/保函维护[&C] ;NAME=Menu0003 ; COMMAND=3 ; STATUS=ENABLED\r\n"
    "MENU=/保函查询[&C] ;NAME=Menu0004 ; COMMAND=4 ; STATUS=ENABLED\r\n"
    "MENU=/保函台账[&C] ;NAME=Menu0005 ; COMMAND=5 ; STATUS=ENABLED\r\n"
    "MENU=/保函维护复核[&C] ;NAME=Menu0006 ; COMMAND=6 ; STATUS=ENABLED\r\n"
    "MENU=/- ;COMMAND=NONE ;STATUS=ENABLED\r\n"
    "MENU=/信用证新增管理[&C] ;NAME=FA000002 ; COMMAND=7 ; STATUS=ENABLED\r\n"
    "MENU=/信用证维护[&C] ;NAME=FA000003 ; COMMAND=8 ; STATUS=ENABLED\r\n"
    "MENU=/信用证维护复核[&C] ;NAME=FA000004 ; COMMAND=9 ; STATUS=ENABLED\r\n"
    "MENU=/信用证到单[&C] ;NAME=FA000005 ; COMMAND=10 ; STATUS=ENABLED\r\n"
    "MENU=/信用证到单复核[&C] ;NAME=FA000006 ; COMMAND=11 ; STATUS=ENABLED\r\n"
    "MENU=/信用证查询[&C] ;NAME=FA000007 ; COMMAND=12 ; STATUS=ENABLED\r\n"
    "MENU=/银行存期关联维护[&C] ;NAME=FA000008 ; COMMAND=13 ; STATUS=ENABLED\r\n"
    "MENU=/受益人关联信息维护[&C] ;NAME=FA000009 ; COMMAND=14 ; STATUS=ENABLED\r\n"
    "MENU=/信用证台账[&C] ;NAME=FA000010 ; COMMAND=15 ; STATUS=ENABLED\r\n";
// Ties the text to the size callers are told: a change to the menu must change kMenuBufferSize
// too, or GetConfig would copy past its buffer.
static_assert(sizeof kMenuText == zq::kMenuBufferSize, "the menu text is 1112 bytes and its zero");

std::array<zq::TMenuWindowFactory, zq::kMenuCommands + 1>& MenuWindows()
{
    // Built on the first call, because registration runs from static initialisers that may come
    // before this unit's own. Slot 0 stays empty, so a command number is its own index.
    static std::array<zq::TMenuWindowFactory, zq::kMenuCommands + 1> windows;
    return windows;
}

// The windows rely on the module-wide objects: without a whole start none is opened.
bool started = false;

// Shows what reached an entry point, so that nothing crosses into the host.
void ShowCaught(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TException& e) {
        // A TException carries a text meant for display; everything else is described from its
        // type below.
        ShowError(e.Text(), "");
    } catch (...) {
        ShowError(zq::DescribeException(std::current_exception()), "");
    }
}

template <class T>
void Delete(T*& object)
{
    // The global is cleared before the delete, so a destructor that looks at it finds null, and a
    // second teardown deletes null, which does nothing.
    T* released = object;
    object = nullptr;
    delete released;
}

// The objects in the teardown's order; the host command table last, without the host's close.
void DeleteModuleObjects()
{
    Delete(zq::SysProperty);
    Delete(zq::QJCom);
    Delete(zq::QJPrint);
    Delete(zq::FileManage);
    Delete(zq::GlobalVar);
    ReleaseCryptLib();
    // The host's commands go last, as the destructors above may still call them.
    ReleaseHostCommands(false);
}

void CreateModuleObjects(zq::abi::Handle commandLibrary)
{
    // Comes first, since the requests for host objects and strings below go through the bound
    // commands.
    BindHostCommands(commandLibrary);
    const zq::abi::Handle cryptoLibrary = GetHostObject("Application.QJCrypt");
    const zq::abi::Handle spreadsheetLibrary = GetHostObject("Application.QJExcel");
    const std::string appName = GetHostString("BaseInfo.AppName");
    CreateCryptLib(cryptoLibrary, appName);
    TDLLWrapper::LoadDLLs(appName.c_str());
    // Needs the crypto library's handle and the name fetched above. If a constructor from here on
    // throws, its global stays null and those already made remain for the teardown.
    zq::SysProperty = new TSysProperty(appName, cryptoLibrary);
    const zq::abi::Handle commLibrary = GetHostObject("Application.QJCom");
    const zq::abi::Handle printLibrary = GetHostObject("Application.QJPrint");
    const zq::abi::Handle fileLibrary = GetHostObject("Application.FileManage");
    zq::FileManage = new TFileManage(appName, fileLibrary, spreadsheetLibrary);
    zq::QJCom = new TQJCom(reinterpret_cast<void*>(commLibrary), appName);
    zq::QJPrint = new TQJPrint(printLibrary, appName);
    zq::GlobalVar = new TGlobalVar;
}

// Unloading the library is the module's process detach.
__attribute__((destructor)) void DetachModule()
{
    // An exception leaving a library's destructor function would end the process, so it stops
    // here.
    try {
        zq::ReleaseModuleObjects();
    } catch (...) {
    }
}

}  // namespace

namespace zq {

void ReleaseModuleObjects()
{
    // Cleared before anything is deleted, so that CallFunc opens no window on half-released
    // objects.
    started = false;
    Application->SetHandle(0);
    DeleteModuleObjects();
}

bool RegisterMenuWindow(int32_t command, TMenuWindowFactory factory)
{
    if (command < 1 || command > kMenuCommands)
        return false;
    MenuWindows()[static_cast<size_t>(command)] = std::move(factory);
    return true;
}

}  // namespace zq

extern "C" {

int32_t InitModule(zq::abi::Handle commandLibrary)
{
    try {
        // A second start replaces the objects of the first instead of leaking them.
        started = false;
        // On a first start the globals are null and nothing is deleted. The application's window
        // handle is left alone, unlike in ReleaseModuleObjects, so one set before the start
        // survives it.
        DeleteModuleObjects();
        CreateModuleObjects(commandLibrary);
        started = true;
        return 0;
    } catch (...) {
        // What was created stays until the teardown.
        ShowCaught(std::current_exception());
        return -1;
    }
}

void CallFunc(const char* parameters, int32_t /*unused*/)
{
    try {
        QJProperty record;
        // Null parameters are read as an empty text, which yields no command to open.
        ParseKeyValueText(record, parameters ? parameters : "", " ;");
        const int command = StringToInt(record.GetValue("COMMAND"));
        // The range is checked before the table is indexed; the text comes from the host and may
        // hold any number.
        if (!started || command < 1 || command > zq::kMenuCommands)
            return;
        const zq::TMenuWindowFactory& make = MenuWindows()[static_cast<size_t>(command)];
        if (!make)
            return;
        // The window frees itself when it is closed.
        make(Application)->Show();
    } catch (...) {
        ShowCaught(std::current_exception());
    }
}

// Matches the new[] in GetConfig; a null buffer is accepted.
void FreeBuffer(char* buffer) { delete[] buffer; }

void GetConfig(char** buffer)
{
    if (!buffer)
        return;
    // With a null *buffer the caller comes to own the new array and gives it back through
    // FreeBuffer; otherwise the caller's own memory is filled.
    if (!*buffer)
        *buffer = new char[zq::kMenuBufferSize];
    std::memset(*buffer, 0, zq::kMenuBufferSize);
    std::memcpy(*buffer, kMenuText, sizeof kMenuText);
}

void SetAppHandle(HWND window) { Application->SetHandle(window); }

}  // extern "C"

// The entry with ordinal 0 and a null name ends the table.
extern "C" ZQ_ORDINAL_EXPORT const ZQOrdinalEntry zq_ordinal_table[] = {{1, "InitModule"}, {2, "CallFunc"},
                                                             {3, "FreeBuffer"}, {4, "GetConfig"},
                                                             {5, "SetAppHandle"}, {0, nullptr}};
