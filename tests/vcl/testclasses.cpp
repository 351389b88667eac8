/*
 * Gives the test controls and forms their class information and the behaviour the tests look at.
 * Info() builds its record once, in a local static, and passes the parent's Info() as an argument,
 * so asking for a derived class first builds the classes above it. Constructors claim their class
 * after the base constructor has run, so claims go from base to derived. Handlers and construction
 * steps append to one shared log, whose order the tests can compare.
 */
#include "testclasses.h"

#include "platform/rtl/exceptions.h"
#include "vcl/testbaseform.form.h"
#include "vcl/testform.form.h"

const zq::TEnumNames& zq::EnumNamesOf<TTestKind>::Get()
{
    static const TEnumNames names{{"tkAny", tkAny}, {"tkCurrency", tkCurrency}, {"tkDate", tkDate}};
    return names;
}

// The local static is built on first use, so code running during static initialisation can log
// too. One log serves the whole process and nothing here empties it, so a test that compares it
// must clear it first.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

const TClassInfo& TTestFormat::Info()
{
    static const auto info = TClassInfo::Make<TTestFormat>("TTestFormat", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TTestFormat>("MaxLength", &TTestFormat::MaxLength, &TTestFormat::SetMaxLength);
    });
    return *info;
}

const TClassInfo& TTestPanel::Info()
{
    static const auto info = TClassInfo::Make<TTestPanel>("TTestPanel", TCustomControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Caption", "Color", "Font", "ParentFont", "TabOrder", "Visible", "Enabled"});
    });
    return *info;
}

TTestEdit::TTestEdit(TComponent* owner)
    : TWinControl(owner), format_(std::make_unique<TTestFormat>()), items_(std::make_unique<TStringList>())
{
    Claim(Info());
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    // The format object starts at 0, so an edit that nobody configures reports 18.
    format_->SetMaxLength(18);
}

const TClassInfo& TTestEdit::Info()
{
    static const auto info = TClassInfo::Make<TTestEdit>("TTestEdit", TWinControl::Info(), [](TPublisher& p) {
        p.RegisterProperty<TTestEdit>("Kind", &TTestEdit::Kind, &TTestEdit::SetKind);
        // The edit owns the format and the items, so they are published without a setter: a caller
        // can change what is in them, such as MaxLength, but cannot swap the objects.
        p.RegisterReadOnly<TTestEdit>("TextFormat", &TTestEdit::Format);
        p.RegisterReadOnly<TTestEdit>("Items", &TTestEdit::Items);
        p.RegisterProperty<TTestEdit>("ReadOnly", &TTestEdit::ReadOnly, &TTestEdit::SetReadOnly);
        TControl::Publish(p, {"TabOrder", "Text", "Visible", "Enabled", "Color", "Font", "ImeMode", "ImeName",
                              "OnExit", "OnKeyDown", "OnClick"});
    });
    return *info;
}

void TTestEdit::ViewContent(zq::TControlView& view) const
{
    view.text = Text();
    if (readOnly_)
        view.states.emplace_back("read-only");
    view.AddRows(*items_);
}

const TClassInfo& TTestLabel::Info()
{
    static const auto info = TClassInfo::Make<TTestLabel>("TTestLabel", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Caption", "Font", "ParentFont", "OnClick"});
        p.RegisterProperty<TTestLabel>("FocusControl", &TTestLabel::FocusControl, &TTestLabel::SetFocusControl);
        p.RegisterReadOnly<TControl>("Left", &TControl::Left);
    });
    return *info;
}

void TTestLabel::SetFocusControl(TWinControl* control)
{
    // The label does not own the control. FreeNotification asks the control to report its removal
    // to Notification below, which clears the pointer; without that request focus_ would dangle.
    // Null just ends the link.
    focus_ = control;
    if (control)
        control->FreeNotification(this);
}

void TTestLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // The comparison matters because notices also arrive for other components, including a control
    // that was the focus control earlier.
    if (operation == opRemove && component == focus_)
        focus_ = nullptr;
}

TTestLabeledEdit::TTestLabeledEdit(TComponent* owner) : TTestEdit(owner)
{
    // Claimed before the log line below, so that ClassName() names this class and not TTestEdit.
    Claim(Info());
    Log().push_back("label made by " + std::string(ClassName()));
    // The edit is the owner of the label, and the label in turn points back at the edit as its
    // focus control.
    label_ = Create<TTestLabel>(this);
    label_->SetFocusControl(this);
}

const TClassInfo& TTestLabeledEdit::Info()
{
    static const auto info = TClassInfo::Make<TTestLabeledEdit>("TTestLabeledEdit", TTestEdit::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Caption"});
    });
    return *info;
}

void TTestLabeledEdit::SetParent(TWinControl* parent)
{
    // The label becomes a sibling of the edit, in the same parent, and is placed only here. Bounds
    // must therefore be set before the parent: an edit at 100, 10 with height 21 gets its label at
    // 20, 10, 80 wide and 21 high. Moving the edit by SetBounds alone does not pass through this
    // code.
    TTestEdit::SetParent(parent);
    if (!label_)
        return;
    label_->SetParent(parent);
    label_->SetBounds(Left() - 80, Top(), 80, Height());
}

void TTestLabeledEdit::Notification(TComponent* component, TOperation operation)
{
    TTestEdit::Notification(component, operation);
    // Covers a label freed before its edit; SetParent then finds null and leaves the label out.
    if (operation == opRemove && component == label_)
        label_ = nullptr;
}

// The name is read in the initialiser list, after TForm's constructor and before this class makes
// its claim, so the field keeps what ClassName() gave at that moment.
TTestBaseForm::TTestBaseForm(TComponent* owner) : TForm(owner), classSeenInConstructor(ClassName())
{
    Claim(Info());
}

const TClassInfo& TTestBaseForm::Info()
{
    static const auto info = TClassInfo::Make<TTestBaseForm>("TTestBaseForm", TForm::Info(), [](TPublisher& p) {
        p.RegisterHandler("FormCreate", &TTestBaseForm::FormCreate);
        p.RegisterHandler("FormDestroy", &TTestBaseForm::FormDestroy);
        p.RegisterHandler("ButtonClick", &TTestBaseForm::ButtonClick);
        p.RegisterHandler("EditKeyDown", &TTestBaseForm::EditKeyDown);
        // The steps are private and not virtual. A derived form registers its own functions of the
        // same names, which hide these and do not override them.
        p.Constructed(&TTestBaseForm::Constructed);
        p.Destroying(&TTestBaseForm::Destroying);
    });
    return *info;
}

void TTestBaseForm::FormCreate(TObject*)
{
    // Records whether EditAmount could already be found when the event fired. The entry is written
    // before the exception, so the log shows that the handler was reached even when creation
    // fails.
    Log().push_back("OnCreate of " + std::string(ClassName()) + (FindComponent("EditAmount") ? " with" : " without") +
                    " EditAmount");
    if (Caption() == "raise in create")
        throw Exception("create failed");
}

void TTestBaseForm::FormDestroy(TObject*) { Log().push_back("OnDestroy"); }
// The cast is unchecked, so this handler may be attached only to events whose sender is a
// component.
void TTestBaseForm::ButtonClick(TObject* sender) { Log().push_back("click " + static_cast<TComponent*>(sender)->Name().Std()); }
// Setting the key to 0 tells the caller that the key has been dealt with.
void TTestBaseForm::EditKeyDown(TObject*, WORD& key, TShiftState) { key = 0; }
void TTestBaseForm::Constructed() { Log().push_back("TTestBaseForm step, class " + std::string(ClassName())); }
void TTestBaseForm::Destroying() { Log().push_back("TTestBaseForm end"); }

const TClassInfo& TTestForm::Info()
{
    static const auto info = TClassInfo::Make<TTestForm>("TTestForm", TTestBaseForm::Info(), [](TPublisher& p) {
        p.RegisterHandler("EditExit", &TTestForm::EditExit);
        p.Constructed(&TTestForm::Constructed);
        p.Destroying(&TTestForm::Destroying);
    });
    return *info;
}

void TTestForm::EditExit(TObject*) { Log().push_back("exit"); }
void TTestForm::Constructed() { Log().push_back("TTestForm step"); }
void TTestForm::Destroying() { Log().push_back("TTestForm end"); }

const TClassInfo& TTestScratchForm::Info()
{
    static const auto info = TClassInfo::Make<TTestScratchForm>("TTestScratchForm", TTestBaseForm::Info(), [](TPublisher& p) {
        p.Constructed(&TTestScratchForm::Constructed);
    });
    return *info;
}

void TTestScratchForm::Constructed()
{
    Log().push_back("TTestScratchForm step");
    if (Caption() == "raise in step")
        throw Exception("step failed");
}

TTestModeForm::TTestModeForm(TComponent* owner, std::string mode, int language)
    : TForm(owner), mode_(std::move(mode)), language_(language)
{
    Claim(Info());
}

const TClassInfo& TTestModeForm::Info()
{
    static const auto info = TClassInfo::Make<TTestModeForm>("TTestModeForm", TForm::Info(), [](TPublisher& p) {
        p.Constructed(&TTestModeForm::Constructed);
    });
    return *info;
}

void TTestModeForm::Constructed()
{
    // Both fields were set by the constructor's initialiser list. Mode "new" with language 2 gives
    // the caption "new 2".
    SetCaption(AnsiString(mode_ + " " + std::to_string(language_)));
    edit_ = Create<TTestLabeledEdit>(this);
    edit_->SetName("edMode");
    // Set before the parent, because SetParent derives the label's place from these bounds.
    edit_->SetBounds(100, 10, 120, 21);
    edit_->SetParent(this);
}

namespace {
// These objects are built during static initialisation, before main starts. TTestBaseForm and
// TTestModeForm have no entry; the latter cannot be made from an owner alone.
const zq::RegisterClass<TTestPanel> panel;
const zq::RegisterClass<TTestEdit> edit;
const zq::RegisterClass<TTestLabel> label;
const zq::RegisterClass<TTestLabeledEdit> labeled;
const zq::RegisterClass<TTestForm> form;
const zq::RegisterClass<TTestScratchForm> scratch;
}  // namespace
