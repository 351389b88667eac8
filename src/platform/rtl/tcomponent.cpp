/*
 * Builds the ownership tree of components and takes it down in a fixed order. A component enters
 * its owner's list from its constructor, and RunConstruction later runs the class steps from the
 * root down. Destroying runs them in reverse while the object is still whole, then
 * FreeOwnedAndDetach tells the linked components, frees the owned ones and leaves the owner. The
 * flag destroyed_ lets that end run once, whether it starts in Destroying or in the destructor.
 */
#include "platform/rtl/tcomponent.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"

const zq::TEnumNames& zq::EnumNamesOf<TComponentStateElement>::Get()
{
    // Built on the first call, so static initializers of other units can use the table whatever
    // the order in which units are initialized.
    static const TEnumNames names{{"csLoading", csLoading},     {"csReading", csReading},
                                  {"csWriting", csWriting},     {"csDestroying", csDestroying},
                                  {"csDesigning", csDesigning}, {"csAncestor", csAncestor},
                                  {"csUpdating", csUpdating}};
    return names;
}

const TClassInfo& TComponent::Info()
{
    static const auto info = TClassInfo::Make<TComponent>("TComponent", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TComponent>("Name", &TComponent::Name, &TComponent::SetName);
        p.RegisterProperty<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TComponent> registered;

bool IsIdentifier(std::string_view name)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (name.empty() || !letter(name[0]))
        return false;
    // Only ASCII letters, digits and the underscore pass, whatever the locale: Edit_1 is accepted,
    // 1Edit is not.
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}
}  // namespace

TComponent::TComponent(TComponent* owner)
{
    Claim(Info());
    // The object is still a plain TComponent here: an owner's Notification that hears of the
    // insertion must not expect the derived class yet. Its name is empty, so the uniqueness check
    // passes.
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Objects made outside the factory end here; their derived levels are already gone, so
    // only the library's part is left to do.
    if (!destroyed_) {
        destroyed_ = true;
        SetComponentState(csDestroying, true);
        FreeOwnedAndDetach();
    }
}

void TComponent::Destroying()
{
    if (destroyed_)
        return;
    // Set before any step runs, so a step that leads back here returns at once, and the destructor
    // later skips its own cleanup.
    destroyed_ = true;
    SetComponentState(csDestroying, true);
    BeforeDestruction();
    const auto& chain = ClassInfo().ChainFromRoot();
    for (auto level = chain.rbegin(); level != chain.rend(); ++level)
        (*level)->RunDestroying(*this);
    DestroyLibraryPart();
}

void TComponent::DestroyLibraryPart() { FreeOwnedAndDetach(); }

void TComponent::FreeOwnedAndDetach()
{
    // The list is read afresh on each turn because a notified component may change it. Both halves
    // of the link go before the call, so neither side keeps a pointer to the other.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        auto& back = other->freeNotifies_;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, opRemove);
    }
    // Last first, taken out without a broadcast: only free notification tells of these.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Without an owner the child's own end does not call RemoveComponent on this
        // half-dismantled object.
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::ValidateName(const AnsiString& name) const
{
    if (!name.IsEmpty() && !IsIdentifier(name.View()))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_)
        owner_->CheckUnique(name, this);
}

void TComponent::CheckUnique(const AnsiString& name, const TComponent* except) const
{
    if (name.IsEmpty())
        return;
    // The exception for the component itself lets it change just the case of its own name, as from
    // edit1 to Edit1.
    for (TComponent* c : components_)
        if (c != except && AnsiSameText(c->name_, name))
            throw EComponentError("A component named " + name + " already exists");
}

void TComponent::SetName(const AnsiString& name)
{
    if (name == name_)
        return;
    // Checked before the assignment, so a refused name leaves the old one in place.
    ValidateName(name);
    name_ = name;
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        zq::RaiseListIndex(index);
    return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!owner_)
        return -1;
    auto& list = owner_->components_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// Searches the directly owned components, not those that they own in turn. Unnamed components
// cannot be found.
TComponent* TComponent::FindComponent(const AnsiString& name) const
{
    if (name.IsEmpty())
        return nullptr;
    for (TComponent* c : components_)
        if (AnsiSameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    // Checked first, so a name clash throws before either owner's list has changed.
    CheckUnique(component->name_, component);
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end())
        return;
    // Told while the component is still in the list and still has its owner, so handlers can look
    // at both.
    Notification(component, opRemove);
    components_.erase(std::find(components_.begin(), components_.end(), component));  // found again: Notification may reorder
    component->owner_ = nullptr;
    // A published field never points at a component that is gone.
    for (const TClassInfo* level : ClassInfo().ChainFromRoot())
        for (const TFieldInfo& field : level->OwnFields())
            if (field.get(*this) == component)
                field.set(*this, nullptr);
}

// Links both ways and at most once per pair, so whichever of the two ends first can find the other
// and take itself off its list.
void TComponent::FreeNotification(TComponent* other)
{
    if (!other || other == this)
        return;
    auto add = [](std::vector<TComponent*>& list, TComponent* c) {
        if (std::find(list.begin(), list.end(), c) == list.end())
            list.push_back(c);
    };
    add(freeNotifies_, other);
    add(other->freeNotifies_, this);
}

void TComponent::RemoveFreeNotification(TComponent* other)
{
    if (!other)
        return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), other), freeNotifies_.end());
    auto& back = other->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // Drops both halves of the link, if there is one. An override that does not call this version
    // also keeps the removal from reaching the components it owns.
    if (operation == opRemove && component)
        RemoveFreeNotification(component);
    // An insertion is told to its owner alone: nothing below an owner acts on one, and told to
    // every component of every open window it made each new window cost as many as were open.
    if (operation == opInsert)
        return;
    // Last first, re-clamped: a component may free others while it hears of one.
    for (size_t i = components_.size(); i > 0;) {
        --i;
        components_[i]->Notification(component, operation);
        // With five components, if the call on index 4 frees two of them, i drops from 4 to 3 and
        // the walk goes on at index 2.
        i = std::min(i, components_.size());
    }
}

void TComponent::SetComponentState(TComponentStateElement element, bool on)
{
    if (on)
        state_ << element;
    else
        state_ >> element;
}

void zq::RunConstruction(TComponent& component)
{
    component.LibraryConstruction();
    // Root first, so that a level's step finds the steps of its base classes already done.
    for (const TClassInfo* level : component.ClassInfo().ChainFromRoot())
        level->RunConstructed(component);
    component.AfterConstruction();
}
