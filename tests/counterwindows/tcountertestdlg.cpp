/*
 * Publishes the test dialog's EditNote field by name and registers its class with the program.
 */
#include "tcountertestdlg.h"

#include "counterwindows/tcountertestdlg.form.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"

const TClassInfo& TCounterTestDlg::Info()
{
    static const auto info = TClassInfo::Make<TCounterTestDlg>("TCounterTestDlg", TForm::Info(), [](TPublisher& p) {
        p.RegisterField("EditNote", &TCounterTestDlg::EditNote);
    });
    return *info;
}

namespace {
// Its constructor does the registering during static initialisation; nothing refers to it by name.
const zq::RegisterClass<TCounterTestDlg> dialog;
}  // namespace
