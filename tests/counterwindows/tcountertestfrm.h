#pragma once

#include "forms/ttemplatefrm.h"

class TButton;
class TEdit;
class TListBox;
class TQJLabeledEdit;

// The counter host's test window (menu command 1 of the fixture module): a query sent to the
// bank server and shown in a list, an action behind a confirmation, a choice made in a modal
// window, and a close query while the list holds rows.
class TCounterTestFrm : public TTemplateFrm {
public:
    explicit TCounterTestFrm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    TQJLabeledEdit* EditClient = nullptr;
    TButton* BtnQuery = nullptr;
    TButton* BtnChoose = nullptr;
    TButton* BtnDelete = nullptr;
    TListBox* ListClients = nullptr;

    void BtnQueryClick(TObject* sender);
    void BtnChooseClick(TObject* sender);
    void BtnDeleteClick(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);
};
