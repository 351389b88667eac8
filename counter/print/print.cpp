// The host's print library. Headless: a print job is kept as it was handed over, in order, and
// the printer is always ready.

#include "host/lentbuffers.h"

#include <cstdint>
#include <string>
#include <vector>

#define PRINT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Job {
    std::string kind;  // "PRINT", "PREVIEW", "VISUALPREVIEW" or "NESTING"
    std::string data;
};

struct PrintState {
    std::string appName;
    std::vector<Job> jobs;
    std::string customFields;
    int32_t nestingX = 0;
    int32_t nestingY = 0;
    zq::abi::LentBuffers buffers;
};

PrintState& State()
{
    static PrintState state;
    return state;
}

int32_t Keep(const char* kind, const char* data, int32_t length)
try {
    if (length < 0 || (length > 0 && !data))
        return -1;
    State().jobs.push_back({kind, std::string(data ? data : "", static_cast<size_t>(length))});
    return 0;
} catch (...) {
    return -1;  // the procedures that hand their work to it raise nothing either
}

int32_t HandOut(const std::string& text, char** buffer, int32_t* length)
{
    if (!buffer || !length)
        return -1;
    char* out = State().buffers.Lend(text);
    *buffer = out;
    *length = static_cast<int32_t>(text.size());
    return 0;
}

}  // namespace

PRINT_EXPORT int32_t InitPrint(const char* appName)
try {
    State().appName = appName ? appName : "";
    return 0;
} catch (...) {
    return -1;
}

PRINT_EXPORT int32_t Print(const char* data, int32_t length) { return Keep("PRINT", data, length); }
PRINT_EXPORT int32_t Preview(const char* data, int32_t length) { return Keep("PREVIEW", data, length); }
PRINT_EXPORT int32_t VisualPreview(const char* data, int32_t length) { return Keep("VISUALPREVIEW", data, length); }
PRINT_EXPORT int32_t NestingPrint(const char* data, int32_t length) { return Keep("NESTING", data, length); }

// No printer dialog without a display: the settings stay as they are.
PRINT_EXPORT int32_t Setup() noexcept { return 0; }

PRINT_EXPORT void FreePrtBuffer(char* buffer)
try {
    State().buffers.GiveBack(buffer);
} catch (...) {
}

// The kinds of the jobs so far, one a line.
PRINT_EXPORT int32_t GetAllSubReps(char** buffer, int32_t* length)
try {
    std::string lines;
    for (const Job& job : State().jobs)
        lines += job.kind + "\r\n";
    return HandOut(lines, buffer, length);
} catch (...) {
    return -1;
}

PRINT_EXPORT int32_t AdjustNestingPos(int32_t x, int32_t y)
try {
    State().nestingX = x;
    State().nestingY = y;
    return 0;
} catch (...) {
    return -1;
}

PRINT_EXPORT int32_t SetCustomFields(const char* text)
try {
    State().customFields = text ? text : "";
    return 0;
} catch (...) {
    return -1;
}

PRINT_EXPORT int32_t GetCustomFields(char** buffer, int32_t* length)
try {
    return HandOut(State().customFields, buffer, length);
} catch (...) {
    return -1;
}

// 0: ready.
PRINT_EXPORT int32_t GetPrinterStatus() noexcept { return 0; }
