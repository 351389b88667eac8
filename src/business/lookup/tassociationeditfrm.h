#pragma once

#include <string>
#include <vector>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJLabeledEdit;
class TQJPanel;

// What sets the add and modify dialogs of the two association tables apart, besides their edits.
struct TAssociationEditTwin {
    const char* addCaption;
    const char* modifyCaption;
    const char* addCode;
    const char* modifyCode;
    // The field of the add reply's row that holds the new serial number; null: the reply is
    // not read.
    const char* newSerialKey;
    // The serial number cannot be changed in a modify (beyond its edit being read-only), and
    // the operator does not see it in an add.
    bool lockSerialOnModify;
    bool hideSerialOnAdd;
    const char* addFailed;
    const char* addDone;
    const char* modifyFailed;
    const char* modifyDone;
};

// The add and modify dialog of an association table: the list window opens it modally, with the
// mode "Add", or with the selected row and "Modify", and afterwards reads m_bSaved. A successful
// submit ends the modal run with mrOk; a failed one keeps the dialog open for another try.
class TAssociationEditFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* Panel1 = nullptr;
    TQJBitBtn* btnOper = nullptr;
    TQJBitBtn* btnExit = nullptr;

    std::string m_Mode;
    // The row of a modify; empty otherwise.
    QJProperty m_Record;
    bool m_bSaved = false;

    void AfterShowInit() override;
    // The edits' texts, trimmed, under their keys in the table's order.
    QJProperty BuildRequestRecord() const;

    void btnOperClick(TObject* sender);
    void btnExitClick(TObject* sender);

protected:
    // An edit of the derived dialog and the request key it gives.
    struct TField {
        const char* key;
        TQJLabeledEdit* const* edit;
    };

    // row is null for the add constructor: the caption then stays the resource's.
    TAssociationEditFrm(TComponent* owner, const TAssociationEditTwin& twin, std::vector<TField> fields,
                        TQJLabeledEdit* const* serial, TQJLabeledEdit* const* recolouredOnModify,
                        const std::string& mode, const QJProperty* row);

private:
    void Constructed();
    bool Modifying() const { return m_Mode == "Modify"; }

    const TAssociationEditTwin& twin_;
    std::vector<TField> fields_;
    TQJLabeledEdit* const* serial_;
    TQJLabeledEdit* const* recoloured_;
    bool rowGiven_;
};
