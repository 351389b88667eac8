#pragma once

#include <string_view>

#include "platform/rtl/tclassinfo.h"

// The root of the class library. ClassName() is the concrete class from the first base
// constructor on when the object is made through Create<T>; otherwise each library class
// refines it as its constructor runs.
class TObject {
public:
    TObject();
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    static const TClassInfo& Info();
    const TClassInfo& ClassInfo() const { return *class_; }
    std::string_view ClassName() const { return class_->Name(); }
    bool InheritsFrom(const TClassInfo& other) const { return class_->InheritsFrom(other); }
    template <class T>
    bool Is() const
    {
        return InheritsFrom(T::Info());
    }

protected:
    // Called by each class's constructor with its own record; keeps a more derived one.
    void Claim(const TClassInfo& info);

private:
    const TClassInfo* class_;
};

namespace zq {

// The record that the next TObject constructed takes as its class (set by Create<T>).
void ExpectClass(const TClassInfo& info);

}  // namespace zq
