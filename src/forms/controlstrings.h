#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

class TObject;
class TComponent;
class TControl;
class TForm;

// The texts of a form's controls in the operator's language: the control-string records of the
// form's class chain, one section per component ("control"), each record naming a "property" and
// its "content". A store lives for one walk; nothing is cached between forms.

// The record list of every component that has no section; nothing ever adds to it.
extern const QJPropertyVector EmptyControlStrings;

// The records of the object's class and of its parents up to (not including) TBaseTemplateFrm,
// TForm, TFrame or TObject, the nearest-to-base first; a more derived class's record replaces
// the base's record of the same component and property.
QJIniPlus LoadClassStrings(TObject* object);
// The first record whose "property" is the name exactly (an absent key is the empty text).
QJProperty* FindRecordByProperty(QJPropertyVector& records, const std::string& name);

// A form is found under its class name, every other component under its Name.
const QJPropertyVector& FindControlString(const QJIniPlus& store, TComponent* component);
// The "content" of the first record with that "property" and a "content"; empty when none.
QJString FindPropertyContent(const QJPropertyVector& records, const std::string& name);
QJString GetControlPropertyText(const QJIniPlus& store, TComponent* component, const std::string& name);

// The font's character set and size of the current language; an unknown character set raises.
bool ApplyFontCharset(TControl* control);
bool ApplyFontSize(TControl* control);

// Runs the setters of the component's class, then walks what it owns (a frame with its own
// store). Missing texts go to failedStrings (the form's FailedStrings); false when any did.
bool ApplyComponentStrings(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component);

// Sets the texts of every component of the form. When a text was missing, the report that
// names each one goes to the host's log for whoever collects the string resources; the
// operator sees nothing. Errors of the language library and of the fonts pass to the caller.
void SetComponetsStrings(TForm* form, QJStringVector& failedStrings);
// The report of the missing texts, as the host's log receives it.
std::string ComposeFailureReport(const TForm* form, const QJStringVector& failedStrings);

// The class names the texts are set by and the walk of a class chain ends at: a class renamed
// without them loses its texts.
std::vector<std::string_view> ControlStringClassNames();
