#pragma once

#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

class TComponent;

// The entries of one list property in a component's records: property path to content, for
// every record with both keys whose path begins with the name; a later path replaces an earlier.
QJProperty CollectPropertyContents(const QJPropertyVector& records, const std::string& name);

// Replaces every line of the component's published string list of that name ("Items", "Lines",
// "KeyItems", "ValueItems") by the entry "<name>.<index>". The entries must match the lines one
// for one; otherwise "Control <Name> property <name> set failed." goes to failedStrings and the
// result is false, with the lines before the missing one already replaced. The list never
// changes its number of lines, and nothing is rebuilt from it.
bool ApplyListProperty(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component,
                       const std::string& name);
// Sets the Caption of each column "Columns.<index>" names; the others keep theirs. Never fails.
bool ApplyColumnCaptions(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);
// Sets the Text of each panel "Panels.<index>.Text" names; the others keep theirs. Never fails.
bool ApplyPanelTexts(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);
