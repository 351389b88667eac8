/*
 * Makes TQJSplitter known by name and builds its class information on first use.
 */
#include "controls/input/tqjsplitter.h"

const TClassInfo& TQJSplitter::Info()
{
    static const auto info = TClassInfo::Make<TQJSplitter>("TQJSplitter", TSplitter::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJSplitter> registered;
}
