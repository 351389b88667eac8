#pragma once

#include "business/credit/issue/tletcreditlistfrm.h"

// The window of command 7: the new letters of credit (operation type "0"). A row waiting for
// review ("1") may be reviewed and handled again, a returned one ("2") handled again; the entry
// form opens for the method filter's key, empty for a new letter or with the row to handle again.
class TZQLetCredMan : public TLetCreditListFrm {
public:
    explicit TZQLetCredMan(TComponent* owner);
    static const TClassInfo& Info();

    TQJLabeledEdit* edSERNUM = nullptr;
    TQJBitBtn* btnAdd = nullptr;
    TQJBitBtn* btnRenMod = nullptr;

    void AfterShowInit() override;

    void btnAddClick(TObject* sender);
    void btnRenModClick(TObject* sender);

protected:
    void AddOwnFilters(QJProperty& record) override;
    void FollowState(const std::string& status) override;
    TCustomForm* MakeDetail(const QJProperty& row) override;
};
