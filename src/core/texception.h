#pragma once

#include <string>

#include "core/zqapi.h"

// The module's error: a message code (optionally with its parameters) or a full text. Raised by
// value and caught by reference; it has no base so that handlers tell it from the class
// library's exceptions.
class ZQ_EXPORT TException {
public:
    TException() = default;
    explicit TException(std::string text);

    const std::string& Text() const { return text_; }
    // Handlers pass the error on wherever a text is taken.
    operator const std::string&() const { return text_; }

private:
    std::string text_;
};
