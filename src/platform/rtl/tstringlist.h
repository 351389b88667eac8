#pragma once

#include <vector>

#include "platform/rtl/tstrings.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

// The plain string list. Comparisons ignore case unless CaseSensitive is set; a sorted list
// keeps that order and finds by halving.
class TStringList : public TStrings {
public:
    TStringList() { Claim(Info()); }
    static const TClassInfo& Info();

    int Count() const override { return static_cast<int>(items_.size()); }
    AnsiString Strings(int index) const override;
    // The same text without a copy, for walks over many lists; valid until the list changes.
    const AnsiString& StringRef(int index) const
    {
        if (index < 0 || index >= static_cast<int>(items_.size()))
            CheckIndex(index);
        return items_[static_cast<size_t>(index)].text;
    }
    void SetStrings(int index, const AnsiString& text) override;
    TObject* Objects(int index) const override;
    void SetObjects(int index, TObject* object) override;

    int Add(const AnsiString& text) override;
    void Insert(int index, const AnsiString& text) override;
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int a, int b) override;
    int IndexOf(const AnsiString& text) const override;
    void SetCapacity(int capacity) override;

    // A sorted list's position of the text: true and its index when present, else false and
    // where it would go.
    bool Find(const AnsiString& text, int& index) const;
    void Sort();

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);

    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    void SetUpdateState(bool updating) override;

private:
    struct Item {
        AnsiString text;
        TObject* object = nullptr;
    };

    int Compare(const AnsiString& a, const AnsiString& b) const;
    void CheckIndex(int index) const;
    void InsertItem(int index, const AnsiString& text);
    void Changing();
    void Changed();

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
};
