#include "platform/vcl/tscreen.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tcustomform.h"

const TClassInfo& TScreen::Info()
{
    static const auto info = TClassInfo::Make<TScreen>("TScreen", TComponent::Info());
    return *info;
}

// Made once at load and never freed, as Application is.
TScreen* Screen = zq::MakeObject<TScreen>(nullptr);

TScreen::TScreen(TComponent* owner) : TComponent(owner) { Claim(Info()); }

TCustomForm* TScreen::ActiveForm() const
{
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if ((*it)->Visible())
            return *it;
    return nullptr;
}

TWinControl* TScreen::ActiveControl() const
{
    TCustomForm* form = ActiveForm();
    return form ? form->ActiveControl() : nullptr;
}

void TScreen::SetSize(int width, int height)
{
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

int TScreen::PixelsPerInch() const { return TFont::kPixelsPerInch; }

TCustomForm* TScreen::Forms(int index) const
{
    if (index < 0 || index >= FormCount())
        zq::RaiseListIndex(index);
    return forms_[static_cast<size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form)
{
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end())
        forms_.push_back(form);
}

void TScreen::Activate(TCustomForm* form)
{
    std::erase(shown_, form);
    shown_.push_back(form);
}

void TScreen::Deactivate(TCustomForm* form) { std::erase(shown_, form); }

void TScreen::RemoveForm(TCustomForm* form)
{
    std::erase(forms_, form);
    std::erase(shown_, form);
}
