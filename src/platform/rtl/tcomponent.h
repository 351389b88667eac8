#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/tpersistent.h"

class TComponent;
namespace zq {
void RunConstruction(TComponent& component);
class ResourceLoader;
}  // namespace zq

enum TOperation { opInsert, opRemove };

// csDesigning is never set: there is no designer.
enum TComponentStateElement { csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating };
using TComponentState = TSet<TComponentStateElement>;
template <>
struct zq::EnumNamesOf<TComponentStateElement> {
    static const TEnumNames& Get();
};

// A named part of an owner. The owner frees what it owns, last first; components that asked for
// free notification hear of each other's end through Notification.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    static const TClassInfo& Info();

    const AnsiString& Name() const { return name_; }
    // An identifier, unique among the owner's components without regard to case; the empty name
    // is always allowed. Raises EComponentError otherwise.
    virtual void SetName(const AnsiString& name);
    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Raises EListError for an index outside the list.
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(const AnsiString& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    intptr_t Tag() const { return tag_; }
    void SetTag(intptr_t tag) { tag_ = tag; }
    TComponentState ComponentState() const { return state_; }

    // Asks to hear, through Notification, when the other component is freed.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    // Runs the end of the component while the whole object still exists: each level's
    // destruction step (most derived first), then the library's own part. The factory's
    // objects call it from their outermost destructor; it runs once.
    void Destroying();

protected:
    friend void zq::RunConstruction(TComponent& component);

    // Points a reference at another component, so that its freeing reaches Notification; the
    // component referred to before hears of this one no more.
    template <class T>
    void ReferTo(T*& reference, T* target)
    {
        if (reference)
            reference->RemoveFreeNotification(this);
        reference = target;
        if (target)
            target->FreeNotification(this);
    }
    // The library's part of construction, after the C++ constructors and before the levels'
    // construction steps (a form loads its resources here); AfterConstruction follows the steps.
    virtual void LibraryConstruction() {}
    virtual void AfterConstruction() {}
    // First of the end, before the levels' destruction steps.
    virtual void BeforeDestruction() {}
    // Told of every component inserted into or removed from the owner, and of the end of one
    // that asked for free notification. The default passes a removal on to the owned
    // components; an insertion stays with the owner.
    virtual void Notification(TComponent* component, TOperation operation);
    // The library's part of the end, after the destruction steps; each level does its share
    // and calls the base.
    virtual void DestroyLibraryPart();
    void SetComponentState(TComponentStateElement element, bool on);
    // Raises EComponentError for a name that is not an identifier or is taken under the owner.
    void ValidateName(const AnsiString& name) const;

private:
    friend class zq::ResourceLoader;
    void FreeOwnedAndDetach();
    void CheckUnique(const AnsiString& name, const TComponent* except) const;

    AnsiString name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    intptr_t tag_ = 0;
    TComponentState state_;
    bool destroyed_ = false;
};

#include "platform/rtl/create.h"
