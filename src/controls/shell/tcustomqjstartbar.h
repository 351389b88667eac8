#pragma once

#include <utility>
#include <vector>

#include "controls/input/tlanguagetype.h"
#include "core/zqapi.h"
#include "platform/vcl/tpanel.h"

class TForm;
class TMenuItem;
class TPopupMenu;
class TQJStartMenu;
class TSpeedButton;
class TStatusBar;
class TStatusPanels;
class TToolBar;
class TToolButton;

// The task bar of the host shell, along the bottom of its main window: a start button that pops
// up the start menu (while the menu is a pop-up one), a window-list button whose menu lists the
// registered business windows and minimises, closes or restores them all, and a status bar for
// the host's own texts. The captions come from the message table in Language when each control
// is made.
class ZQ_EXPORT TCustomQJStartBar : public TPanel {
public:
    explicit TCustomQJStartBar(TComponent* owner);
    ~TCustomQJStartBar() override;
    static const TClassInfo& Info();

    TQJStartMenu* Menu() const { return menu_; }
    // A menu-bar menu gets its items moved into its menu bar and no start button; a pop-up one
    // gets the start button.
    void SetMenu(TQJStartMenu* menu);
    TLanguageType Language() const { return language_; }
    // Captions already made keep their text.
    void SetLanguage(TLanguageType language) { language_ = language; }
    TStatusPanels* GetPanels() const;
    void SetPanels(const TStatusPanels* panels);

    void SetupInternalCtrl();
    void SetCtrlPosition();

    // Registers a window in the window menu. A second window of the same class and caption is
    // sent WM_CLOSE instead, and the first is restored when it is minimised.
    void AddSubWindow(TForm* form);
    void DelSubWindow(TForm* form);
    void ShowSubWindow(TForm* form);
    // The registered window of the same class and caption as the form, null when none.
    TForm* IsWindowExist(TForm* form) const;
    void MiniAllWindow();
    void OpenAllWindow();
    // Closes every registered window that agrees, through its own close path; true when none
    // is left registered.
    bool CloseAllWindow();
    void AddWindowListBtn();
    void DelWindowListBtn();

    void StartBtnOnClick(TObject* sender);
    void WindowListBtnOnClick(TObject* sender);
    void MenuItemOnClick(TObject* sender);
    void MiniOnClick(TObject* sender);
    void CloseOnClick(TObject* sender);
    void OpenOnClick(TObject* sender);

    // The inner controls, for the host's layout and the tests.
    TPanel* LeftPanel() const { return leftPanel_; }
    TPanel* ClientPanel() const { return clientPanel_; }
    TStatusBar* StatusBar() const { return statusBar_; }
    TSpeedButton* StartButton() const { return startButton_; }
    TToolBar* ToolBar() const { return toolBar_; }
    TToolButton* WindowListButton() const { return windowListButton_; }
    TPopupMenu* WindowMenu() const { return windowMenu_; }
    int WindowCount() const { return static_cast<int>(windows_.size()); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The end of the bar: its controls in their order, before the library frees the rest.
    void FreeInnerControls();
    TMenuItem* ItemOf(const TForm* form) const;
    AnsiString Text(const char* code) const;

    TQJStartMenu* menu_ = nullptr;
    TLanguageType language_ = ltGB;
    TPanel* leftPanel_ = nullptr;
    TPanel* clientPanel_ = nullptr;
    TStatusBar* statusBar_ = nullptr;
    TSpeedButton* startButton_ = nullptr;
    TToolBar* toolBar_ = nullptr;
    TToolButton* windowListButton_ = nullptr;
    TPopupMenu* windowMenu_ = nullptr;
    // In registration order: the window menu lists them so.
    std::vector<std::pair<TForm*, TMenuItem*>> windows_;
};
