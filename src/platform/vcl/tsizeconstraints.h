#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"

// Size limits of a control; 0 means no limit.
class TSizeConstraints : public TPersistent {
public:
    TSizeConstraints() { Claim(Info()); }
    static const TClassInfo& Info();

    int MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(int value);
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int value);
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int value);
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value);

    // The width and height kept within the limits.
    int ConstrainWidth(int width) const;
    int ConstrainHeight(int height) const;
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Set(int& field, int value);

    int maxHeight_ = 0, maxWidth_ = 0, minHeight_ = 0, minWidth_ = 0;
};
