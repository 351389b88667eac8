#pragma once

// Everything of the Windows layer in one include, for code written against Windows.

#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "platform/win/filemapping.h"
#include "platform/win/files.h"
#include "platform/win/kernelobjects.h"
#include "platform/win/keys.h"
#include "platform/win/lasterror.h"
#include "platform/win/library.h"
#include "platform/win/messages.h"
#include "platform/win/nls.h"
#include "platform/win/ole.h"
#include "platform/win/registry.h"
#include "platform/win/settings.h"
#include "platform/win/version.h"
#include "platform/win/wintypes.h"
