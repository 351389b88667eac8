/*
 * Shows message boxes whose texts and captions are first resolved from message codes through the
 * language library. An empty caption falls back to the box's own code, and a code stays as it is
 * while that library is not bound.
 */
#pragma once

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"
#include "platform/rtl/ansistring.h"

#include <string>

// The four message boxes and the resolution of message codes into the operator's language.
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags);
void ShowInfo(const std::string& text, const std::string& caption);
void ShowError(const std::string& text, const std::string& caption);
void ShowWarning(const std::string& text, const std::string& caption);
int AskConfirm(const std::string& text, const std::string& caption);

std::string GetMessageText(const std::string& text, bool option);
AnsiString GetMessageAnsiString(const std::string& text, bool option);
std::string GetMappedText(const std::string& text);
AnsiString GetMappedAnsiString(const std::string& text);
// Gives back a text that is no code unchanged, where GetMessageText sends it through the
// mapped-text lookup.
std::string ResolveMessageCode(const std::string& text, bool option);
std::string ResolveServerCode(const std::string& text, bool option);
// Appends to lines without clearing it.
void BuildErrorDetailLines(const std::string& serverText, QJStringVector& lines);
