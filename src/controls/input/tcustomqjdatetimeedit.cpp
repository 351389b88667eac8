#include "controls/input/tcustomqjdatetimeedit.h"

#include <memory>

#include "controls/input/calendar.bmp.h"
#include "controls/input/calendarfrm.h"
#include "controls/input/msgpool.h"
#include "controls/input/qjfunc.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/win/dialogs.h"
#include "util/validators.h"

const zq::TEnumNames& zq::EnumNamesOf<TDateType>::Get()
{
    static const zq::TEnumNames names{{"dtDate", dtDate}, {"dtTime", dtTime}, {"dtDateTime", dtDateTime}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TDatePosition>::Get()
{
    static const zq::TEnumNames names{{"dpLeft", dpLeft}, {"dpRight", dpRight}};
    return names;
}

const TClassInfo& TDateFormat::Info()
{
    static const auto info = TClassInfo::Make<TDateFormat>("TDateFormat", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TDateFormat>("FormatString", &TDateFormat::FormatString, &TDateFormat::SetFormatString);
        p.RegisterProperty<TDateFormat>("DateSeparator", &TDateFormat::DateSeparator, &TDateFormat::SetDateSeparator);
        p.RegisterProperty<TDateFormat>("TimeSeparator", &TDateFormat::TimeSeparator, &TDateFormat::SetTimeSeparator);
    });
    return *info;
}

namespace {

// The stored form of each kind: its pattern, its length and the check of its digits.
struct StoredForm {
    const char* pattern;
    int length;
    const char* lengthCode;
};

StoredForm StoredOf(TDateType type)
{
    switch (type) {
    case dtTime:
        return {"hhnnss", 6, "QJCOM55"};
    case dtDateTime:
        return {"yyyymmddhhnnss", 14, "DEZAV16"};
    case dtDate:
        break;
    }
    return {"yyyymmdd", 8, "QJCOM54"};
}

int Part(const AnsiString& text, int index, int count) { return StrToInt(text.SubString(index, count)); }

TDateTime DateOf(const AnsiString& digits) { return EncodeDate(Part(digits, 1, 4), Part(digits, 5, 2), Part(digits, 7, 2)); }

TDateTime TimeOf(const AnsiString& digits, int from)
{
    return EncodeTime(Part(digits, from, 2), Part(digits, from + 2, 2), Part(digits, from + 4, 2), 0);
}

}  // namespace

const TClassInfo& TCustomQJDateTimeEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJDateTimeEdit>("TCustomQJDateTimeEdit", TCustomQJLabeledEdit::Info());
    return *info;
}

void TCustomQJDateTimeEdit::PublishDateTime(TPublisher& p)
{
    using D = TCustomQJDateTimeEdit;
    p.RegisterProperty<D>("DateType", &D::DateType, &D::SetDateType);
    p.RegisterProperty<D>("DatePosition", &D::DatePosition, &D::SetDatePosition);
    p.RegisterProperty<D>("DateSpacing", &D::DateSpacing, &D::SetDateSpacing);
    p.RegisterReadOnly<D>("DateFormat", &D::DateFormat);
    p.RegisterReadOnly<D>("Glyph", &D::GetGlyph);
    p.RegisterProperty<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength);
}

TCustomQJDateTimeEdit::TCustomQJDateTimeEdit(TComponent* owner)
    : TCustomQJLabeledEdit(owner), dateFormat_(std::make_unique<TDateFormat>(this))
{
    Claim(Info());
    if (auto* parent = dynamic_cast<TWinControl*>(owner))
        SetParent(parent);
    SetupInternalLabel();
    SetWidth(80);
    SetTextType(ttDate);
    SetDatePosition(dpRight);
    SetDateSpacing(2);
}

TCustomQJDateTimeEdit::~TCustomQJDateTimeEdit() = default;

void TCustomQJDateTimeEdit::SetupInternalLabel()
{
    if (button_)
        return;
    button_ = Create<TSpeedButton>(this);
    button_->FreeNotification(this);
    button_->SetFlat(true);
    button_->Glyph()->LoadFromResourceName("calendar.bmp");
    button_->SetParent(Parent());
    button_->OnClick = [this](TObject* sender) { ButtonOnClick(sender); };
}

void TCustomQJDateTimeEdit::Notification(TComponent* component, TOperation operation)
{
    TCustomQJLabeledEdit::Notification(component, operation);
    if (operation == opRemove && component == button_)
        button_ = nullptr;
}

void TCustomQJDateTimeEdit::Refuse(const char* code) const
{
    throw Exception(AnsiString(code) + " " + GetPoolMessage(code, Language()));
}

AnsiString TCustomQJDateTimeEdit::GetFormatText()
{
    const AnsiString digits = Text();
    if (digits.IsEmpty() || digits == "0")
        return AnsiString();
    const StoredForm stored = StoredOf(dateType_);
    if (digits.Length() != stored.length)
        Refuse(stored.lengthCode);
    TDateTime value;
    switch (dateType_) {
    case dtDate:
        value = DateOf(digits);
        break;
    case dtTime:
        value = TimeOf(digits, 1);
        break;
    case dtDateTime:
        value = TDateTime(DateOf(digits).Val + TimeOf(digits, 9).Val);
        break;
    }
    TFormatSettings settings = CurrentFormatSettings();
    settings.DateSeparator = dateFormat_->DateSeparator();
    settings.TimeSeparator = dateFormat_->TimeSeparator();
    const AnsiString pattern = dateFormat_->FormatString();
    return FormatDateTime(pattern.IsEmpty() ? AnsiString(stored.pattern) : pattern, value, settings);
}

void TCustomQJDateTimeEdit::SetFormatText(const AnsiString& text)
{
    if (text.IsEmpty()) {
        SetText(AnsiString());
        return;
    }
    const StoredForm stored = StoredOf(dateType_);
    const AnsiString pattern = dateFormat_->FormatString();
    if (pattern.IsEmpty()) {
        // Without a display pattern the display form is the stored digits.
        std::string code;
        const bool sound = text.Length() == stored.length &&
                           (dateType_ == dtDate ? ValidateDate(text.Std(), code)
                            : dateType_ == dtTime ? ValidateTime(text.Std(), code)
                                                  : ValidateDateTime(text.Std(), code));
        if (!sound)
            Refuse("DEZAV16");
        SetText(text);
        return;
    }
    // These settings hold for this reading only: the process's own stay as they are.
    TFormatSettings settings = CurrentFormatSettings();
    settings.DateSeparator = dateFormat_->DateSeparator();
    settings.TimeSeparator = dateFormat_->TimeSeparator();
    settings.ShortDateFormat = pattern;
    TDateTime value;
    try {
        switch (dateType_) {
        case dtDate:
            value = StrToDate(text, settings);
            break;
        case dtTime:
            value = StrToTime(text, settings);
            break;
        case dtDateTime:
            value = StrToDateTime(text, settings);
            break;
        }
    } catch (const EConvertError&) {
        Refuse("DEZAV16");
    }
    SetText(FormatDateTime(stored.pattern, value, settings));
}

void TCustomQJDateTimeEdit::SetDateType(TDateType type)
{
    dateType_ = type;
    static constexpr TTextType kTypes[] = {ttDate, ttTime, ttDateTime};
    SetTextType(kTypes[type]);
    SetWidth(type == dtDateTime ? 110 : 80);
}

void TCustomQJDateTimeEdit::SetDatePosition(TDatePosition position)
{
    datePosition_ = position;
    PlaceButton();
}

void TCustomQJDateTimeEdit::SetDateSpacing(int spacing)
{
    dateSpacing_ = spacing;
    PlaceButton();
}

void TCustomQJDateTimeEdit::PlaceButton()
{
    if (!button_)
        return;
    TPoint at = zq::input::PlaceBeside(datePosition_ == dpLeft ? lpLeft : lpRight, Left(), Top(), Width(), Height(),
                                       button_->Width(), button_->Height(), dateSpacing_);
    button_->SetBounds(at.X, at.Y, button_->Width(), button_->Height());
}

TBitmap* TCustomQJDateTimeEdit::GetGlyph() const { return button_ ? button_->Glyph() : nullptr; }

void TCustomQJDateTimeEdit::SetGlyph(const TBitmap* glyph)
{
    if (button_)
        button_->SetGlyph(glyph);
}

void TCustomQJDateTimeEdit::SetName(const AnsiString& name)
{
    TCustomQJLabeledEdit::SetName(name);
    if (button_)
        button_->SetName(name.IsEmpty() ? name : name + "Button");
}

void TCustomQJDateTimeEdit::SetBounds(int left, int top, int width, int height)
{
    TCustomQJLabeledEdit::SetBounds(left, top, width, height);
    PlaceButton();
}

void TCustomQJDateTimeEdit::SetParent(TWinControl* parent)
{
    TCustomQJLabeledEdit::SetParent(parent);
    if (button_) {
        button_->SetParent(parent);
        button_->SetVisible(Visible());
    }
}

void TCustomQJDateTimeEdit::WndProc(TMessage& message)
{
    TCustomQJLabeledEdit::WndProc(message);
    if (!button_)
        return;
    switch (message.Msg) {
    case CM_VISIBLECHANGED:
        button_->SetVisible(Visible());
        break;
    case CM_ENABLEDCHANGED:
        button_->SetEnabled(Enabled());
        break;
    case CM_BIDIMODECHANGED:
        button_->SetBiDiMode(BiDiMode());
        break;
    default:
        break;
    }
}

void TCustomQJDateTimeEdit::ButtonOnClick(TObject*)
{
    if (ReadOnly())
        return;
    if (!Trim(Text()).IsEmpty()) {
        const QJString code = GetCheckMessage(Text().Std(), TextType());
        if (!code.empty()) {
            SetText(AnsiString());
            const AnsiString message = AnsiString(code) + " " + GetPoolMessage(code, Language());
            MessageBoxA(0, message.c_str(), Application->Title().c_str(), MB_OK);
        }
    }
    struct Free {
        void operator()(TComponent* c) const { delete c; }
    };
    std::unique_ptr<TCalendarFrm, Free> calendar(Create<TCalendarFrm>(Application, static_cast<int>(Language()), Text()));
    if (calendar->ShowModal() == mrOk && !ReadOnly())
        SetText(FormatDateTime(StoredOf(dateType_).pattern, calendar->Value()));
}
