#include "forms/tbasetemplatefrm.h"

#include "config/sysproperty.h"
#include "core/recordfilters.h"
#include "core/texception.h"
#include "forms/controlscommon.h"
#include "forms/controlstrings.h"
#include "forms/tbasetemplatefrm.form.h"
#include "forms/zqassure.ico.h"
#include "host/messages.h"
#include "host/sc.h"
#include "platform/vcl/ticon.h"
#include "platform/win/files.h"
#include "platform/win/messages.h"
#include "platform/win/ole.h"

namespace {

constexpr UINT kFormShown = WM_USER + 201;
constexpr UINT kFormClosing = WM_USER + 202;
constexpr WORD kEnter = 0x0D;
constexpr WORD kUp = 0x26;
constexpr WORD kDown = 0x28;

bool IsPathExist(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Asked of the host at every use: the host may replace its main window.
void TellHost(UINT message, TCustomForm* form)
{
    const HWND mainWindow = static_cast<HWND>(GetHostObject("MainForm.Handle"));
    SendMessageA(mainWindow, message, reinterpret_cast<WPARAM>(form), 0);
}

// A pattern value "n" makes the key move the focus only with Shift held.
bool ShiftOnly(const QJProperty& rec, const std::string& key)
{
    const auto found = rec.find(key);
    return found != rec.end() && found->second == "n";
}

}  // namespace

const TClassInfo& TBaseTemplateFrm::Info()
{
    static const auto info = TClassInfo::Make<TBaseTemplateFrm>("TBaseTemplateFrm", TForm::Info(), [](TPublisher& p) {
        p.RegisterHandler("FormCreate", &TBaseTemplateFrm::FormCreate);
        p.RegisterHandler("FormShow", &TBaseTemplateFrm::FormShow);
        p.RegisterHandler("FormClose", &TBaseTemplateFrm::FormClose);
        p.RegisterHandler("FormDestroy", &TBaseTemplateFrm::FormDestroy);
        p.RegisterHandler("FormKeyDown", &TBaseTemplateFrm::FormKeyDown);
        p.RegisterHandler("FormKeyPress", &TBaseTemplateFrm::FormKeyPress);
        p.Constructed(&TBaseTemplateFrm::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TBaseTemplateFrm> registered;
}

TBaseTemplateFrm::TBaseTemplateFrm(TComponent* owner) : TForm(owner) { Claim(Info()); }

TBaseTemplateFrm::~TBaseTemplateFrm() = default;

void TBaseTemplateFrm::FormCreate(TObject*)
{
    OleInitialize(nullptr);
    SetComponetsStrings();
}

void TBaseTemplateFrm::Constructed()
{
    FailedStrings.clear();
    PatternRecords.clear();
    // The library keeps its value for 1 to 35 and reads a stored 0 as the screen's.
    SetPixelsPerInch(GetHostInt("UserInfo.PixelsPerInch"));
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    zq::SysProperty->GetPattern(PatternRecords, GetHostString("UserInfo.Pattern"));
    ApplyAppearance(this);
    LoadIcon();
}

void TBaseTemplateFrm::LoadIcon()
{
    // The setting ends with its separator: nothing is put between the folder and the name.
    const std::string path = GetHostString("LocalFile.ImgDir") + "logoico.ico";
    if (!IsPathExist(path))
        return;
    TIcon icon;
    icon.LoadFromFile(AnsiString(path));
    SetIcon(&icon);
}

void TBaseTemplateFrm::FormShow(TObject*)
{
    try {
        if (!FormState().Contains(fsModal))
            TellHost(kFormShown, this);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        Close();
    }
}

void TBaseTemplateFrm::FormClose(TObject*, TCloseAction& action)
{
    if (FormState().Contains(fsModal))
        return;
    TellHost(kFormClosing, this);
    action = caFree;
}

void TBaseTemplateFrm::FormDestroy(TObject*) { OleUninitialize(); }

void TBaseTemplateFrm::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    TWinControl* active = ActiveControl();
    if (active == nullptr)
        return;
    const QJProperty rec = FindPatternRecord(active);
    const bool withShift = shift.Contains(ssShift);
    if (key == kUp || key == kDown) {
        if (ShiftOnly(rec, "supportupdown") && !withShift)
            return;
        if (!IsHostFlagYes("UserInfo.UpDownSimulateTab"))
            return;
        const bool forward = key == kDown;
        key = 0;
        SelectNext(active, forward, true);
    } else if (key == kEnter) {
        if (ShiftOnly(rec, "supportenter") && !withShift)
            return;
        if (!IsHostFlagYes("UserInfo.EnterSimulateTab"))
            return;
        key = 0;
        SelectNext(active, true, true);
    }
}

void TBaseTemplateFrm::FormKeyPress(TObject*, char&) {}

QJProperty TBaseTemplateFrm::FindPatternRecord(TControl* control) const
{
    if (control == nullptr)
        return {};
    const int found = FindPropertyIndex(PatternRecords, "control", std::string(control->ClassName()), 0, true);
    return found < 0 ? QJProperty() : PatternRecords[static_cast<size_t>(found)];
}

void TBaseTemplateFrm::WndProc(TMessage& message)
{
    TForm::WndProc(message);
    // A minimised window of the module leaves the screen instead of staying minimised.
    if (message.Msg == WM_SYSCOMMAND && (message.WParam & 0xFFF0) == SC_MINIMIZE)
        SetVisible(false);
}

int TBaseTemplateFrm::ShowModal()
{
    TBorderIcons icons = BorderIcons();
    icons >> biMinimize;
    SetBorderIcons(icons);
    // Re-creates the window so that the frame loses the button.
    const TFormBorderStyle style = BorderStyle();
    SetBorderStyle(bsNone);
    SetBorderStyle(style);
    return TForm::ShowModal();
}

void TBaseTemplateFrm::SetComponetsStrings() { ::SetComponetsStrings(this, FailedStrings); }

bool TBaseTemplateFrm::CheckInputs(TWinControl* container, bool checkFocusedFirst)
{
    return zq::forms::CheckInputs(container, checkFocusedFirst, true);
}

bool TBaseTemplateFrm::CheckNotEmpty(TWinControl* control) { return ::CheckNotEmpty(control); }

bool TBaseTemplateFrm::CheckTextFormat(TWinControl* control) { return zq::forms::CheckTextFormat(control, true); }

void TBaseTemplateFrm::ClearInputs(TWinControl* container) { zq::forms::ClearInputs(container); }

void TBaseTemplateFrm::SetControlsReadOnly(TWinControl* container) { zq::forms::SetControlsReadOnly(container); }
