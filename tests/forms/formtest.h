#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/sysproperty.h"
#include "core/qjtypes.h"
#include "forms/tbasetemplatefrm.h"
#include "forms/ttemplatefrm.h"
#include "platform/vcl/tedit.h"
#include "support/hostfixture.h"

namespace zq::test {

// A window of the module as small as it gets: three edits; the keys that reach the second are
// logged.
class TBaseFrmTestForm : public TBaseTemplateFrm {
public:
    explicit TBaseFrmTestForm(TComponent* owner) : TBaseTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
    void EditKeyDown(TObject* sender, WORD& key, TShiftState shift);
    std::vector<WORD> keysSeen;
};

// A business window that counts its deferred initialisations and its notifications.
class TTemplateTestForm : public TTemplateFrm {
public:
    explicit TTemplateTestForm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
    void AfterShowInit() override;
    void HandleNotifyMessage(int wParam) override { notified.push_back(wParam); }
    int initCount = 0;
    std::string raiseInInit;
    std::vector<int> notified;
};

// A business window of the base's fixed border.
class TTemplateFixedForm : public TTemplateFrm {
public:
    explicit TTemplateFixedForm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

class TAppearanceTestForm : public TBaseTemplateFrm {
public:
    explicit TAppearanceTestForm(TComponent* owner) : TBaseTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

// A window with each bound class of the module in nested, hidden and disabled containers.
class TBindingTestForm : public TBaseTemplateFrm {
public:
    explicit TBindingTestForm(TComponent* owner) : TBaseTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

// The host with its libraries, the module's configuration object over them, and a display
// pattern given per test.
class FormHost {
public:
    FormHost();
    ~FormHost();
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    // The pattern "经典配置", one record a class.
    void SetPattern(const QJPropertyVector& records) const;
    void SetPattern(const std::string& name, const QJPropertyVector& records) const;

    HostFixture host;
    TSysProperty config;
};

// A record from "key=value" pairs.
QJProperty Record(std::initializer_list<std::pair<const char*, const char*>> entries);

}  // namespace zq::test
