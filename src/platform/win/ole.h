#pragma once

// COM and OLE start-up: nothing here needs them, so they succeed and do nothing.

#include "platform/win/wintypes.h"

HRESULT OleInitialize(void* reserved);
void OleUninitialize();
HRESULT CoInitialize(void* reserved);
void CoUninitialize();
