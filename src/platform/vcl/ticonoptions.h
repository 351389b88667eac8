#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"

// Where the icon view starts each next item: along the top (rows), or down the left (columns).
enum TIconArrangement { iaTop, iaLeft };

template <>
struct zq::EnumNamesOf<TIconArrangement> {
    static const TEnumNames& Get();
};

// How a list view lays out its large icons. OnChange fires after every change.
class TIconOptions : public TPersistent {
public:
    TIconOptions() { Claim(Info()); }
    static const TClassInfo& Info();

    TIconArrangement Arrangement() const { return arrangement_; }
    void SetArrangement(TIconArrangement value);
    bool AutoArrange() const { return autoArrange_; }
    void SetAutoArrange(bool value);
    // Captions wrap onto a second line under the icon; without it they keep to one.
    bool WrapText() const { return wrapText_; }
    void SetWrapText(bool value);
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    TIconArrangement arrangement_ = iaTop;
    bool autoArrange_ = false;
    bool wrapText_ = true;
};
