#include "core/qjini.h"

QJIni::~QJIni() = default;
