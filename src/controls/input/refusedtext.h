#pragma once

class TCustomQJEdit;

namespace zq::input {

// Before a picker opens on an edit's text: a text that its input type refuses is cleared and the
// refusal shown in the edit's language, in a box with OK only. Blanks alone are no text.
void ClearRefusedText(TCustomQJEdit& edit);

}  // namespace zq::input
