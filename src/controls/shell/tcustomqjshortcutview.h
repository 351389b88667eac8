#pragma once

#include <memory>
#include <string>

#include "controls/input/tlanguagetype.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/zqapi.h"
#include "platform/vcl/tcustomlistview.h"

class TPicture;
class TQJStartMenu;

// The desktop of the host shell: a borderless icon list of shortcuts to start-menu entries.
// A double-click or Enter opens a shortcut's entry as the start menu would (when it is still
// there, visible and enabled), Delete removes the shortcut, F5 reloads the list; a caption
// edited in place renames the shortcut. The shortcuts of every user live in one enciphered file
// ("SHORTCUT.INI" in the host's system data folder), one section a user ("<user>_ShortCut"), one
// record a shortcut: "CAPTION", "IMAGEINDEX", "MENUNAME" (the start-menu item's name), "USED"
// ("1" shown, "0" deleted).
//
// The file is never overwritten after it could not be read or deciphered: the operations that
// write raise an error naming it instead. A missing file is an empty store; a write that
// fails raises.
class ZQ_EXPORT TCustomQJShortCutView : public TCustomListView {
public:
    explicit TCustomQJShortCutView(TComponent* owner);
    ~TCustomQJShortCutView() override;
    static const TClassInfo& Info();

    TQJStartMenu* Menu() const { return menu_; }
    // The view's large images become the menu's.
    void SetMenu(TQJStartMenu* menu);
    int MaxShortCuts() const { return maxShortCuts_; }
    void SetMaxShortCuts(int count) { maxShortCuts_ = count; }
    TLanguageType Language() const { return language_; }
    void SetLanguageType(TLanguageType language) { language_ = language; }
    TPicture* GetPicture() const { return picture_.get(); }
    void SetPicture(const TPicture* picture);
    // The icon view's work area: the client area below the margin.
    void SetTopMargin(int margin);

    // A shortcut for the current user ("MENUNAME", "CAPTION", "IMAGEINDEX"), appended to the
    // section; nothing when the section already holds its "MENUNAME", used or not.
    void AddShortCut(const QJProperty& record);
    // Marks the shortcut deleted ("USED" "0"): the record form reads the file first, the name
    // form works on the store as last read.
    void DelShortCut(const QJProperty& record);
    void DelShortCut(const std::string& menuName);
    // Gives the shortcut's "CAPTION" a new text.
    void RenameShortCut(const std::string& menuName, const std::string& caption);
    // Reads the file; the current user's records, deleted ones included (records unchanged
    // when the user has no section).
    void GetShortCuts(QJPropertyVector& records);
    void ShowShortCuts();
    void HideShortCuts();
    // Removes the current user's section; the other users' stay.
    void ClearShortCuts();

    void ReadIni();
    void WriteIni();
    void DeleteIni();
    std::string FileName() const;
    std::string UserSection() const;

    void ItemDblClick(TObject* sender);
    void ItemKeyUp(TObject* sender, WORD& key, TShiftState shift);
    void ItemCustomDraw(TCustomListView* sender, const TRect& rect, bool& defaultDraw);
    void ItemCustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw);
    void ItemEdited(TObject* sender, TListItem* item, AnsiString& text);
    void PictureChanged(TObject* sender);
    void DrawBackPicture();

    // The selected shortcut's label ground: red 0, green 78, blue 152.
    static constexpr TColor kSelectedColor = static_cast<TColor>(0x984E00);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Before a write: the file as read must be one that may be replaced.
    void CheckWritable() const;

    int maxShortCuts_ = 10;
    TLanguageType language_ = ltGB;
    TQJStartMenu* menu_ = nullptr;
    std::unique_ptr<TPicture> picture_;
    QJIniPlus store_;
    // The file existed but could not be read or deciphered at the last read.
    bool unreadable_ = false;
};
