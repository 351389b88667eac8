/*
 * Implements a multi-line edit whose only store is the inherited text: lines are not kept but
 * found anew by searching it for CR LF. LineList presents that text as a TStrings and writes
 * changes back through SetText, while LineStart, LineOf and LineLength convert between byte
 * positions and lines for the caret, the keys and the EM_ messages. Line breaks, tabs and pasted
 * text go in through InsertTyped, which applies ReadOnly and MaxLength; other characters go to the
 * base class. The scroll position lives in topLine_ and caretLine_, which TopLine brings up to
 * date when it is asked.
 */
#include "platform/vcl/tcustommemo.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/publishcatalog.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/tcanvas.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"

const zq::TEnumNames& zq::EnumNamesOf<TScrollStyle>::Get()
{
    static const TEnumNames names{{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}};
    return names;
}

namespace {

// The lines of a text: split at CR LF only, as the edit window keeps them.
std::vector<std::string> SplitLines(const std::string& text)
{
    // Empty lines between breaks are kept: a CR LF CR LF b gives three entries, the middle one
    // empty, while a CR LF gives one. A lone CR or LF stays inside its line.
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    // A text that ends with a break has no further line.
    if (from < text.size())
        lines.push_back(text.substr(from));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

}  // namespace

// The memo's text a line an entry: every change writes the whole text back.
class TCustomMemo::LineList : public TStrings {
public:
    // Stores the reference and calls nothing on the memo, which is still under construction at
    // this point.
    explicit LineList(TCustomMemo& memo) : memo_(memo) {}

    // Splits the whole text on each call. Nothing is cached, so the list cannot fall out of step
    // with the memo, but a loop over the entries costs a full split or more per step.
    int Count() const override { return static_cast<int>(Lines().size()); }
    AnsiString Strings(int index) const override { return AnsiString(Lines().at(Checked(index))); }
    void SetStrings(int index, const AnsiString& text) override
    {
        // An entry that itself holds CR LF becomes several lines once written back, so the count
        // can grow here.
        auto lines = Lines();
        lines[Checked(index)] = text.Std();
        Write(lines);
    }
    TObject* Objects(int index) const override
    {
        // No objects are kept with the lines: a valid index gives null, a bad one still throws,
        // and SetObjects drops what it is given.
        Checked(index);
        return nullptr;
    }
    void SetObjects(int index, TObject*) override { Checked(index); }
    void Insert(int index, const AnsiString& text) override
    {
        auto lines = Lines();
        // An index equal to the count is allowed and appends, which is why Checked is not used
        // here.
        if (index < 0 || index > static_cast<int>(lines.size()))
            throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
        lines.insert(lines.begin() + index, text.Std());
        Write(lines);
    }
    void Delete(int index) override
    {
        auto lines = Lines();
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
        Write(lines);
    }
    void Clear() override { memo_.SetText(""); }
    void SetText(const AnsiString& text) override
    {
        // One change for the whole text, line breaks made CR LF.
        std::vector<std::string> lines;
        const std::string& t = text.Std();
        size_t from = 0;
        while (from < t.size()) {
            size_t at = t.find_first_of("\r\n", from);
            if (at == std::string::npos) {
                lines.push_back(t.substr(from));
                break;
            }
            lines.push_back(t.substr(from, at - from));
            // CR LF counts as one break, a lone CR or LF as one too: a CR b LF c CR LF d gives
            // four lines. At the last byte the comparison sees a single character, fails, and the
            // step is 1.
            from = at + (t.compare(at, 2, "\r\n") == 0 ? 2 : 1);
        }
        Write(lines);
    }

private:
    std::vector<std::string> Lines() const { return SplitLines(memo_.Text().Std()); }
    size_t Checked(int index) const
    {
        if (index < 0 || index >= Count())
            throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
        return static_cast<size_t>(index);
    }
    // Each change ends in one SetText of the joined text, so it takes the same path as a text set
    // from outside.
    void Write(const std::vector<std::string>& lines) { memo_.SetText(AnsiString(JoinLines(lines))); }

    TCustomMemo& memo_;
};

namespace {

// Lists the edit's own MaxLength, ReadOnly and OnChange as well, because Publish continues with
// TControl::Publish and not with a table of the edit.
constexpr zq::PublishEntry kCatalog[] = {
    {"Lines", [](TPublisher& p) { p.RegisterReadOnly<TCustomMemo>("Lines", &TCustomMemo::Lines); }},
    {"WordWrap", [](TPublisher& p) { p.RegisterProperty<TCustomMemo>("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap); }},
    {"ScrollBars", [](TPublisher& p) { p.RegisterProperty<TCustomMemo>("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars); }},
    {"WantReturns", [](TPublisher& p) { p.RegisterProperty<TCustomMemo>("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns); }},
    {"WantTabs", [](TPublisher& p) { p.RegisterProperty<TCustomMemo>("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs); }},
    {"Alignment", [](TPublisher& p) { p.RegisterProperty<TCustomMemo>("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment); }},
    {"BorderStyle", [](TPublisher& p) { p.RegisterProperty<TCustomMemo>("BorderStyle", &TCustomMemo::BorderStyle, &TCustomMemo::SetBorderStyle); }},
    {"MaxLength", [](TPublisher& p) { p.RegisterProperty<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength); }},
    {"ReadOnly", [](TPublisher& p) { p.RegisterProperty<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly); }},
    {"OnChange", [](TPublisher& p) { p.RegisterEvent("OnChange", &TCustomEdit::OnChange); }},
};

}  // namespace

void TCustomMemo::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    zq::PublishNamed(p, kCatalog, names, &TControl::Publish);
}

const TClassInfo& TCustomMemo::Info()
{
    static const auto info = TClassInfo::Make<TCustomMemo>("TCustomMemo", TCustomEdit::Info());
    return *info;
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<LineList>(*this))
{
    // A derived constructor runs after this one and makes its own claim then, as TCustomRichEdit
    // does.
    Claim(Info());
    SetBounds(0, 0, 185, 89);
}

// Defined here, where LineList is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TCustomMemo::~TCustomMemo() = default;

// The memo keeps ownership, and the pointer stays the same for the memo's life because SetLines
// copies into this list instead of replacing it.
TStrings* TCustomMemo::Lines() const { return lines_.get(); }

void TCustomMemo::SetLines(const TStrings* lines) { lines_->Assign(lines); }

void TCustomMemo::SetWordWrap(bool wordWrap)
{
    // An unchanged value returns early and spares the window a rebuild; the scroll bar and
    // alignment setters do the same.
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle scrollBars)
{
    if (scrollBars == scrollBars_)
        return;
    scrollBars_ = scrollBars;
    RecreateWnd();
}

void TCustomMemo::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    RecreateWnd();
}

void TCustomMemo::SetBorderStyle(TFormBorderStyle style)
{
    // Styles other than bsNone are stored as bsSingle, so the getter can return a different value
    // from the one passed in.
    borderStyle_ = style == bsNone ? bsNone : bsSingle;
    RecreateWnd();
}

int TCustomMemo::LineStart(int line) const
{
    if (line < 0)
        return -1;
    const std::string t = Text().Std();
    size_t at = 0;
    for (int n = 0; n < line; ++n) {
        at = t.find("\r\n", at);
        if (at == std::string::npos)
            return -1;
        at += 2;
    }
    return static_cast<int>(at);
}

int TCustomMemo::LineOf(int position) const
{
    const std::string t = Text().Std();
    // Positions outside the text are pulled to its ends, so the result is a line that exists.
    position = std::clamp(position, 0, static_cast<int>(t.size()));
    int line = 0;
    for (size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos && static_cast<int>(at) < position; at += 2)
        ++line;
    return line;
}

// Length in bytes without the break. A line that does not exist gives 0, the same as an empty one,
// so callers who must tell them apart ask LineStart.
int TCustomMemo::LineLength(int line) const
{
    int start = LineStart(line);
    if (start < 0)
        return 0;
    size_t end = Text().Std().find("\r\n", static_cast<size_t>(start));
    return static_cast<int>((end == std::string::npos ? Text().Std().size() : end) - static_cast<size_t>(start));
}

TPoint TCustomMemo::CaretPos() const
{
    int caret = SelStart() + SelLength();
    int line = LineOf(caret);
    return {caret - LineStart(line), line};
}

int TCustomMemo::LinePixels() const
{
    return LaidOutFontPixels(*Font()) + 3;
}

// At least 1, even in a window lower than a line, so the page arithmetic in TopLine and the scroll
// messages keeps a positive page. With 16-pixel lines and a client height of 85, 83 / 16 gives 5.
int TCustomMemo::VisibleLineCount() const { return std::max(1, (ClientHeight() - 2) / LinePixels()); }

int TCustomMemo::TopLine() const
{
    // The view follows the caret when the caret moves; the bar moves the view alone.
    const int caret = CaretPos().Y;
    if (caret != caretLine_) {
        caretLine_ = caret;
        if (caret < topLine_)
            topLine_ = caret;
        else if (caret >= topLine_ + VisibleLineCount())
            topLine_ = caret - VisibleLineCount() + 1;
    }
    // Needed after the text got shorter while the caret's line stayed the same.
    topLine_ = std::clamp(topLine_, 0, std::max(0, LineCount() - 1));
    return topLine_;
}

// Counts the line after a final break too, unlike Lines: an empty text has 1 line here and no
// entry there, and a CR LF has 2 here and 1 there.
int TCustomMemo::LineCount() const
{
    const std::string t = Text().Std();
    int breaks = 0;
    for (size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos; at += 2)
        ++breaks;
    return breaks + 1;
}

void TCustomMemo::InsertTyped(const std::string& bytes)
{
    if (ReadOnly())
        return;
    std::string put = bytes;
    if (MaxLength() > 0) {
        // The selection is about to be replaced, so its bytes count as free: a limit of 10 with 8
        // bytes, 3 of them selected, leaves room for 5.
        int room = std::max(0, MaxLength() - (Text().Length() - SelLength()));
        if (static_cast<int>(put.size()) > room) {
            // Whole characters, and never half a line break.
            size_t cut = 0;
            // With room for 5, abcd CR LF is cut to abcd, because the break would need 6. The loop
            // stops before passing the room, which is below the size, so the resize can only
            // shorten.
            while (cut < put.size()) {
                size_t step = put.compare(cut, 2, "\r\n") == 0 || IsDBCSLeadByte(static_cast<BYTE>(put[cut])) ? 2 : 1;
                if (static_cast<int>(cut + step) > room)
                    break;
                cut += step;
            }
            put.resize(cut);
        }
    }
    // With nothing left to insert, a selection is still deleted; with neither, the text is not
    // touched.
    if (!put.empty() || SelLength() > 0)
        SetSelText(AnsiString(put));
}

bool TCustomMemo::WantsKey(WORD key) const
{
    return (key == VK_RETURN && wantReturns_) || (key == VK_TAB && wantTabs_);
}

// Movement keys are worked out in lines here; the remaining keys go to the base class.
void TCustomMemo::HandleKey(WORD& key, TShiftState shift)
{
    if (key == VK_HOME || key == VK_END) {
        // The start or the end of the caret's line.
        int line = CaretPos().Y;
        int to = LineStart(line) + (key == VK_END ? LineLength(line) : 0);
        // SelStart serves as the fixed end and the target as the other. EM_SETSEL gets the smaller
        // position first.
        if (shift.Contains(ssShift))
            Perform(EM_SETSEL, static_cast<WPARAM>(std::min(SelStart(), to)), std::max(SelStart(), to));
        else
            SetSelStart(to);
        return;
    }
    if (key != VK_UP && key != VK_DOWN) {
        TCustomEdit::HandleKey(key, shift);
        return;
    }
    // The same column of the line above or below, or its end when it is shorter.
    TPoint caret = CaretPos();
    int line = caret.Y + (key == VK_UP ? -1 : 1);
    // Above the first line or below the last the key leaves the caret where it is.
    if (line < 0 || LineStart(line) < 0)
        return;
    // From column 5 to a line of 3 bytes the caret lands at column 3. The column is not
    // remembered, so moving on to a longer line continues from 3.
    int to = LineStart(line) + std::min(caret.X, LineLength(line));
    if (shift.Contains(ssShift))
        Perform(EM_SETSEL, static_cast<WPARAM>(std::min(SelStart(), to)), std::max(SelStart(), to));
    else
        SetSelStart(to);
}

void TCustomMemo::HandleChar(char key)
{
    // Enter and Tab characters end here whether wanted or not, so the base class does not see
    // them. Enter inserts two bytes, which both count against MaxLength.
    if (key == '\r') {
        if (wantReturns_)
            InsertTyped("\r\n");
        return;
    }
    if (key == '\t') {
        if (wantTabs_)
            InsertTyped("\t");
        return;
    }
    TCustomEdit::HandleChar(key);
}

void TCustomMemo::WndProc(TMessage& message)
{
    switch (message.Msg) {
    // An empty clipboard text must not reach InsertTyped, which would then delete the selection.
    case WM_PASTE:
        // The memo keeps the pasted line breaks.
        if (!ReadOnly())
            if (std::string text = zq::GetClipboardText(); !text.empty())
                InsertTyped(text);
        return;
    case EM_GETLINECOUNT:
        message.Result = LineCount();
        return;
    case SBM_GETSCROLLINFO:
        // The bar shows as its style asks, also while every line fits.
        if (message.WParam == static_cast<WPARAM>(SB_VERT) && (scrollBars_ == ssVertical || scrollBars_ == ssBoth))
            zq::AnswerScrollInfo(message, {0, std::max(LineCount() - 1, VisibleLineCount()), VisibleLineCount(), TopLine()});
        return;
    case WM_VSCROLL: {
        // TopLine has to run first: it settles a pending caret move, which would otherwise
        // override the scrolled position at the next call.
        int top = TopLine();
        topLine_ = zq::ScrollTarget(message.WParam, {0, std::max(0, LineCount() - 1), VisibleLineCount(), top});
        if (topLine_ != top)
            Invalidate();
        return;
    }
    case EM_LINEINDEX: {
        // The cast through intptr_t turns a WPARAM of -1 back into a negative number, which stands
        // for the caret's line.
        int line = static_cast<int>(static_cast<intptr_t>(message.WParam));
        message.Result = LineStart(line < 0 ? CaretPos().Y : line);
        return;
    }
    case EM_LINELENGTH: {
        // Takes a byte position, not a line number, and measures the line holding it.
        int position = static_cast<int>(static_cast<intptr_t>(message.WParam));
        message.Result = LineLength(position < 0 ? CaretPos().Y : LineOf(position));
        return;
    }
    case EM_LINEFROMCHAR: {
        int position = static_cast<int>(static_cast<intptr_t>(message.WParam));
        message.Result = LineOf(position < 0 ? SelStart() : position);
        return;
    }
    case EM_GETLINE: {
        // The first WORD of the buffer holds its size in bytes; the line is not ended by a zero.
        int line = static_cast<int>(message.WParam);
        auto* buffer = reinterpret_cast<char*>(message.LParam);
        if (!buffer || LineStart(line) < 0) {
            message.Result = 0;
            return;
        }
        uint16_t size = 0;
        // The size must be read before the copy below, which overwrites the same bytes. memcpy
        // reads it without needing an aligned buffer.
        std::memcpy(&size, buffer, sizeof size);
        // The caller's size limits the copy: a size of 4 for a line of 10 bytes copies 4 and
        // returns 4.
        int length = std::min<int>(size, LineLength(line));
        std::memcpy(buffer, Text().Std().data() + LineStart(line), static_cast<size_t>(length));
        message.Result = length;
        return;
    }
    default:
        break;
    }
    TCustomEdit::WndProc(message);
}

void TCustomMemo::ViewContent(zq::TControlView& view) const
{
    // Its text is its lines, shown as rows.
    TCustomEdit::ViewContent(view);
    // Done after the base call, so a text set there does not appear beside the rows.
    view.text.reset();
    view.AddRows(*Lines());
}
