#pragma once

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"

#include <string>

// The host's common module, reached through its one export "CallFunc".
int CallCommonModule(int command, QJIniPlus& request, QJIniPlus& reply);
// Whether the host names a common module that has "CallFunc": without one every call gives -1.
bool CommonModuleAvailable();
void ShowErrorDetail(const std::string& serverText);
bool ShowClientInfo(const QJProperty& initPara, QJProperty& client, const QJProperty& readOnly);
