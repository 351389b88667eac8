#pragma once

#include "platform/win/codepage.h"

// The process code page for one scope, as the Windows layer sets it.
using ScopedCodePage = zq::ScopedCodePage;
