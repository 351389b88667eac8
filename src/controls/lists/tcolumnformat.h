#pragma once

#include "controls/input/ttextformat.h"

// The input format of a grid column: the fields of a typed edit's format, with their meanings,
// but of no control, and a minimum length that raises the maximum to itself.
class TColumnFormat : public TTextFormat {
public:
    TColumnFormat() : TTextFormat(nullptr) { Claim(Info()); }
    static const TClassInfo& Info();

    void SetMinLength(int length);
};
