#include "platform/vcl/ttimer.h"

#include "platform/vcl/messageloop.h"

const TClassInfo& TTimer::Info()
{
    static const auto info = TClassInfo::Make<TTimer>("TTimer", TComponent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TTimer>("Enabled", &TTimer::Enabled, &TTimer::SetEnabled);
        p.RegisterProperty<TTimer>("Interval", &TTimer::Interval, &TTimer::SetInterval);
        p.RegisterEvent("OnTimer", &TTimer::OnTimer);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TTimer> registered;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    Claim(Info());
    Update();
}

TTimer::~TTimer() { zq::ScheduleTimer(*this, false); }

void TTimer::DestroyLibraryPart()
{
    zq::ScheduleTimer(*this, false);
    TComponent::DestroyLibraryPart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(unsigned interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    Update();
}

void TTimer::Update() { zq::ScheduleTimer(*this, enabled_ && interval_ > 0); }

void TTimer::Fire()
{
    // A handler that runs the loop itself (a box, a modal form) does not fire its own timer again.
    if (firing_ || !OnTimer)
        return;
    firing_ = true;
    // The handler may free the timer (with its form): nothing of it is touched after that.
    std::weak_ptr<bool> alive = alive_;
    try {
        OnTimer(this);
    } catch (...) {
        if (!alive.expired())
            firing_ = false;
        throw;
    }
    if (!alive.expired())
        firing_ = false;
}
