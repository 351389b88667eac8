#include "controls/shell/tcustomstartmenu.h"

#include <string>

#include "core/recordfilters.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tmenu.h"

namespace {

// The image index the next created item receives; shared by every start menu of the process.
int imageCounter = 0;

QJPropertyVector Section(const QJIniPlus& table, const char* name)
{
    QJPropertyVector records;
    table.GetSection(records, name);
    return records;
}

}  // namespace

const TClassInfo& TCustomStartMenu::Info()
{
    static const auto info = TClassInfo::Make<TCustomStartMenu>("TCustomStartMenu", TCustomQJMenu::Info(), [](TPublisher& p) {
        p.Destroying(&TCustomStartMenu::FreeMenu);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCustomStartMenu> registered;
}

TCustomStartMenu::TCustomStartMenu(TComponent* owner) : TCustomQJMenu(owner) { Claim(Info()); }

TCustomStartMenu::~TCustomStartMenu() = default;

void TCustomStartMenu::LoadMenuA() { LoadIniMenu(); }

void TCustomStartMenu::LoadIniMenu()
{
    FreeLoadedMenus();
    FreeLoadedDlls();
    QJGenTree tree;
    tree.SetKeyField("MnuMnuSub");
    tree.SetParentField("MnuMnuFat");
    if (!tree.Build(Section(menuIni_, "MENU"), 1))
        return;
    AddSubMenu(Items(), tree.GetNode("MENU"));
}

void TCustomStartMenu::AddSubMenu(TMenuItem* parent, const tree_node& node)
{
    if (LargeImages() && parent == Items())
        imageCounter = LargeImages()->Count();
    auto& children = const_cast<tree_node&>(node);
    for (unsigned i = 0; i < children.children.size(); ++i) {
        tree_node& child = children.GetChild(i);
        const QJProperty record = child.data;
        const QJString code = record.GetValue("MnuMnuSub");
        TMenuItem* item = Create<TMenuItem>(this);
        try {
            item->SetName(AnsiString(code + "1"));
        } catch (...) {
            delete item;
            throw;
        }
        item->SetTag(1);
        item->SetCaption(AnsiString(record.GetValue("MnuMnuDsp")));
        if (item->IsLine()) {
            itemByName_[item->Name().Std()] = item;
            created_.push_back(item);
        } else {
            item->SetVisible(false);
            item->SetImageIndex(imageCounter++);
            LoadMenuIcon(SmallImages(), code, 16);
            LoadMenuIcon(LargeImages(), code, 32);
            itemByName_[item->Name().Std()] = item;
            created_.push_back(item);
            if (!child.children.empty())
                AddSubMenu(item, child);
            else
                item->OnClick = [this](TObject* sender) { MenuOnClick(sender); };
        }
        parent->Add(item);
    }
}

void TCustomStartMenu::LoadMenuIcon(TImageList* images, const QJString& code, int size)
{
    // Nothing is fetched for a list that is not there.
    if (!images)
        return;
    const int kind = size == 16 ? 1 : 2;
    TIcon icon;
    auto fetch = [&](const std::string& name) {
        try {
            return LoadLdbMenuIcon(name, kind, &icon);
        } catch (const EInvalidGraphic&) {
            // A picture that is no icon cannot be fetched either.
            return -1;
        }
    };
    int result = fetch(code);
    if (result != 0 || icon.Empty())
        result = fetch("DEFAULT");
    if (result == 0 && !icon.Empty())
        images->AddIcon(&icon);
}

namespace {

void CopyItems(TCustomStartMenu& menu, TMenuItem* target, TMenuItem* source, std::map<std::string, TMenuItem*>& byName)
{
    for (int i = 0; i < source->Count(); ++i) {
        TMenuItem* from = source->Items(i);
        TMenuItem* copy = Create<TMenuItem>(&menu);
        try {
            copy->SetName(from->Name() + "1");
        } catch (...) {
            delete copy;
            throw;
        }
        copy->SetTag(0);
        copy->SetCaption(from->Caption());
        copy->SetVisible(from->Visible());
        copy->SetImageIndex(from->ImageIndex());
        copy->OnClick = from->OnClick;
        target->Add(copy);
        byName[copy->Name().Std()] = copy;
        if (from->Count() > 0)
            CopyItems(menu, copy, from, byName);
    }
}

}  // namespace

void TCustomStartMenu::AddMenu(TMenu* menu)
{
    if (menu)
        CopyItems(*this, Items(), menu->Items(), itemByName_);
}

void TCustomStartMenu::AddMenu(TMenuItem* target, TMenuItem* source)
{
    if (target && source)
        CopyItems(*this, target, source, itemByName_);
    if (SmallImages())
        Items()->SetSubMenuImages(SmallImages());
}

void TCustomStartMenu::ShowMenu(const AnsiString& bitmap)
{
    UnShowMenu(Items());
    const std::string type = GetHostString("LoginInfo.UserType");
    if (type == "A" || type == "L") {
        ShowMenuByUserType(AnsiString(type), "");
        ShowMenuByUserType("N", "");
        return;
    }
    if (type == "P") {
        const std::string flag = GetHostString("LoginInfo.UserFlag");
        if (flag == "C") {
            ShowMenuByUserType("P", "2");
        } else if (flag == "G") {
            ShowMenuByUserType("P", "1");
            ShowMenuByUserType("N", "");
        } else {
            ShowMenuByUserType("P", "");
            ShowMenuByUserType("N", "");
        }
    }
    ShowMenuByBitMap(bitmap);
}

void TCustomStartMenu::UnShowMenu(TMenuItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* child = item->Items(i);
        if (child->Count() > 0)
            UnShowMenu(child);
        else if (child->Tag() == 1)
            child->SetVisible(false);
        if (item->Tag() == 1)
            item->SetVisible(false);
    }
}

void TCustomStartMenu::Reveal(const QJPropertyVector& menuRecords, const QJString& code)
{
    const int at = FindPropertyIndex(menuRecords, "MnuMnuSub", code, 0, true);
    if (at < 0)
        return;
    const QJProperty& record = menuRecords[static_cast<size_t>(at)];
    TMenuItem* item = GetMenuItemByName(AnsiString(record.GetValue("MnuMnuSub")), true);
    if (!item)
        return;
    const QJString level = record.GetValue("MnuDspLvl");
    if (!level.empty())
        item->SetMenuIndex(StrToInt(AnsiString(level)));
    for (TMenuItem* p = item; p && p != Items(); p = p->Parent())
        p->SetVisible(true);
}

void TCustomStartMenu::ShowMenuByUserType(const AnsiString& userType, const QJString& userFlag)
{
    const QJPropertyVector menu = Section(menuIni_, "MENU");
    QJProperty criteria;
    criteria.SetValue("AucMnuTyp", userType.Std());
    for (const QJProperty& grant : FilterPropertyVector(Section(menuIni_, "AUCBITPOS"), criteria, true)) {
        const QJString flag = grant.GetValue("AucMnuFlg");
        if (!flag.empty() && !userFlag.empty() && flag != userFlag)
            continue;
        Reveal(menu, grant.GetValue("AucMnuSub"));
    }
}

void TCustomStartMenu::ShowMenuByBitMap(const AnsiString& bitmap)
{
    const QJPropertyVector menu = Section(menuIni_, "MENU");
    const QJPropertyVector grants = Section(menuIni_, "AUCBITPOS");
    const std::string& bits = bitmap.Std();
    for (size_t p = 1; p <= bits.size(); ++p) {
        if (bits[p - 1] == '0')
            continue;
        const std::string position = std::to_string(p - 1);
        for (int at = FindPropertyIndex(grants, "AucBitPos", position, 0, true); at >= 0;
             at = FindPropertyIndex(grants, "AucBitPos", position, static_cast<unsigned>(at) + 1, true))
            Reveal(menu, grants[static_cast<size_t>(at)].GetValue("AucMnuSub"));
    }
}

TMenuItem* TCustomStartMenu::GetMenuItemByName(const AnsiString& name, bool appendSuffix) const
{
    auto it = itemByName_.find(appendSuffix ? name.Std() + "1" : name.Std());
    return it == itemByName_.end() ? nullptr : it->second;
}

bool TCustomStartMenu::CanRun(const TMenuItem* item) const
{
    for (const TMenuItem* p = item; p; p = p->Parent()) {
        if (p == Items())
            return true;
        if (!p->Visible() || !p->Enabled())
            return false;
    }
    return false;
}

void TCustomStartMenu::Forget(TMenuItem* item)
{
    std::erase_if(itemByName_, [item](const auto& entry) { return entry.second == item; });
    moduleByItem_.erase(item);
    parameterByItem_.erase(item);
}

void TCustomStartMenu::FreeLoadedMenus()
{
    while (!created_.empty()) {
        TMenuItem* item = created_.back();
        created_.pop_back();
        if (item->Parent())
            item->Parent()->Remove(item);
        Forget(item);
        delete item;
    }
}

void TCustomStartMenu::FreeMenu()
{
    FreeLoadedMenus();
    modules_.clear();
    created_.clear();
    itemByName_.clear();
    moduleByItem_.clear();
    parameterByItem_.clear();
}
