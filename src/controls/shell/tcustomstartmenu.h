#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/qjgentree.h"
#include "controls/shell/qjmoduleinfo.h"
#include "controls/shell/tcustomqjmenu.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"

class TImageList;
class TMenu;

using tree_node = QJGenTree::tree_node;

// The command menu of the host shell. The menu table's section "MENU" describes every entry (a
// tree by "MnuMnuSub" and "MnuMnuFat" below the node "MENU"), "AUCBITPOS" the rights of each kind
// of user. LoadMenuA builds one hidden item per entry (named by its code and "1", Tag 1), ShowMenu
// reveals those the logged-in user may use, and LoadDll loads the plug-in library that serves
// each visible entry from the host's plug-in folder and binds the entries its menu text names. A
// click on a bound entry calls the library's CallFunc with the entry's parameter text.
//
// Order: image lists and menu table, LoadMenuA, ShowMenu, LoadDll.
class ZQ_EXPORT TCustomStartMenu : public TCustomQJMenu {
public:
    explicit TCustomStartMenu(TComponent* owner);
    // Its end runs FreeMenu; no library is unloaded.
    ~TCustomStartMenu() override;
    static const TClassInfo& Info();

    void SetMenuIni(const QJIniPlus& table) { menuIni_ = table; }
    const QJIniPlus& MenuIni() const { return menuIni_; }
    const AnsiString& Bitmap() const { return bitmap_; }
    void SetBitmap(const AnsiString& bitmap) { bitmap_ = bitmap; }
    // When set, each load of a library is reported to the host.
    bool ReportLoads() const { return reportLoads_; }

    void LoadMenuA();
    // Destroys the items of the previous build and unloads the module list's libraries, then
    // builds the items of the table. A table that does not make a tree leaves no items; one
    // without the node "MENU" raises TException "Tree does not have this node.".
    void LoadIniMenu();
    void AddSubMenu(TMenuItem* parent, const tree_node& node);
    // Appends the icon of a code (or, failing it, of "DEFAULT") to the list; size 16 or 32.
    void LoadMenuIcon(TImageList* images, const QJString& code, int size);
    // Copies of another menu's items, appended to Items (Tag 0: the rights leave them alone).
    void AddMenu(TMenu* menu);
    void AddMenu(TMenuItem* target, TMenuItem* source);
    // Hides every table item, then reveals what the user's type, flag and the bit map grant.
    void ShowMenu(const AnsiString& bitmap);
    void UnShowMenu(TMenuItem* item);
    void ShowMenuByUserType(const AnsiString& userType, const QJString& userFlag);
    // Any character but '0' at position p grants the entries of "AucBitPos" p - 1.
    void ShowMenuByBitMap(const AnsiString& bitmap);
    TMenuItem* GetMenuItemByName(const AnsiString& name, bool appendSuffix) const;
    AnsiString TranslateMenuCaption(const std::string& caption) const { return AnsiString(caption); }
    void FreeLoadedMenus();
    // FreeLoadedMenus and forgets the modules and bindings; the libraries stay loaded.
    void FreeMenu();

    // Whether the item may run: it and every item above it below Items visible and enabled.
    bool CanRun(const TMenuItem* item) const;

    // Plug-ins.
    void LoadDll(void* host, _RTL_CRITICAL_SECTION* section);
    void LoadPluginDll(void* host, _RTL_CRITICAL_SECTION* section);
    void LoadPluginDll(TMenuItem* parent);
    void LoadPluginDll(const QJPropertyVector& records, const QJModuleInfo& module);
    // The click of every entry without children; the shortcut view calls it too. An entry
    // that is hidden or disabled (or under one that is) runs nothing.
    void MenuOnClick(TObject* sender);
    void FreeLoadedDlls();
    void FreeDll();

    // What a click would pass: the module bound to an item and its parameter text.
    HMODULE ModuleOf(const TMenuItem* item) const;
    std::string ParameterOf(const TMenuItem* item) const;
    const std::vector<QJModuleInfo>& Modules() const { return modules_; }

protected:
    bool reportLoads_ = false;

private:
    void Reveal(const QJPropertyVector& menuRecords, const QJString& code);
    void Forget(TMenuItem* item);
    void ReportLoad(const QJString& fileName, bool loaded, unsigned long error) const;

    QJIniPlus menuIni_;
    AnsiString bitmap_;
    std::vector<QJModuleInfo> modules_;
    std::vector<TMenuItem*> created_;
    std::map<const TMenuItem*, HMODULE> moduleByItem_;
    std::map<const TMenuItem*, std::string> parameterByItem_;
    std::map<std::string, TMenuItem*> itemByName_;
    std::map<std::string, bool> loadedLibraries_;
};
