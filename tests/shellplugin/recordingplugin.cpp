// A business plug-in for the start menu's tests: it records each call of its entry points,
// prefixed by its name, with the recorder the host handle points at. Built three times: with
// every entry point, with the required ones only, and without CallFunc.

#include <cstdint>
#include <cstring>
#include <string>

#include "recorder.h"

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

ZQPluginRecorder* recorder = nullptr;

void Record(const std::string& what)
{
    if (recorder)
        recorder->record(recorder->self, (std::string(ZQ_PLUGIN_NAME) + "." + what).c_str());
}

}  // namespace

PLUGIN_EXPORT int32_t InitModule(uintptr_t host)
{
    recorder = reinterpret_cast<ZQPluginRecorder*>(host);
    Record("InitModule");
    return 0;
}

PLUGIN_EXPORT void GetConfig(char** buffer)
{
    Record("GetConfig");
    const char* text = recorder ? recorder->menuText(recorder->self, ZQ_PLUGIN_NAME) : nullptr;
    if (!text)
        return;
    *buffer = new char[std::strlen(text) + 1];
    std::strcpy(*buffer, text);
}

PLUGIN_EXPORT void FreeBuffer(char* buffer)
{
    Record("FreeBuffer");
    delete[] buffer;
}

#ifndef ZQ_PLUGIN_WITHOUT_CALLFUNC
PLUGIN_EXPORT void CallFunc(const char* parameters, int32_t unused)
{
    Record("CallFunc " + std::string(parameters ? parameters : "(null)") + " | " + std::to_string(unused));
}
#endif

#ifdef ZQ_PLUGIN_WITH_OPTIONAL
PLUGIN_EXPORT void SetAppHandle(uintptr_t window) { Record("SetAppHandle " + std::to_string(window)); }

PLUGIN_EXPORT void InitReloginCriticalSection(void* section) { Record("InitReloginCriticalSection " + std::to_string(reinterpret_cast<uintptr_t>(section))); }
#endif
