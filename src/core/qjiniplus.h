#pragma once

#include <string>

#include "core/qjiniancestor.h"
#include "core/qjtypes.h"

// Section name to a list of records: every packet, host table and setting file.
class ZQ_EXPORT QJIniPlus : public QJIniAncestor<QJPropertyVector> {
public:
    QJIniPlus() = default;
    QJIniPlus(const QJIniPlus&) = default;
    QJIniPlus(QJIniPlus&&) noexcept = default;
    QJIniPlus& operator=(const QJIniPlus&) = default;
    QJIniPlus& operator=(QJIniPlus&&) noexcept = default;
    ~QJIniPlus() override;

    void LoadFromText(const std::string& text) override;
    std::string SaveToText() override;

    void SetValue(const std::string& section, const std::string& key, const std::string& value,
                  unsigned index);
    void SetProperty(const std::string& section, const QJProperty& record, unsigned index);
    void SetSection(const std::string& section, const QJPropertyVector& records);
    QJString GetValue(const std::string& section, const std::string& key, unsigned index) const;
    bool GetProperty(QJProperty& out, const std::string& section, unsigned index) const;
    bool GetSection(QJPropertyVector& out, const std::string& section) const;
    QJPropertyVector GetSectionCopy(const std::string& section) const;
    bool IsSectionExist(const std::string& section) const;
    int GetRecordCount(const std::string& section) const;
    void AppendSections(const QJIniPlus& source);
    // The same, taking source's records over: a section this table lacks becomes source's own.
    void AppendSections(QJIniPlus&& source);

    static QJStringVector GetSectionNames(const QJIniPlus& table);
};
