/*
 * Brings an exception to whatever can show it. Registration objects enter renderers and boxes in
 * one list per entry type and take them out again when they end. HandleException tries
 * OnException, then the boxes from newest to oldest, and last a message box with the text from
 * DescribeException.
 */
#include "platform/vcl/tapplication.h"

#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/dialogs.h"

namespace {

// What the libraries loaded have registered, each entry until its registration ends.
template <class T>
struct Registered {
    unsigned id;
    T entry;
};

// Built on first use, at the latest inside the first Registration's constructor, so a static
// registration in any file finds the list ready and the list outlives it at exit.
template <class T>
std::vector<Registered<T>>& Registry()
{
    static std::vector<Registered<T>> registry;
    return registry;
}

template <class T>
unsigned Register(T entry)
{
    // Each entry type counts its own ids from 1. Two std::function objects cannot be compared, so
    // the id is what finds an entry again.
    static unsigned last = 0;
    Registry<T>().push_back({++last, std::move(entry)});
    return last;
}

template <class T>
void Unregister(unsigned id)
{
    std::erase_if(Registry<T>(), [id](const Registered<T>& r) { return r.id == id; });
}

}  // namespace

namespace zq {

template <class T>
Registration<T>::Registration(T entry) : id_(Register(std::move(entry)))
{
}

template <class T>
Registration<T>::~Registration()
{
    Unregister<T>(id_);
}

// The template's members are defined in this file, so a further entry type needs its own
// instantiation here to link.
template class Registration<ExceptionText>;
template class Registration<ExceptionBox>;

std::string DescribeException(std::exception_ptr error)
{
    // The library loaded last first: a host and the module it loads may each register a copy.
    const auto& renderers = Registry<ExceptionText>();
    for (auto it = renderers.rbegin(); it != renderers.rend(); ++it)
        if (auto text = it->entry(error))
            return *text;
    // Rethrowing is how the type behind an exception_ptr is found.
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
    // Null outside a catch block, and the call then does nothing.
    std::exception_ptr error = std::current_exception();
    if (!error)
        return;
    // An error of another type ends in the empty catch and goes on to the boxes, as an Exception
    // does when OnException is not set. What OnException itself throws leaves this function,
    // because a sibling catch does not cover it.
    if (OnException) {
        try {
            std::rethrow_exception(error);
        } catch (const Exception& e) {
            OnException(sender, e);
            return;
        } catch (...) {
        }
    }
    const auto& boxes = Registry<zq::ExceptionBox>();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->entry(error))
            return;
    ShowException(zq::DescribeException(error));
}

void TApplication::ShowException(const std::string& text)
{
    MessageBoxA(ActiveFormHandle(), text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

TCustomForm* TApplication::ActiveForm() const { return Screen->ActiveForm(); }

HWND TApplication::ActiveFormHandle() const
{
    // handle_ is 0 until SetHandle is called; without an active form the message box then has no
    // owner window.
    TCustomForm* form = ActiveForm();
    return form ? form->Handle() : handle_;
}

// The zq:: is needed: the bare name would find this method and recurse without end.
void TApplication::ProcessMessages() { zq::ProcessMessages(); }
