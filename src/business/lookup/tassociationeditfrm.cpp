/*
 * Runs the shared add and modify dialog of the association tables, with the differences supplied
 * by a twin record and a list of edits. The constructor stores these and keeps the row of a
 * modify, Constructed sets the caption, and AfterShowInit fills, locks or hides edits. A submit
 * checks the inputs, builds the record, sends it and sets m_bSaved and the modal result only after
 * success.
 */
#include "business/lookup/tassociationeditfrm.h"

#include "business/lookup/tassociationeditfrm.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

// Built on the first call and shared from then on. The names are plain strings that the compiler
// does not compare with the members, so a rename must be carried through by hand.
const TClassInfo& TAssociationEditFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TAssociationEditFrm>("TAssociationEditFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            p.RegisterField("Panel1", &TAssociationEditFrm::Panel1);
            p.RegisterField("btnOper", &TAssociationEditFrm::btnOper);
            p.RegisterField("btnExit", &TAssociationEditFrm::btnExit);
            p.RegisterHandler("btnOperClick", &TAssociationEditFrm::btnOperClick);
            p.RegisterHandler("btnExitClick", &TAssociationEditFrm::btnExitClick);
            p.Constructed(&TAssociationEditFrm::Constructed);
        });
    return *info;
}

// twin is kept by reference and must outlive the dialog. The edits come as pointers to the derived
// dialog's pointers, because those members are not yet initialised while this constructor runs;
// they may be followed only later.
TAssociationEditFrm::TAssociationEditFrm(TComponent* owner, const TAssociationEditTwin& twin,
                                         std::vector<TField> fields, TQJLabeledEdit* const* serial,
                                         TQJLabeledEdit* const* recolouredOnModify, const std::string& mode,
                                         const QJProperty* row)
    : TTemplateFrm(owner),
      m_Mode(mode),
      twin_(twin),
      fields_(std::move(fields)),
      serial_(serial),
      recoloured_(recolouredOnModify),
      rowGiven_(row != nullptr)
{
    // A row passed with another mode is not kept, but it still counts as given, which lets
    // Constructed set the add caption.
    if (row != nullptr && Modifying())
        m_Record = *row;
    Claim(Info());
}

void TAssociationEditFrm::Constructed()
{
    if (!rowGiven_)
        return;
    if (Modifying())
        SetCaption(AnsiString(twin_.modifyCaption));
    else if (m_Mode == "Add")
        SetCaption(AnsiString(twin_.addCaption));
}

void TAssociationEditFrm::AfterShowInit()
{
    if (Modifying()) {
        for (const TField& field : fields_)
            (*field.edit)->SetText(AnsiString(m_Record.GetValue(field.key)));
        // Disabling or hiding the edit does not take it out of fields_; if it is listed there,
        // BuildRequestRecord still sends its text.
        if (twin_.lockSerialOnModify)
            (*serial_)->SetEnabled(false);
        ApplyControlColors(*recoloured_);
    } else if (m_Mode == "Add" && twin_.hideSerialOnAdd) {
        (*serial_)->SetVisible(false);
    }
}

QJProperty TAssociationEditFrm::BuildRequestRecord() const
{
    QJProperty record;
    for (const TField& field : fields_)
        // Blanks and control characters around a value are not sent.
        record[field.key] = (*field.edit)->GetText().Trim().Std();
    return record;
}

void TAssociationEditFrm::btnOperClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        // Nothing is tested after this call, so a refusal can stop the submit only by an
        // exception, which Guard receives.
        CheckInputs(Panel1, false);
        const QJProperty record = BuildRequestRecord();
        // Any mode other than "Modify" is submitted as an add.
        const bool modify = Modifying();
        const std::string code = modify ? twin_.modifyCode : twin_.addCode;
        QJIniPlus request;
        request.SetProperty(code + "X", record, 0);
        QJIniPlus reply;
        // On false the handler leaves with m_bSaved and the modal result untouched, which keeps
        // the dialog open.
        if (!CommStringPaged(code, request, reply, "SYCONTRSY", false, false)) {
            SetStatusText(modify ? twin_.modifyFailed : twin_.addFailed);
            return;
        }
        if (!modify && twin_.newSerialKey != nullptr) {
            // A success that names no serial number leaves the edit as it was.
            QJPropertyVector rows;
            reply.GetSection(rows, code + "Y");
            if (!rows.empty())
                (*serial_)->SetText(AnsiString(rows.front().GetValue(twin_.newSerialKey)));
        }
        const std::string done = modify ? twin_.modifyDone : twin_.addDone;
        // The new serial number stands in the dialog while the box is open.
        ShowInfo(done, "");
        SetStatusText(done);
        // Set only here, so a dialog left by btnExit without a successful submit still reads
        // false.
        m_bSaved = true;
        SetModalResult(mrOk);
    });
}

void TAssociationEditFrm::btnExitClick(TObject*) { Close(); }
