#pragma once

#include <cstdint>
#include <memory>

#include "platform/rtl/events.h"
#include "platform/rtl/tcomponent.h"


// Fires OnTimer every Interval milliseconds of the process clock while Enabled, from the message
// loop (also inside modal loops and message boxes). Interval 0 stops it.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    static const TClassInfo& Info();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    // The same interval leaves a running timer's count alone; another one starts it anew.
    void SetInterval(unsigned interval);

    TNotifyEvent OnTimer;

    // For the loop: the tick at which it fires next, and the firing.
    uint64_t due_ = 0;
    void Fire();

protected:
    void DestroyLibraryPart() override;

private:
    void Update();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    bool firing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
