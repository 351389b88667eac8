/*
 * Fits a caption into a label of fixed size and publishes the label's properties. SetCaption gives
 * the base the text to show, which FitToBox has wrapped and cut unless AutoSize is on, and keeps
 * the whole text apart. FitToBox works on whole characters from SplitCharacters, so a double-byte
 * character is never halved.
 */
#include "controls/input/tqjlabel.h"

#include "platform/vcl/tcanvas.h"
#include "platform/win/codepage.h"

#include <string>
#include <vector>

const TClassInfo& TQJLabel::Info()
{
    static const auto info = TClassInfo::Make<TQJLabel>("TQJLabel", TCustomLabel::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"AutoSize"});
        // Uses this class's own pair, not the base's, so a caption set as a property is fitted too
        // and reads back whole.
        p.RegisterProperty<TQJLabel>("Caption", &TQJLabel::Caption, &TQJLabel::SetCaption);
        p.RegisterProperty<TQJLabel>("DataField", &TQJLabel::DataField, &TQJLabel::SetDataField);
        p.RegisterProperty<TQJLabel>("Language", &TQJLabel::Language, &TQJLabel::SetLanguage);
        TControl::Publish(p, {"Font", "ParentFont", "Visible"});
        p.RegisterProperty<TCustomLabel>("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap);
        p.RegisterProperty<TCustomLabel>("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent);
        TControl::Publish(p, {"Align"});
        p.RegisterProperty<TCustomLabel>("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment);
        TControl::Publish(p, {"OnClick", "OnDblClick"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJLabel> registered;

// A double-byte character of the process code page is one character.
std::vector<std::string> SplitCharacters(const std::string& bytes)
{
    std::vector<std::string> characters;
    for (size_t i = 0; i < bytes.size();) {
        // A lead byte at the very end has no partner and stands alone, which keeps the length
        // inside the string. "A" and one double-byte character, three bytes, give two entries.
        const size_t length = IsDBCSLeadByte(static_cast<BYTE>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        characters.push_back(bytes.substr(i, length));
        i += length;
    }
    return characters;
}
}

TQJLabel::TQJLabel(TComponent* owner) : TCustomLabel(owner) { Claim(Info()); }

void TQJLabel::SetCaption(const AnsiString& caption)
{
    // The base holds only the fitted text, so the caption must be read from caption_.
    TCustomLabel::SetCaption(AutoSize() ? caption : FitToBox(caption));
    caption_ = caption;
    SetHint(caption);
}

AnsiString TQJLabel::FitToBox(const AnsiString& text) const
{
    // A canvas of its own, given the label's font, measures the text without drawing on the label.
    TCanvas canvas;
    canvas.Font()->Assign(Font());
    const int lineHeight = canvas.TextHeight("...");
    const std::vector<std::string> characters = SplitCharacters(text.Std());
    // Kept as characters, not bytes: the cut removes whole characters.
    std::vector<std::string> result;
    std::vector<std::string> line;
    std::string lineText;
    int used = 0;
    const auto keepLine = [&] {
        result.insert(result.end(), line.begin(), line.end());
        line.clear();
        lineText.clear();
    };
    for (const std::string& c : characters) {
        // Tested before each character: with a height of 30 and lines of 13, two lines pass (26),
        // and the next character after the second break cuts the text (39).
        if (used + lineHeight > Height()) {
            // Drops the line break and the last three characters of the last kept line.
            if (result.size() >= 5)
                result.resize(result.size() - 5);
            result.push_back("...");
            line.clear();
            break;
        }
        // Measures the whole line with the new character, not the sum of single widths. The
        // character that does not fit starts the next line.
        if (canvas.TextWidth(AnsiString(lineText + c)) > Width()) {
            keepLine();
            result.push_back("\r");
            result.push_back("\n");
            used += lineHeight;
        }
        line.push_back(c);
        lineText += c;
    }
    keepLine();
    std::string shown;
    for (const std::string& c : result)
        shown += c;
    return AnsiString(shown);
}
