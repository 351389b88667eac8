#include "business/lookup/tassociationlistfrm.h"

#include <memory>
#include <utility>

#include "business/lookup/tassociationeditfrm.h"
#include "business/lookup/tassociationlistfrm.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

const TClassInfo& TAssociationListFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TAssociationListFrm>("TAssociationListFrm", TPickerFrm::Info(), [](TPublisher& p) {
            using F = TAssociationListFrm;
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("QJTitle1", &F::QJTitle1);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("pnl2Result", &F::pnl2Result);
            p.RegisterField("qjtltl2", &F::qjtltl2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnAdd", &F::btnAdd);
            p.RegisterField("btnRenMod", &F::btnRenMod);
            p.RegisterField("btnOper", &F::btnOper);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("btnAddClick", &F::btnAddClick);
            p.RegisterHandler("btnRenModClick", &F::btnRenModClick);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("btnOperClick", &F::btnOperClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

TAssociationListFrm::TAssociationListFrm(TComponent* owner, const TAssociationListTwin& twin,
                                         std::vector<TValue> values, bool maintain, bool choose)
    : TPickerFrm(owner, TModeless::StaysOpen), m_bMaintain(maintain), m_bChoose(choose), twin_(twin), values_(std::move(values))
{
    Claim(Info());
}

void TAssociationListFrm::Constructed()
{
    if (m_bMaintain && !m_bChoose)
        return;
    if (m_bMaintain) {
        btnOper->SetVisible(false);
        btnAdd->SetVisible(true);
        btnRenMod->SetVisible(true);
        btnRenMod->SetEnabled(false);
        return;
    }
    btnOper->SetVisible(true);
    btnAdd->SetVisible(false);
    btnRenMod->SetVisible(false);
    plResult->SetCheckboxes(!m_bChoose);
}

void TAssociationListFrm::btnQueryClick(TObject*)
{
    if (!Guard(*this, ErrorOnly(), [&] { CheckInputs(pnl1Body, false); }))
        return;
    plResult->Clear();
    QJProperty filter;
    if (!ReadControlsToRecord(pnl1Body, filter, true))
        return;
    const std::string code = twin_.trcode;
    QueryAndFill(code, code + "X", filter, code + "Y");
}

void TAssociationListFrm::QueryAndFill(const std::string& trcode, const std::string& requestSection,
                                       const QJProperty& filter, const std::string& replySection)
{
    QJIniPlus request;
    request.SetProperty(requestSection, filter, 0);
    SetStatusText(twin_.busyText);
    QJIniPlus reply;
    if (!CommStringPaged(trcode, request, reply, "SYCONTRSY", false, false)) {
        SetStatusText(twin_.failedText);
        return;
    }
    QJPropertyVector rows;
    if (const auto section = reply.find(replySection); section != reply.end())
        rows.swap(section->second);
    if (rows.empty()) {
        SetStatusText(twin_.emptyText);
        return;
    }
    plResult->Add(std::move(rows), twin_.columnKeys);
    SetStatusText(twin_.foundText);
}

void TAssociationListFrm::btnAddClick(TObject* sender)
{
    bool saved = false;
    {
        const std::unique_ptr<TAssociationEditFrm> dialog(twin_.makeAdd());
        dialog->ShowModal();
        saved = dialog->m_bSaved;
    }
    if (saved)
        btnQueryClick(sender);
}

void TAssociationListFrm::btnRenModClick(TObject* sender)
{
    if (plResult->SelCount() != 1) {
        ShowInfo("请选择一条记录", "");
        return;
    }
    QJProperty row;
    plResult->GetData(row, plResult->Selected());
    {
        const std::unique_ptr<TAssociationEditFrm> dialog(twin_.makeModify(row));
        dialog->ShowModal();
    }
    // The server may have changed the row whatever the dialog ended with.
    btnQueryClick(sender);
}

void TAssociationListFrm::plResultDblClick(TObject*) { Choose(); }

void TAssociationListFrm::btnOperClick(TObject*) { Choose(); }

void TAssociationListFrm::Choose()
{
    if (!m_bChoose)
        return;
    Guard(*this, ErrorOnly(), [&] {
        if (plResult->SelCount() != 1) {
            ShowInfo("FX00143", "");
            return;
        }
        QJProperty row;
        plResult->GetData(row, plResult->Selected());
        for (const auto& [key, value] : values_)
            *value = AnsiString(row.GetValue(key));
        EndChoice();
    });
    SetStatusText("");
}

void TAssociationListFrm::SelectItem(TObject*, TListItem*, bool)
{
    btnRenMod->SetEnabled(plResult->SelCount() == 1);
}

void TAssociationListFrm::btnExitClick(TObject*) { Close(); }
