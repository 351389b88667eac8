#include "formtest.h"

#include "forms/basefrmtestform.form.h"
#include "host/sc.h"
#include "host/zqmodule.h"

namespace zq::test {

const TClassInfo& TBaseFrmTestForm::Info()
{
    static const auto info = TClassInfo::Make<TBaseFrmTestForm>("TBaseFrmTestForm", TBaseTemplateFrm::Info(),
                                                                [](TPublisher& p) {
                                                                    p.RegisterHandler("EditKeyDown", &TBaseFrmTestForm::EditKeyDown);
                                                                });
    return *info;
}

void TBaseFrmTestForm::EditKeyDown(TObject*, WORD& key, TShiftState) { keysSeen.push_back(key); }

namespace {
const zq::RegisterClass<TBaseFrmTestForm> registered;
}

FormHost::FormHost() : config(HostFixture::kAppName, host.Library("QJCrypt.dll"))
{
    zq::SysProperty = &config;
    SetPattern({});
}

FormHost::~FormHost() { zq::SysProperty = nullptr; }

void FormHost::SetPattern(const QJPropertyVector& records) const { SetPattern("经典配置", records); }

void FormHost::SetPattern(const std::string& name, const QJPropertyVector& records) const
{
    QJIniPlus table;
    table.SetSection(name, records);
    PublishHostTable("SysProp::Pattern", table);
}

QJProperty Record(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    QJProperty rec;
    for (const auto& [key, value] : entries)
        rec[key] = value;
    return rec;
}

}  // namespace zq::test
