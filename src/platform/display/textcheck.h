#pragma once

#include <string>
#include <vector>

class TCustomForm;

namespace zq::display {

// Where a form's texts, drawn as the display draws them, do not stand as the form laid them out:
// a label whose text its bounds cut, or the texts of two controls over each other. One line a
// fault, naming the controls and their texts, in UTF-8; none for a form whose texts all fit.
std::vector<std::string> TextFaults(const TCustomForm& form);

}  // namespace zq::display
