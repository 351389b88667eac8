#pragma once

#include "platform/rtl/ansistring.h"
#include "platform/rtl/tpersistent.h"

class TCustomEdit;

// The input format of a typed control: how long its text may grow, how many digits typing may
// put before and after the point, and which characters it takes. It streams with its control
// as TextFormat.MaxLength and so on; only MaxLength acts, on the control's own limit.
class TTextFormat : public TPersistent {
public:
    explicit TTextFormat(TCustomEdit* owner);
    static const TClassInfo& Info();

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    int MinLength() const { return minLength_; }
    void SetMinLength(int length) { minLength_ = length; }
    int IntLength() const { return intLength_; }
    void SetIntLength(int length) { intLength_ = length; }
    int DecLength() const { return decLength_; }
    void SetDecLength(int length) { decLength_ = length; }
    bool CanBeNegative() const { return canBeNegative_; }
    void SetCanBeNegative(bool value) { canBeNegative_ = value; }
    bool ContainsLetter() const { return containsLetter_; }
    void SetContainsLetter(bool value) { containsLetter_ = value; }
    bool ContainsNumber() const { return containsNumber_; }
    void SetContainsNumber(bool value) { containsNumber_ = value; }
    bool ContainsChinese() const { return containsChinese_; }
    void SetContainsChinese(bool value) { containsChinese_ = value; }
    bool ContainsExtraChar() const { return containsExtraChar_; }
    void SetContainsExtraChar(bool value) { containsExtraChar_ = value; }
    AnsiString ExtraChar() const { return extraChar_; }
    void SetExtraChar(const AnsiString& chars) { extraChar_ = chars; }

    void Assign(const TPersistent* source) override;

private:
    TCustomEdit* owner_;
    int maxLength_ = 0;
    int minLength_ = 0;
    int intLength_ = 0;
    int decLength_ = 0;
    bool canBeNegative_ = false;
    bool containsLetter_ = false;
    bool containsNumber_ = false;
    bool containsChinese_ = false;
    bool containsExtraChar_ = false;
    AnsiString extraChar_;
};
