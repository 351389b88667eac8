#pragma once

#include "controls/input/tlabelposition.h"
#include "platform/vcl/tcustomlabel.h"

class TBevel;
class TImage;
class TPicture;

// Where the title's line runs: above or below its caption.
enum TBevelPosition { bpAbove, bpBelow };

template <>
struct zq::EnumNamesOf<TBevelPosition> {
    static const TEnumNames& Get();
};

// The title at the top of a form: its caption with a small picture beside it and a line under
// (or over) both, the picture and the line following the caption wherever it goes.
class TCustomTitle : public TCustomLabel {
public:
    explicit TCustomTitle(TComponent* owner);
    static const TClassInfo& Info();

    // Where the caption stands beside the picture; the picture is placed to match.
    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition position);
    int LabelSpacing() const { return labelSpacing_; }
    void SetLabelSpacing(int spacing);
    TBevelPosition BevelPosition() const { return bevelPosition_; }
    void SetBevelPosition(TBevelPosition position);
    int BevelSpacing() const { return bevelSpacing_; }
    void SetBevelSpacing(int spacing);
    TPicture* Picture() const;
    // Copies the picture.
    void SetPicture(const TPicture* picture);
    TImage* Image() const { return image_; }
    TBevel* Line() const { return line_; }

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SetupInternalLabel();

    TImage* image_ = nullptr;
    TBevel* line_ = nullptr;
    int labelSpacing_ = 8;
    int bevelSpacing_ = 5;
    TLabelPosition labelPosition_ = lpRight;
    TBevelPosition bevelPosition_ = bpBelow;
};
