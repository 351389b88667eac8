#include "controls/shell/tshortcutfrm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/input/msgpool.h"
#include "controls/shell/tcustomqjshortcutview.h"
#include "controls/shell/tqjstartmenu.h"
#include "controls/shell/tshortcutfrm.form.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/keys.h"

namespace {

// The tree root's image: an icon directory of one 16-pixel image.
const char kRootIcon[] = "\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0\4\0\0\0\x16\0\0\0ROOT";

QJProperty Display(const QJString& name, int image)
{
    QJProperty record;
    record.SetValue("Name", name);
    record.SetValue("ImageIndex", std::to_string(image));
    return record;
}

}  // namespace

const TClassInfo& TShortCutFrm::Info()
{
    static const auto info = TClassInfo::Make<TShortCutFrm>("TShortCutFrm", TForm::Info(), [](TPublisher& p) {
        using F = TShortCutFrm;
        p.RegisterHandler("FormCreate", &F::FormCreate);
        p.RegisterHandler("FormShow", &F::FormShow);
        p.RegisterHandler("sbtnLeftClick", &F::sbtnLeftClick);
        p.RegisterHandler("btnOkClick", &F::btnOkClick);
        p.RegisterHandler("lvShortCutKeyDown", &F::lvShortCutKeyDown);
        p.RegisterHandler("tvMenuDblClick", &F::tvMenuDblClick);
        p.RegisterHandler("btnDeleteClick", &F::btnDeleteClick);
        p.RegisterHandler("btnClearClick", &F::btnClearClick);
        p.RegisterHandler("sbtnDownClick", &F::sbtnDownClick);
        p.RegisterHandler("sbtnUpClick", &F::sbtnUpClick);
        p.RegisterField("ImageList1", &F::ImageList1);
        p.RegisterField("tvMenu", &F::tvMenu);
        p.RegisterField("lvShortCut", &F::lvShortCut);
        p.RegisterField("sbtnLeft", &F::sbtnLeft);
        p.RegisterField("sbtnDown", &F::sbtnDown);
        p.RegisterField("sbtnUp", &F::sbtnUp);
        p.RegisterField("QJTitle1", &F::QJTitle1);
        p.RegisterField("QJTitle2", &F::QJTitle2);
        p.RegisterField("btnClear", &F::btnClear);
        p.RegisterField("btnDelete", &F::btnDelete);
        p.RegisterField("btnOk", &F::btnOk);
        p.RegisterField("btnExit", &F::btnExit);
        p.Constructed(&F::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TShortCutFrm> registered;
}

TShortCutFrm::TShortCutFrm(TComponent* owner, TLanguageType language) : TForm(owner), language_(language)
{
    Claim(Info());
}

TShortCutFrm::~TShortCutFrm() = default;

void TShortCutFrm::Constructed()
{
    TMemoryStream stream;
    stream.WriteBuffer(kRootIcon, sizeof kRootIcon - 1);
    stream.SetPosition(0);
    TIcon icon;
    icon.LoadFromStream(stream);
    ImageList1->AddIcon(&icon);
}

void TShortCutFrm::FormCreate(TObject*) {}

void TShortCutFrm::FormShow(TObject*)
{
    SetCaption(GetPoolMessage("DEZAV39", language_));
    QJTitle1->SetCaption(GetPoolMessage("DEZAV40", language_));
    QJTitle2->SetCaption(GetPoolMessage("DEZAV41", language_));
    btnClear->SetCaption(GetPoolMessage("DEZAV42", language_));
    btnDelete->SetCaption(GetPoolMessage("DEZAV43", language_));
    btnOk->SetCaption(GetPoolMessage("DEZAV44", language_));
    btnExit->SetCaption(GetPoolMessage("DEZAV45", language_));
    FillTree();
    FillList();
}

QJString TShortCutFrm::WithoutBracket(const QJString& caption)
{
    const size_t open = caption.find('[');
    const size_t close = caption.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return caption;
    return caption.substr(0, open) + caption.substr(close + 1);
}

void TShortCutFrm::FillTree()
{
    TQJStartMenu* menu = view_ ? view_->Menu() : nullptr;
    if (!menu)
        return;
    TMenuItem* items = menu->MenuType() == mtMainMenu ? menu->GetMainMenu()->Items() : menu->GetPopupMenu()->Items();
    if (TImageList* small = menu->SmallImages())
        for (int i = 0; i < small->Count(); ++i)
            ImageList1->Add(small->Image(i));
    QJProperty root = Display("Menu", 0);
    tvMenu->CreateRoot(root, QJProperty());
    AddTreeItems(tvMenu->Root(), items);
    tvMenu->ExpandNode(tvMenu->Root(), false);
}

void TShortCutFrm::AddTreeItems(TQJTreeNode* parent, TMenuItem* items)
{
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* item = items->Items(i);
        if (!item->Visible() || item->IsLine())
            continue;
        const QJString caption = WithoutBracket(item->Caption().Std());
        QJProperty display = Display(caption, item->ImageIndex() + 1);
        // Every entry carries what a shortcut to it needs, first-level ones too.
        QJProperty content;
        content.SetValue("CAPTION", caption);
        content.SetValue("MENUNAME", item->Name().Std());
        TQJTreeNode* node = tvMenu->AddChildNode(parent, display, content);
        AddTreeItems(node, item);
    }
}

void TShortCutFrm::FillList()
{
    if (TQJStartMenu* menu = view_ ? view_->Menu() : nullptr)
        lvShortCut->SetSmallImages(menu->SmallImages());
    QJPropertyVector stored;
    if (view_)
        view_->GetShortCuts(stored);
    // One record a menu name: a used one stands for its name where the name first came.
    records_.clear();
    for (const QJProperty& record : stored) {
        const int at = RecordOf(record.GetValue("MENUNAME"));
        if (at < 0)
            records_.push_back(record);
        else if (record.GetValue("USED") == "1" && records_[static_cast<size_t>(at)].GetValue("USED") != "1")
            records_[static_cast<size_t>(at)] = record;
    }
    for (const QJProperty& record : records_)
        if (record.GetValue("USED") == "1")
            AddRow(record, record.GetValue("CAPTION"), StringToInt(record.GetValue("IMAGEINDEX")));
}

void TShortCutFrm::AddRow(const QJProperty& record, const QJString& caption, int image)
{
    TListItem* row = lvShortCut->Items()->Add();
    row->SetCaption(AnsiString(caption));
    row->SetImageIndex(image);
    rows_[row] = record;
}

int TShortCutFrm::RecordOf(const QJString& menuName) const
{
    return FindPropertyIndex(records_, "MENUNAME", menuName, 0, true);
}

void TShortCutFrm::Refuse(const char* code) const
{
    const TLanguageType language = view_ ? view_->Language() : language_;
    throw Exception(AnsiString(code) + " " + GetPoolMessage(code, language));
}

void TShortCutFrm::sbtnLeftClick(TObject*)
{
    TTreeNode* selected = tvMenu->Selected();
    if (!selected)
        return;
    if (view_ && lvShortCut->Items()->Count() >= view_->MaxShortCuts())
        Refuse("DEZAV20");
    TQJTreeNode* node = tvMenu->AllocateDataNode(selected);
    // The root stands for the menu, not for an entry.
    if (!node || !node->Parent)
        return;
    if (!tvMenu->IsLeafNode(node))
        Refuse("DEZAV21");
    const QJString name = node->Content.GetValue("MENUNAME");
    const int at = RecordOf(name);
    if (at >= 0 && records_[static_cast<size_t>(at)].GetValue("USED") == "1")
        Refuse("DEZAV23");
    const int image = StringToInt(node->Record.GetValue("ImageIndex")) - 1;
    node->Content.SetValue("USED", "1");
    node->Content.SetValue("IMAGEINDEX", std::to_string(image));
    QJProperty record = node->Content;
    if (at >= 0) {
        // Removed in this session: the same record comes back, last in the list.
        record = records_[static_cast<size_t>(at)];
        for (const auto& [key, value] : node->Content)
            record.SetValue(key, value);
        records_.erase(records_.begin() + at);
    }
    records_.push_back(record);
    AddRow(record, node->Record.GetValue("Name"), image);
}

void TShortCutFrm::tvMenuDblClick(TObject* sender) { sbtnLeftClick(sender); }

void TShortCutFrm::RemoveRows(bool all)
{
    std::vector<TListItem*> rows;
    for (int i = 0; i < lvShortCut->Items()->Count(); ++i)
        if (all || lvShortCut->Items()->Item(i)->Selected())
            rows.push_back(lvShortCut->Items()->Item(i));
    for (TListItem* row : rows) {
        const int at = RecordOf(rows_[row].GetValue("MENUNAME"));
        if (at >= 0)
            records_[static_cast<size_t>(at)].SetValue("USED", "0");
        rows_.erase(row);
        row->Delete();
    }
}

void TShortCutFrm::btnDeleteClick(TObject*) { RemoveRows(false); }

void TShortCutFrm::btnClearClick(TObject*) { RemoveRows(true); }

void TShortCutFrm::lvShortCutKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key == VK_DELETE)
        RemoveRows(false);
}

void TShortCutFrm::SwapRows(int a, int b)
{
    TListItem* first = lvShortCut->Items()->Item(a);
    TListItem* second = lvShortCut->Items()->Item(b);
    const int at = RecordOf(rows_[first].GetValue("MENUNAME"));
    const int other = RecordOf(rows_[second].GetValue("MENUNAME"));
    if (at >= 0 && other >= 0) {
        std::swap(records_[static_cast<size_t>(at)], records_[static_cast<size_t>(other)]);
        std::swap(rows_[first], rows_[second]);
    }
    const AnsiString caption = first->Caption();
    const int image = first->ImageIndex();
    first->SetCaption(second->Caption());
    first->SetImageIndex(second->ImageIndex());
    second->SetCaption(caption);
    second->SetImageIndex(image);
    lvShortCut->ClearSelection();
    lvShortCut->SetSelected(second);
}

void TShortCutFrm::sbtnUpClick(TObject*)
{
    const int i = lvShortCut->ItemIndex();
    if (i >= 1)
        SwapRows(i, i - 1);
}

void TShortCutFrm::sbtnDownClick(TObject*)
{
    const int i = lvShortCut->ItemIndex();
    if (i >= 0 && i < lvShortCut->Items()->Count() - 1)
        SwapRows(i, i + 1);
}

void TShortCutFrm::btnOkClick(TObject*)
{
    if (!view_)
        return;
    view_->ClearShortCuts();
    int index = 1;
    for (QJProperty record : records_) {
        if (record.GetValue("USED") == "1") {
            record.SetValue("INDEX", std::to_string(index++));
            view_->AddShortCut(record);
        } else {
            view_->DelShortCut(record);
        }
    }
    view_->ShowShortCuts();
}
