#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zq {
class TDriver;
}

namespace zq::counter {

// A line the verbs cannot read: what is wrong with it, in one line (UTF-8).
class TVerbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one line of the driver's verbs ("click BtnQuery", "type 1001", "pick ComboCcy 美元") on
// the active window, as an operator: the line's texts are UTF-8 and reach the window in the
// process code page. False when the verb is none of the driver's. Raises TVerbError for a line
// the verb cannot read, before anything acts, and zq::DriverError for a verb that cannot act.
bool RunDriverVerb(TDriver& driver, std::string_view verb, std::string_view rest);

// The driver's verbs, one line each, for "help".
std::string_view DriverVerbsHelp();

// The text without its leading and trailing blanks and tabs.
std::string_view Trim(std::string_view text);

// Splits a verb line's rest into its first word (a word in double quotes may hold blanks, \" and
// \\ stand for themselves) and what follows it.
std::pair<std::string, std::string_view> FirstWord(std::string_view rest);

}  // namespace zq::counter
