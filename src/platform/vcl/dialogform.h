#pragma once

#include <memory>
#include <string>

#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"

// A dialog built in code rather than from a resource (the platform's and the host's own dialogs):
// a dialog's border with only its close box, centred on the screen, of the client size given.
namespace zq {

struct FreeDialog {
    void operator()(TForm* form) const { delete form; }
};
using DialogPtr = std::unique_ptr<TForm, FreeDialog>;

DialogPtr MakeDialog(const std::string& name, const AnsiString& caption, int clientWidth, int clientHeight);

// A control of the dialog, named, at its place.
template <class T>
T* PutControl(TForm& form, const std::string& name, TRect at)
{
    T* c = Create<T>(&form);
    c->SetName(AnsiString(name));
    c->SetParent(&form);
    c->SetBounds(at.Left, at.Top, at.Width(), at.Height());
    return c;
}

}  // namespace zq
