#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/typenames.h"

class TObject;
class TComponent;
class TPublisher;
class TClassInfo;

enum class TPropKind { Bool, Ordinal, Text, Object, Event };

// One published property: its name, its kind and type-erased access. An ordinal property of an
// enumeration or a set carries the names of its values; a colour carries the colour names.
struct TPropInfo {
    std::string_view name;
    TPropKind kind = TPropKind::Ordinal;
    const zq::TEnumNames* names = nullptr;
    bool isSet = false;
    // The ordinals the property's type holds; a resource's number outside them is refused.
    int64_t least = INT64_MIN, most = INT64_MAX;
    std::function<int64_t(const TObject&)> getOrd;
    std::function<void(TObject&, int64_t)> setOrd;
    std::function<AnsiString(const TObject&)> getStr;
    std::function<void(TObject&, const AnsiString&)> setStr;
    std::function<TObject*(const TObject&)> getObj;
    // An object property with a setter takes a reference to another component (FocusControl,
    // ActiveControl); one without is a sub-object reached by dotted name (Font.Size).
    std::function<void(TObject&, TObject*)> setObj;
    const TClassInfo* objectClass = nullptr;
    // Events: the handler's signature, and the assignment of a bound handler.
    std::type_index signature = typeid(void);
    std::function<void(TObject&, const std::any&)> setEvent;

    bool Writable() const { return setOrd || setStr || setObj || setEvent; }
};

// A published handler of a form class, bindable by name to an event of the same signature.
struct THandlerInfo {
    std::string_view name;
    std::type_index signature = typeid(void);
    // The handler bound to the object that holds it, as std::function<void(Args...)>.
    std::function<std::any(TObject&)> bind;
};

// A published field of a form or frame class: a member that points at the component of the same
// name, which the class library binds when it loads the form's resources (TPublisher::RegisterField).
struct TFieldInfo {
    std::string_view name;
    const TClassInfo* fieldClass = nullptr;  // what the component must inherit from
    std::function<TComponent*(const TObject&)> get;
    std::function<void(TObject&, TComponent*)> set;
};

// The record of one class: name, parent, published properties, fields and handlers, the factory
// that makes it from an owner, and its own construction and destruction steps.
class TClassInfo {
public:
    using Factory = TComponent* (*)(TComponent* owner);
    using Step = std::function<void(TObject&)>;

    TClassInfo(std::string_view name, const TClassInfo* parent);
    // A library that is unloaded takes its classes with it: a later load may name them again.
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    template <class T>
    static std::unique_ptr<TClassInfo> Make(std::string_view name, const TClassInfo& parent,
                                            const std::function<void(TPublisher&)>& publish = {});

    std::string_view Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    bool InheritsFrom(const TClassInfo& other) const;
    // The records from the root class down to this one.
    const std::vector<const TClassInfo*>& ChainFromRoot() const { return chain_; }

    // Looked up from this class to the root, names compared without regard to ASCII case.
    const TPropInfo* FindProperty(std::string_view name) const;
    const THandlerInfo* FindHandler(std::string_view name) const;
    // This level's own properties, in their published order.
    const std::vector<TPropInfo>& OwnProperties() const { return props_; }
    // This level's own fields, in their published order.
    const std::vector<TFieldInfo>& OwnFields() const { return fields_; }

    Factory GetFactory() const { return factory_; }
    void RunConstructed(TObject& object) const
    {
        if (constructed_)
            constructed_(object);
    }
    void RunDestroying(TObject& object) const
    {
        if (destroying_)
            destroying_(object);
    }

private:
    friend class TPublisher;

    std::string_view name_;
    const TClassInfo* parent_;
    std::vector<const TClassInfo*> chain_;
    std::vector<TPropInfo> props_;
    std::vector<THandlerInfo> handlers_;
    std::vector<TFieldInfo> fields_;
    Factory factory_ = nullptr;
    Step constructed_;
    Step destroying_;
};

namespace zq {

// Every record that exists, by class name: the factory registry of the form resources.
const TClassInfo* FindClass(std::string_view name);
// Forces the record of T into the registry when the unit is loaded.
template <class T>
struct RegisterClass {
    RegisterClass() { T::Info(); }
};

}  // namespace zq

// Fills one class record. Properties are given as a getter and a setter, member functions of
// the class or of a base (a null setter makes the property read-only).
class TPublisher {
public:
    explicit TPublisher(TClassInfo& info) : info_(info) {}

    // names: the value names of an integer property that resources write by name.
    template <class C, class G, class S>
    void RegisterProperty(std::string_view name, G getter, S setter, const zq::TEnumNames* names = nullptr);
    template <class C, class G>
    void RegisterReadOnly(std::string_view name, G getter)
    {
        RegisterProperty<C>(name, getter, nullptr);
    }
    // An event member of type std::function<void(Args...)>.
    template <class C, class... Args>
    void RegisterEvent(std::string_view name, std::function<void(Args...)> C::*member);
    // A published handler: a member function of a form class.
    template <class F, class... Args>
    void RegisterHandler(std::string_view name, void (F::*method)(Args...));
    // A published field: p.RegisterField("edCLTNBR", &TMyForm::edCLTNBR) for a member
    // `TQJLabeledEdit* edCLTNBR`. Loading the form's resources sets it to the component of that
    // name (compared without regard to case) and fails, with the resource's place, when there is
    // none or it is of another class; freeing the component sets it back to nullptr.
    template <class F, class T>
    void RegisterField(std::string_view name, T* F::*member);

    template <class C>
    void Constructed(void (C::*step)())
    {
        info_.constructed_ = [step](TObject& o) { (static_cast<C&>(o).*step)(); };
    }
    template <class C>
    void Destroying(void (C::*step)())
    {
        info_.destroying_ = [step](TObject& o) { (static_cast<C&>(o).*step)(); };
    }

private:
    void Add(TPropInfo prop);
    void AddField(TFieldInfo field);

    TClassInfo& info_;
};

// ---- implementation of the templates ----

namespace zq {

template <class V>
constexpr bool kIsObjectPointer = std::is_pointer_v<V> && std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<V>>>;

template <class T>
TComponent* MakeComponent(TComponent* owner);

}  // namespace zq

template <class C, class G, class S>
void TPublisher::RegisterProperty(std::string_view name, G getter, S setter, const zq::TEnumNames* names)
{
    using V = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;
    TPropInfo p;
    p.name = name;
    constexpr bool writable = !std::is_same_v<S, std::nullptr_t>;
    if constexpr (std::is_same_v<V, bool>) {
        p.kind = TPropKind::Bool;
        p.getOrd = [getter](const TObject& o) -> int64_t { return std::invoke(getter, static_cast<const C&>(o)) ? 1 : 0; };
        if constexpr (writable)
            p.setOrd = [setter](TObject& o, int64_t v) { std::invoke(setter, static_cast<C&>(o), v != 0); };
    } else if constexpr (std::is_same_v<V, AnsiString>) {
        p.kind = TPropKind::Text;
        p.getStr = [getter](const TObject& o) { return AnsiString(std::invoke(getter, static_cast<const C&>(o))); };
        if constexpr (writable)
            p.setStr = [setter](TObject& o, const AnsiString& v) { std::invoke(setter, static_cast<C&>(o), v); };
    } else if constexpr (zq::kIsObjectPointer<V>) {
        using Object = std::remove_cv_t<std::remove_pointer_t<V>>;
        p.kind = TPropKind::Object;
        p.objectClass = &Object::Info();
        p.getObj = [getter](const TObject& o) -> TObject* {
            return const_cast<Object*>(std::invoke(getter, static_cast<const C&>(o)));
        };
        if constexpr (writable)
            p.setObj = [setter](TObject& o, TObject* v) {
                std::invoke(setter, static_cast<C&>(o), v ? &dynamic_cast<Object&>(*v) : nullptr);
            };
    } else if constexpr (zq::TOrdinalTraits<V>::kIsOrdinal) {
        using Traits = zq::TOrdinalTraits<V>;
        p.kind = TPropKind::Ordinal;
        p.names = names ? names : Traits::Names();
        p.isSet = Traits::kIsSet;
        Traits::Range(p.least, p.most);
        p.getOrd = [getter](const TObject& o) -> int64_t { return Traits::ToInt(std::invoke(getter, static_cast<const C&>(o))); };
        if constexpr (writable)
            p.setOrd = [setter](TObject& o, int64_t v) { std::invoke(setter, static_cast<C&>(o), Traits::FromInt(v)); };
    } else {
        static_assert(sizeof(V) == 0, "a published property is bool, ordinal, AnsiString or an object pointer");
    }
    Add(std::move(p));
}

template <class C, class... Args>
void TPublisher::RegisterEvent(std::string_view name, std::function<void(Args...)> C::*member)
{
    using Fn = std::function<void(Args...)>;
    TPropInfo p;
    p.name = name;
    p.kind = TPropKind::Event;
    p.signature = typeid(void (*)(Args...));
    p.setEvent = [member](TObject& o, const std::any& handler) { static_cast<C&>(o).*member = std::any_cast<Fn>(handler); };
    Add(std::move(p));
}

template <class F, class... Args>
void TPublisher::RegisterHandler(std::string_view name, void (F::*method)(Args...))
{
    THandlerInfo h;
    h.name = name;
    h.signature = typeid(void (*)(Args...));
    h.bind = [method](TObject& o) -> std::any {
        F* form = &static_cast<F&>(o);
        return std::function<void(Args...)>([form, method](Args... args) { (form->*method)(std::forward<Args>(args)...); });
    };
    info_.handlers_.push_back(std::move(h));
}

template <class F, class T>
void TPublisher::RegisterField(std::string_view name, T* F::*member)
{
    TFieldInfo f;
    f.name = name;
    f.fieldClass = &T::Info();
    f.get = [member](const TObject& o) -> TComponent* { return static_cast<const F&>(o).*member; };
    f.set = [member](TObject& o, TComponent* c) { static_cast<F&>(o).*member = dynamic_cast<T*>(c); };
    AddField(std::move(f));
}

template <class T>
std::unique_ptr<TClassInfo> TClassInfo::Make(std::string_view name, const TClassInfo& parent,
                                             const std::function<void(TPublisher&)>& publish)
{
    auto info = std::make_unique<TClassInfo>(name, &parent);
    if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
        info->factory_ = &zq::MakeComponent<T>;
    if (publish) {
        TPublisher p(*info);
        publish(p);
    }
    return info;
}
