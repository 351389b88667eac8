/*
 * Builds the error value by moving the given text into it.
 */
#include "core/texception.h"

#include <utility>

TException::TException(std::string text) : text_(std::move(text)) {}
