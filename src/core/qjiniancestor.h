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

// The two kinds of table the module knows, built once in the shared library.
extern template class QJMap<QJString, QJPropertyVector>;
extern template class QJIniAncestor<QJPropertyVector>;
extern template class QJMap<QJString, QJProperty>;
extern template class QJIniAncestor<QJProperty>;
