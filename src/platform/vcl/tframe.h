#pragma once

#include "platform/vcl/twincontrol.h"

// A reusable group of controls with its own form resource, placed on forms. It owns the
// components of its resource, and binds their events to its own handlers.
class TFrame : public TWinControl {
public:
    explicit TFrame(TComponent* owner);
    static const TClassInfo& Info();

protected:
    void LibraryConstruction() override;
};
