#include "platform/rtl/tobject.h"

namespace {

// One user-interface thread; thread_local keeps a stray worker from taking another's record.
thread_local const TClassInfo* expected = nullptr;

}  // namespace

namespace zq {

void ExpectClass(const TClassInfo& info) { expected = &info; }

}  // namespace zq

const TClassInfo& TObject::Info()
{
    static const TClassInfo info("TObject", nullptr);
    return info;
}

TObject::TObject() : class_(expected ? expected : &Info())
{
    expected = nullptr;
}

void TObject::Claim(const TClassInfo& info)
{
    if (info.InheritsFrom(*class_))
        class_ = &info;
}
