#include "platform/rtl/tclassinfo.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/win/asciicase.h"

namespace zq {

namespace {

std::map<std::string_view, const TClassInfo*, std::less<>>& Classes()
{
    static std::map<std::string_view, const TClassInfo*, std::less<>> classes;
    return classes;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

const TClassInfo* FindClass(std::string_view name)
{
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second;
}

}  // namespace zq

TClassInfo::TClassInfo(std::string_view name, const TClassInfo* parent) : name_(name), parent_(parent)
{
    if (parent_)
        chain_ = parent_->chain_;
    chain_.push_back(this);
    // Class names are data keys: two classes of one name would make resources ambiguous.
    if (!zq::Classes().emplace(name_, this).second)
        throw std::logic_error("two classes are named " + std::string(name_));
}

TClassInfo::~TClassInfo()
{
    auto& classes = zq::Classes();
    auto it = classes.find(name_);
    if (it != classes.end() && it->second == this)
        classes.erase(it);
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const
{
    // The chain is short (a dozen levels at most), so a walk beats any index.
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other)
            return true;
    return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const
{
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const TPropInfo& p : c->props_)
            if (zq::SameName(p.name, name))
                return &p;
    return nullptr;
}

const THandlerInfo* TClassInfo::FindHandler(std::string_view name) const
{
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const THandlerInfo& h : c->handlers_)
            if (zq::SameName(h.name, name))
                return &h;
    return nullptr;
}

void TPublisher::Add(TPropInfo prop)
{
    for (const TPropInfo& p : info_.props_)
        if (zq::SameName(p.name, prop.name))
            throw std::logic_error(std::string(info_.name_) + " publishes " + std::string(prop.name) + " twice");
    info_.props_.push_back(std::move(prop));
}

void TPublisher::AddField(TFieldInfo field)
{
    for (const TFieldInfo& f : info_.fields_)
        if (zq::SameName(f.name, field.name))
            throw std::logic_error(std::string(info_.name_) + " declares the field " + std::string(field.name) + " twice");
    info_.fields_.push_back(std::move(field));
}
