#include "controls/lists/tfrmsumdetail.h"

#include <map>
#include <string>

#include "controls/input/msgpool.h"
#include "controls/lists/tfrmsumdetail.form.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tscreen.h"
#include "util/amountconvert.h"

namespace {

constexpr int kColumnWidth = 180;
constexpr TColor kSelectedRow = static_cast<TColor>(15658703);
constexpr TColor kEvenRow = static_cast<TColor>(15526095);
constexpr TColor kOddRow = static_cast<TColor>(15204351);

}  // namespace

const TClassInfo& TfrmSumDetail::Info()
{
    static const auto info = TClassInfo::Make<TfrmSumDetail>("TfrmSumDetail", TForm::Info(), [](TPublisher& p) {
        p.RegisterHandler("FormShow", &TfrmSumDetail::FormShow);
        p.RegisterHandler("lvDetailAdvancedCustomDrawItem", &TfrmSumDetail::lvDetailAdvancedCustomDrawItem);
        p.RegisterField("lvDetail", &TfrmSumDetail::lvDetail);
        p.Constructed(&TfrmSumDetail::Build);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmSumDetail> registered;
}

TfrmSumDetail::TfrmSumDetail(TComponent* owner, TLanguageType language, const SumResults& results)
    : TForm(owner), language_(language), results_(results)
{
    Claim(Info());
}

void TfrmSumDetail::Build()
{
    TListItems* items = lvDetail->Items();
    items->BeginUpdate();
    try {
        items->Clear();
        if (!results_.empty()) {
            // Rows in the order their keys first appear: the first map's keys, then the others'.
            std::map<QJString, TListItem*> rowOf;
            for (const SumGroups& groups : results_)
                for (const auto& [key, figures] : groups)
                    if (rowOf.find(key) == rowOf.end()) {
                        TListItem* row = items->Add();
                        row->SetCaption(AnsiString(std::string(key)));
                        rowOf.emplace(key, row);
                    }
            for (size_t i = 0; i < results_.size(); ++i) {
                TListColumn* column = lvDetail->Columns()->Add();
                column->SetWidth(kColumnWidth);
                column->SetAlignment(taRightJustify);
                for (const auto& [key, figures] : results_[i]) {
                    column->SetCaption(AnsiString(std::string(figures.name)) + GetPoolMessage("DEZAV36", language_));
                    rowOf.at(key)->SubItems()->Add(AnsiString(std::to_string(figures.count) + " / " +
                                                              FormatAmount(figures.amount.ToFixed(6), 2)));
                }
                for (int r = 0; r < items->Count(); ++r)
                    if (items->Item(r)->SubItems()->Count() < static_cast<int>(i) + 1)
                        items->Item(r)->SubItems()->Add(AnsiString());
                if (kColumnWidth + Width() < Screen->Width())
                    SetWidth(Width() + kColumnWidth);
            }
            SetPosition(poScreenCenter);
        }
    } catch (...) {
        items->EndUpdate();
        throw;
    }
    items->EndUpdate();
    results_.clear();
}

void TfrmSumDetail::FormShow(TObject*)
{
    SetCaption(GetPoolMessage("DEZAV37", language_));
    lvDetail->Column(0)->SetCaption(GetPoolMessage("DEZAV38", language_));
}

void TfrmSumDetail::lvDetailAdvancedCustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState state,
                                                   TCustomDrawStage, bool&)
{
    if (state.Contains(cdsSelected))
        sender->Canvas()->Brush()->Color = kSelectedRow;
    else
        sender->Canvas()->Brush()->Color = item->Index() % 2 == 0 ? kEvenRow : kOddRow;
}
