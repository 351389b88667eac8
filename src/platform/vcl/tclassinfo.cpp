#include "platform/vcl/tclassinfo.h"

TClassInfo::TClassInfo(std::string_view name, const TClassInfo* parent) : name_(name), parent_(parent)
{
    if (parent_)
        chain_ = parent_->chain_;
    chain_.push_back(this);
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const
{
    // The chain is short (a dozen levels at most), so a walk beats any index.
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other)
            return true;
    return false;
}
