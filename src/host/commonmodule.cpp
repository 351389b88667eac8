#include "host/commonmodule.h"

#include "core/texception.h"
#include "host/hostabi.h"
#include "host/messages.h"
#include "host/sc.h"
#include "platform/win/library.h"
#include "util/numberhelpers.h"

namespace {

// Set while the error-detail window is asked for: an error the common module raises then
// comes back through ShowError, which must not ask the common module again.
bool g_inErrorDetail = false;

void ShowDetailFallback(const std::string& serverText)
{
    QJStringVector lines;
    BuildErrorDetailLines(serverText, lines);
    ShowMessageBox(JoinStrings(lines, "\r\n", false), GetMessageText("BLCMN01", true), 0x10);
}

zq::abi::CommonCallFuncProc FindCallFunc()
{
    zq::abi::Handle module = GetHostObject("Application.CommonDll");
    if (module == 0)
        return nullptr;
    return reinterpret_cast<zq::abi::CommonCallFuncProc>(GetProcAddress(module, "CallFunc"));
}

}  // namespace

bool CommonModuleAvailable() { return FindCallFunc() != nullptr; }

int CallCommonModule(int command, QJIniPlus& request, QJIniPlus& reply)
{
    auto callFunc = FindCallFunc();
    if (!callFunc)
        return -1;
    QJProperty record;
    record.SetValue("COMMAND", IntToString(command));
    request.SetProperty("COMMAND", record, 0);
    try {
        callFunc(&request, &reply);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        return -1;
    }
    return 0;
}

void ShowErrorDetail(const std::string& serverText)
{
    if (g_inErrorDetail) {
        ShowDetailFallback(serverText);
        return;
    }
    QJIniPlus request;
    QJIniPlus reply;
    request.SetValue("ERRMSG", "ERRMSG", serverText, 0);
    request.SetValue("INITPARA", "ERRTYP", "SERVER", 0);
    int rc;
    g_inErrorDetail = true;
    try {
        rc = CallCommonModule(4, request, reply);
    } catch (...) {
        g_inErrorDetail = false;
        throw;
    }
    g_inErrorDetail = false;
    if (rc != 0)
        ShowDetailFallback(serverText);
}

bool ShowClientInfo(const QJProperty& initPara, QJProperty& client, const QJProperty& readOnly)
{
    client.clear();
    QJIniPlus request;
    QJIniPlus reply;
    request.SetProperty("INITPARA", initPara, 0);
    request.SetProperty("READONLY", readOnly, 0);
    if (CallCommonModule(8, request, reply) != 0)
        return false;
    QJPropertyVector records = reply.GetSectionCopy("CLTINF");
    if (records.empty())
        return false;
    client = records.front();
    return !client.empty();
}
