#include "platform/vcl/tparaattributes.h"

const TClassInfo& TParaAttributes::Info()
{
    static const auto info = TClassInfo::Make<TParaAttributes>("TParaAttributes", TPersistent::Info());
    return *info;
}

TParaAttributes::TParaAttributes(std::function<TAlignment()> read, std::function<void(TAlignment)> write)
    : read_(std::move(read)), write_(std::move(write))
{
    Claim(Info());
}
