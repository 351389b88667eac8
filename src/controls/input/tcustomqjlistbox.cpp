#include "controls/input/tcustomqjlistbox.h"

#include "platform/rtl/tstrings.h"

const TClassInfo& TCustomQJListBox::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJListBox>("TCustomQJListBox", TCustomListBox::Info());
    return *info;
}

TCustomQJListBox::TCustomQJListBox(TComponent* owner) : TCustomListBox(owner)
{
    Claim(Info());
    SetHeight(13);
}

void TCustomQJListBox::Add(const std::string& text) { Items()->Add(AnsiString(text)); }

void TCustomQJListBox::Add(const std::string& text, const QJProperty& record)
{
    Items()->Add(AnsiString(text));
    records_[text] = record;
}

QJProperty TCustomQJListBox::RecordOf(const AnsiString& text) const
{
    auto found = records_.find(text.Std());
    return found == records_.end() ? QJProperty() : found->second;
}

AnsiString TCustomQJListBox::GetSelected() const { return Items()->Strings(ItemIndex()); }

void TCustomQJListBox::GetSelected(QJProperty& record) const { record = RecordOf(GetSelected()); }

void TCustomQJListBox::GetList(QJStringVector& texts) const
{
    for (int i = 0; i < Items()->Count(); ++i)
        texts.push_back(Items()->Strings(i).Std());
}

void TCustomQJListBox::GetData(QJPropertyVector& records) const
{
    for (int i = 0; i < Items()->Count(); ++i)
        records.push_back(RecordOf(Items()->Strings(i)));
}

bool TCustomQJListBox::IsEverSelected() const { return MultiSelect() ? SelCount() > 0 : ItemIndex() >= 0; }
