#pragma once

#include "core/qjtypes.h"
#include "platform/vcl/tform.h"

class TControl;
class TWinControl;

// The form every window of the module derives from: built from the host's settings (resolution,
// display pattern, appearance, icon), texts in the operator's language, Enter and arrow keys
// moving the focus as the host asks, and the host's main window told of every window that is
// shown and closed outside a modal loop.
class TBaseTemplateFrm : public TForm {
public:
    explicit TBaseTemplateFrm(TComponent* owner);
    ~TBaseTemplateFrm() override;
    static const TClassInfo& Info();

    // Texts of the control strings that were missing while the form was created.
    QJStringVector FailedStrings;
    // The records of the display pattern, one per control class; read only after construction.
    QJPropertyVector PatternRecords;

    void WndProc(TMessage& message) override;
    int ShowModal() override;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void FormKeyPress(TObject* sender, char& key);

    // The first pattern record whose "control" is the control's most derived class name, copied;
    // an empty record when there is none.
    QJProperty FindPatternRecord(TControl* control) const;

    // Appearance: each walk visits the windowed children depth first, then the control itself.
    void ApplyAppearance(TWinControl* control);
    void ApplyFontSettings(TWinControl* control);
    // Business forms call it again after they change ReadOnly or Enabled of controls.
    void ApplyControlColors(TWinControl* control);
    void ApplyImeSettings(TWinControl* control);
    void ApplyLabelAlignment(TWinControl* control);
    void ApplyFlatButtons(TWinControl* control);
    void ApplyLanguage(TWinControl* control);

    // The control texts of the current language, applied when the form is created.
    void SetComponetsStrings();

    // The input checks of a container before a request, a sign refused where none is allowed;
    // the first failure focuses its control and raises the check error.
    bool CheckInputs(TWinControl* container, bool checkFocusedFirst);
    bool CheckNotEmpty(TWinControl* control);
    bool CheckTextFormat(TWinControl* control);

    // The clear buttons: every text of the container emptied but inside a hidden or disabled
    // control.
    void ClearInputs(TWinControl* container);
    // The view modes: every control of the container that shows a text becomes read-only.
    void SetControlsReadOnly(TWinControl* container);

private:
    void Constructed();
    void LoadIcon();
};
