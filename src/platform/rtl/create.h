#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rtl/tobject.h"

class TComponent;

namespace zq {

// The most derived shell that the factory puts around a class: its destructor runs the
// library's end of the object first, while every level of it is still whole.
template <class T>
class Final final : public T {
public:
    using T::T;
    // Through the base: a class may name its own steps Destroying too.
    ~Final() override { static_cast<TComponent&>(*this).Destroying(); }
};

// Construction hooks, run by Create<T> after the C++ constructors: a form loads its resources
// and fires its create event there; each level's construction step follows.
void RunConstruction(TComponent& component);

template <class T>
T* MakeObject(auto&&... args)
{
    zq::ExpectClass(T::Info());  // ClassName() is the concrete class from the first base on
    std::unique_ptr<T> object;
    if constexpr (std::is_final_v<T>)
        object = std::make_unique<T>(std::forward<decltype(args)>(args)...);
    else
        object = std::make_unique<Final<T>>(std::forward<decltype(args)>(args)...);
    return object.release();
}

}  // namespace zq

// Makes a component of class T and runs the class library's construction sequence: the C++
// constructors (members only), the form resources along the class chain with the create event,
// then each level's construction step from the root down. If a step raises, the object is freed
// and the error goes on to the caller.
template <class T, class... Args>
T* Create(Args&&... args)
{
    T* object = zq::MakeObject<T>(std::forward<Args>(args)...);
    try {
        zq::RunConstruction(*object);
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

namespace zq {

template <class T>
TComponent* MakeComponent(TComponent* owner)
{
    return ::Create<T>(owner);
}

}  // namespace zq
