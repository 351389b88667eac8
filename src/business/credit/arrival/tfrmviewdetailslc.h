#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJListView;
class TQJPanel;
class TQJSpeedButton;

// A letter of credit of the arrival list or of the query, shown read-only: its row as the list
// query gave it, the issue panel once the letter left its first state, the termination panel
// while an early termination is applied for, its attachments and the available balance of its
// enterprise credit line. Only the look-ups are sent.
class TfrmViewDetailsLC : public TTemplateFrm {
public:
    TfrmViewDetailsLC(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();

    TQJPanel* pn1 = nullptr;
    TQJLabeledEdit* busNum = nullptr;
    TQJLabeledEdit* Aplclt = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledEdit* edCLTNAM = nullptr;
    TQJLabeledEdit* edAPLLOC = nullptr;
    TQJLabeledEdit* edAPLPCY = nullptr;
    TQJLabeledEdit* edAPLENT = nullptr;
    TQJLabeledEdit* edAPLIDT = nullptr;
    TQJLabeledEdit* edECSQLT = nullptr;
    TQJLabeledEdit* edINDUST = nullptr;
    TQJLabeledComboBox* cbxMSGTYP = nullptr;
    TQJLabeledEdit* edCRDLVL = nullptr;
    TQJLabeledEdit* edENTAMT = nullptr;
    TQJLabeledEdit* edCRLENT = nullptr;
    TQJPanel* pnCrl = nullptr;
    TQJLabel* lbCrlAve = nullptr;
    TQJLabeledEdit* edDBNACT = nullptr;
    TQJLabeledEdit* edBNDAMT = nullptr;
    TQJLabeledComboBox* cbxCreTyp = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJLabeledEdit* edFODUSR = nullptr;
    TQJLabeledEdit* edFODADR = nullptr;
    TQJLabeledEdit* edFODTYP = nullptr;
    TQJLabeledEdit* edSAVDAT = nullptr;
    TQJLabeledEdit* edFEERAT = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledEdit* edCONAMT = nullptr;
    TQJLabeledComboBox* cbxSivCls = nullptr;
    TQJDateTimeEdit* edOPNDTE = nullptr;
    TQJDateTimeEdit* edENDDTE = nullptr;
    TQJLabeledEdit* edFEEACT = nullptr;
    TQJLabeledEdit* edREMARK = nullptr;
    TQJLabel* Label1 = nullptr;
    TQJListView* lvAttaches = nullptr;
    TQJBitBtn* btnDownload = nullptr;
    TQJPanel* pn2 = nullptr;
    TQJLabeledEdit* edCRENUM = nullptr;
    TQJDateTimeEdit* edOPSDTE = nullptr;
    TQJLabeledEdit* edSUMFEE = nullptr;
    TQJLabeledEdit* edSUMMSG = nullptr;
    TQJLabeledEdit* edSUMMON = nullptr;
    TQJPanel* pn3 = nullptr;
    TQJDateTimeEdit* edTERDTE = nullptr;
    TQJLabeledEdit* edADVREA = nullptr;
    TQJPanel* pn4 = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;
    void btnExitClick(TObject* sender);
    void btnDownloadClick(TObject* sender);
    void lvAttachesSelectItem(TObject* sender, TListItem* item, bool selected);

private:
    void Constructed();
    void Load();
    void ShowPanels();
    void ShowAmounts();
    void LoadCreditLine();
    void SetDetailReadOnly();

    QJProperty m_Record;
};
