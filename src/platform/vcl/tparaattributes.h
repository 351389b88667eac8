#pragma once

#include <functional>

#include "platform/rtl/tpersistent.h"
#include "platform/vcl/vcltypes.h"

// The paragraph attributes of a rich edit's caret line.
class TParaAttributes : public TPersistent {
public:
    TParaAttributes(std::function<TAlignment()> read, std::function<void(TAlignment)> write);
    static const TClassInfo& Info();

    TAlignment Alignment() const { return read_(); }
    void SetAlignment(TAlignment alignment) { write_(alignment); }

private:
    std::function<TAlignment()> read_;
    std::function<void(TAlignment)> write_;
};
