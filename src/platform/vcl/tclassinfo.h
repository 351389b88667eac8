#pragma once

#include <string_view>
#include <vector>

// The record of one class: its name and its parent. Every class of the library has exactly
// one, reached through its static Info(); the object keeps a pointer to the concrete one.
class TClassInfo {
public:
    TClassInfo(std::string_view name, const TClassInfo* parent);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    std::string_view Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    bool InheritsFrom(const TClassInfo& other) const;
    // The records from the root class down to this one.
    const std::vector<const TClassInfo*>& ChainFromRoot() const { return chain_; }

private:
    std::string_view name_;
    const TClassInfo* parent_;
    std::vector<const TClassInfo*> chain_;
};
