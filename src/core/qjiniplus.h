#pragma once

#include <string>

#include "core/qjtypes.h"

// A sectioned table: section name to content, sections in byte order of their names.
template <class T>
class ZQ_EXPORT QJIniAncestor : public QJMap<QJString, T> {
public:
    QJIniAncestor() = default;
    QJIniAncestor(const QJIniAncestor&) = default;
    QJIniAncestor(QJIniAncestor&&) noexcept = default;
    QJIniAncestor& operator=(const QJIniAncestor&) = default;
    QJIniAncestor& operator=(QJIniAncestor&&) noexcept = default;
    ~QJIniAncestor() override = default;

    virtual void LoadFromText(const std::string& text) = 0;
    virtual std::string SaveToText() = 0;
    virtual void EraseSection(const std::string& name);
    virtual bool LoadFromFile(const std::string& path);
    // Writes beside the target and renames over it, so a failed write leaves the old file.
    virtual bool SaveToFile(const std::string& path, bool flag);

    const QJString& PairSeparator() const { return pairSeparator_; }
    const QJString& LineSeparator() const { return lineSeparator_; }
    const QJString& CrMarker() const { return crMarker_; }
    const QJString& LfMarker() const { return lfMarker_; }

protected:
    QJString pairSeparator_ = " ;";
    QJString lineSeparator_ = "\r\n";
    QJString crMarker_ = "<+Rx7Ytsc/>";
    QJString lfMarker_ = "<+Nx7Ytsc/>";
};

extern template class QJMap<QJString, QJPropertyVector>;
extern template class QJIniAncestor<QJPropertyVector>;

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

    static QJStringVector GetSectionNames(const QJIniPlus& table);
};
