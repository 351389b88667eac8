#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/zqapi.h"

// The module's one data model: texts, records (key to value, in byte order of the keys) and
// lists of them. Everything here holds bytes of the process code page unchanged.

class ZQ_EXPORT QJString : public std::string {
public:
    using std::string::basic_string;
    using std::string::operator=;

    QJString() noexcept = default;
    QJString(const char* text) : std::string(text) {}
    QJString(const std::string& text) : std::string(text) {}
    QJString(std::string&& text) noexcept : std::string(std::move(text)) {}
    QJString(const QJString&) = default;
    QJString(QJString&&) noexcept = default;
    QJString& operator=(const QJString&) = default;
    QJString& operator=(QJString&&) noexcept = default;
};

// A transparent less-than keeps the byte order of the string class and lets callers look up
// by std::string or string_view without building a key first.
template <class K, class V, class C = std::less<>,
          class A = std::allocator<std::pair<const K, V>>>
class ZQ_EXPORT QJMap : public std::map<K, V, C, A> {
public:
    using std::map<K, V, C, A>::map;

    QJMap() = default;
    QJMap(const QJMap&) = default;
    QJMap(QJMap&&) noexcept = default;
    QJMap& operator=(const QJMap&) = default;
    QJMap& operator=(QJMap&&) noexcept = default;
    virtual ~QJMap() = default;
};

template <class T, class A = std::allocator<T>>
class ZQ_EXPORT QJVector : public std::vector<T, A> {
public:
    using std::vector<T, A>::vector;
};

// One copy of the record types' tables, in the shared library, for the module and the host alike.
extern template class QJMap<QJString, QJString>;

class ZQ_EXPORT QJProperty : public QJMap<QJString, QJString> {
public:
    using QJMap<QJString, QJString>::QJMap;

    QJProperty() = default;
    explicit QJProperty(const std::string& text);
    QJProperty(const QJProperty&) = default;
    QJProperty(QJProperty&&) noexcept = default;
    QJProperty& operator=(const QJProperty&) = default;
    QJProperty& operator=(QJProperty&&) noexcept = default;
    ~QJProperty() override;

    QJString GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
    bool IsKeyExist(const std::string& key) const;
    void LoadFromText(const std::string& text);
};

class ZQ_EXPORT QJStringVector : public QJVector<QJString> {
public:
    using QJVector<QJString>::QJVector;
};

class ZQ_EXPORT QJPropertyVector : public QJVector<QJProperty> {
public:
    using QJVector<QJProperty>::QJVector;
};

class ZQ_EXPORT QJStringVector2D : public QJVector<QJStringVector> {
public:
    using QJVector<QJStringVector>::QJVector;
};
