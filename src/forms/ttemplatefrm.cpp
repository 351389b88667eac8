#include "forms/ttemplatefrm.h"

#include "config/sysproperty.h"
#include "core/texception.h"
#include "forms/controlscommon.h"
#include "forms/sysparamcontrol.h"
#include "forms/ttemplatefrm.form.h"
#include "host/messages.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/tsizeconstraints.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/vcl/ttimer.h"
#include "platform/win/messages.h"

namespace {

constexpr UINT kNotify = WM_USER + 205;
constexpr unsigned kInitDelayMs = 50;

bool IsOfClass(const TObject& object, std::string_view name)
{
    for (const TClassInfo* c = &object.ClassInfo(); c; c = c->Parent())
        if (c->Name() == name)
            return true;
    return false;
}

}  // namespace

const TClassInfo& TTemplateFrm::Info()
{
    static const auto info = TClassInfo::Make<TTemplateFrm>("TTemplateFrm", TBaseTemplateFrm::Info(), [](TPublisher& p) {
        p.RegisterHandler("FormShow", &TTemplateFrm::FormShow);
        p.RegisterHandler("InitTmTimer", &TTemplateFrm::InitTmTimer);
        p.RegisterField("InitTm", &TTemplateFrm::InitTm);
        p.RegisterField("StatusBar", &TTemplateFrm::StatusBar);
        p.Constructed(&TTemplateFrm::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TTemplateFrm> registered;
}

TTemplateFrm::TTemplateFrm(TComponent* owner) : TBaseTemplateFrm(owner) { Claim(Info()); }

TTemplateFrm::~TTemplateFrm() = default;

void TTemplateFrm::Constructed()
{
    if (BorderStyle() == bsSizeable) {
        Constraints()->SetMinHeight(Height());
        Constraints()->SetMinWidth(Width());
    }
    Initialized = false;
}

void TTemplateFrm::FormShow(TObject* sender)
{
    TBaseTemplateFrm::FormShow(sender);
    InitTm->SetInterval(kInitDelayMs);
}

int TTemplateFrm::ShowModal()
{
    // Armed before the loop: the show arms it again with the same interval, which keeps the count.
    InitTm->SetInterval(kInitDelayMs);
    return TBaseTemplateFrm::ShowModal();
}

void TTemplateFrm::InitTmTimer(TObject*)
{
    InitTm->SetInterval(0);
    if (Initialized)
        return;
    InitSysParamCombos(this);
    AfterShowInit();
    Initialized = true;
}

void TTemplateFrm::WndProc(TMessage& message)
{
    TBaseTemplateFrm::WndProc(message);
    if (message.Msg != kNotify)
        return;
    HandleNotifyMessage(static_cast<int>(message.WParam));
    InitTm->SetInterval(0);
    Screen->SetCursor(crDefault);
    Application->ProcessMessages();
}

void TTemplateFrm::SetStatusText(const std::string& text)
{
    StatusBar->SetSimpleText(AnsiString(GetMessageText(text, true)));
}

void TTemplateFrm::InitSysParamCombos(TWinControl* container)
{
    if (container == nullptr)
        return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        if (!child->Visible())
            continue;
        if (IsOfClass(*child, zq::forms::kDateEditClass))
            continue;
        if (auto* filled = dynamic_cast<ISysParamControl*>(child)) {
            const std::string parameter = GetStrProp(child, "SysParameter").Std();
            if (parameter.empty())
                continue;
            if (zq::SysProperty == nullptr)
                throw TException("The configuration object is not created.");
            QJProperty record;
            zq::SysProperty->GetSysParam(parameter, record);
            filled->Init(record);
        } else if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
            InitSysParamCombos(windowed);
        }
    }
}
