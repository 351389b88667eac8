#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "forms/ttemplatefrm.h"
#include "platform/rtl/create.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tapplication.h"
#include "support/tdriver.h"

class TCustomForm;
class TTemplateFrm;

namespace zq::test {

// The host of the letter-of-credit windows: the parameter tables of the letters' codes beside the
// shared ones, the accounting date 2026-03-16, and the list windows opened modeless as their menu
// commands open them.
class CreditTest : public BusinessTest {
protected:
    CreditTest();
    ~CreditTest() override;

    // A list window of a menu command, once its combo boxes are filled.
    template <class T>
    TDriver& OpenList()
    {
        return Open(Create<T>(Application));
    }
    // A modal window of the module made by make, driven by action once it is loaded; the modal
    // result.
    int InModal(const std::function<TTemplateFrm*()>& make, const std::function<void(TDriver&)>& action);

    // The transaction codes of every request so far, in order.
    std::vector<std::string> Codes() const;

    // A file of the size, in the host's folder; its path.
    std::string File(const std::string& name, std::size_t size);
    // The next file dialog's answer: the path.
    void Choose(const std::string& path);

private:
    TDriver& Open(TCustomForm* form);

    TCustomForm* list_ = nullptr;
    FreeWatch watch_;
    std::unique_ptr<TDriver> driver_;
    std::unique_ptr<TTemplateFrm> modalOpener_;
};

// Whether the operator can change the field: a digit typed at its start stays in it. The field
// holds its text again afterwards.
bool Editable(TDriver& d, const char* edit);

}  // namespace zq::test
