#include "forms/commpaged.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <utility>

#include "core/texception.h"
#include "host/messages.h"
#include "host/tqjcom.h"
#include "platform/vcl/tscreen.h"

namespace {

// A server that sends back a control record it was given before would page for ever.
constexpr const char* kRepeatedPage = "BLCOM04";
// What one request may bring in all: a server that pages without end must not take the memory.
constexpr const char* kTooLarge = "BLCOM05";
constexpr int kMaxPages = 1000;
constexpr int kMaxRows = 100000;
constexpr int kSendOption = 6;

int RecordCount(const QJIniPlus& table)
{
    int records = 0;
    for (const auto& [section, list] : table)
        records += static_cast<int>(list.size());
    return records;
}

// The hourglass for the whole exchange; the default cursor again on every way out, before any
// error is shown.
class TWaitCursor {
public:
    TWaitCursor() { Screen->SetCursor(crHourGlass); }
    ~TWaitCursor() { Screen->SetCursor(crDefault); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

void SendPages(const std::string& trcode, QJIniPlus& request, QJIniPlus& reply, const std::string& controlSection)
{
    if (zq::QJCom == nullptr)
        throw TException("BLCOM01");
    std::vector<QJProperty> sent;
    int rows = 0;
    for (int pages = 1;; ++pages) {
        QJIniPlus page = zq::QJCom->CommString(trcode, request, kSendOption);
        QJProperty control;
        page.GetProperty(control, controlSection, 0);
        rows += RecordCount(page);
        reply.AppendSections(std::move(page));
        if (control.empty())
            return;
        QJProperty own;
        if (request.GetProperty(own, controlSection, 0))
            sent.push_back(std::move(own));
        if (std::find(sent.begin(), sent.end(), control) != sent.end())
            throw TException(kRepeatedPage);
        if (pages >= kMaxPages || rows >= kMaxRows)
            throw TException(kTooLarge);
        request.SetProperty(controlSection, control, 0);
    }
}

}  // namespace

bool CommStringPaged(const std::string& trcode, QJIniPlus request, QJIniPlus& reply, std::string controlSection,
                     bool keepPartial, bool rethrow)
{
    std::optional<TException> failure;
    {
        TWaitCursor wait;
        reply.clear();
        try {
            SendPages(trcode, request, reply, controlSection);
        } catch (const TException& e) {
            failure = e;
        }
    }
    if (!failure)
        return true;
    if (rethrow)
        throw TException(*failure);
    ShowError(failure->Text(), "");
    return keepPartial && !reply.empty();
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
    // Taken, not copied: the merged pages can hold tens of thousands of rows.
    if (const auto found = reply.find(replySection); !replySection.empty() && found != reply.end())
        out = std::move(found->second);
    return result;
}
