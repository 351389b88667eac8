/*
 * Shows the current user's shortcuts as icons, keeps them in an enciphered store and passes their
 * activation to the linked start menu. ReadIni fills store_ and sets unreadable_; the editing
 * methods test that flag through CheckWritable, change store_ and save it with WriteIni. MENUNAME
 * ties everything together: it finds the record in the store, sits in the first subitem of each
 * icon and looks up the entry in the menu. The mouse, key and edit handlers therefore go from icon
 * to name, and from name to record or menu item.
 */
#include "controls/shell/tcustomqjshortcutview.h"

#include <sys/stat.h>
#include <unistd.h>

#include "controls/shell/tqjstartmenu.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tpicture.h"
#include "platform/vcl/tpopupmenu.h"

namespace {

constexpr unsigned kLabelFormat = DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL;

bool Exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// An icon without a subitem gives an empty name; the item itself must not be null.
std::string MenuNameOf(const TListItem* item)
{
    return item->SubItems()->Count() > 0 ? item->SubItems()->Strings(0).Std() : std::string();
}

}  // namespace

const TClassInfo& TCustomQJShortCutView::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJShortCutView>("TCustomQJShortCutView", TCustomListView::Info(), [](TPublisher& p) {
        p.RegisterProperty<TCustomQJShortCutView>("Picture", &TCustomQJShortCutView::GetPicture, nullptr);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCustomQJShortCutView> registered;
}

// The picture exists before its OnChange is set, and the view owns it, so the handler's captured
// this does not outlive the view. Changes to the picture lead to a repaint through PictureChanged.
TCustomQJShortCutView::TCustomQJShortCutView(TComponent* owner)
    : TCustomListView(owner), picture_(std::make_unique<TPicture>())
{
    Claim(Info());
    SetColor(clBtnFace);
    SetViewStyle(vsIcon);
    SetBorderStyle(bsNone);
    picture_->OnChange = [this](TObject* sender) { PictureChanged(sender); };
    OnDblClick = [this](TObject* sender) { ItemDblClick(sender); };
    OnKeyUp = [this](TObject* sender, WORD& key, TShiftState shift) { ItemKeyUp(sender, key, shift); };
    OnCustomDraw = [this](TCustomListView* sender, const TRect& rect, bool& defaultDraw) {
        ItemCustomDraw(sender, rect, defaultDraw);
    };
    OnCustomDrawItem = [this](TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw) {
        ItemCustomDrawItem(sender, item, state, defaultDraw);
    };
    OnEdited = [this](TObject* sender, TListItem* item, AnsiString& text) { ItemEdited(sender, item, text); };
}

TCustomQJShortCutView::~TCustomQJShortCutView() = default;

void TCustomQJShortCutView::SetMenu(TQJStartMenu* menu)
{
    ReferTo(menu_, menu);
    // The list is taken as it is now; ShowShortCuts fetches it again, so a list the menu gets
    // later appears at the next reload. A null menu leaves the present images in place.
    if (menu)
        SetLargeImages(menu->LargeImages());
}

void TCustomQJShortCutView::Notification(TComponent* component, TOperation operation)
{
    TCustomListView::Notification(component, operation);
    // The menu belongs to someone else. Once it is null, a double-click does nothing and
    // ShowShortCuts keeps the images it has.
    if (operation == opRemove && component == menu_)
        menu_ = nullptr;
}

void TCustomQJShortCutView::SetPicture(const TPicture* picture) { picture_->Assign(picture); }

void TCustomQJShortCutView::PictureChanged(TObject*) { Invalidate(); }

void TCustomQJShortCutView::SetTopMargin(int margin)
{
    TRect area = ClientRect();
    area.Top += margin;
    // The message takes the number of rectangles and their address, here one. A client area from 0
    // to 600 with a margin of 40 gives a work area from 40 to 600.
    Perform(LVM_SETWORKAREAS, 1, reinterpret_cast<LPARAM>(&area));
}

std::string TCustomQJShortCutView::FileName() const { return GetHostString("LocalFile.SysDataDir") + "/SHORTCUT.INI"; }

std::string TCustomQJShortCutView::UserSection() const { return GetHostString("LoginInfo.UserNbr") + "_ShortCut"; }

void TCustomQJShortCutView::ReadIni()
{
    // The cipher is set up from the host's present values before each load, and WriteIni does the
    // same before each save, so neither depends on an earlier call.
    CreateCryptLib(GetHostObject("Application.QJCrypt"), GetHostString("BaseInfo.AppName"));
    const std::string path = FileName();
    // A missing file is an empty store; one that is there but does not open stays untouched.
    unreadable_ = !LoadEncryptIniPlusFile(path, store_) && Exists(path);
}

void TCustomQJShortCutView::CheckWritable() const
{
    if (unreadable_)
        throw Exception(AnsiString("The shortcut file cannot be read and is left as it is: " + FileName()));
}

// Saves the whole store, the sections of all users included, so store_ has to come from a read of
// the file; otherwise the other users' records would be lost.
void TCustomQJShortCutView::WriteIni()
{
    CheckWritable();
    const std::string text = store_.SaveToText();
    CreateCryptLib(GetHostObject("Application.QJCrypt"), GetHostString("BaseInfo.AppName"));
    if (SaveEncryptFile(FileName(), text) != 0)
        throw Exception(AnsiString("The shortcut file cannot be written: " + FileName()));
}

// This removes the file for all users and leaves store_ in memory as it was; ClearShortCuts is the
// one that removes a single user's shortcuts.
void TCustomQJShortCutView::DeleteIni()
{
    const std::string path = FileName();
    if (Exists(path))
        ::unlink(path.c_str());
}

void TCustomQJShortCutView::GetShortCuts(QJPropertyVector& records)
{
    ReadIni();
    store_.GetSection(records, UserSection());
}

void TCustomQJShortCutView::ShowShortCuts()
{
    if (menu_)
        SetLargeImages(menu_->LargeImages());
    ReadIni();
    QJPropertyVector records;
    store_.GetSection(records, UserSection());
    Items()->BeginUpdate();
    // EndUpdate must match BeginUpdate on both ways out, or the list would stay frozen after an
    // exception. The file is read before the update begins, so a failure there leaves the old
    // icons standing.
    try {
        Items()->Clear();
        for (const QJProperty& record : records) {
            // Only "1" counts as shown; a record with any other value or none is passed over but
            // keeps its place in the section.
            if (record.GetValue("USED") != "1")
                continue;
            TListItem* item = Items()->Add();
            item->SetCaption(AnsiString(record.GetValue("CAPTION")));
            item->SetImageIndex(StringToInt(record.GetValue("IMAGEINDEX")));
            // The name is not visible in the icon view; it is kept here so that MenuNameOf can
            // lead from the icon back to its record.
            item->SubItems()->Add(AnsiString(record.GetValue("MENUNAME")));
        }
    } catch (...) {
        Items()->EndUpdate();
        throw;
    }
    Items()->EndUpdate();
}

void TCustomQJShortCutView::HideShortCuts() { Items()->Clear(); }

void TCustomQJShortCutView::AddShortCut(const QJProperty& record)
{
    QJPropertyVector records;
    // The file is read again first, so the save below starts from its present content instead of
    // an older copy.
    GetShortCuts(records);
    CheckWritable();
    // One record a menu name keeps the section as long as the shortcuts, and nothing used is lost.
    if (FindPropertyIndex(records, "MENUNAME", record.GetValue("MENUNAME"), 0, true) >= 0)
        return;
    // Only these three values are taken over, so whatever else the caller's record holds does not
    // reach the file.
    QJProperty shortcut;
    for (const char* key : {"CAPTION", "IMAGEINDEX", "MENUNAME"})
        shortcut.SetValue(key, record.GetValue(key));
    shortcut.SetValue("USED", "1");
    const std::string section = UserSection();
    // The record count is the index just past the last record: with records 0, 1 and 2 present the
    // new one becomes 3.
    store_.SetProperty(section, shortcut, static_cast<unsigned>(store_.GetRecordCount(section)));
    WriteIni();
}

void TCustomQJShortCutView::DelShortCut(const QJProperty& record)
{
    QJPropertyVector records;
    GetShortCuts(records);
    DelShortCut(record.GetValue("MENUNAME"));
}

void TCustomQJShortCutView::DelShortCut(const std::string& menuName)
{
    CheckWritable();
    const std::string section = UserSection();
    // The index counts deleted records too, so it fits the section in store_. Marking a record
    // instead of erasing it leaves the positions of the others unchanged.
    const int at = FindPropertyIndex(store_.GetSectionCopy(section), "MENUNAME", menuName, 0, true);
    if (at >= 0)
        store_.SetValue(section, "USED", "0", static_cast<unsigned>(at));
    WriteIni();
}

void TCustomQJShortCutView::RenameShortCut(const std::string& menuName, const std::string& caption)
{
    QJPropertyVector records;
    GetShortCuts(records);
    CheckWritable();
    // The records were just copied from store_, so their positions are valid there as well. An
    // unknown name, or a user without a section, gives a negative index and nothing is written.
    const int at = FindPropertyIndex(records, "MENUNAME", menuName, 0, true);
    if (at < 0)
        return;
    store_.SetValue(UserSection(), "CAPTION", caption, static_cast<unsigned>(at));
    WriteIni();
}

void TCustomQJShortCutView::ClearShortCuts()
{
    HideShortCuts();
    // Reading again brings in the current sections of the other users, which WriteIni then saves
    // back along with the erasure.
    ReadIni();
    CheckWritable();
    store_.erase(UserSection());
    WriteIni();
}

void TCustomQJShortCutView::ItemDblClick(TObject*)
{
    TListItem* selected = Selected();
    if (!selected || !menu_)
        return;
    // The entry is looked up at each activation instead of being kept as a pointer, so a shortcut
    // whose item has gone or is hidden simply does nothing.
    TMenuItem* item = menu_->GetMenuItemByName(AnsiString(MenuNameOf(selected)), false);
    if (!item || !item->Visible())
        return;
    // The tag picks the route: 1 goes straight to the menu's click handler, 0 is sent as a command
    // if CanRun allows it, and other values run nothing.
    if (item->Tag() == 1) {
        menu_->MenuOnClick(item);
    } else if (item->Tag() == 0 && menu_->CanRun(item)) {
        // A copied item runs as its menu runs it: by its command, to the window that shows it.
        const HWND window = menu_->MenuType() == mtMainMenu ? (Parent() ? Parent()->Handle() : 0) : TPopupMenu::ListWindow();
        // The message is sent, not posted, so the command has been handled before the icon is
        // deselected. A zero lParam is what a command from a menu carries, as opposed to one from
        // a control.
        SendMessageA(window, WM_COMMAND, item->Command(), 0);
    }
    selected->SetSelected(false);
}

// Enter and Delete need a selected icon, while F5 works without one. Delete uses the name form,
// which works on the store as last read.
void TCustomQJShortCutView::ItemKeyUp(TObject* sender, WORD& key, TShiftState)
{
    TListItem* selected = Selected();
    if (key == VK_RETURN && selected) {
        ItemDblClick(sender);
    } else if (key == VK_DELETE && selected) {
        // The record first: when the file cannot take it, the icon stays.
        DelShortCut(MenuNameOf(selected));
        selected->Delete();
    } else if (key == VK_F5) {
        HideShortCuts();
        ShowShortCuts();
    }
}

void TCustomQJShortCutView::ItemEdited(TObject*, TListItem* item, AnsiString& text)
{
    // Only the caption changes; the name stays the key, so the renamed shortcut still opens the
    // same entry. A failed read or write raises from here.
    RenameShortCut(MenuNameOf(item), text.Std());
}

void TCustomQJShortCutView::DrawBackPicture()
{
    if (picture_->Graphic() && !picture_->Graphic()->Empty())
        Canvas()->StretchDraw(ClientRect(), picture_->Graphic());
}

void TCustomQJShortCutView::ItemCustomDraw(TCustomListView*, const TRect&, bool&)
{
    if (picture_->Graphic() && !picture_->Graphic()->Empty())
        DrawBackPicture();
    // With a clear brush and no text background colour the picture stays visible behind the
    // labels.
    Canvas()->Brush()->Style = bsClear;
    Perform(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
}

void TCustomQJShortCutView::ItemCustomDrawItem(TCustomListView*, TListItem* item, TCustomDrawState state, bool& defaultDraw)
{
    // The control's own drawing is switched off, so icon, label and selection all have to be
    // painted here.
    defaultDraw = false;
    TCanvas* canvas = Canvas();
    if (TImageList* images = LargeImages()) {
        const TRect icon = item->DisplayRect(drIcon);
        // The image is centred in the icon area: a 32-pixel image in an area 100 wide that starts
        // at 10 is drawn at 10 + 34 = 44.
        images->Draw(canvas, icon.Left + (icon.Width() - images->Width()) / 2,
                     icon.Top + (icon.Height() - images->Height()) / 2, item->ImageIndex());
    }
    TRect label = item->DisplayRect(drLabel);
    if (state.Contains(cdsSelected)) {
        // The ground begins 2 pixels above the label. The order matters: fill, then text, then the
        // focus frame, because the fill would cover the other two.
        const TRect ground{label.Left, label.Top - 2, label.Right, label.Bottom};
        canvas->Brush()->Style = bsSolid;
        canvas->Brush()->Color = kSelectedColor;
        canvas->FillRect(ground);
        canvas->DrawText(item->Caption(), label, kLabelFormat);
        canvas->DrawFocusRect(ground);
    } else {
        // The clear brush is set for each item, since a selected one drawn before leaves a solid
        // brush on the canvas.
        canvas->Brush()->Style = bsClear;
        canvas->DrawText(item->Caption(), label, kLabelFormat);
    }
}
