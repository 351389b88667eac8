#include "platform/rtl/freewatch.h"

#include <algorithm>

namespace zq {

FreeWatch::FreeWatch(std::initializer_list<TComponent*> components) : TComponent(nullptr)
{
    for (TComponent* c : components)
        Watch(c);
}

FreeWatch::~FreeWatch()
{
    // Unhooked without a notification: the components live on and hear of nothing.
    for (TComponent* c : watched_)
        if (!Gone(c))
            RemoveFreeNotification(c);
}

void FreeWatch::Watch(TComponent* component)
{
    if (component && std::find(watched_.begin(), watched_.end(), component) == watched_.end()) {
        watched_.push_back(component);
        FreeNotification(component);
    }
}

bool FreeWatch::Gone(const TComponent* component) const
{
    return std::find(gone_.begin(), gone_.end(), component) != gone_.end();
}

void FreeWatch::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove)
        gone_.push_back(component);
}

}  // namespace zq
