#pragma once

#include "platform/rtl/tobject.h"

// An object whose state can be copied from another by Assign.
class TPersistent : public TObject {
public:
    TPersistent() { Claim(Info()); }
    static const TClassInfo& Info();

    // Copies the source's state; a source this class cannot take raises EConvertError.
    virtual void Assign(const TPersistent* source);

protected:
    // The source's side of Assign: a class that knows how to fill another overrides it.
    virtual void AssignTo(TPersistent* dest) const;
};
