// The host's common module: the server error-detail window (command 4), the printing of lists
// (command 6) and the client-information window (command 8). It keeps every packet it receives.
// Where the host shows windows it shows them on the screen; else the client-information window
// answers with the replies scripted for it.

#include "commonwindows.h"
#include "core/qjiniplus.h"
#include "core/texception.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#define COMMON_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct CommonState {
    std::vector<QJIniPlus> received;
    std::deque<QJIniPlus> clientReplies;
    std::optional<std::string> raise;  // the next call raises this text
    bool windows = false;
};

CommonState& State()
{
    static CommonState state;
    return state;
}

}  // namespace

#ifndef ZQ_COMMON_WITHOUT_CALLFUNC
COMMON_EXPORT int32_t CallFunc(QJIniPlus* request, QJIniPlus* reply)
try {
    CommonState& s = State();
    if (!request || !reply)
        return -1;
    s.received.push_back(*request);
    if (s.raise) {
        std::string text = *s.raise;
        s.raise.reset();
        throw TException(text);
    }
    const std::string command = request->GetValue("COMMAND", "COMMAND", 0);
    if (s.windows) {
        if (command == "8") {
            QJProperty initial, readOnly;
            request->GetProperty(initial, "INITPARA", 0);
            request->GetProperty(readOnly, "READONLY", 0);
            QJProperty client = zq::common::ShowClientInfoWindow(initial, readOnly);
            if (!client.empty())
                reply->SetProperty("CLTINF", client, 0);
        } else if (command == "4") {
            zq::common::ShowErrorDetailWindow(request->GetValue("ERRMSG", "ERRMSG", 0));
        } else if (command == "6") {
            zq::common::ShowPrintWindow(*request);
        }
        return command == "4" || command == "6" || command == "8" ? 0 : -1;
    }
    if (command == "8") {
        // No scripted reply: the operator closed the window without choosing a client.
        if (!s.clientReplies.empty()) {
            reply->AppendSections(s.clientReplies.front());
            s.clientReplies.pop_front();
        }
        return 0;
    }
    return command == "4" || command == "6" ? 0 : -1;
} catch (const TException&) {
    throw;  // as the host's common module does: the module's own error object, which the module catches
} catch (...) {
    return -1;
}
#endif

// The stand-in's own procedures for the host and the tests.

// The packets received, oldest first.
COMMON_EXPORT int32_t CommonReceivedCount() noexcept { return static_cast<int32_t>(State().received.size()); }

COMMON_EXPORT bool CommonReceived(int32_t index, QJIniPlus* out)
try {
    if (!out || index < 0 || static_cast<size_t>(index) >= State().received.size())
        return false;
    *out = State().received[static_cast<size_t>(index)];
    return true;
} catch (...) {
    return false;
}

// The reply of the next client-information window.
COMMON_EXPORT void CommonScriptClientReply(const QJIniPlus* reply)
try {
    if (reply)
        State().clientReplies.push_back(*reply);
} catch (...) {
}

// The next call raises the module's error with this text.
COMMON_EXPORT void CommonScriptRaise(const char* text)
try {
    if (text)
        State().raise = text;
} catch (...) {
}

// Whether the windows show on the screen (the host in windows) or answer from the script.
COMMON_EXPORT void CommonUseWindows(int32_t on) noexcept { State().windows = on != 0; }

COMMON_EXPORT void CommonReset()
try {
    State().received.clear();
    State().clientReplies.clear();
    State().raise.reset();
} catch (...) {
}
