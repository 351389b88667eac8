#pragma once

// The module's number formats: set once at start for the class library's conversions.
class TGlobalVar {
public:
    TGlobalVar();
};

namespace zq {
extern TGlobalVar* GlobalVar;
}  // namespace zq
