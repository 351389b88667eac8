#pragma once

#include "forms/tbasetemplatefrm.h"

class TStatusBar;
class TTimer;

// The base of every business window: its data is loaded once, shortly after it is first shown
// (AfterShowInit, after the parameter combo boxes are filled); a status bar for progress and
// results; a resizable window keeps at least its design size; WM_USER+205 reaches
// HandleNotifyMessage.
class TTemplateFrm : public TBaseTemplateFrm {
public:
    explicit TTemplateFrm(TComponent* owner);
    ~TTemplateFrm() override;
    static const TClassInfo& Info();

    // Published fields: bound when the resources are loaded.
    TTimer* InitTm = nullptr;
    TStatusBar* StatusBar = nullptr;
    bool Initialized = false;

    void WndProc(TMessage& message) override;
    int ShowModal() override;
    virtual void AfterShowInit() {}
    virtual void HandleNotifyMessage(int wParam) { (void)wParam; }

    void FormShow(TObject* sender);
    void InitTmTimer(TObject* sender);
    // A message code shows its message in the operator's language; any other text is mapped
    // to the current character set.
    void SetStatusText(const std::string& text);
    // Fills the parameter combo boxes of the container and of every visible container in it.
    void InitSysParamCombos(TWinControl* container);

private:
    void Constructed();
};
