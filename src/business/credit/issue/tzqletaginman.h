#pragma once

#include "business/credit/issue/tletcreditlistfrm.h"

// The window of command 9: the maintenance operations on letters of credit that wait for review
// (operation types "1" to "4", "9" asking for any). A row waiting for review ("1") may be
// reviewed; the review sends its operation type with the decision. Editing the contract number
// forgets a picked opening bank as editing its name does.
class TZQLetAginMan : public TLetCreditListFrm {
public:
    explicit TZQLetAginMan(TComponent* owner);
    static const TClassInfo& Info();

    TQJLabeledComboBox* chxOPRTYP = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCRENUM = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;

    void AfterShowInit() override;

protected:
    void AddOwnFilters(QJProperty& record) override;
    void FollowState(const std::string& status) override;
    TCustomForm* MakeDetail(const QJProperty& row) override;

private:
    void Constructed();
};
