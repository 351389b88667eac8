#pragma once

// COM and OLE start-up: nothing here needs them; the calls only count, so that the first gives
// S_OK and a nested one S_FALSE, and each uninitialise undoes one.

#include "platform/win/wintypes.h"

HRESULT OleInitialize(void* reserved);
void OleUninitialize();
HRESULT CoInitialize(void* reserved);
void CoUninitialize();
