#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/vcl/customdraw.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/ttreenode.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/twincontrol.h"

using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVChangingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allowChange)>;
using TTVExpandedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVCollapsingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allowCollapse)>;
using TTVExpandingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allowExpansion)>;
using TTVEditingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allowEdit)>;
using TTVEditedEvent = std::function<void(TObject* sender, TTreeNode* node, AnsiString& text)>;
using TTVCustomDrawItemEvent =
    std::function<void(TCustomTreeView* sender, TTreeNode* node, TCustomDrawState state, bool& defaultDraw)>;

// A tree of nodes shown one row each, children below their expanded parent. Geometry is fixed
// so that tests can point at nodes: rows of the font's height plus 6; a node of level n starts
// at (n + 1) x Indent, after its expand button; with the check-box style (TVS_CHECKBOXES) its
// box takes the 16 pixels before its caption, and a click there toggles it; images take their
// width after the box.
class TCustomTreeView : public TWinControl {
public:
    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;
    static const TClassInfo& Info();

    TTreeNodes* Items() const { return items_.get(); }
    TTreeNode* Selected() const { return selected_; }
    // Fires OnChanging (which may refuse) and OnChange; code and operator alike.
    void SetSelected(TTreeNode* node);
    TTreeNode* TopItem() const;
    TTreeNode* GetNodeAt(int x, int y) const;
    // The shown nodes, top to bottom.
    std::vector<TTreeNode*> ShownNodes() const;
    int VisibleRowCount() const;
    void FullExpand();
    void FullCollapse();

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool AutoExpand() const { return autoExpand_; }
    void SetAutoExpand(bool value) { autoExpand_ = value; }
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool value);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool value);
    bool ShowRoot() const { return showRoot_; }
    void SetShowRoot(bool value);
    bool RightClickSelect() const { return rightClickSelect_; }
    void SetRightClickSelect(bool value) { rightClickSelect_ = value; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    int Indent() const { return indent_; }
    void SetIndent(int value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    // The nodes' images, drawn by ImageIndex before the caption.
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    // Whether a caption is being edited in place, and its text so far.
    bool IsEditing() const { return editing_ != nullptr; }

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }
    void WndProc(TMessage& message) override;

    int RowPixels() const;
    // Where an operator points at a shown node's caption, and at its check box.
    std::optional<TPoint> ItemPoint(int row) const;
    std::optional<TPoint> CheckBoxPoint(int row) const;

    // Registers, on a derived class's record, the base properties it re-publishes, by name: the
    // tree view's own and those of TControl::Publish.
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

    TTVChangedEvent OnChange;
    TTVChangingEvent OnChanging;
    TTVExpandedEvent OnExpanded;
    TTVExpandedEvent OnCollapsed;
    TTVExpandingEvent OnExpanding;
    TTVCollapsingEvent OnCollapsing;
    TTVEditingEvent OnEditing;
    TTVEditedEvent OnEdited;
    TTVExpandedEvent OnDeletion;
    TTVCustomDrawItemEvent OnCustomDrawItem;

protected:
    void ViewContent(zq::TControlView& view) const override;
    std::optional<TPoint> RowPoint(int row) const override { return ItemPoint(row); }
    bool FocusOnClick() const override { return true; }
    bool WantsKey(WORD key) const override;
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TTreeNode;
    friend class TTreeNodes;

    void NodesChanged();
    void NodeRemoving(TTreeNode* node);
    bool CanExpand(TTreeNode* node);
    bool CanCollapse(TTreeNode* node);
    void Expanded(TTreeNode* node);
    void Collapsed(TTreeNode* node);
    void EnsureVisible(TTreeNode* node);
    int NodeLeft(const TTreeNode* node) const;
    // Where the caption starts: after the box and the image.
    int TextLeft(const TTreeNode* node) const;
    int RowOf(const TTreeNode* node) const;
    void PressAt(TPoint at, bool right, bool twice);
    void BeginEdit();
    void EndEdit(bool accept);
    void ScrollTo(int top);
    zq::ScrollRange VerticalRange() const;

    std::unique_ptr<TTreeNodes> items_;
    TCanvas canvas_;
    TTreeNode* selected_ = nullptr;
    bool readOnly_ = false;
    bool autoExpand_ = false;
    bool showButtons_ = true;
    bool showLines_ = true;
    bool showRoot_ = true;
    bool rightClickSelect_ = false;
    bool hideSelection_ = true;
    int indent_ = 19;
    TBorderStyle borderStyle_ = bsSingle;
    int top_ = 0;
    TTreeNode* editing_ = nullptr;
    AnsiString editText_;
    // The whole caption is selected when editing starts: the first character replaces it.
    bool editFresh_ = false;
    TImageList* images_ = nullptr;
};
