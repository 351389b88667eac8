#pragma once

#include "controls/input/tcustomqjedit.h"
#include "controls/input/tlabelposition.h"

class TQJBoundLabel;

// A typed edit with its own caption label beside it, which moves, hides and takes the font with
// it, and a small label that marks a required field (CanBeEmpty false) with an asterisk before the
// caption's text, or paints the caption red.
class TCustomQJLabeledEdit : public TCustomQJEdit {
public:
    explicit TCustomQJLabeledEdit(TComponent* owner);
    ~TCustomQJLabeledEdit() override;
    static const TClassInfo& Info();

    // The caption label's text; the empty text once the label is gone.
    AnsiString GetCaption() const;
    void SetCaption(const AnsiString& caption);
    TQJBoundLabel* EditLabel() const { return label_; }

    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition position);
    TAlignment LabelAlignment() const { return labelAlignment_; }
    void SetLabelAlignment(TAlignment alignment);
    bool GetLabelAutoSize() const;
    void SetLabelAutoSize(bool autoSize);
    int GetLabelWidth() const;
    void SetLabelWidth(int width);
    int LabelSpacing() const { return labelSpacing_; }
    void SetLabelSpacing(int spacing);
    TColor LabelColor() const { return labelColor_; }
    void SetLabelColor(TColor color);
    TEmptyOption EmptyOption() const { return emptyOption_; }
    void SetEmptyOption(TEmptyOption option);

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

    // The labeled edit's own published properties, for the classes that publish them.
    static void PublishLabeled(TPublisher& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void Notification(TComponent* component, TOperation operation) override;
    // Places the caption label beside the edit, then the asterisk.
    void PlaceLabels();

private:
    void SetupInternalLabel();
    void InitEmptyLabel();
    void SetEmptyLabelPos();
    bool MarksAsterisk() const;

    TQJBoundLabel* label_ = nullptr;
    TQJBoundLabel* emptyLabel_ = nullptr;
    int labelSpacing_ = 8;
    TAlignment labelAlignment_ = taLeftJustify;
    TLabelPosition labelPosition_ = lpLeft;
    TColor labelColor_ = clBlack;
    TEmptyOption emptyOption_ = epDisplayAsterisk;
};
