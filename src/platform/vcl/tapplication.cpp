#include "platform/vcl/tapplication.h"

#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/dialogs.h"

namespace {

struct Renderer {
    unsigned id;
    zq::ExceptionText render;
};

std::vector<Renderer>& Renderers()
{
    static std::vector<Renderer> renderers;
    return renderers;
}

}  // namespace

namespace zq {

ExceptionTextRegistration::ExceptionTextRegistration(ExceptionText renderer)
{
    static unsigned last = 0;
    id_ = ++last;
    Renderers().push_back({id_, std::move(renderer)});
}

ExceptionTextRegistration::~ExceptionTextRegistration()
{
    auto& renderers = Renderers();
    std::erase_if(renderers, [this](const Renderer& r) { return r.id == id_; });
}

std::string DescribeException(std::exception_ptr error)
{
    for (const Renderer& renderer : Renderers())
        if (auto text = renderer.render(error))
            return *text;
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message().Std();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace zq

const TClassInfo& TApplication::Info()
{
    static const auto info = TClassInfo::Make<TApplication>("TApplication", TComponent::Info());
    return *info;
}

// Made once at load and never freed: forms still owned at exit must not run their ends after
// the services they use are gone.
TApplication* Application = zq::MakeObject<TApplication>(nullptr);

TApplication::TApplication(TComponent* owner) : TComponent(owner) { Claim(Info()); }

void TApplication::HandleException(TObject* sender)
{
    std::exception_ptr error = std::current_exception();
    if (!error)
        return;
    if (OnException) {
        try {
            std::rethrow_exception(error);
        } catch (const Exception& e) {
            OnException(sender, e);
            return;
        } catch (...) {
        }
    }
    ShowException(zq::DescribeException(error));
}

void TApplication::ShowException(const std::string& text)
{
    MessageBoxA(ActiveFormHandle(), text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

TCustomForm* TApplication::ActiveForm() const { return Screen->ActiveForm(); }

HWND TApplication::ActiveFormHandle() const
{
    TCustomForm* form = ActiveForm();
    return form ? form->Handle() : handle_;
}

void TApplication::ProcessMessages() { zq::ProcessMessages(); }
