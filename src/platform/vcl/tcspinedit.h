#pragma once

#include "platform/vcl/tcustomedit.h"

// A number box with up and down steps: the arrow keys move Value by Increment, typing takes
// digits and a minus sign, and Value stays within MinValue and MaxValue unless both are equal
// (then there is no limit). A text out of range is brought into it when the box is left.
class TCSpinEdit : public TCustomEdit {
public:
    explicit TCSpinEdit(TComponent* owner);
    static const TClassInfo& Info();

    int Value() const;
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }
    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }

    void DoExit(zq::FocusKey key) override;

protected:
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;

private:
    int Limited(int value) const;

    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
};
