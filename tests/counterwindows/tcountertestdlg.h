#pragma once

#include "platform/vcl/tform.h"

class TEdit;

// The modal choice: a note typed and taken with OK, or left with Cancel.
class TCounterTestDlg : public TForm {
public:
    explicit TCounterTestDlg(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    TEdit* EditNote = nullptr;
};
