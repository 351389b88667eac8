#include "business/lookup/querypanel.h"

#include <memory>

#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "controls/input/tcustomqjedit.h"
#include "core/texception.h"
#include "forms/createform.h"
#include "forms/ttemplatefrm.h"
#include "host/commonmodule.h"
#include "host/messages.h"

namespace {

constexpr char kFailed[] = "操作失败";
constexpr int kDateDigits = 8;

}  // namespace

const TClientKind& ApplicantClient()
{
    static const TClientKind kind{{{"CLTTYP", "CL"}}, {{"CLTTYP", "N"}, {"MNGBRN", "N"}}};
    return kind;
}

const TClientKind& OpeningBankClient()
{
    static const TClientKind kind{{{"CLTTYP", "BK"}, {"MNGBRN", "0000"}}, {{"CLTTYP", "Y"}, {"MNGBRN", "Y"}}};
    return kind;
}

void PickClient(TTemplateFrm& form, TCustomQJEdit* target, TClientFilter filter, const TClientKind& kind)
{
    try {
        if (filter == TClientFilter::ClearedFirst)
            target->SetText(AnsiString());
        QJProperty client;
        if (ShowClientInfo(kind.initial, client, kind.readOnly))
            target->SetText(AnsiString(client.GetValue("CLTNBR")));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        form.SetStatusText(kFailed);
    }
}

void TPickedBank::Pick(TCustomQJEdit* filter)
{
    try {
        const std::unique_ptr<TfrmBMauCorrMainsfrc> picker(CreateForm<TfrmBMauCorrMainsfrc>(false, true));
        picker->ShowModal();
        if (!picker->m_bChosen)
            return;
        // The name first: its change forgets the number kept so far.
        filter->SetText(picker->m_BAKNAM);
        number_ = picker->m_CERNUM.Std();
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        ShowInfo(kFailed, "");
    }
}

void TPickedBank::AddTo(QJProperty& record) const
{
    if (!number_.empty())
        record["OPNBNK"] = number_;
}

bool RangeInOrder(const std::string& start, const std::string& end, TEmptyEnd emptyEnd)
{
    if (emptyEnd == TEmptyEnd::Passes && (start.empty() || end.empty()))
        return true;
    return !(end < start);
}

bool CheckDateRange(const TCustomQJEdit* start, const TCustomQJEdit* end, const TDateRangeCheck& check)
{
    if (RangeInOrder(start->GetText().Trim().Std(), end->GetText().Trim().Std(), check.emptyEnd))
        return true;
    ShowError(check.message, "");
    if (check.focus != nullptr && check.focus->CanFocus())
        check.focus->SetFocus();
    return false;
}

bool HoldsWholeDate(const TCustomQJEdit* edit) { return edit->GetText().Length() == kDateDigits; }
