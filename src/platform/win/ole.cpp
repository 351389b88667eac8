#include "platform/win/ole.h"

namespace {

// Nothing here needs COM, but callers pair their calls and read S_FALSE as "already started".
int oleCount = 0;
int comCount = 0;

HRESULT Start(int& count) { return count++ == 0 ? S_OK : S_FALSE; }

void Stop(int& count)
{
    if (count > 0)
        --count;
}

}  // namespace

HRESULT OleInitialize(void*) { return Start(oleCount); }

void OleUninitialize() { Stop(oleCount); }

HRESULT CoInitialize(void*) { return Start(comCount); }

void CoUninitialize() { Stop(comCount); }
