#include "forms/commpaged.h"

#include "core/texception.h"
#include "forms/messages.h"
#include "host/tqjcom.h"

namespace {

// A server that sends back the control record it was just given would page for ever.
constexpr const char* kRepeatedPage = "BLCOM04";
constexpr int kSendOption = 6;

}  // namespace

bool CommStringPaged(const std::string& trcode, QJIniPlus request, QJIniPlus& reply, std::string controlSection,
                     bool keepPartial, bool rethrow)
{
    reply.clear();
    try {
        if (zq::QJCom == nullptr)
            throw TException("BLCOM01");
        for (;;) {
            const QJIniPlus page = zq::QJCom->CommString(trcode, request, kSendOption);
            reply.AppendSections(page);
            QJProperty control;
            page.GetProperty(control, controlSection, 0);
            if (control.empty())
                break;
            QJProperty sent;
            if (request.GetProperty(sent, controlSection, 0) && sent == control)
                throw TException(kRepeatedPage);
            request.SetProperty(controlSection, control, 0);
        }
    } catch (const TException& e) {
        if (rethrow)
            throw TException(e);
        ShowError(e.Text(), "");
        return keepPartial && !reply.empty();
    }
    return true;
}

bool CommProperty(const std::string& trcode, const std::string& requestSection, const QJProperty& record,
                  QJIniPlus& reply)
{
    reply.clear();
    QJIniPlus request;
    if (!requestSection.empty())
        request.SetProperty(requestSection, record, 0);
    return CommStringPaged(trcode, request, reply, "SYCONTRSY", false, false);
}

bool CommPropertyVector(const std::string& trcode, const std::string& requestSection,
                        const std::string& replySection, const QJProperty& record, QJPropertyVector& out)
{
    out.clear();
    QJIniPlus reply;
    const bool result = CommProperty(trcode, requestSection, record, reply);
    if (!replySection.empty())
        reply.GetSection(out, replySection);
    return result;
}
