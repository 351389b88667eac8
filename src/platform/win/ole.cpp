#include "platform/win/ole.h"

HRESULT OleInitialize(void*)
{
    return S_OK;
}

void OleUninitialize()
{
}

HRESULT CoInitialize(void*)
{
    return S_OK;
}

void CoUninitialize()
{
}
