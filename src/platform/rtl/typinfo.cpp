#include "platform/rtl/typinfo.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/tobject.h"

namespace {

// The object that holds the last part of a dotted name, and that part's record; nullptr for
// the record when any part is not published.
const TPropInfo* Resolve(const TObject*& object, std::string_view name)
{
    if (!object)
        return nullptr;
    while (true) {
        size_t dot = name.find('.');
        const TPropInfo* p = object->ClassInfo().FindProperty(name.substr(0, dot));
        if (!p || dot == std::string_view::npos)
            return p;
        if (p->kind != TPropKind::Object)
            return nullptr;
        object = p->getObj(*object);
        if (!object)
            return nullptr;
        name = name.substr(dot + 1);
    }
}

const TPropInfo& Require(const TObject*& object, std::string_view name, bool (*fits)(const TPropInfo&))
{
    if (!object)
        throw EPropertyError("Property " + AnsiString(name) + " of a nil object");
    const TPropInfo* p = Resolve(object, name);
    if (!p)
        throw EPropertyError("Property " + AnsiString(name) + " does not exist");
    if (!fits(*p))
        throw EPropertyError("Invalid property type: " + AnsiString(name));
    return *p;
}

bool IsOrdinal(const TPropInfo& p) { return p.kind == TPropKind::Ordinal || p.kind == TPropKind::Bool; }
bool IsEnum(const TPropInfo& p) { return p.kind == TPropKind::Ordinal && p.names && !p.isSet; }
bool IsText(const TPropInfo& p) { return p.kind == TPropKind::Text; }
bool IsObject(const TPropInfo& p) { return p.kind == TPropKind::Object; }

[[noreturn]] void ReadOnly(std::string_view name) { throw EPropertyError("Property " + AnsiString(name) + " is read-only"); }

}  // namespace

bool IsPublishedProp(const TObject* object, std::string_view name) { return Resolve(object, name) != nullptr; }

const TPropInfo* GetPropInfo(const TObject* object, std::string_view name) { return Resolve(object, name); }

int64_t GetOrdProp(const TObject* object, std::string_view name)
{
    const TPropInfo& p = Require(object, name, IsOrdinal);
    return p.getOrd(*object);
}

void SetOrdProp(TObject* object, std::string_view name, int64_t value)
{
    const TObject* holder = object;
    const TPropInfo& p = Require(holder, name, IsOrdinal);
    if (!p.setOrd)
        ReadOnly(name);
    p.setOrd(const_cast<TObject&>(*holder), value);
}

AnsiString GetStrProp(const TObject* object, std::string_view name)
{
    const TPropInfo& p = Require(object, name, IsText);
    return p.getStr(*object);
}

void SetStrProp(TObject* object, std::string_view name, const AnsiString& value)
{
    const TObject* holder = object;
    const TPropInfo& p = Require(holder, name, IsText);
    if (!p.setStr)
        ReadOnly(name);
    p.setStr(const_cast<TObject&>(*holder), value);
}

TObject* GetObjectProp(const TObject* object, std::string_view name)
{
    const TPropInfo& p = Require(object, name, IsObject);
    return p.getObj(*object);
}

AnsiString GetEnumProp(const TObject* object, std::string_view name)
{
    const TPropInfo& p = Require(object, name, IsEnum);
    return AnsiString(p.names->NameOf(p.getOrd(*object)));
}

void SetEnumProp(TObject* object, std::string_view name, std::string_view value)
{
    const TObject* holder = object;
    const TPropInfo& p = Require(holder, name, IsEnum);
    int64_t v = 0;
    if (!p.names->Find(value, v))
        throw EPropertyError("Invalid property element: " + AnsiString(value));
    if (!p.setOrd)
        ReadOnly(name);
    p.setOrd(const_cast<TObject&>(*holder), v);
}
