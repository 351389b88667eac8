#pragma once

#include "core/qjiniancestor.h"
#include "core/qjtypes.h"

// Section name to one record. The module builds none and gives it no text form: whoever owns
// one supplies its text reader and writer.
class ZQ_EXPORT QJIni : public QJIniAncestor<QJProperty> {
public:
    ~QJIni() override;
};
