#include "core/qjtypes.h"

#include "core/keyvaluetext.h"

template class QJMap<QJString, QJString>;

QJProperty::~QJProperty() = default;

QJProperty::QJProperty(const std::string& text)
{
    LoadFromText(text);
}

QJString QJProperty::GetValue(const std::string& key) const
{
    auto it = find(key);
    return it == end() ? QJString() : it->second;
}

void QJProperty::SetValue(const std::string& key, const std::string& value)
{
    auto it = lower_bound(key);
    if (it != end() && it->first == key)
        it->second = value;
    else
        emplace_hint(it, key, value);
}

bool QJProperty::IsKeyExist(const std::string& key) const
{
    return find(key) != end();
}

void QJProperty::LoadFromText(const std::string& text)
{
    zq::LoadPropertyFromText(*this, text);
}
