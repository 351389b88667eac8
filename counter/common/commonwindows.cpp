/*
 * Builds three modal windows in code: each function makes a form, places controls at fixed
 * rectangles, fills them from its arguments and runs the form. ShowModal returns only once the
 * window has a modal result, so what the user typed is read after it, while the local form still
 * owns the controls. Button results decide the outcome: the client window turns them into a
 * record, the print window into a bool, and the error window ignores them. No state is kept
 * between calls.
 */
#include "commonwindows.h"

#include <memory>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/builtintexts.h"
#include "platform/vcl/dialogform.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tmemo.h"
#include "platform/win/dialogs.h"

namespace zq::common {
namespace {

// The modal result is what closes the window on a click. With mrNone the window stays open, and
// the caller's OnClick has to close it.
TButton* Button(TForm& form, const char* name, const AnsiString& caption, TRect at, TModalResult result)
{
    auto* button = PutControl<TButton>(form, name, at);
    button->SetCaption(caption);
    button->SetModalResult(result);
    return button;
}

AnsiString OkText() { return InLanguage(u8"OK", u8"确定", u8"確定"); }

}  // namespace

QJProperty ShowClientInfoWindow(const QJProperty& initial, const QJProperty& readOnly)
{
    struct Field {
        const char* key;
        AnsiString caption;
    };
    // The order matters: edits is filled parallel to this table, and the client number must stay
    // first because the OK handler tests edits[0].
    const Field fields[] = {{"CLTNBR", InLanguage(u8"Client &number:", u8"客户号(&N):", u8"客戶號(&N):")},
                            {"CLTNAM", InLanguage(u8"Client n&ame:", u8"客户名称(&A):", u8"客戶名稱(&A):")},
                            {"CLTTYP", InLanguage(u8"Client &type:", u8"客户类型(&T):", u8"客戶類型(&T):")},
                            {"MNGBRN", InLanguage(u8"&Branch:", u8"管理机构(&B):", u8"管理機構(&B):")}};
    DialogPtr form = MakeDialog("DialogClientInfo", InLanguage(u8"Client Information", u8"客户信息", u8"客戶資訊"), 360, 190);
    std::vector<TEdit*> edits;
    int y = 12;
    for (const Field& f : fields) {
        PutControl<TLabel>(*form, std::string("Label") + f.key, {12, y + 4, 110, y + 20})->SetCaption(f.caption);
        TEdit* edit = PutControl<TEdit>(*form, std::string("Edit") + f.key, {116, y, 348, y + 21});
        edit->SetText(AnsiString(initial.GetValue(f.key)));
        edit->SetReadOnly(readOnly.GetValue(f.key) == "Y");
        if (edit->ReadOnly())
            edit->SetColor(clBtnFace);
        edits.push_back(edit);
        // The tops run 12, 42, 72, 102, so the last edit ends at 123, clear of the buttons at 152.
        // A fifth row would end at 153 and overlap them.
        y += 30;
    }
    // mrNone keeps a click from closing the window before the client number has been checked; the
    // handler sets mrOk itself.
    TButton* ok = Button(*form, "ButtonOk", OkText(), {172, 152, 256, 177}, mrNone);
    ok->SetDefault(true);
    Button(*form, "ButtonCancel", InLanguage(u8"Cancel", u8"取消", u8"取消"), {264, 152, 348, 177}, mrCancel)->SetCancel(true);
    // Capturing by reference works because the handler runs inside ShowModal, while form and edits
    // are still in scope.
    ok->OnClick = [&](TObject*) {
        if (Trim(edits[0]->Text()).IsEmpty()) {
            AnsiString text = InLanguage(u8"Enter the client's number.", u8"请输入客户号。", u8"請輸入客戶號。");
            MessageBoxA(form->Handle(), text.c_str(), form->Caption().c_str(), MB_OK | MB_ICONWARNING);
            return;
        }
        form->SetModalResult(mrOk);
    };
    // Typing starts in the first field that is not locked; with all four locked, no control is
    // chosen here.
    for (TEdit* edit : edits)
        if (!edit->ReadOnly()) {
            form->SetActiveControl(edit);
            break;
        }
    QJProperty client;
    // An empty record means the window was not confirmed. OK cannot produce one, since it demands
    // a client number that is not blank.
    if (form->ShowModal() != mrOk)
        return client;
    // Blank fields are left out instead of being stored as empty values; locked fields are
    // returned like the others.
    for (size_t i = 0; i < edits.size(); ++i)
        if (AnsiString value = Trim(edits[i]->Text()); !value.IsEmpty())
            client.SetValue(fields[i].key, value.Std());
    return client;
}

void ShowErrorDetailWindow(const std::string& serverText)
{
    // "%SERVER%", the code, the message, then the detail's lines.
    std::vector<std::string> lines;
    // Splits at CRLF and keeps empty pieces: "%SERVER%\r\n12\r\nBusy\r\nA\r\nB" gives five lines,
    // with 12 at index 1, Busy at 2 and the detail from 3. A text without CRLF gives one line.
    for (size_t at = 0;;) {
        size_t end = serverText.find("\r\n", at);
        lines.push_back(serverText.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    // Pads a short text with empty lines so that lines[1] and lines[2] below always exist.
    lines.resize(std::max<size_t>(lines.size(), 4));
    DialogPtr form = MakeDialog("DialogErrorDetail", InLanguage(u8"Server Error", u8"服务器错误信息", u8"伺服器錯誤資訊"), 420, 230);
    PutControl<TLabel>(*form, "LabelCode", {12, 12, 100, 28})->SetCaption(InLanguage(u8"Code:", u8"错误代码:", u8"錯誤代碼:"));
    PutControl<TLabel>(*form, "TextCode", {104, 12, 408, 28})->SetCaption(AnsiString(lines[1]));
    PutControl<TLabel>(*form, "LabelMessage", {12, 36, 100, 52})->SetCaption(InLanguage(u8"Message:", u8"错误信息:", u8"錯誤資訊:"));
    PutControl<TLabel>(*form, "TextMessage", {104, 36, 408, 52})->SetCaption(AnsiString(lines[2]));
    TMemo* detail = PutControl<TMemo>(*form, "MemoDetail", {12, 60, 408, 184});
    detail->SetReadOnly(true);
    detail->SetScrollBars(ssVertical);
    for (size_t i = 3; i < lines.size(); ++i)
        detail->Lines()->Add(AnsiString(lines[i]));
    TButton* ok = Button(*form, "ButtonOk", OkText(), {324, 194, 408, 219}, mrOk);
    ok->SetDefault(true);
    // One button is both default and cancel, as there is nothing to choose here.
    ok->SetCancel(true);
    form->SetActiveControl(ok);
    form->ShowModal();
}

bool ShowPrintWindow(const QJIniPlus& packet)
{
    AnsiString title(packet.GetValue("CONFIG", "TITLE", 0));
    DialogPtr form = MakeDialog("DialogPrint", title.IsEmpty() ? InLanguage(u8"Print", u8"打印", u8"列印") : title, 640, 400);
    PutControl<TLabel>(*form, "TextPrintTime", {12, 12, 628, 28})->SetCaption(AnsiString(packet.GetValue("DESC", "PRINT_TIME", 0)));
    TListView* rows = PutControl<TListView>(*form, "ListRecords", {12, 36, 628, 324});
    rows->SetViewStyle(vsReport);
    rows->SetReadOnly(true);
    // One record a column: its key and caption.
    std::vector<std::string> keys;
    // The keys are collected in the order the columns are added, across all properties of the
    // section; the rows below rely on that order.
    for (const QJProperty& field : packet.GetSectionCopy("RECORDS_FIELDS"))
        for (const auto& [key, caption] : field) {
            keys.push_back(key);
            TListColumn* column = rows->Columns()->Add();
            column->SetCaption(AnsiString(caption));
            column->SetWidth(120);
        }
    for (const QJProperty& record : packet.GetSectionCopy("RECORDS")) {
        TListItem* item = rows->Items()->Add();
        // In report view the item's caption fills the first column and SubItems the rest, so
        // keys[1] lands in SubItems[0]. Empty values are added too, or later values would shift
        // one column left.
        for (size_t i = 0; i < keys.size(); ++i) {
            AnsiString value(record.GetValue(keys[i]));
            if (i == 0)
                item->SetCaption(value);
            else
                item->SubItems()->Add(value);
        }
    }
    PutControl<TLabel>(*form, "TextFoot", {12, 332, 628, 348})->SetCaption(AnsiString(packet.GetValue("FOOT", "FOOTINF", 0)));
    TButton* print = Button(*form, "ButtonPrint", InLanguage(u8"&Print", u8"打印(&P)", u8"列印(&P)"), {452, 364, 536, 389}, mrOk);
    print->SetDefault(true);
    Button(*form, "ButtonClose", InLanguage(u8"&Close", u8"关闭(&C)", u8"關閉(&C)"), {544, 364, 628, 389}, mrCancel)->SetCancel(true);
    form->SetActiveControl(print);
    // Only the print button carries mrOk, so any other way of closing returns false.
    return form->ShowModal() == mrOk;
}

}  // namespace zq::common
