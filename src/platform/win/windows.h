#pragma once

// Everything of the Windows layer in one include, for code written against Windows.

#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "platform/win/lasterror.h"
#include "platform/win/library.h"
#include "platform/win/messages.h"
#include "platform/win/registry.h"
#include "platform/win/settings.h"
#include "platform/win/wintypes.h"
