#pragma once

#include "controls/lists/tqjlistview.h"

class TPanel;

// The result list of the query forms: a published data list that shows a panel of the form
// under (or above) the selected row. F5 or Ctrl+F shows and hides it; once shown it follows
// the selection.
class TQJPanelList : public TQJListView {
public:
    explicit TQJPanelList(TComponent* owner);
    static const TClassInfo& Info();

    bool ShowPanel() const { return showPanel_; }
    // Governs the keys only: a panel already shown keeps following the selection.
    void SetShowPanel(bool show) { showPanel_ = show; }
    int PanelLeft() const { return panelLeft_; }
    void SetPanelLeft(int left) { panelLeft_ = left; }
    int PanelTop() const { return panelTop_; }
    void SetPanelTop(int top) { panelTop_ = top; }
    // A control of the list's parent, not owned.
    TPanel* Panel() const { return panel_; }
    void SetPanel(TPanel* panel);

    void SetPanelPosition();
    void SelectItemEvent(TObject* sender, TListItem* item, bool selected);
    void KeyDown(WORD& key, TShiftState shift) override;
    void WndProc(TMessage& message) override;

    // The form's handler of row selection; the list calls it before it moves the panel.
    TLVSelectItemEvent OnSelectItem;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void LVSScrollchange();

    bool showPanel_ = true;
    int panelLeft_ = 80;
    int panelTop_ = 30;
    bool panelShown_ = false;
    bool rowVisible_ = true;
    TPanel* panel_ = nullptr;
};
