#include "forms/listpropertysetters.h"

#include "core/texception.h"
#include "forms/controlstrings.h"
#include "forms/textpropertysetters.h"
#include "platform/rtl/tcollection.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"

namespace {

// The list properties are reached by their published names, so one setter serves every class
// that publishes a list of that name.
template <class T>
T* PublishedObject(TComponent* component, const char* name)
{
    auto* object = dynamic_cast<T*>(GetObjectProp(component, name));
    if (object == nullptr)
        throw TException("Control " + component->Name().Std() + " has no " + name + ".");
    return object;
}

QJProperty Entries(const QJIniPlus& store, TComponent* component, const std::string& name)
{
    return CollectPropertyContents(FindControlString(store, component), name);
}

// Sets the published text of each item whose key the entries hold.
void ApplyItemTexts(TCollection* items, const QJProperty& entries, const std::string& prefix,
                    const std::string& suffix, const char* property)
{
    for (int i = 0; i < items->Count(); ++i) {
        auto entry = entries.find(prefix + std::to_string(i) + suffix);
        if (entry != entries.end())
            SetStrProp(items->Items(i), property, AnsiString(entry->second));
    }
}

}  // namespace

QJProperty CollectPropertyContents(const QJPropertyVector& records, const std::string& name)
{
    QJProperty entries;
    for (const QJProperty& record : records) {
        auto property = record.find("property");
        auto content = record.find("content");
        if (property == record.end() || content == record.end())
            continue;
        if (property->second.starts_with(name))
            entries[property->second] = content->second;
    }
    return entries;
}

bool ApplyListProperty(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component,
                       const std::string& name)
{
    TStrings* lines = PublishedObject<TStrings>(component, name.c_str());
    const QJProperty entries = Entries(store, component, name);
    auto fail = [&] {
        failedStrings.push_back(ControlStringFailure(component, name));
        return false;
    };
    if (entries.empty())
        return lines->Count() == 0 ? true : fail();
    if (static_cast<int>(entries.size()) != lines->Count())
        return fail();
    for (int i = 0; i < lines->Count(); ++i) {
        auto entry = entries.find(name + "." + std::to_string(i));
        if (entry == entries.end())
            return fail();
        lines->SetStrings(i, AnsiString(entry->second));
    }
    return true;
}

bool ApplyColumnCaptions(QJStringVector&, const QJIniPlus& store, TComponent* component)
{
    ApplyItemTexts(PublishedObject<TCollection>(component, "Columns"), Entries(store, component, "Columns"),
                   "Columns.", "", "Caption");
    return true;
}

bool ApplyPanelTexts(QJStringVector&, const QJIniPlus& store, TComponent* component)
{
    ApplyItemTexts(PublishedObject<TCollection>(component, "Panels"), Entries(store, component, "Panels"),
                   "Panels.", ".Text", "Text");
    return true;
}
