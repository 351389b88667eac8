#pragma once

#include "platform/rtl/tcollection.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

// One panel of a status bar: its text and width; the last panel runs to the bar's end.
class TStatusPanel : public TCollectionItem {
public:
    explicit TStatusPanel(TCollection* collection);
    static const TClassInfo& Info();

    const AnsiString& Text() const { return text_; }
    void SetText(const AnsiString& text);
    int Width() const { return width_; }
    void SetWidth(int width);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel bevel);
    void Assign(const TPersistent* source) override;

private:
    void Changed();

    AnsiString text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusPanels : public TCollection {
public:
    explicit TStatusPanels(TStatusBar* bar);
    static const TClassInfo& Info();

    TStatusPanel* Items(int index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusBar* StatusBar() const { return bar_; }
    // The bar is going: its panels no longer repaint it.
    void ForgetBar() { bar_ = nullptr; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TStatusBar* bar_;
};

// The bar at the foot of a form: either its panels, or, in simple-panel mode, one text across
// the whole bar.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;
    static const TClassInfo& Info();

    TStatusPanels* Panels() const { return panels_.get(); }
    void SetPanels(const TStatusPanels* panels) { panels_->Assign(panels); }
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool value);
    const AnsiString& SimpleText() const { return simpleText_; }
    void SetSimpleText(const AnsiString& text);
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool value);

    // Where each panel lies on the bar, left to right; the last takes what remains.
    TRect PanelRect(int index) const;
    // The texts an operator reads: the simple text, or every panel's.
    std::vector<AnsiString> ShownTexts() const;

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    std::unique_ptr<TStatusPanels> panels_;
    bool simplePanel_ = false;
    AnsiString simpleText_;
    bool sizeGrip_ = true;
    TCanvas canvas_;
};

template <>
struct zq::EnumNamesOf<TStatusPanelBevel> {
    static const TEnumNames& Get();
};
