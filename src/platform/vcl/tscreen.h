#pragma once

#include <vector>

#include "platform/rtl/tcomponent.h"
#include "platform/vcl/vcltypes.h"

class TCustomForm;
class TWinControl;

// The screen: the forms in the order they were activated, the active one (the last shown that
// is still visible) and its focused control, the cursor and the metrics.
class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* owner);
    static const TClassInfo& Info();

    TCustomForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }
    // The screen's size: a display's own when one is open, else that of a common desk screen.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    int PixelsPerInch() const;
    int FormCount() const { return static_cast<int>(forms_.size()); }
    // Raises EListError for an index outside the list.
    TCustomForm* Forms(int index) const;

    // For the forms: made, shown (it comes to the top), hidden, freed.
    void AddForm(TCustomForm* form);
    void Activate(TCustomForm* form);
    void Deactivate(TCustomForm* form);
    void RemoveForm(TCustomForm* form);

private:
    std::vector<TCustomForm*> forms_;
    std::vector<TCustomForm*> shown_;  // oldest first
    TCursor cursor_ = crDefault;
    int width_ = kDefaultWidth, height_ = kDefaultHeight;

public:
    static constexpr int kDefaultWidth = 1024, kDefaultHeight = 768;
};

extern TScreen* Screen;
