#pragma once

#include <memory>

#include "controls/input/tcustomqjlabelededit.h"
#include "forms/boundcontrols.h"

class TBitmap;
class TCustomQJDateTimeEdit;
class TSpeedButton;

enum TDateType { dtDate, dtTime, dtDateTime };
enum TDatePosition { dpLeft, dpRight };
template <>
struct zq::EnumNamesOf<TDateType> {
    static const zq::TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TDatePosition> {
    static const zq::TEnumNames& Get();
};

// The display form of a date-time edit's value: a pattern of the class library's date notation
// (empty for the stored digits) and the separators it reads a display text with.
class TDateFormat : public TPersistent {
public:
    explicit TDateFormat(TCustomQJDateTimeEdit* owner) : owner_(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    AnsiString FormatString() const { return formatString_; }
    void SetFormatString(const AnsiString& format) { formatString_ = format; }
    char DateSeparator() const { return dateSeparator_; }
    void SetDateSeparator(char separator) { dateSeparator_ = separator; }
    char TimeSeparator() const { return timeSeparator_; }
    void SetTimeSeparator(char separator) { timeSeparator_ = separator; }

private:
    TCustomQJDateTimeEdit* owner_;
    AnsiString formatString_ = "yyyy-mm-dd";
    char dateSeparator_ = '-';
    char timeSeparator_ = ':';
};

// The input of dates, times and date-times: a labeled edit whose text is the stored form, digits
// only ("yyyymmdd", "hhnnss", "yyyymmddhhnnss"), with a flat button beside it that opens the
// calendar. The record binding reads and writes the value in the display form.
class TCustomQJDateTimeEdit : public TCustomQJLabeledEdit, public IFormattedTextControl {
public:
    explicit TCustomQJDateTimeEdit(TComponent* owner);
    ~TCustomQJDateTimeEdit() override;
    static const TClassInfo& Info();

    // The value in the display form; the empty text for an empty edit or "0". Raises
    // Exception("QJCOM54 ...", "QJCOM55 ...", "DEZAV16 ...") for digits of the wrong length,
    // and the class library's EConvertError for digits that are no date or time.
    AnsiString GetFormatText() override;
    // The stored form of a display text; Exception("DEZAV16 ...") and the text unchanged when it
    // cannot be read.
    void SetFormatText(const AnsiString& text) override;

    TDateType DateType() const { return dateType_; }
    void SetDateType(TDateType type);
    TDatePosition DatePosition() const { return datePosition_; }
    void SetDatePosition(TDatePosition position);
    int DateSpacing() const { return dateSpacing_; }
    void SetDateSpacing(int spacing);
    TDateFormat* DateFormat() const { return dateFormat_.get(); }
    TBitmap* GetGlyph() const;
    void SetGlyph(const TBitmap* glyph);
    // The calendar button; nullptr once it is gone.
    TSpeedButton* Button() const { return button_; }

    // The button's click: opens the calendar on the edit's value and writes the choice back.
    void ButtonOnClick(TObject* sender);

    // The calendar button takes the edit's name and "Button", so that it can be reached by name.
    void SetName(const AnsiString& name) override;
    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

    // The date-time edit's own published properties, for the classes that publish them.
    static void PublishDateTime(TPublisher& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SetupInternalLabel();
    void PlaceButton();
    [[noreturn]] void Refuse(const char* code) const;

    TSpeedButton* button_ = nullptr;
    int dateSpacing_ = 2;
    TDateType dateType_ = dtDate;
    TDatePosition datePosition_ = dpRight;
    std::unique_ptr<TDateFormat> dateFormat_;
};
