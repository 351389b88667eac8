/*
 * Supplies what the form tests share: the class information of the small test windows, the
 * registration of the controls their resources name, and a host with a configuration object and a
 * display pattern. A FormHost is made before the windows that depend on it, since its constructor
 * sets the global SysProperty and publishes an empty pattern. A test may then publish its own
 * records, built with Record, through SetPattern.
 */
#include "formtest.h"

#include "controls/input/tqjcheckbox.h"
#include "controls/input/tqjcheckcombobox.h"
#include "controls/input/tqjcombobox.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjedit.h"
#include "controls/input/tqjgroupbox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjlistbox.h"
#include "controls/input/tqjmemo.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/lists/tqjlistview.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjstatusbar.h"
#include "core/texception.h"
#include "forms/appearancetestform.form.h"
#include "forms/basefrmtestform.form.h"
#include "forms/bindingtestform.form.h"
#include "forms/templatefixedform.form.h"
#include "forms/templatetestform.form.h"
#include "host/sc.h"

namespace zq::test {

// Besides the class name and parent, this registers EditKeyDown by name, because a form resource
// refers to its event handlers by their names.
const TClassInfo& TBaseFrmTestForm::Info()
{
    static const auto info = TClassInfo::Make<TBaseFrmTestForm>("TBaseFrmTestForm", TBaseTemplateFrm::Info(),
                                                                [](TPublisher& p) {
                                                                    p.RegisterHandler("EditKeyDown", &TBaseFrmTestForm::EditKeyDown);
                                                                });
    return *info;
}

// The key comes by reference and is left as it is, so logging it does not swallow it.
void TBaseFrmTestForm::EditKeyDown(TObject*, WORD& key, TShiftState) { keysSeen.push_back(key); }

const TClassInfo& TTemplateTestForm::Info()
{
    static const auto info = TClassInfo::Make<TTemplateTestForm>("TTemplateTestForm", TTemplateFrm::Info());
    return *info;
}

const TClassInfo& TTemplateFixedForm::Info()
{
    static const auto info = TClassInfo::Make<TTemplateFixedForm>("TTemplateFixedForm", TTemplateFrm::Info());
    return *info;
}

// The count goes up before the exception, so a failed initialisation is counted too. The text is
// not cleared, and each further call raises again until the test empties it.
void TTemplateTestForm::AfterShowInit()
{
    ++initCount;
    if (!raiseInInit.empty())
        throw TException(raiseInInit);
}

const TClassInfo& TBindingTestForm::Info()
{
    static const auto info = TClassInfo::Make<TBindingTestForm>("TBindingTestForm", TBaseTemplateFrm::Info());
    return *info;
}

const TClassInfo& TAppearanceTestForm::Info()
{
    static const auto info = TClassInfo::Make<TAppearanceTestForm>("TAppearanceTestForm", TBaseTemplateFrm::Info());
    return *info;
}

namespace {
// The module's classes the resources name, linked from their static library.
const zq::RegisterClass<TQJCheckBox> checkBoxes;
// Nothing reads these objects. They exist for their constructors, which run during static
// initialisation.
const zq::RegisterClass<TQJCheckComboBox> checkCombos;
const zq::RegisterClass<TQJComboBox> combos;
const zq::RegisterClass<TQJDateTimeEdit> dateEdits;
const zq::RegisterClass<TQJEdit> edits;
const zq::RegisterClass<TQJGroupBox> groups;
const zq::RegisterClass<TQJLabeledComboBox> labeledCombos;
const zq::RegisterClass<TQJLabeledEdit> labeledEdits;
const zq::RegisterClass<TQJListBox> lists;
const zq::RegisterClass<TQJMemo> memos;
const zq::RegisterClass<TQJMoneyEdit> moneyEdits;
const zq::RegisterClass<TQJPanel> panels;
const zq::RegisterClass<TQJStatusBar> statusBars;
// The one window in the list; the other entries are controls.
const zq::RegisterClass<TBindingTestForm> bindingForm;
const zq::RegisterClass<TQJListView> listViews;
}

// The configuration takes a library from the host, so host must stay declared before config:
// members are built in the order of declaration.
FormHost::FormHost() : config(HostFixture::kAppName, host.Library("QJCrypt.dll"))
{
    zq::SysProperty = &config;
    SetPattern({});
}

// The body runs before the members are destroyed, so the global pointer is cleared while config
// still exists. As there is one pointer, two FormHosts must not overlap: the end of one would
// clear it for the other.
FormHost::~FormHost() { zq::SysProperty = nullptr; }

void FormHost::SetPattern(const QJPropertyVector& records) const { SetPattern("经典配置", records); }

// The table is new on each call and holds this one section, so records from an earlier call are
// not carried over.
void FormHost::SetPattern(const std::string& name, const QJPropertyVector& records) const
{
    QJIniPlus table;
    table.SetSection(name, records);
    PublishHostTable("SysProp::Pattern", table);
}

// A key given twice keeps its last value.
QJProperty Record(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    QJProperty rec;
    for (const auto& [key, value] : entries)
        rec[key] = value;
    return rec;
}

}  // namespace zq::test
