/*
 * Shows a picture in a borderless window that the splash makes once it is constructed. LoadPicture
 * and SetPicture change the picture and then fit the window to it; Show draws it, once or for a
 * set time. Notification clears the window and status bar pointers when either is removed, so the
 * methods test the window before using it.
 */
#include "controls/input/tqjsplash.h"

#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tpicture.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/win/clock.h"

const TClassInfo& TQJSplash::Info()
{
    static const auto info = TClassInfo::Make<TQJSplash>("TQJSplash", TCustomControl::Info(), [](TPublisher& p) {
        p.RegisterProperty<TQJSplash>("ShowStatusBar", &TQJSplash::ShowStatusBar, &TQJSplash::SetShowStatusBar);
        p.RegisterProperty<TQJSplash>("ShowTime", &TQJSplash::ShowTime, &TQJSplash::SetShowTime);
        p.RegisterReadOnly<TQJSplash>("Picture", &TQJSplash::Picture);
        TControl::Publish(p, {"Font", "ParentFont", "ImeName"});
        p.Constructed(&TQJSplash::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJSplash> registered;

constexpr int kRoundMs = 10;

// The thread waits as the operator does; under a test's clock that time passes at once.
void WaitRound()
{
    if (zq::clock::IsVirtual()) {
        zq::clock::Advance(kRoundMs);
        return;
    }
    // Ten milliseconds is 10,000,000 ns, within the one second that tv_nsec may hold. A signal can
    // end the wait early, which only brings the next round sooner, as Show goes by the clock.
    timespec pause{0, kRoundMs * 1000 * 1000};
    nanosleep(&pause, nullptr);
}
}  // namespace

TQJSplash::TQJSplash(TComponent* owner) : TCustomControl(owner), picture_(std::make_unique<TPicture>()) { Claim(Info()); }

// Defined here because the header only declares TPicture, and unique_ptr needs the complete type
// to delete it.
TQJSplash::~TQJSplash() = default;

void TQJSplash::Constructed()
{
    window_ = Create<TForm>(this);
    window_->SetCaption("");
    window_->SetBorderStyle(bsNone);
    window_->SetBorderIcons({});
    window_->SetPosition(poScreenCenter);
    window_->Show();
}

void TQJSplash::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == window_)
        window_ = nullptr;
    if (component == statusBar_)
        statusBar_ = nullptr;
}

void TQJSplash::Show()
{
    TGraphic* graphic = picture_->Graphic();
    if (!window_ || !graphic || graphic->Empty())
        return;
    // The default of -1 draws once and returns at once; other negative values draw nothing.
    if (showTime_ == -1) {
        window_->Canvas()->Draw(0, 0, graphic);
        return;
    }
    if (showTime_ < 0)
        return;
    const uint32_t start = GetTickCount();
    do {
        window_->Canvas()->Draw(0, 0, graphic);
        // Drawing comes before the test, so a ShowTime of 0 still draws. With rounds of exactly 10
        // ms, 25 gives three drawings and ends at 30. The unsigned difference stays right when the
        // tick count wraps.
        WaitRound();
    } while (GetTickCount() - start <= static_cast<uint32_t>(showTime_));
}

void TQJSplash::Hide()
{
    if (window_)
        window_->Hide();
}

void TQJSplash::FitWindow()
{
    // Keeps the top left corner and changes only the size, so it must run after the picture has
    // changed.
    if (window_)
        window_->SetBounds(window_->Left(), window_->Top(), picture_->Width(), picture_->Height());
}

void TQJSplash::LoadPicture(const AnsiString& fileName)
{
    std::error_code error;
    // The error_code form reports failure without throwing. A directory is ignored just as a
    // missing file is.
    if (!std::filesystem::is_regular_file(std::filesystem::path(fileName.Std()), error))
        return;
    picture_->LoadFromFile(fileName);
    FitWindow();
}

void TQJSplash::SetPicture(const TPicture* picture)
{
    // Picture() hands out this same object, so it can come back here; there is then nothing to
    // copy.
    if (picture == picture_.get())
        return;
    picture_->Assign(picture);
    FitWindow();
}

void TQJSplash::SetShowStatusBar(bool show)
{
    if (show == ShowStatusBar())
        return;
    // The pointer itself is the on/off state. It is cleared before the delete, so nothing reached
    // during destruction finds the dying bar through it.
    if (show)
        statusBar_ = Create<TStatusBar>(this);
    else
        delete std::exchange(statusBar_, nullptr);
}
