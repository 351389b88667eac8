#pragma once

#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

class TComponent;
class TControl;
class TMenuItem;

// Each setter replaces one text property that holds a text by the store's text for the
// component and property, and gives true; a property that is empty is left alone (true). When
// the store has no text, "Control <Name> property <property> set failed." is appended to
// failedStrings (the form's FailedStrings), the property keeps its value and the result is false.

bool ApplyCaption(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control);
bool ApplyCaption(QJStringVector& failedStrings, const QJIniPlus& store, TMenuItem* item);
// Labeled edits, labels and labeled combo boxes: their published Caption, whose accessors are
// the bound label's text or the label's kept caption rather than the control's own text.
bool ApplyPublishedCaption(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);
bool ApplyHint(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control);
bool ApplyHint(QJStringVector& failedStrings, const QJIniPlus& store, TMenuItem* item);
bool ApplyHelpKeyword(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control);
// Combo boxes: the control's text.
bool ApplyText(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control);
// The module's edits: their published Text (read without thousands separators).
bool ApplyEditText(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);
bool ApplySimpleText(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);
bool ApplyVerticalText(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);
// Looked up and reported as "MemoName", read and written as the memo's CtrlName.
bool ApplyMemoName(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);

// "Control <Name> property <property> set failed."
std::string ControlStringFailure(const TComponent* component, const std::string& property);
