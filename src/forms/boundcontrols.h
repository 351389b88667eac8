#pragma once

#include "platform/rtl/ansistring.h"

// What the record binding asks of the module's bound controls beyond their published
// properties.

// A choice of a key and its shown value.
class IKeyValueControl {
public:
    virtual ~IKeyValueControl() = default;
    // The key and the value of the chosen entry; empty when none is chosen.
    virtual AnsiString GetKey() const = 0;
    virtual AnsiString GetValue() const = 0;
    // The first entry whose key is the text, byte for byte; -1 when none is.
    virtual int FindKeyIndex(const AnsiString& key) const = 0;
};

// A value stored in one form and shown in another (a date as digits and as "yyyy-mm-dd").
class IFormattedTextControl {
public:
    virtual ~IFormattedTextControl() = default;
    // The shown form; raises when the stored text is no value of the control's kind.
    virtual AnsiString GetFormatText() = 0;
    // Takes a shown form; raises when it cannot be read.
    virtual void SetFormatText(const AnsiString& text) = 0;
};
