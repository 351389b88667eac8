/*
 * Gives each byte of a memo's text its own attribute record and keeps the two in step as the text
 * changes. TextChanged compares the new text with shadow_, the copy from the last change, and
 * replaces records only for the part that differs. SelAttributes and Paragraph reach the control
 * through callbacks, which read and write insertion_ and the records of the selection or the
 * caret's line. The rule the rest depends on is that attributes_ has as many entries as shadow_
 * has bytes.
 */
#include "platform/vcl/tcustomrichedit.h"

#include <algorithm>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/publishcatalog.h"
#include "platform/vcl/inputmessages.h"

const TClassInfo& TCustomRichEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomRichEdit>("TCustomRichEdit", TCustomMemo::Info());
    return *info;
}

namespace {

constexpr zq::PublishEntry kCatalog[] = {
    {"HideScrollBars", [](TPublisher& p) { p.RegisterProperty<TCustomRichEdit>("HideScrollBars", &TCustomRichEdit::HideScrollBars, &TCustomRichEdit::SetHideScrollBars); }},
    {"PlainText", [](TPublisher& p) { p.RegisterProperty<TCustomRichEdit>("PlainText", &TCustomRichEdit::PlainText, &TCustomRichEdit::SetPlainText); }},
};

}  // namespace

void TCustomRichEdit::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    zq::PublishNamed(p, kCatalog, names, &TCustomMemo::Publish);
}

// The callbacks hold this, which works because the control owns both helper objects and they are
// destroyed with it.
TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TCustomMemo(owner),
      selAttributes_(std::make_unique<TTextAttributes>([this] { return ReadSelection(); },
                                                       [this](const auto& change) { WriteSelection(change); })),
      paragraph_(std::make_unique<TParaAttributes>([this] { return ReadAlignment(); },
                                                   [this](TAlignment a) { WriteAlignment(a); }))
{
    Claim(Info());
}

TCustomRichEdit::~TCustomRichEdit() = default;

TRichAttributes TCustomRichEdit::FontAttributes() const
{
    // A font has no alignment, so left is a placeholder; callers put the alignment of insertion_
    // over it.
    return {Font()->Style(), Font()->Size(), Font()->Name(), Font()->Color(), taLeftJustify};
}

const TRichAttributes& TCustomRichEdit::AttributesAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(attributes_.size()))
        throw EListError("List index out of bounds (" + std::to_string(position) + ")");
    return attributes_[static_cast<size_t>(position)];
}

TRichAttributes TCustomRichEdit::ReadSelection() const
{
    // A selection reports its first byte's attributes, even when later bytes differ.
    if (SelLength() > 0)
        return attributes_[static_cast<size_t>(SelStart())];
    // Until the program sets them, the insertion attributes are the control's font.
    if (!fontSet_) {
        TRichAttributes a = FontAttributes();
        a.alignment = insertion_.alignment;
        return a;
    }
    return insertion_;
}

void TCustomRichEdit::WriteSelection(const std::function<void(TRichAttributes&)>& change)
{
    // The first write copies the font into insertion_, so a change to one attribute keeps the
    // others. From then on a new control font no longer alters what is inserted.
    if (!fontSet_) {
        TAlignment keep = insertion_.alignment;
        insertion_ = FontAttributes();
        insertion_.alignment = keep;
        fontSet_ = true;
    }
    change(insertion_);
    for (int i = SelStart(); i < SelStart() + SelLength(); ++i)
        change(attributes_[static_cast<size_t>(i)]);
    Invalidate();
}

TAlignment TCustomRichEdit::ReadAlignment() const { return insertion_.alignment; }

void TCustomRichEdit::WriteAlignment(TAlignment alignment)
{
    insertion_.alignment = alignment;
    // The whole line of the caret takes it.
    int line = static_cast<int>(Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)));
    int start = static_cast<int>(Perform(EM_LINEINDEX, static_cast<WPARAM>(line)));
    int length = static_cast<int>(Perform(EM_LINELENGTH, static_cast<WPARAM>(start)));
    for (int i = start; i >= 0 && i < start + length; ++i)
        attributes_[static_cast<size_t>(i)].alignment = alignment;
    Invalidate();
}

void TCustomRichEdit::TextChanged()
{
    // What stayed at both ends keeps its attributes; the bytes between are the inserted ones.
    const std::string now = Text().Std();
    size_t prefix = 0;
    while (prefix < now.size() && prefix < shadow_.size() && now[prefix] == shadow_[prefix])
        ++prefix;
    size_t suffix = 0;
    // The suffix may not reach into the prefix. From aa to aaa the prefix is 2 and leaves no old
    // bytes, so the suffix is 0 and one record is inserted; an overlap would make the insert count
    // wrap below zero.
    while (suffix < now.size() - prefix && suffix < shadow_.size() - prefix &&
           now[now.size() - 1 - suffix] == shadow_[shadow_.size() - 1 - suffix])
        ++suffix;
    TRichAttributes put = insertion_;
    if (!fontSet_) {
        put = FontAttributes();
        put.alignment = insertion_.alignment;
    }
    // From abcd to abXd, prefix 2 and suffix 1 drop the record at 2 and insert one in its place.
    attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(prefix),
                      attributes_.end() - static_cast<std::ptrdiff_t>(suffix));
    attributes_.insert(attributes_.begin() + static_cast<std::ptrdiff_t>(prefix), now.size() - prefix - suffix, put);
    shadow_ = now;
    // Comes last, so whatever the base class sets off finds records and text of equal length.
    TCustomMemo::TextChanged();
}
