#pragma once

#include "controls/input/tcustomqjlabelededit.h"

class TLabel;

// Where a money edit's amount in words stands beside it.
enum TMoneyPosition { mpAbove, mpBelow, mpLeft, mpRight };
template <>
struct zq::EnumNamesOf<TMoneyPosition> {
    static const zq::TEnumNames& Get();
};

// A labeled edit for an amount in a currency of the built-in table, which can show beside it, in
// a label of its own, the currency's sign and the amount in words in the control's language: GB
// or Big5 words and sign together by Language, English words with the sign otherwise. A text that
// is no amount shows no words.
class TCustomMoneyEdit : public TCustomQJLabeledEdit {
public:
    explicit TCustomMoneyEdit(TComponent* owner);
    ~TCustomMoneyEdit() override;
    static const TClassInfo& Info();

    bool MoneyDisplay() const { return moneyDisplay_; }
    void SetMoneyDisplay(bool display);
    int MoneySpacing() const { return moneySpacing_; }
    void SetMoneySpacing(int spacing);
    TMoneyPosition MoneyPosition() const { return moneyPosition_; }
    void SetMoneyPosition(TMoneyPosition position);
    // The currency code: the first three characters of the money name "RMB  |  <name>".
    AnsiString GetMoneyName() const;
    // Selects the currency by the first three characters, exactly; an unknown code changes nothing.
    void SetMoneyName(const AnsiString& name);
    // The currency's number in the table, the empty text for none.
    AnsiString GetMoneyNumber() const;
    TFont* GetMoneyFont() const;
    void SetMoneyFont(const TFont* font);
    // The label of the words; nullptr once it is gone.
    TLabel* MoneyLabel() const { return moneyLabel_; }

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

    // The money edit's own published properties, for the classes that publish them.
    static void PublishMoney(TPublisher& p);

protected:
    void Change() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SetupInternalLabel();
    void PlaceMoneyLabel();
    void ShowMoneyLabel();

    bool moneyDisplay_ = true;
    TLabel* moneyLabel_ = nullptr;
    int moneySpacing_ = 8;
    AnsiString moneyName_;
    TMoneyPosition moneyPosition_ = mpRight;
    AnsiString signText_;
};
