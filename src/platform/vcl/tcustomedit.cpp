/*
 * Implements a one-line text box over bytes, where a character may take two of them. The selection
 * runs between the byte offsets anchor_ and caret_, which Select() keeps at character starts.
 * Typing, pasting, deleting and undoing end in Replace(), which swaps the selection for new bytes
 * and saves one step of undo. It holds editing_ on meanwhile, so that TextChanged() can tell such
 * a change from a text set in code. Most shortcuts and menu entries send window messages, so they
 * share the handling in WndProc().
 */
#include "platform/vcl/tcustomedit.h"

#include "platform/vcl/builtintexts.h"

#include <algorithm>
#include <string>

#include "platform/vcl/controlmessages.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"

namespace {

bool Lead(char c) { return IsDBCSLeadByte(static_cast<BYTE>(c)) != 0; }

// The start of the character that ends at or before pos.
int PreviousChar(const std::string& text, int pos)
{
    // Walks from the start, because a second byte can have the value of a lead byte and reading
    // backwards could not tell them apart. For a two-byte character followed by "A", position 3
    // gives 2.
    int at = 0, last = 0;
    while (at < pos) {
        last = at;
        at += (Lead(text[static_cast<size_t>(at)]) && at + 1 < static_cast<int>(text.size())) ? 2 : 1;
    }
    return last;
}

int NextChar(const std::string& text, int pos)
{
    int n = static_cast<int>(text.size());
    if (pos >= n)
        return n;
    // pos must be a character's start. The limit covers a text that ends in a lone lead byte.
    return std::min(n, pos + (Lead(text[static_cast<size_t>(pos)]) ? 2 : 1));
}

// Moves pos back to a character's start.
int CharStart(const std::string& text, int pos)
{
    int at = 0;
    while (at < pos) {
        int next = NextChar(text, at);
        if (next > pos)
            return at;
        at = next;
    }
    return pos;
}

// At most room bytes of text, whole characters, up to its first line break.
std::string FitText(std::string text, int room)
{
    // The box holds one line, so the rest of a longer text is dropped.
    size_t br = text.find_first_of("\r\n");
    if (br != std::string::npos)
        text.resize(br);
    // A negative room means no limit. With room 3, two double-byte characters are cut to 2 bytes,
    // not to one and a half characters.
    if (room >= 0 && static_cast<int>(text.size()) > room)
        text.resize(static_cast<size_t>(CharStart(text, room)));
    return text;
}

}  // namespace

const TClassInfo& TCustomEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomEdit>("TCustomEdit", TWinControl::Info());
    return *info;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

TCustomEdit::~TCustomEdit() = default;

// The anchor is the end that stays and the caret the end that moves, so either may be the smaller.
int TCustomEdit::SelStart() const { return std::min(anchor_, caret_); }
int TCustomEdit::SelLength() const { return std::abs(caret_ - anchor_); }

void TCustomEdit::Select(int anchor, int caret)
{
    const std::string t = Text().Std();
    int n = static_cast<int>(t.size());
    // Offsets outside the text are brought into it, and one inside a two-byte character moves to
    // its start, so a selection does not split a character.
    anchor_ = CharStart(t, std::clamp(anchor, 0, n));
    caret_ = CharStart(t, std::clamp(caret, 0, n));
}

void TCustomEdit::SetSelStart(int start) { Select(start, start); }
void TCustomEdit::SetSelLength(int length) { Select(SelStart(), SelStart() + std::max(0, length)); }
void TCustomEdit::SelectAll() { Select(0, Text().Length()); }

AnsiString TCustomEdit::SelText() const
{
    return AnsiString(Text().Std().substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength())));
}

void TCustomEdit::SetSelText(const AnsiString& text) { Replace(text.Std(), false); }

// Replaces the selection, or inserts at the caret when there is none. ReadOnly is not looked at
// here: the operator's paths check it before they call. Only pasting asks for the cut to
// MaxLength.
void TCustomEdit::Replace(const std::string& bytes, bool cutToFit)
{
    std::string t = Text().Std();
    int start = SelStart(), length = SelLength();
    std::string put = bytes;
    // The selected bytes make room as they go: with MaxLength 10, a text of 8 and 3 selected, 10 -
    // (8 - 3) = 5 bytes fit.
    if (cutToFit)
        put = FitText(put, maxLength_ > 0 ? std::max(0, maxLength_ - (static_cast<int>(t.size()) - length)) : -1);
    t.replace(static_cast<size_t>(start), static_cast<size_t>(length), put);
    int caret = start + static_cast<int>(put.size());
    std::string before = Text().Std();
    int beforeAnchor = anchor_, beforeCaret = caret_;
    editing_ = true;
    try {
        // Set before the text, so that code called on the change finds the new caret.
        anchor_ = caret_ = caret;
        SetText(AnsiString(t));
        undoText_ = std::move(before);
        undoAnchor_ = beforeAnchor;
        undoCaret_ = beforeCaret;
        canUndo_ = true;
    } catch (...) {
        // If the flag stayed on, later texts set in code would count as the operator's.
        editing_ = false;
        throw;
    }
    editing_ = false;
}

void TCustomEdit::Undo()
{
    if (!canUndo_ || readOnly_)
        return;
    // Copied first, because Replace() overwrites the undo fields.
    std::string text = undoText_;
    int anchor = undoAnchor_, caret = undoCaret_;
    // Undone through the same path, so that undoing again puts the change back.
    Select(0, Text().Length());
    Replace(text, false);
    Select(anchor, caret);
}

void TCustomEdit::ClearSelection()
{
    // Without a selection nothing would change, yet the saved undo step would be lost.
    if (SelLength() > 0)
        Replace("", false);
}

void TCustomEdit::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.Style |= ES_AUTOHSCROLL;
}

void TCustomEdit::SetPasswordChar(char mask)
{
    if (mask == passwordChar_)
        return;
    passwordChar_ = mask;
    Invalidate();
}

void TCustomEdit::CopyToClipboard()
{
    // A masked text must not become readable through the clipboard.
    if (SelLength() > 0 && passwordChar_ == 0)
        zq::SetClipboardText(SelText().Std());
}

void TCustomEdit::CutToClipboard()
{
    // The conditions of copying are repeated here; otherwise a masked text would be deleted
    // without having been copied.
    if (readOnly_ || SelLength() == 0 || passwordChar_ != 0)
        return;
    CopyToClipboard();
    ClearSelection();
}

void TCustomEdit::PasteFromClipboard()
{
    if (readOnly_)
        return;
    std::string text = zq::GetClipboardText();
    if (text.empty())
        return;
    Replace(text, true);
}

void TCustomEdit::TextChanged()
{
    // A text set in code puts the caret at the start, as the window does.
    if (!editing_) {
        anchor_ = caret_ = 0;
        // The saved step belongs to the former text and would bring it back over the new one.
        canUndo_ = false;
    }
    // Only a change made through Replace() marks the text as modified; a text set in code clears
    // the mark.
    modified_ = editing_;
    TWinControl::TextChanged();
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_TEXTCHANGED:
        Change();
        return;
    case EM_SETSEL: {
        int from = static_cast<int>(static_cast<intptr_t>(message.WParam));
        int to = static_cast<int>(message.LParam);
        // A negative start drops the selection at the caret; a negative end stands for the end of
        // the text, so 0 and -1 select all.
        if (from < 0) {
            Select(caret_, caret_);
            return;
        }
        if (to < 0)
            to = Text().Length();
        Select(from, to);
        return;
    }
    case EM_GETSEL: {
        auto start = static_cast<DWORD>(SelStart()), end = static_cast<DWORD>(SelStart() + SelLength());
        if (message.WParam)
            *reinterpret_cast<DWORD*>(message.WParam) = start;
        if (message.LParam)
            *reinterpret_cast<DWORD*>(message.LParam) = end;
        // Start in the low word, end in the high one: 2 and 5 give 2 + 5 * 65536 = 327682.
        message.Result = static_cast<LRESULT>(start | (end << 16));
        return;
    }
    case EM_REPLACESEL:
        if (message.LParam)
            Replace(reinterpret_cast<const char*>(message.LParam), false);
        return;
    case EM_LIMITTEXT:
        SetMaxLength(static_cast<int>(message.WParam));
        return;
    case EM_SETREADONLY:
        SetReadOnly(message.WParam != 0);
        message.Result = 1;
        return;
    case WM_COPY:
        CopyToClipboard();
        return;
    case WM_CUT:
        CutToClipboard();
        return;
    case WM_PASTE:
        PasteFromClipboard();
        return;
    case WM_CLEAR:
        if (!readOnly_)
            ClearSelection();
        return;
    case WM_UNDO:
        // Read before Undo(), which leaves an undo step of its own behind.
        message.Result = canUndo_ ? 1 : 0;
        Undo();
        return;
    default:
        break;
    }
    TWinControl::WndProc(message);
}

void TCustomEdit::HandleKey(WORD& key, TShiftState shift)
{
    const std::string t = Text().Std();
    bool extend = shift.Contains(ssShift);
    // With Shift the anchor stays and the selection grows or shrinks; without it both ends go to
    // pos.
    auto moveTo = [&](int pos) { Select(extend ? anchor_ : pos, pos); };
    switch (key) {
    case VK_LEFT:
        // Without Shift, an arrow key first collapses a selection to its edge instead of moving by
        // a character.
        if (!extend && SelLength() > 0)
            moveTo(SelStart());
        else
            moveTo(PreviousChar(t, caret_));
        break;
    case VK_RIGHT:
        if (!extend && SelLength() > 0)
            moveTo(SelStart() + SelLength());
        else
            moveTo(NextChar(t, caret_));
        break;
    case VK_HOME:
        moveTo(0);
        break;
    case VK_END:
        moveTo(static_cast<int>(t.size()));
        break;
    case VK_DELETE:
        if (readOnly_)
            break;
        // With no selection the next character is selected and then removed. At the end of the
        // text the selection stays empty and nothing happens.
        if (SelLength() == 0)
            Select(caret_, NextChar(t, caret_));
        ClearSelection();
        break;
    default:
        break;
    }
}

void TCustomEdit::HandleChar(char key)
{
    auto byte = static_cast<unsigned char>(key);
    // Comes before the other tests, because the second byte may look like a lead byte itself.
    if (pendingLead_) {
        std::string pair{pendingLead_, key};
        pendingLead_ = 0;
        // Both bytes go in or neither does: with MaxLength 5 and 4 bytes present, 4 + 2 is too
        // long.
        if (!readOnly_ && (maxLength_ == 0 || Text().Length() - SelLength() + 2 <= maxLength_))
            Replace(pair, false);
        return;
    }
    // Ctrl with a letter arrives as the letter's place in the alphabet, such as 3 for C and 22 for
    // V.
    switch (byte) {
    case 3:
        Perform(WM_COPY);
        return;
    case 24:
        Perform(WM_CUT);
        return;
    case 22:
        Perform(WM_PASTE);
        return;
    case 1:
        SelectAll();
        return;
    case 26:
        Perform(WM_UNDO);
        return;
    case VK_BACK:
        if (readOnly_)
            return;
        if (SelLength() == 0)
            Select(PreviousChar(Text().Std(), caret_), caret_);
        ClearSelection();
        return;
    default:
        break;
    }
    if (byte < 0x20)
        return;
    // A double-byte character comes as two characters; the first waits for the second.
    if (Lead(key)) {
        pendingLead_ = key;
        return;
    }
    // The selection is about to be replaced, so it does not count: with MaxLength 5, a full text
    // and 2 bytes selected, 5 - 2 + 1 = 4 fits.
    if (readOnly_ || (maxLength_ > 0 && Text().Length() - SelLength() + 1 > maxLength_))
        return;
    Replace(std::string(1, key), false);
}

TPopupMenu* TCustomEdit::DefaultContextMenu()
{
    using zq::TBuiltInText;
    // The menu is built on first use and kept; captions and enabled states are renewed on each
    // call.
    if (!menu_) {
        menu_.reset(zq::MakeObject<TPopupMenu>(nullptr));
        struct Entry {
            TBuiltInText caption;
            UINT message;
        };
        // The order matters: the states below are set by position, with the separators at 1 and 6.
        for (Entry e : {Entry{TBuiltInText::Undo, WM_UNDO}, Entry{TBuiltInText::Separator, 0}, Entry{TBuiltInText::Cut, WM_CUT},
                        Entry{TBuiltInText::Copy, WM_COPY}, Entry{TBuiltInText::Paste, WM_PASTE},
                        Entry{TBuiltInText::Delete, WM_CLEAR}, Entry{TBuiltInText::Separator, 0},
                        Entry{TBuiltInText::SelectAll, 0}}) {
            TMenuItem* item = zq::MakeObject<TMenuItem>(menu_.get());
            UINT message = e.message;
            if (e.caption == TBuiltInText::SelectAll)
                item->OnClick = [this](TObject*) { SelectAll(); };
            else if (message)
                item->OnClick = [this, message](TObject*) { Perform(message); };
            // The tag keeps which text the item shows, so the caption can be looked up again
            // later.
            item->SetTag(static_cast<intptr_t>(e.caption));
            menu_->Items()->Add(item);
        }
    }
    TPopupMenu* menu = menu_.get();
    // The texts in the operator's language as it is now.
    for (int i = 0; i < menu->Items()->Count(); ++i) {
        TMenuItem* item = menu->Items()->Items(i);
        item->SetCaption(zq::BuiltInText(static_cast<TBuiltInText>(item->Tag())));
    }
    bool selected = SelLength() > 0;
    bool copyable = selected && passwordChar_ == 0;
    menu->Items()->Items(0)->SetEnabled(canUndo_ && !readOnly_);
    menu->Items()->Items(2)->SetEnabled(copyable && !readOnly_);
    menu->Items()->Items(3)->SetEnabled(copyable);
    menu->Items()->Items(4)->SetEnabled(!readOnly_ && !zq::GetClipboardText().empty());
    menu->Items()->Items(5)->SetEnabled(selected && !readOnly_);
    menu->Items()->Items(7)->SetEnabled(Text().Length() > 0);
    return menu;
}

void TCustomEdit::ViewContent(zq::TControlView& view) const
{
    // The view gets the masked text, so the real one does not leave the control this way.
    view.text = passwordChar_ != 0 ? zq::MaskedText(Text(), passwordChar_) : Text();
    if (readOnly_)
        view.states.emplace_back("read-only");
}
