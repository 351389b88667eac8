#include "controls/lists/tlistviewselectfrm.h"

#include <algorithm>
#include <utility>

#include "controls/input/msgpool.h"
#include "controls/input/tqjbutton.h"
#include "controls/input/tqjchecklistbox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/lists/tlistviewselectfrm.form.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

const TClassInfo& TListViewSelectFrm::Info()
{
    using F = TListViewSelectFrm;
    static const auto info = TClassInfo::Make<F>("TListViewSelectFrm", TForm::Info(), [](TPublisher& p) {
        p.RegisterField("clxColDetail", &F::clxColDetail);
        p.RegisterField("btnUp", &F::btnUp);
        p.RegisterField("btnDown", &F::btnDown);
        p.RegisterField("btnDisplay", &F::btnDisplay);
        p.RegisterField("btnHide", &F::btnHide);
        p.RegisterField("edtColWidth", &F::edtColWidth);
        p.RegisterField("btnConfirm", &F::btnConfirm);
        p.RegisterField("btnCancel", &F::btnCancel);
        p.RegisterHandler("FormShow", &F::FormShow);
        p.RegisterHandler("btnUpClick", &F::btnUpClick);
        p.RegisterHandler("btnDownClick", &F::btnDownClick);
        p.RegisterHandler("btnDisplayClick", &F::btnDisplayClick);
        p.RegisterHandler("btnHideClick", &F::btnHideClick);
        p.RegisterHandler("btnConfirmClick", &F::btnConfirmClick);
        p.RegisterHandler("btnCancelClick", &F::btnCancelClick);
        p.RegisterHandler("clxColDetailClick", &F::clxColDetailClick);
        p.RegisterHandler("clxColDetailClickCheck", &F::clxColDetailClickCheck);
        p.RegisterHandler("edtColWidthExit", &F::edtColWidthExit);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TListViewSelectFrm> registered;

int FindTitle(const TListViewColumns& columns, const QJString& title)
{
    auto at = std::find_if(columns.begin(), columns.end(), [&](const tagListViewColumn& c) { return c.Title == title; });
    return at == columns.end() ? -1 : static_cast<int>(at - columns.begin());
}

}  // namespace

TListViewSelectFrm::TListViewSelectFrm(TComponent* owner, const TListViewColumns& configured, const TListViewColumns& all)
    : TForm(owner), configured_(configured), all_(all)
{
    Claim(Info());
}

void TListViewSelectFrm::AddEntry(const AnsiString& caption, int column, bool checked)
{
    const int index = clxColDetail->Items()->Add(caption);
    clxColDetail->SetChecked(index, checked);
    columnOf_.push_back(column);
}

void TListViewSelectFrm::FormShow(TObject*)
{
    clxColDetail->Items()->Clear();
    columnOf_.clear();
    for (const tagListViewColumn& c : configured_) {
        const int column = FindTitle(all_, c.Title);
        AddEntry(column >= 0 ? all_[static_cast<size_t>(column)].Caption : AnsiString(), column, true);
    }
    for (size_t i = 0; i < all_.size(); ++i)
        if (FindTitle(configured_, all_[i].Title) < 0)
            AddEntry(all_[i].Caption, static_cast<int>(i), configured_.empty());
    for (const tagListViewColumn& c : configured_)
        if (int column = FindTitle(all_, c.Title); column >= 0)
            all_[static_cast<size_t>(column)].Width = c.Width;
}

tagListViewColumn* TListViewSelectFrm::SelectedColumn()
{
    const int entry = clxColDetail->ItemIndex();
    if (entry < 0 || static_cast<size_t>(entry) >= columnOf_.size())
        return nullptr;
    const int column = columnOf_[static_cast<size_t>(entry)];
    return column >= 0 ? &all_[static_cast<size_t>(column)] : nullptr;
}

void TListViewSelectFrm::MoveSelectedItem(int step)
{
    const int from = clxColDetail->ItemIndex();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= clxColDetail->Items()->Count())
        return;
    TStrings* items = clxColDetail->Items();
    const AnsiString text = items->Strings(from);
    const bool checked = clxColDetail->Checked(from);
    items->SetStrings(from, items->Strings(to));
    clxColDetail->SetChecked(from, clxColDetail->Checked(to));
    items->SetStrings(to, text);
    clxColDetail->SetChecked(to, checked);
    std::swap(columnOf_[static_cast<size_t>(from)], columnOf_[static_cast<size_t>(to)]);
    clxColDetail->SetItemIndex(to);
}

void TListViewSelectFrm::btnUpClick(TObject*) { MoveSelectedItem(-1); }

void TListViewSelectFrm::btnDownClick(TObject*) { MoveSelectedItem(1); }

void TListViewSelectFrm::btnDisplayClick(TObject*)
{
    if (clxColDetail->ItemIndex() >= 0)
        clxColDetail->SetChecked(clxColDetail->ItemIndex(), true);
}

void TListViewSelectFrm::RefuseHiding() const
{
    const auto* list = dynamic_cast<const TQJDataListView*>(Owner());
    ShowMessage(GetPoolMessage("DEZAV68", list ? list->Language() : ltGB));
}

void TListViewSelectFrm::btnHideClick(TObject*)
{
    const int entry = clxColDetail->ItemIndex();
    if (entry < 0)
        return;
    const tagListViewColumn* column = SelectedColumn();
    if (column && column->SumRelated) {
        RefuseHiding();
        return;
    }
    clxColDetail->SetChecked(entry, false);
}

void TListViewSelectFrm::clxColDetailClickCheck(TObject*)
{
    const int entry = clxColDetail->ItemIndex();
    const tagListViewColumn* column = SelectedColumn();
    if (!column || !column->SumRelated || clxColDetail->Checked(entry))
        return;
    clxColDetail->SetChecked(entry, true);
    RefuseHiding();
}

void TListViewSelectFrm::clxColDetailClick(TObject*)
{
    if (const tagListViewColumn* column = SelectedColumn())
        edtColWidth->SetText(IntToStr(column->Width));
}

void TListViewSelectFrm::edtColWidthExit(TObject*)
{
    tagListViewColumn* column = SelectedColumn();
    if (column && !edtColWidth->GetText().IsEmpty())
        column->Width = StrToInt(edtColWidth->GetText());
}

void TListViewSelectFrm::btnConfirmClick(TObject*) { SetModalResult(mrOk); }

void TListViewSelectFrm::btnCancelClick(TObject*) {}

void TListViewSelectFrm::GetChosenColumns(TListViewColumns& out) const
{
    out.clear();
    for (size_t entry = 0; entry < columnOf_.size(); ++entry) {
        const int column = columnOf_[entry];
        if (column >= 0 && clxColDetail->Checked(static_cast<int>(entry)))
            out.push_back(all_[static_cast<size_t>(column)]);
    }
}
