#pragma once

#include <string>

// The input type of an edit, memo or grid column.
enum TTextType {
    ttAny,
    ttString,
    ttDigit,
    ttInteger,
    ttNumber,
    ttCurrency,
    ttAccountNo,
    ttInterestRate,
    ttDateTime,
    ttDate,
    ttTime,
    ttPassword,
    ttTelephone,
    ttMobilePhone,
    ttEmail,
    ttBankName,
    ttSwift,
    ttCltnbr,
};

// The message code of the rule of the type that refuses the text; the empty text when it is
// acceptable or the type has no rule.
std::string CheckValueByType(const std::string& text, int type);

// Each returns true for an acceptable text; otherwise it puts its message code into `message`
// and returns false. On success `message` is left as it was.
bool ValidateCurrency(const std::string& text, std::string& message);
bool ValidateInterestRate(const std::string& text, std::string& message);
bool ValidateDate(const std::string& text, std::string& message);
bool ValidateTime(const std::string& text, std::string& message);
bool ValidateDateTime(const std::string& text, std::string& message);
bool ValidatePassword(const std::string& text, std::string& message);
bool ValidateMobilePhone(const std::string& text, std::string& message);
bool ValidateEmail(const std::string& text, std::string& message);
bool ValidateBankName(const std::string& text, std::string& message);
bool ValidateAccountNo(const std::string& text, std::string& message);

bool ValidateDigits(const std::string& text);
bool ValidateSwiftChars(const std::string& text);
bool IsValidDate(int year, int month, int day);

bool IsDigitChar(int c);
bool IsLetterChar(int c);
// A byte of a double-byte character: the byte as 0 to 255.
bool IsHighByteChar(int c);
bool IsCharInSet(char c, const std::string& set);

// The process code page, read at every call: the fixed Chinese texts take their Big5 form
// under 950 and their GB form otherwise.
bool IsBig5CodePage();
bool IsGBCodePage();
