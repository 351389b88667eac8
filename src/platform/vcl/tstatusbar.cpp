#include "platform/vcl/tstatusbar.h"

#include <algorithm>

const zq::TEnumNames& zq::EnumNamesOf<TStatusPanelBevel>::Get()
{
    static const TEnumNames names{{"pbNone", pbNone}, {"pbLowered", pbLowered}, {"pbRaised", pbRaised}};
    return names;
}

const TClassInfo& TStatusPanel::Info()
{
    static const auto info = TClassInfo::Make<TStatusPanel>("TStatusPanel", TCollectionItem::Info(), [](TPublisher& p) {
        p.RegisterProperty<TStatusPanel>("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment);
        p.RegisterProperty<TStatusPanel>("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel);
        p.RegisterProperty<TStatusPanel>("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
        p.RegisterProperty<TStatusPanel>("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth);
    });
    return *info;
}

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) { Claim(Info()); }

void TStatusPanel::Changed()
{
    if (auto* panels = dynamic_cast<TStatusPanels*>(Collection()))
        if (TStatusBar* bar = panels->StatusBar())
            bar->Invalidate();
}

void TStatusPanel::SetText(const AnsiString& text)
{
    if (text == text_)
        return;
    text_ = text;
    Changed();
}

void TStatusPanel::SetWidth(int width)
{
    width_ = width;
    Changed();
}

void TStatusPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel bevel)
{
    bevel_ = bevel;
    Changed();
}

void TStatusPanel::Assign(const TPersistent* source)
{
    if (auto* other = dynamic_cast<const TStatusPanel*>(source)) {
        text_ = other->text_;
        width_ = other->width_;
        alignment_ = other->alignment_;
        bevel_ = other->bevel_;
        Changed();
        return;
    }
    TCollectionItem::Assign(source);
}

const TClassInfo& TStatusPanels::Info()
{
    static const auto info = TClassInfo::Make<TStatusPanels>("TStatusPanels", TCollection::Info());
    return *info;
}

TStatusPanels::TStatusPanels(TStatusBar* bar) : TCollection(&TCollection::MakeItem<TStatusPanel>), bar_(bar)
{
    Claim(Info());
}

void TStatusPanels::Update(TCollectionItem* item)
{
    TCollection::Update(item);
    if (bar_)
        bar_->Invalidate();
}

const TClassInfo& TStatusBar::Info()
{
    static const auto info = TClassInfo::Make<TStatusBar>("TStatusBar", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "BiDiMode", "BorderWidth", "Color", "Constraints", "DragCursor",
                              "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor", "ParentFont",
                              "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick", "OnContextPopup",
                              "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnMouseDown",
                              "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
        p.RegisterReadOnly<TStatusBar>("Panels", &TStatusBar::Panels);
        p.RegisterProperty<TStatusBar>("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel);
        p.RegisterProperty<TStatusBar>("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
        p.RegisterProperty<TStatusBar>("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TStatusBar> registered;
}  // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner), panels_(std::make_unique<TStatusPanels>(this))
{
    Claim(Info());
    SetBounds(0, 0, 185, 19);
    SetColor(clBtnFace);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar()
{
    panels_->ForgetBar();
    panels_.reset();
}

void TStatusBar::SetSimplePanel(bool value)
{
    if (value == simplePanel_)
        return;
    simplePanel_ = value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const AnsiString& text)
{
    if (text == simpleText_)
        return;
    simpleText_ = text;
    if (simplePanel_)
        Invalidate();
}

void TStatusBar::SetSizeGrip(bool value)
{
    sizeGrip_ = value;
    Invalidate();
}

TRect TStatusBar::PanelRect(int index) const
{
    TRect client = ClientRect();
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panels_->Items(i)->Width();
    int right = index == panels_->Count() - 1 ? std::max(left, client.Right) : left + panels_->Items(index)->Width();
    return {left, client.Top, right, client.Bottom};
}

std::vector<AnsiString> TStatusBar::ShownTexts() const
{
    if (simplePanel_)
        return {simpleText_};
    std::vector<AnsiString> texts;
    for (int i = 0; i < panels_->Count(); ++i)
        texts.push_back(panels_->Items(i)->Text());
    return texts;
}

void TStatusBar::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    canvas_.Brush()->Color = Color();
    TRect client = ClientRect();
    canvas_.FillRect(client);
    if (simplePanel_) {
        canvas_.TextRect(client, 2, (client.Height() - canvas_.TextHeight(simpleText_)) / 2, simpleText_);
        return;
    }
    for (int i = 0; i < panels_->Count(); ++i) {
        const TStatusPanel& panel = *panels_->Items(i);
        TRect r = PanelRect(i);
        if (panel.Bevel() != pbNone)
            canvas_.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        int w = canvas_.TextWidth(panel.Text());
        int x = panel.Alignment() == taLeftJustify  ? r.Left + 2
                : panel.Alignment() == taCenter     ? r.Left + (r.Width() - w) / 2
                                                    : r.Right - 2 - w;
        canvas_.TextRect(r, x, (r.Height() - canvas_.TextHeight(panel.Text())) / 2, panel.Text());
    }
}

void TStatusBar::ViewContent(zq::TControlView& view) const
{
    if (SimplePanel())
        view.text = SimpleText();
    else
        view.rows = ShownTexts();
}
