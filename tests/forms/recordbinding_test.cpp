#include "formtest.h"

#include "controls/input/tqjcheckcombobox.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmemo.h"
#include "controls/input/tqjmoneyedit.h"
#include "forms/controlscommon.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tapplication.h"
#include "support/tdriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>

// Failures name the entries as text.
void PrintTo(const QJProperty& record, std::ostream* os)
{
    for (const auto& [key, value] : record)
        *os << key << "=\"" << value << "\" ";
}

namespace zq::test {
namespace {

// The bound fields as a test starts: every one holds a value; the key/value combo box has chosen
// the second of its two entries.
struct BindingForm {
    FormHost host;
    std::unique_ptr<TBindingTestForm> form{Create<TBindingTestForm>(nullptr)};

    BindingForm()
    {
        for (const auto& [name, text] : std::map<std::string, std::string>{
                 {"EdName", " Zhang "}, {"EdAmount", "1,234.5"}, {"CkbBranch", "01; 03"}, {"EdPlain", "plain"},
                 {"EdNoField", "none"}, {"EdOwnHidden", "own"}, {"EdNested", "inner"}, {"EdTwin", "Li"},
                 {"EdHidden", "hid"}, {"EdDisabled", "dis"}, {"EdDeepRequired", "deep"}, {"DtOpen", "20240131"},
                 {"DtDisabled", "20231231"}})
            SetStrProp(Get(name), "Text", AnsiString(text));
        dynamic_cast<TQJMemo&>(*Get("MemoNote")).Lines()->SetText("memo");
        Currency().Init(QJProperty{{"01", "RMB"}, {"14", "USD"}});
        auto& plain = dynamic_cast<TCustomQJComboBox&>(*Get("CbxPlain"));
        plain.Init(QJProperty{{"P", "Plain"}});
        // The entries are built once the windows exist.
        form->CreateHandles();
        Currency().SetItemIndex(1);
        plain.SetItemIndex(0);
    }

    TControl* Get(const std::string& name) const { return dynamic_cast<TControl*>(form->FindComponent(name)); }
    TWinControl* Container(const std::string& name) const { return dynamic_cast<TWinControl*>(Get(name)); }
    TQJLabeledComboBox& Currency() const { return dynamic_cast<TQJLabeledComboBox&>(*Get("CbxCurrency")); }
};

enum class Op { Read, ReadSkipEmpty, Write, Clear, ReadOnly };

// What a control shows after the operation: its text, and "|read-only" when it is.
using Shown = std::map<std::string, std::string>;

struct BindingCase {
    std::string_view what;
    Op op;
    std::function<void(BindingForm&)> arrange = {};
    QJProperty record = {};  // before a read; the record written
    QJProperty after = {};   // after a read
    bool result = true;
    Shown shown = {};
    // The read raises the date error; the entries read before the raising field stay.
    bool raises = false;
    std::string container = "PanelMain";
    std::source_location where = std::source_location::current();
};

// Everything a read of the whole panel gives, from the fields as they start.
const QJProperty kReadAll{{"CLTNAM", "Li"},          {"TRXAMT", "1234.50"},    {"CRYNUM", "14"},
                          {"C_CRYNUM", "USD"},       {"BRNLST", "01; 03"},     {"OPNDAT", "2024-01-31"},
                          {"NESTED", "inner"},       {"DISABL", "dis"},        {"DISDAT", "2023-12-31"},
                          {"DEEPRQ", "deep"}};

QJProperty With(QJProperty record, std::initializer_list<std::pair<const char*, const char*>> changes)
{
    for (const auto& [key, value] : changes)
        record[key] = value;
    return record;
}

QJProperty Without(QJProperty record, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        record.erase(key);
    return record;
}

void SetText(BindingForm& f, const char* name, const char* text) { SetStrProp(f.Get(name), "Text", text); }

void EmptyFields(BindingForm& f)
{
    SetText(f, "EdTwin", "");
    SetText(f, "EdNested", " ");
    SetText(f, "DtOpen", "");
    f.Currency().SetItemIndex(-1);
}

const BindingCase kCases[] = {
    {.what = "a read gives every bound field, the later of two keys winning, amounts normalised",
     .op = Op::Read, .record = {{"OLD", "kept"}}, .after = With(kReadAll, {{"OLD", "kept"}})},
    {.what = "a read that skips empty fields gives the same from full fields", .op = Op::ReadSkipEmpty,
     .after = kReadAll},
    {.what = "empty fields and a combo box without a choice give empty entries", .op = Op::Read,
     .arrange = EmptyFields, .record = {{"NESTED", "old"}},
     .after = With(kReadAll, {{"CLTNAM", ""}, {"NESTED", ""}, {"CRYNUM", ""}, {"C_CRYNUM", ""}, {"OPNDAT", ""}})},
    {.what = "skipping empty fields leaves the record's entries and the earlier twin", .op = Op::ReadSkipEmpty,
     .arrange = EmptyFields, .record = {{"NESTED", "old"}},
     .after = With(Without(kReadAll, {"CRYNUM", "C_CRYNUM", "OPNDAT"}), {{"CLTNAM", "Zhang"}, {"NESTED", "old"}})},
    {.what = "a combo box's typed text stands for its key, without a shown value", .op = Op::ReadSkipEmpty,
     .arrange = [](BindingForm& f) { f.Currency().SetItemIndex(-1), f.Currency().SetText(" 15 "); },
     .after = With(Without(kReadAll, {"C_CRYNUM"}), {{"CRYNUM", "15"}})},
    {.what = "a chosen entry with an empty key still gives its shown value", .op = Op::ReadSkipEmpty,
     .arrange = [](BindingForm& f) { f.Currency().Init(QJProperty{{"", "None"}}), f.Currency().SetItemIndex(0); },
     .after = With(kReadAll, {{"CRYNUM", ""}, {"C_CRYNUM", "None"}})},
    {.what = "a failed check is shown and leaves the record untouched", .op = Op::Read,
     .arrange = [](BindingForm& f) { SetOrdProp(f.Get("EdName"), "CanBeEmpty", 0), SetText(f, "EdName", "  "); },
     .record = {{"OLD", "kept"}}, .after = {{"OLD", "kept"}}, .result = false},
    {.what = "a date edit whose digits are no date raises, the fields read before it kept", .op = Op::Read,
     .arrange = [](BindingForm& f) { SetText(f, "DtDisabled", "20240230"); },
     .after = Without(kReadAll, {"DISDAT", "DEEPRQ"}), .raises = true},
    {.what = "a hidden container reads nothing and passes", .op = Op::Read, .record = {{"OLD", "kept"}},
     .after = {{"OLD", "kept"}}, .container = "PanelHidden"},
    {.what = "a write fills the visible bound fields, also inside a hidden container, trimmed and formatted",
     .op = Op::Write,
     .record = {{"CLTNAM", " Wang "}, {"TRXAMT", "1234.5"}, {"CRYNUM", "01"}, {"BRNLST", "02"}, {"NESTED", "n"},
                {"HIDDEN", "h"}, {"DISABL", "d"}, {"OWNHID", "o"}, {"PLNEDT", "p"}, {"PLNCBX", "c"},
                {"OPNDAT", "2024-2-29"}, {"MEMTXT", "m"}},
          .shown = {{"EdName", "Wang"}, {"EdTwin", "Wang"}, {"EdAmount", "1,234.50"}, {"CbxCurrency", "01-RMB"},
               {"CkbBranch", "02"}, {"EdNested", "n"}, {"EdHidden", "h"}, {"EdDisabled", "d"},
               {"EdOwnHidden", "own"}, {"EdPlain", "plain"}, {"CbxPlain", "Plain"}, {"EdNoField", "none"},
               {"DtOpen", "20240229"}, {"DtDisabled", "20231231"}, {"MemoNote", "memo"}}},
    {.what = "a key the record lacks or holds empty leaves its field; an unknown code chooses nothing",
     .op = Op::Write, .record = {{"CLTNAM", ""}, {"CRYNUM", "99"}},
     .shown = {{"EdName", " Zhang "}, {"EdTwin", "Li"}, {"CbxCurrency", ""}, {"EdAmount", "1,234.5"}}},
    {.what = "clearing empties every text but inside hidden and disabled containers, read-only fields too",
     .op = Op::Clear, .arrange = [](BindingForm& f) { SetOrdProp(f.Get("EdNested"), "ReadOnly", 1); },
     .shown = {{"EdName", ""}, {"EdAmount", ""}, {"CbxCurrency", ""}, {"CkbBranch", ""}, {"EdPlain", ""},
               {"CbxPlain", ""}, {"EdNested", "|read-only"}, {"EdTwin", ""}, {"EdHidden", "hid"},
               {"EdDisabled", "dis"}, {"EdOwnHidden", "own"}, {"EdNoField", ""}, {"DtOpen", ""},
               {"DtDisabled", "20231231"}, {"MemoNote", "memo"}}},
    {.what = "read-only reaches every field with a text, hidden and disabled ones too, and nothing else",
     .op = Op::ReadOnly,
     .shown = {{"EdName", " Zhang |read-only"}, {"CbxCurrency", "14-USD|read-only"}, {"CkbBranch", "01; 03|read-only"},
               {"EdPlain", "plain|read-only"}, {"CbxPlain", "Plain|read-only"}, {"EdHidden", "hid|read-only"},
               {"EdDisabled", "dis|read-only"}, {"EdOwnHidden", "own|read-only"}, {"CheckAgree", "Agree"},
               {"PanelMain", ""}, {"DtOpen", "20240131|read-only"}, {"MemoNote", "memo"}}},
};

std::string ShownBy(BindingForm& f, const std::string& name)
{
    TControl* c = f.Get(name);
    const zq::TControlView view = c->View();
    // A memo shows its text as rows.
    std::string shown = view.text ? view.text->Std() : view.rows.empty() ? std::string() : view.rows.front().Std();
    if (IsPublishedProp(c, "ReadOnly") && GetOrdProp(c, "ReadOnly") != 0)
        shown += "|read-only";
    return shown;
}

TEST(RecordBinding, ReadsWritesClearsAndLocksTheBoundFieldsOfAContainer)
{
    for (const BindingCase& c : kCases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::string(c.what));
        BindingForm f;
        TDriver d(f.form.get());
        if (c.arrange)
            c.arrange(f);
        TWinControl* container = f.Container(c.container);
        QJProperty record = c.record;
        bool result = true;
        switch (c.op) {
        case Op::Read:
        case Op::ReadSkipEmpty:
            if (!c.result)
                d.AnswerNextBox(IDOK);
            if (c.raises)
                EXPECT_THROW(ReadControlsToRecord(container, record, c.op == Op::ReadSkipEmpty), EConvertError);
            else
                result = ReadControlsToRecord(container, record, c.op == Op::ReadSkipEmpty);
            EXPECT_EQ(record, c.after);
            EXPECT_EQ(d.BoxesShown().size(), c.result ? 0u : 1u);
            break;
        case Op::Write:
            result = WriteRecordToControls(container, c.record);
            break;
        case Op::Clear:
            f.form->ClearInputs(container);
            EXPECT_EQ(f.Currency().ItemIndex(), -1);
            break;
        case Op::ReadOnly:
            f.form->SetControlsReadOnly(container);
            EXPECT_TRUE(f.Get("CheckAgree")->Enabled());
            EXPECT_TRUE(f.Get("ListPlain")->Enabled());
            EXPECT_TRUE(container->Enabled());
            break;
        }
        EXPECT_EQ(result, c.result);
        for (const auto& [name, shown] : c.shown)
            EXPECT_EQ(ShownBy(f, name), shown) << name;
    }
}

TEST(RecordBinding, ANullContainerGivesFalseAndChangesNothing)
{
    QJProperty record{{"OLD", "kept"}};
    EXPECT_FALSE(ReadControlsToRecord(nullptr, record, true));
    EXPECT_FALSE(WriteRecordToControls(nullptr, record));
    EXPECT_EQ(record, (QJProperty{{"OLD", "kept"}}));
    FormHost host;
    std::unique_ptr<TBindingTestForm> form{Create<TBindingTestForm>(nullptr)};
    form->ClearInputs(nullptr);
    form->SetControlsReadOnly(nullptr);
}

TEST(RecordBinding, AFieldThatFailsInsideADisabledContainerEndsTheReadWithTheFocusError)
{
    BindingForm f;
    TDriver d(f.form.get());
    SetOrdProp(f.Get("EdDeepRequired"), "CanBeEmpty", 0);
    SetText(f, "EdDeepRequired", "");
    QJProperty record;
    EXPECT_THROW(ReadControlsToRecord(f.Container("PanelMain"), record, false), EInvalidOperation);
    // What was read before it stays.
    EXPECT_EQ(record.GetValue("CLTNAM"), "Li");
    EXPECT_EQ(record.GetValue("DISABL"), "dis");
    EXPECT_FALSE(record.IsKeyExist("DEEPRQ"));
}

}  // namespace
}  // namespace zq::test
