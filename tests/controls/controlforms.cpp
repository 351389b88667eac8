/*
 * Defines the class records of the small test forms and registers the forms and the input controls
 * their resources use. Each form's constructor claims the record its Info() returns, so a program
 * that creates one of these forms links this code and its registrations with it. The registrations
 * are namespace-level objects and run during static initialisation, ahead of the tests.
 */
#include "controlforms.h"

#include "controls/editstestform.form.h"
#include "controls/everycontroltestform.form.h"
#include "controls/datetestform.form.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjedit.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmemo.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/memotestform.form.h"
#include "controls/labeledtestform.form.h"
#include "controls/moneytestform.form.h"

const TClassInfo& TEditsTestForm::Info()
{
    // Built on the first call, after TForm::Info() has given the parent record, and kept until the
    // program ends. Being local, it is ready even when another static initialiser asks first, and
    // later calls return the same object.
    static const auto info = TClassInfo::Make<TEditsTestForm>("TEditsTestForm", TForm::Info());
    return *info;
}

const TClassInfo& TLabeledTestForm::Info()
{
    static const auto info = TClassInfo::Make<TLabeledTestForm>("TLabeledTestForm", TForm::Info());
    return *info;
}

const TClassInfo& TMoneyTestForm::Info()
{
    static const auto info = TClassInfo::Make<TMoneyTestForm>("TMoneyTestForm", TForm::Info());
    return *info;
}

const TClassInfo& TMemoTestForm::Info()
{
    static const auto info = TClassInfo::Make<TMemoTestForm>("TMemoTestForm", TForm::Info());
    return *info;
}

const TClassInfo& TDateTestForm::Info()
{
    static const auto info = TClassInfo::Make<TDateTestForm>("TDateTestForm", TForm::Info());
    return *info;
}

const TClassInfo& TEveryControlTestForm::Info()
{
    static const auto info = TClassInfo::Make<TEveryControlTestForm>("TEveryControlTestForm", TForm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TEditsTestForm> registered;
const zq::RegisterClass<TEveryControlTestForm> every;
const zq::RegisterClass<TDateTestForm> dates;
const zq::RegisterClass<TMemoTestForm> memos;
const zq::RegisterClass<TMoneyTestForm> money;
const zq::RegisterClass<TLabeledTestForm> labeled;
// The classes the resources name, linked from the static library and registered before a load.
const zq::RegisterClass<TQJEdit> edits;
const zq::RegisterClass<TQJLabeledEdit> labeledEdits;
const zq::RegisterClass<TQJMoneyEdit> moneyEdits;
const zq::RegisterClass<TQJMemo> typedMemos;
const zq::RegisterClass<TQJDateTimeEdit> dateEdits;
}
