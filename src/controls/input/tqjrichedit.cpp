/*
 * Turns marked-up text into formatted text at the caret. Add lets ReadMarkup walk the text and
 * receives the pieces through a sink: text and line breaks go to Insert, tags to SetAttributes,
 * which changes the attributes for what follows. The order of the pieces therefore decides the
 * look. Markup errors from either reader end in Raise, which words them in the field's language.
 */
#include "controls/input/tqjrichedit.h"

#include <string_view>

#include "controls/input/richmarkup.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/inputmessages.h"
#include "platform/win/codepage.h"

namespace {

// The markup's messages in English, Simplified and Traditional Chinese; the Chinese ones are
// written once in UTF-8 and given in the code page of their language.
struct MarkupText {
    std::string_view code;
    std::string_view english;
    std::u8string_view chinese[2];
};

constexpr MarkupText kMarkupTexts[] = {
    {"red01", "Empty markup tag", {u8"标记为空", u8"標記為空"}},
    {"red02", "Z must be followed by a column width up to 1024",
     {u8"Z之后必须是不超过1024的列宽", u8"Z之後必須是不超過1024的列寬"}},
    {"red03", "F must be followed by a font size up to 1638",
     {u8"F之后必须是不超过1638的字号", u8"F之後必須是不超過1638的字號"}},
    {"red04", "C must be followed by a double quote", {u8"C之后必须是双引号", u8"C之後必須是雙引號"}},
    {"red05", "The value of C has no closing double quote", {u8"C的值缺少结束的双引号", u8"C的值缺少結束的雙引號"}},
    {"red06", "Unknown attribute in markup tag", {u8"标记中有未知的属性", u8"標記中有未知的屬性"}},
    {"red07", "Markup tag without its closing >", {u8"标记缺少结束的>", u8"標記缺少結束的>"}},
    {"red08", "Conditional text longer than 51 characters", {u8"条件文本超过51个字符", u8"條件文本超過51個字符"}},
};

// Finds the message by its code. ltAnsi gives English, ltBIG5 the Traditional text in code page
// 950, and any other language the Simplified text in 936. An unknown code gives an empty message.
AnsiString MarkupMessage(std::string_view code, TLanguageType language)
{
    for (const MarkupText& t : kMarkupTexts) {
        if (t.code != code)
            continue;
        if (language == ltAnsi)
            return AnsiString(t.english);
        const std::u8string_view utf8 = t.chinese[language == ltBIG5 ? 1 : 0];
        return AnsiString(zq::FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()),
                                       language == ltBIG5 ? 950 : 936));
    }
    return AnsiString();
}

[[noreturn]] void Raise(const zq::input::EMarkupError& error, TLanguageType language)
{
    AnsiString message = MarkupMessage(error.Code(), language);
    // An error that names its tag gets it after a colon: for a tag Q, "Unknown attribute in markup
    // tag:Q".
    if (!error.Tag().empty())
        message += AnsiString(":" + error.Tag());
    throw Exception(message);
}

}  // namespace

const TClassInfo& TQJRichEdit::Info()
{
    static const auto info = TClassInfo::Make<TQJRichEdit>("TQJRichEdit", TCustomRichEdit::Info(), [](TPublisher& p) {
        TCustomRichEdit::Publish(p, {"TabOrder", "Lines", "Align", "ReadOnly", "HideScrollBars", "WordWrap", "ScrollBars",
                                     "BorderStyle", "BorderWidth", "WantReturns", "WantTabs", "MaxLength", "Color", "Font",
                                     "ParentFont", "ImeName", "ParentShowHint", "ShowHint", "OnKeyUp", "OnMouseMove",
                                     "OnMouseDown"});
        PublishBoundText<TQJRichEdit>(p, &TQJRichEdit::SetTextType);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJRichEdit> registered;
}

TQJRichEdit::TQJRichEdit(TComponent* owner) : TCustomRichEdit(owner)
{
    Claim(Info());
    SetHeight(50);
}

// The message takes a terminated string, hence std::string and not a view; the text ends at its
// first zero byte. The zero wParam keeps the insertion out of the undo list.
void TQJRichEdit::Insert(const std::string& text) { Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str())); }

int32_t TQJRichEdit::Add(const QJString& text, QJProperty& record)
{
    struct Sink : zq::input::TMarkupSink {
        TQJRichEdit& edit;
        int32_t count = 0;
        explicit Sink(TQJRichEdit& e) : edit(e) {}
        void Text(std::string_view text) override
        {
            edit.Insert(std::string(text));
            count += static_cast<int32_t>(text.size());
        }
        void LineBreak() override
        {
            edit.Insert("\r\n");
            // Counts the two bytes of the break, as Text counts bytes and not characters.
            count += 2;
        }
        void Tag(std::string_view tag) override { edit.SetAttributes(QJString(tag)); }
    } sink(*this);
    try {
        // A bad tag met in the sink is already raised as Exception by SetAttributes, so it passes
        // the catch below and is not worded twice.
        zq::input::ReadMarkup(text, record, sink);
    } catch (const zq::input::EMarkupError& error) {
        Raise(error, Language());
    }
    return sink.count;
}

void TQJRichEdit::SetAttributes(const QJString& tag)
{
    zq::input::TMarkupTag t;
    try {
        t = zq::input::ReadTag(tag);
    } catch (const zq::input::EMarkupError& error) {
        Raise(error, Language());
    }
    // A reset goes back to the field's own font and ends here, so anything else in the same tag
    // has no effect.
    if (t.reset) {
        SelAttributes()->Assign(Font());
        return;
    }
    if (t.alignment)
        Paragraph()->SetAlignment(*t.alignment == 'L' ? taLeftJustify : *t.alignment == 'R' ? taRightJustify : taCenter);
    if (t.fontSize)
        SelAttributes()->SetSize(*t.fontSize);
    // Starts empty and replaces the current style rather than adding to it: after a bold tag, a
    // tag that gives only a size turns bold off again.
    TFontStyles style;
    if (t.bold)
        style << fsBold;
    if (t.italic)
        style << fsItalic;
    if (t.underline)
        style << fsUnderline;
    if (t.strikeOut)
        style << fsStrikeOut;
    SelAttributes()->SetStyle(style);
    if (t.column) {
        // Measures the last line of the whole field, not the caret's line, so padding relies on
        // inserting at the end. Lengths are in bytes: for column 10 after a last line "Name", six
        // spaces go in; a line already that long gets none.
        const AnsiString text = Text();
        const std::string_view shown = text.View();
        const size_t lineStart = shown.find_last_of('\n');
        const int lastLine = static_cast<int>(lineStart == std::string_view::npos ? shown.size() : shown.size() - lineStart - 1);
        for (int pad = *t.column - lastLine; pad > 0; --pad)
            Insert(" ");
    }
}
