#pragma once

#include <initializer_list>
#include <vector>

#include "platform/rtl/tcomponent.h"

namespace zq {

// Hears of the end of the components it watches, for code that runs handlers which may free
// them: after a handler, Gone(c) tells whether c was freed, so that nothing of it is touched.
class FreeWatch : private TComponent {
public:
    FreeWatch() : TComponent(nullptr) {}
    FreeWatch(std::initializer_list<TComponent*> components);
    ~FreeWatch() override;
    FreeWatch(const FreeWatch&) = delete;
    FreeWatch& operator=(const FreeWatch&) = delete;

    void Watch(TComponent* component);
    bool Gone(const TComponent* component) const;

private:
    void Notification(TComponent* component, TOperation operation) override;

    std::vector<TComponent*> watched_;
    std::vector<const TComponent*> gone_;
};

}  // namespace zq
