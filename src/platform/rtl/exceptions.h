#pragma once

#include <exception>

#include "platform/rtl/ansistring.h"

// The class library's exceptions. Each kind has its fixed text, which handlers show as it is.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}

    const AnsiString& Message() const { return message_; }
    void SetMessage(AnsiString message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// List, string-list and collection index errors.
class EListError : public Exception {
public:
    using Exception::Exception;
};

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A component name that is not an identifier, or already used under the same owner.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// Focusing a hidden or disabled control, and other operations the state does not allow.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class EReadError : public Exception {
public:
    using Exception::Exception;
};

class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

namespace zq {

// The fixed texts. Raising goes through these so that each kind reads the same everywhere.
[[noreturn]] void RaiseInvalidInteger(const AnsiString& text);
[[noreturn]] void RaiseInvalidFloat(const AnsiString& text);
[[noreturn]] void RaiseListIndex(int index);
[[noreturn]] void RaiseStringListIndex(int index);
[[noreturn]] void RaiseCannotFocus();

}  // namespace zq
