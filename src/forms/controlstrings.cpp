#include "forms/controlstrings.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/texception.h"
#include "forms/listpropertysetters.h"
#include "forms/textpropertysetters.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "platform/vcl/tcontrol.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tframe.h"
#include "platform/vcl/tmenuitem.h"

const QJPropertyVector EmptyControlStrings;

namespace {

enum class Step {
    FontCharset,
    FontSize,
    ParentFontOn,
    Caption,
    Hint,
    HelpKeyword,
    Text,
    SimpleText,
    VerticalText,
    MemoName,
    Items,
    Lines,
    KeyItems,
    ValueItems,
    Columns,
    Panels,
};

// Which accessors a row's Caption and Text steps go through.
enum class CaptionKind { Control, Published };
enum class TextKind { Control, Edit };

struct ClassRow {
    std::string_view className;
    std::vector<Step> steps;
    bool stopAtFailure = false;
    bool visitOwned = true;
    CaptionKind caption = CaptionKind::Control;
    TextKind text = TextKind::Control;
};

using enum Step;

// Tried in this order; the first row whose class the component is (or derives from) runs alone.
const std::vector<ClassRow>& ClassTable()
{
    static const std::vector<ClassRow> rows = {
        {"TForm", {FontCharset, Caption, Hint, HelpKeyword, FontSize}},
        {"TMainMenu", {}},
        {"TPopupMenu", {}},
        {"TMenuItem", {Caption, Hint}},
        {"TPanel", {FontCharset, Hint, FontSize, HelpKeyword, Caption, ParentFontOn}},
        {"TActionList", {}},
        {"TAction", {}},
        {"TTabControl", {FontCharset, Hint, HelpKeyword, FontSize}},
        {"TPageControl", {FontCharset, Hint, HelpKeyword, FontSize}},
        {"TStatusBar", {FontCharset, Hint, HelpKeyword, SimpleText, FontSize}},
        {"TToolBar", {FontCharset, Hint, HelpKeyword, Caption, ParentFontOn, FontSize}},
        {"TTabSheet", {FontCharset, Hint, HelpKeyword, Caption, ParentFontOn, FontSize}},
        {"TToolButton", {Caption, Hint}},
        {"TQJStringGrid", {FontCharset, Hint, HelpKeyword, Columns}},
        {"TQJStartMenu", {VerticalText}},
        {"TQJStartBar", {FontCharset, Hint, HelpKeyword, Panels}},
        {"TQJSplash", {Hint, HelpKeyword}},
        {"TQJSpeedButton", {FontCharset, Hint, HelpKeyword, Caption, ParentFontOn, FontSize}},
        {"TQJShortCutView", {FontCharset, Hint, HelpKeyword}},
        {"TQJTreeView", {FontCharset, Hint, HelpKeyword, FontSize}},
        {"TQJTitle", {FontCharset, Caption}},
        {"TQJPanelList", {Hint, HelpKeyword, Columns}},
        {"TQJMoneyEdit", {Hint, HelpKeyword, Caption, Text}, false, true, CaptionKind::Published, TextKind::Edit},
        {"TQJMenu", {VerticalText}},
        {"TQJMemo", {FontCharset, Hint, HelpKeyword, FontSize, MemoName, Lines}},
        {"TQJListBox", {FontCharset, Hint, HelpKeyword, FontSize, Items}},
        {"TQJLabeledEdit", {FontCharset, Text, Hint, HelpKeyword, Caption}, false, true, CaptionKind::Published,
         TextKind::Edit},
        {"TQJLabel", {FontCharset, Caption, ParentFontOn, Hint, HelpKeyword, FontSize}, false, true,
         CaptionKind::Published},
        {"TQJEdit", {FontCharset, Hint, HelpKeyword, FontSize, Text}, false, true, CaptionKind::Control, TextKind::Edit},
        {"TQJButton", {ParentFontOn, FontCharset, FontSize, Caption, Hint, HelpKeyword}},
        {"TQJComboBox", {FontCharset, Hint, HelpKeyword, Text, Items, KeyItems, ValueItems}, true},
        {"TQJLabeledComboBox", {FontCharset, Hint, HelpKeyword, Text, Items, KeyItems, ValueItems, Caption}, true, true,
         CaptionKind::Published},
        {"TQJRichEdit", {FontCharset, Hint, HelpKeyword, Lines}},
        {"TQJListView", {FontCharset, Hint, HelpKeyword, Columns}},
        {"TQJListViewColDyn", {FontCharset, Hint, HelpKeyword, Columns}},
        {"TQJDetailList", {FontCharset, Hint, HelpKeyword, Columns}},
        {"TQJDateTimeEdit", {FontCharset, Hint, HelpKeyword, Caption}, false, true, CaptionKind::Published},
        {"TBoundLabel", {FontCharset, Hint, HelpKeyword, Caption}},
        {"TQJCheckBox", {FontCharset, Caption}},
        // The radio buttons the group makes for its items are its own business.
        {"TQJRadioGroup", {FontCharset, Caption, Items}, false, false},
        {"TQJBitBtn", {FontCharset, Caption}},
        {"TQJCheckListBox", {FontCharset, Hint, Items}},
        {"TQJCheckComboBox", {FontCharset, Caption, Hint, HelpKeyword, FontSize}, false, true, CaptionKind::Published},
        {"TGroupBox", {FontCharset, Caption, Hint, HelpKeyword, FontSize}},
        {"TRadioButton", {FontCharset, Caption, Hint, HelpKeyword, FontSize}},
    };
    return rows;
}

// By name, so that a row serves its class whichever library unit defines it.
bool IsOfClass(const TComponent* component, std::string_view className)
{
    for (const TClassInfo* info = &component->ClassInfo(); info != nullptr; info = info->Parent())
        if (info->Name() == className)
            return true;
    return false;
}

const ClassRow* FindClassRow(const TComponent* component)
{
    for (const ClassRow& row : ClassTable())
        if (IsOfClass(component, row.className))
            return &row;
    return nullptr;
}

TControl* AsControl(TComponent* component)
{
    auto* control = dynamic_cast<TControl*>(component);
    if (control == nullptr)
        throw TException(std::string(component->ClassName()) + " is no control.");
    return control;
}

bool RunStep(Step step, const ClassRow& row, QJStringVector& failed, const QJIniPlus& store, TComponent* component)
{
    auto* item = dynamic_cast<TMenuItem*>(component);
    switch (step) {
    case FontCharset:
        return ApplyFontCharset(AsControl(component));
    case FontSize:
        return ApplyFontSize(AsControl(component));
    case ParentFontOn:
        AsControl(component)->SetParentFont(true);
        return true;
    case Caption:
        if (item != nullptr)
            return ApplyCaption(failed, store, item);
        if (row.caption == CaptionKind::Published)
            return ApplyPublishedCaption(failed, store, component);
        return ApplyCaption(failed, store, AsControl(component));
    case Hint:
        if (item != nullptr)
            return ApplyHint(failed, store, item);
        return ApplyHint(failed, store, AsControl(component));
    case HelpKeyword:
        return ApplyHelpKeyword(failed, store, AsControl(component));
    case Text:
        if (row.text == TextKind::Edit)
            return ApplyEditText(failed, store, component);
        return ApplyText(failed, store, AsControl(component));
    case SimpleText:
        return ApplySimpleText(failed, store, component);
    case VerticalText:
        return ApplyVerticalText(failed, store, component);
    case MemoName:
        return ApplyMemoName(failed, store, component);
    case Items:
        return ApplyListProperty(failed, store, component, "Items");
    case Lines:
        return ApplyListProperty(failed, store, component, "Lines");
    case KeyItems:
        return ApplyListProperty(failed, store, component, "KeyItems");
    case ValueItems:
        return ApplyListProperty(failed, store, component, "ValueItems");
    case Columns:
        return ApplyColumnCaptions(failed, store, component);
    case Panels:
        return ApplyPanelTexts(failed, store, component);
    }
    return true;
}

bool RunClassGroup(const ClassRow& row, QJStringVector& failed, const QJIniPlus& store, TComponent* component)
{
    bool ok = true;
    for (Step step : row.steps) {
        ok = RunStep(step, row, failed, store, component) && ok;
        // The combo boxes keep their design-time lists rather than half-translated ones.
        if (!ok && row.stopAtFailure)
            return false;
    }
    return ok;
}

constexpr std::array<std::string_view, 4> kChainEnds = {"TBaseTemplateFrm", "TForm", "TFrame", "TObject"};

bool IsChainEnd(std::string_view name)
{
    for (std::string_view end : kChainEnds)
        if (name == end)
            return true;
    return false;
}

}  // namespace

QJProperty* FindRecordByProperty(QJPropertyVector& records, const std::string& name)
{
    for (QJProperty& record : records)
        if (record.GetValue("property") == name)
            return &record;
    return nullptr;
}

QJIniPlus LoadClassStrings(TObject* object)
{
    std::vector<std::string_view> chain{object->ClassName()};
    for (const TClassInfo* info = object->ClassInfo().Parent(); info != nullptr; info = info->Parent()) {
        if (IsChainEnd(info->Name()))
            break;
        chain.push_back(info->Name());
    }
    QJIniPlus result;
    for (auto name = chain.rbegin(); name != chain.rend(); ++name) {
        const QJIniPlus classRecords = LdbGetModuleVCLString(std::string(*name));
        for (const auto& [control, records] : classRecords) {
            auto section = result.find(control);
            if (section == result.end()) {
                result.emplace(control, records);
                continue;
            }
            for (const QJProperty& record : records) {
                if (QJProperty* same = FindRecordByProperty(section->second, record.GetValue("property")))
                    *same = record;
                else
                    section->second.push_back(record);
            }
        }
    }
    return result;
}

const QJPropertyVector& FindControlString(const QJIniPlus& store, TComponent* component)
{
    const std::string key = component->Is<TForm>() ? std::string(component->ClassName()) : component->Name().Std();
    auto section = store.find(key);
    return section == store.end() ? EmptyControlStrings : section->second;
}

QJString FindPropertyContent(const QJPropertyVector& records, const std::string& name)
{
    for (const QJProperty& record : records) {
        auto property = record.find("property");
        auto content = record.find("content");
        if (property != record.end() && content != record.end() && property->second == name)
            return content->second;
    }
    return QJString();
}

QJString GetControlPropertyText(const QJIniPlus& store, TComponent* component, const std::string& name)
{
    return FindPropertyContent(FindControlString(store, component), name);
}

bool ApplyFontCharset(TControl* control)
{
    const int charset = LdbGetCurrentCharset();
    switch (charset) {
    case 936:
        control->Font()->SetCharset(GB2312_CHARSET);
        break;
    case 950:
        control->Font()->SetCharset(CHINESEBIG5_CHARSET);
        break;
    case 437:
        control->Font()->SetCharset(ANSI_CHARSET);
        break;
    default:
        throw TException("Unsupported charset:" + std::to_string(charset));
    }
    return true;
}

bool ApplyFontSize(TControl* control)
{
    const int charset = LdbGetCurrentCharset();
    if (charset == 437 || charset == 936 || charset == 950)
        control->Font()->SetSize(9);
    return true;
}

bool ApplyComponentStrings(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component)
{
    bool ok = true;
    const ClassRow* row = FindClassRow(component);
    if (row != nullptr)
        ok = RunClassGroup(*row, failedStrings, store, component) && ok;
    if (row != nullptr && !row->visitOwned)
        return ok;
    if (component->Is<TFrame>()) {
        const QJIniPlus frameStore = LoadClassStrings(component);
        for (int i = 0; i < component->ComponentCount(); ++i)
            ok = ApplyComponentStrings(failedStrings, frameStore, component->Components(i)) && ok;
        return ok;
    }
    for (int i = 0; i < component->ComponentCount(); ++i)
        ok = ApplyComponentStrings(failedStrings, store, component->Components(i)) && ok;
    return ok;
}

std::string ComposeFailureReport(const TForm* form, const QJStringVector& failedStrings)
{
    std::string report = GetHostString("BaseInfo.AppName") + "::" + std::string(form->ClassName()) +
                         "::FormCreate::SetComponetsStrings() failed with message:\r\n";
    for (const QJString& text : failedStrings)
        report += text + "\r\n";
    report += "\r\nPlease use Ostrevan to collect the string resources!";
    return report;
}

void SetComponetsStrings(TForm* form, QJStringVector& failedStrings)
{
    const QJIniPlus store = LoadClassStrings(form);
    if (!ApplyComponentStrings(failedStrings, store, form))
        LogHostInfo(ComposeFailureReport(form, failedStrings));
}

std::vector<std::string_view> ControlStringClassNames()
{
    std::vector<std::string_view> names(kChainEnds.begin(), kChainEnds.end());
    for (const ClassRow& row : ClassTable())
        names.push_back(row.className);
    return names;
}
