#include "config/sysproperty.h"

#include <optional>
#include <vector>

#include "config/qjgentree.h"
#include "core/keyvaluetext.h"
#include "core/paramlistsort.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "host/hostlibrary.h"
#include "host/messages.h"
#include "host/sc.h"
#include "platform/win/files.h"
#include "util/sysfunction.h"

namespace zq {
namespace {

constexpr const char kDistrict[] = "SysProp::District";
constexpr const char kPubParam[] = "SysProp::PubParam";
constexpr const char kSysParam[] = "SysProp::SysParam";
constexpr const char kPattern[] = "SysProp::Pattern";
constexpr const char kMenu[] = "SysProp::Menu";
constexpr const char kFileManage[] = "SysProp::FileManage";
constexpr const char kDefaultPattern[] = "经典配置";

struct SettingFile {
    const char* table;
    const char* file;
    std::vector<std::string> columns;  // translated before the table is handed over
};

// In the order in which the host receives them.
const std::vector<SettingFile>& SectionedFiles()
{
    static const std::vector<SettingFile> files = {
        {"SysProp::RepContent", "\\REPCONTENT.INI", {"DISPLAY", "DESCRIPT", "FONTNAME", "UPCASEFONTNAME"}},
        {"SysProp::RepDescript", "\\REPDESCRIPT.INI", {"DISPLAY", "TITLE", "FONTNAME", "UPCASEFONTNAME"}},
        {kDistrict, "\\DISTRICT.INI", {}},
        {kMenu, "\\MENU.INI", {"MnuMnuDsp"}},
        {kPattern, "\\PATTERN.INI", {}},
        {kPubParam, "\\PUBPARAM.INI", {}},
        {kSysParam, "\\SYSPARAM.INI", {}},
    };
    return files;
}

constexpr const char kFileManageFile[] = "\\FILEMANAGE.INI";

// District and PubParam are not among them: they keep their content through a clear.
constexpr const char* kClearedTables[] = {
    "SysProp::RepContent", "SysProp::RepDescript", "SysProp::Country", "SysProp::Province",
    "SysProp::City",       "SysProp::Currency",    "SysProp::Branch",  kSysParam,
    kMenu,                 kPattern,               kFileManage,
};

void LogError(const std::string& text)
{
    SetHostValue(zq::abi::kCmdLogError, "ERROR", text);
}

// A setting file as read, deciphered and translated, not yet handed to the host.
struct LoadedFile {
    std::string table;
    bool loaded = false;
    QJIniPlus sections;
    std::string text;  // the file-management table, handed over as text
    bool plainText = false;
};

// The settings folder, from the installation path in the registry. Only an absolute path
// counts: a relative one would read setting files from wherever the host happens to run.
std::optional<std::string> SettingsFolder()
{
    const std::string appName = GetHostString("BaseInfo.AppName");
    QJProperty values;
    ReadRegValues(HKEY_LOCAL_MACHINE, "SOFTWARE\\Talvik\\" + appName + "\\Application", values);
    const std::string installPath = values.GetValue("InstallPath");
    if (!zq::IsAbsoluteNativePath(installPath)) {
        LogError("No absolute InstallPath for " + appName + ": setting files not loaded.");
        return std::nullopt;
    }
    return installPath + "SysProp\\";
}

// Reads every setting file before anything is handed over, so that a failure or a raising
// translation leaves the host's tables as they were.
std::optional<std::vector<LoadedFile>> LoadSettingFiles(TSysProperty& config)
{
    const std::optional<std::string> folder = SettingsFolder();
    if (!folder)
        return std::nullopt;

    std::vector<LoadedFile> loaded;
    for (const SettingFile& file : SectionedFiles()) {
        LoadedFile& entry = loaded.emplace_back();
        entry.table = file.table;
        entry.loaded = config.LoadEncryptIniPlus(NativePath(*folder + file.file), entry.sections);
        if (!entry.loaded) {
            LogError(std::string("Load ") + (file.file + 1) + " failed.");
            continue;
        }
        if (!file.columns.empty())
            config.TranslateProperty(entry.sections, QJStringVector(file.columns.begin(), file.columns.end()));
    }

    LoadedFile& fileManage = loaded.emplace_back();
    fileManage.table = kFileManage;
    fileManage.plainText = true;
    fileManage.loaded = config.LoadEncryptStream(NativePath(*folder + kFileManageFile), fileManage.text);
    if (fileManage.loaded)
        config.TranslateFileManage(fileManage.text);
    else
        LogError(std::string("Load ") + (kFileManageFile + 1) + " failed.");
    return loaded;
}

void Publish(const std::vector<LoadedFile>& files)
{
    for (const LoadedFile& file : files) {
        if (!file.loaded)
            continue;
        if (file.plainText)
            SetHostTable(file.table, file.text);
        else
            PublishHostTable(file.table, file.sections);
    }
}

bool FailedToLoad(const std::vector<LoadedFile>& files, const std::string& table)
{
    for (const LoadedFile& file : files)
        if (file.table == table)
            return !file.loaded;
    return false;
}

QJPropertyVector Section(const char* table, const std::string& section)
{
    QJPropertyVector records;
    GetHostPropertyVector(table, section, records);
    return records;
}

std::string DisplayName(const QJProperty& record)
{
    return GetMappedText(record.GetValue("PamPamNam") + record.GetValue("PamPamExt"));
}

const QJStringVector& TreeOrder()
{
    static const QJStringVector keys = {"PamPamFat", "PamPamPre", "PamPamSub"};
    return keys;
}

const QJStringVector& SubOrder()
{
    static const QJStringVector keys = {"PamPamFat", "PamPamPre"};
    return keys;
}

// Visits the values directly below the head record of a parameter, in child order; nothing
// when the section cannot form one tree.
template <class Visit>
void ForEachHeadChild(const QJPropertyVector& records, Visit visit)
{
    QJGenTree tree;
    tree.SetKeyField("PamPamSub");
    tree.SetParentField("PamPamFat");
    if (!tree.Build(records, 1))
        return;
    auto& root = tree.GetRoot();
    for (unsigned i = 0; i < root.children.size(); ++i)
        visit(root.GetChild(i).data);
}

QJPropertyVector ChildrenOf(const std::string& key, const std::string& sub)
{
    QJProperty criteria;
    criteria.SetValue("PamPamFat", sub);
    return FilterPropertyVector(Section(kSysParam, key), criteria, true);
}

void AppendCodeList(const QJProperty& record, const char* joiner, QJStringVector& out)
{
    out.push_back(record.GetValue("PamPamSub") + joiner + DisplayName(record));
}

// The container is emptied first: a file that cannot be read leaves nothing of what it held.
template <class Container, class Read>
bool LoadAndRead(TSysProperty& config, const std::string& path, Container& out, Read read)
{
    out.clear();
    std::string text;
    if (!config.LoadEncryptStream(path, text))
        return false;
    read(out, text);
    return true;
}

}  // namespace
}  // namespace zq

using namespace zq;

TSysProperty::TSysProperty(const std::string& /*appName*/, HMODULE cryptoLibrary)
{
    DecryptFileProc = reinterpret_cast<zq::abi::CryptReadFileProc>(RequireProcByOrdinal(cryptoLibrary, 29, "BLSPT01"));
    ReleaseBufferProc = reinterpret_cast<zq::abi::CryptFreeBufferProc>(RequireProcByOrdinal(cryptoLibrary, 4, "BLSPT01"));
}

TSysProperty::~TSysProperty() = default;

void TSysProperty::Init()
{
    if (const auto files = LoadSettingFiles(*this))
        Publish(*files);
}

void TSysProperty::Clear()
{
    for (const char* table : kClearedTables)
        SetHostTable(table, "");
}

// Clear, then Init; but everything is read first, and a table whose file failed is neither
// emptied nor replaced, so that a bad file costs the host nothing it held.
void TSysProperty::ReInit()
{
    const auto files = LoadSettingFiles(*this);
    if (!files)
        return;
    for (const char* table : kClearedTables)
        if (!FailedToLoad(*files, table))
            SetHostTable(table, "");
    Publish(*files);
}

bool TSysProperty::LoadWithKey()
{
    return true;
}

bool TSysProperty::LoadEncryptStream(const std::string& path, std::string& out)
{
    char* buffer = nullptr;
    int32_t length = 0;
    if (!DecryptFileProc(path.c_str(), &buffer, &length))
        return false;
    out = TakeHostBuffer(buffer, length, ReleaseBufferProc);
    return true;
}

bool TSysProperty::LoadEncryptIniPlus(const std::string& path, QJIniPlus& out)
{
    return LoadAndRead(*this, path, out, [](QJIniPlus& table, const std::string& text) { table.LoadFromText(text); });
}

bool TSysProperty::LoadEncryptIni(const std::string& path, QJIni& out)
{
    return LoadAndRead(*this, path, out, [](QJIni& table, const std::string& text) { table.LoadFromText(text); });
}

bool TSysProperty::LoadEncryptProp(const std::string& path, QJProperty& out)
{
    return LoadAndRead(*this, path, out,
                       [](QJProperty& record, const std::string& text) { ParseKeyValueText(record, text, "\r\n"); });
}

// ---- Districts, currencies and branches

std::string TSysProperty::GetCityName(const std::string& code)
{
    return GetMappedText(GetHostProperty(kDistrict, "CTYCOD", "CtyCtyCod", code, "CtyCtyNam"));
}

std::string TSysProperty::GetCityCode(const std::string& name)
{
    return GetHostProperty(kDistrict, "CTYCOD", "CtyCtyNam", name, "CtyCtyCod");
}

std::string TSysProperty::GetProvinceCode(const std::string& name)
{
    return GetHostProperty(kDistrict, "PVCCOD", "PvcPvcNam", name, "PvcPvcCod");
}

std::string TSysProperty::GetProvinceName(const std::string& code)
{
    return GetMappedText(GetHostProperty(kDistrict, "PVCCOD", "PvcPvcCod", code, "PvcPvcNam"));
}

std::string TSysProperty::GetCountryCode(const std::string& name)
{
    return GetHostProperty(kDistrict, "CNRCOD", "CnrCnrNam", name, "CnrCnrCod");
}

std::string TSysProperty::GetCountryName(const std::string& code)
{
    return GetMappedText(GetHostProperty(kDistrict, "CNRCOD", "CnrCnrCod", code, "CnrCnrNam"));
}

void TSysProperty::GetAllCity(QJPropertyVector& out)
{
    GetHostPropertyVector(kDistrict, "CTYCOD", out);
}

void TSysProperty::GetCountry(QJPropertyVector& out)
{
    GetHostPropertyVector(kDistrict, "CNRCOD", out);
}

void TSysProperty::GetProvince(QJPropertyVector& out, const std::string& country)
{
    QJProperty criteria;
    criteria.SetValue("PvcCnrCod", country);
    out = FilterPropertyVector(Section(kDistrict, "PVCCOD"), criteria, true);
}

void TSysProperty::GetCity(const std::string& province, QJPropertyVector& out)
{
    const std::string wanted = TrimString(province);
    for (const QJProperty& city : Section(kDistrict, "CTYCOD"))
        if (city.GetValue("CtyPvcCod") == wanted && city.GetValue("CtyDjsCod") == city.GetValue("CtyCtyCod"))
            out.push_back(city);
}

void TSysProperty::GetCounty(const std::string& city, QJPropertyVector& out)
{
    const std::string wanted = TrimString(city);
    QJPropertyVector counties;
    for (const QJProperty& record : Section(kDistrict, "CTYCOD"))
        if (record.GetValue("CtyDjsCod") == wanted && record.GetValue("CtyCtyCod") != wanted)
            counties.push_back(record);
    out = std::move(counties);
}

std::string TSysProperty::GetCurrencyName(const std::string& number)
{
    return GetMappedText(GetHostProperty(kPubParam, "SYCYNO", "CcyCcyNbr", number, "CcyCcyNam"));
}

std::string TSysProperty::GetCurrencySign(const std::string& number)
{
    return GetHostProperty(kPubParam, "SYCYNO", "CcyCcyNbr", number, "CcySgnCod");
}

std::string TSysProperty::GetCurrencyCode(const std::string& number)
{
    return GetHostProperty(kPubParam, "SYCYNO", "CcyCcyNbr", number, "CcyCcyCod");
}

std::string TSysProperty::GetCurrencyNumber(const std::string& code)
{
    return GetHostProperty(kPubParam, "SYCYNO", "CcyCcyCod", code, "CcyCcyNbr");
}

std::string TSysProperty::GetCurrencyCodeByDgtCod(const std::string& digitCode)
{
    return GetHostProperty(kPubParam, "SYCYNO", "CcyDgtCod", digitCode, "CcyCcyCod");
}

void TSysProperty::GetCurrency(QJPropertyVector& out)
{
    GetHostPropertyVector(kPubParam, "SYCYNO", out);
}

std::string TSysProperty::GetBranchLevel(const std::string& number)
{
    return GetHostProperty(kPubParam, "SYBRNNO", "BrnBrnNbr", number, "BrnBrnLvl");
}

std::string TSysProperty::GetBranchName(const std::string& number)
{
    return GetMappedText(GetHostProperty(kPubParam, "SYBRNNO", "BrnBrnNbr", number, "BrnBrnNam"));
}

std::string TSysProperty::GetBranchNameExt(const std::string& number)
{
    return GetMappedText(GetHostProperty(kPubParam, "SYBRNNO", "BrnBrnNbr", number, "BrnNamExt"));
}

std::string TSysProperty::GetBranchMarketCode(const std::string& number)
{
    return GetHostProperty(kPubParam, "SYBRNNO", "BrnBrnNbr", number, "BrnMktCod");
}

void TSysProperty::GetBranch(QJPropertyVector& out)
{
    GetHostPropertyVector(kPubParam, "SYBRNNO", out);
}

void TSysProperty::GetBranch(QJPropertyVector& out, const std::string& level)
{
    const std::string wanted = TrimString(level);
    const QJPropertyVector branches = Section(kPubParam, "SYBRNNO");
    for (int i = FindPropertyIndex(branches, "BrnBrnLvl", wanted, 0, true); i >= 0;
         i = FindPropertyIndex(branches, "BrnBrnLvl", wanted, static_cast<unsigned>(i) + 1, true))
        out.push_back(branches[static_cast<size_t>(i)]);
}

std::string TSysProperty::GetUpperBranch(const std::string& number)
{
    const QJPropertyVector branches = Section(kPubParam, "SYBRNNO");
    const int branch = FindPropertyIndex(branches, "BrnBrnNbr", TrimString(number), 0, true);
    if (branch < 0)
        return "";
    const std::string upper = branches[static_cast<size_t>(branch)].GetValue("BrnUppBrn");
    const int found = FindPropertyIndex(branches, "BrnBrnNbr", upper, 0, true);
    return found < 0 ? "" : branches[static_cast<size_t>(found)].GetValue("BrnBrnNbr");
}

std::string TSysProperty::GetBranchNumber(const std::string& name, const std::string& level)
{
    // The level is tested first: names of other levels are never mapped.
    for (const QJProperty& branch : Section(kPubParam, "SYBRNNO"))
        if (branch.GetValue("BrnBrnLvl") == level && GetMappedText(branch.GetValue("BrnBrnNam")) == name)
            return branch.GetValue("BrnBrnNbr");
    return "";
}

// ---- Display patterns, menu and whole tables

void TSysProperty::GetMenu(QJIniPlus& out)
{
    GetHostIniPlus(kMenu, out);
}

void TSysProperty::GetSysParam(QJIniPlus& out)
{
    GetHostIniPlus(kSysParam, out);
}

void TSysProperty::GetPattern(QJPropertyVector& out, const std::string& name)
{
    GetHostPropertyVector(kPattern, name.empty() ? kDefaultPattern : name, out);
}

void TSysProperty::GetPatternList(QJStringVector& out)
{
    QJIniPlus patterns;
    GetHostIniPlus(kPattern, patterns);
    out = QJIniPlus::GetSectionNames(patterns);
}

void TSysProperty::GetCtrlPattern(const std::string& control, QJProperty& out)
{
    QJPropertyVector records;
    GetPattern(records, "");
    const int found = FindPropertyIndex(records, "control", control, 0, true);
    if (found >= 0)
        out = records[static_cast<size_t>(found)];
}

void TSysProperty::SavePattern(const QJPropertyVector& records, const std::string& name)
{
    QJIniPlus patterns;
    GetHostIniPlus(kPattern, patterns);
    patterns.SetSection(name.empty() ? kDefaultPattern : name, records);
    PublishHostTable(kPattern, patterns);
}

// ---- System parameters

void TSysProperty::GetSysParam(const std::string& key, QJProperty& out)
{
    ForEachHeadChild(Section(kSysParam, key),
                     [&](const QJProperty& value) { out[value.GetValue("PamPamSub")] = DisplayName(value); });
}

void TSysProperty::GetSysParam(const std::string& key, QJStringVector& out)
{
    QJPropertyVector records = Section(kSysParam, key);
    SortParamList(records, TreeOrder(), 0);
    ForEachHeadChild(records, [&](const QJProperty& value) { AppendCodeList(value, "=", out); });
}

void TSysProperty::GetSysParamSort(const std::string& key, QJStringVector& out)
{
    QJPropertyVector records = Section(kSysParam, key);
    SortParamList(records, TreeOrder(), 0);
    ForEachHeadChild(records, [&](const QJProperty& value) { AppendCodeList(value, "-", out); });
}

void TSysProperty::GetSubParam(const std::string& key, const std::string& sub, QJProperty& out)
{
    for (const QJProperty& value : ChildrenOf(key, sub))
        out[value.GetValue("PamPamSub")] = DisplayName(value);
}

void TSysProperty::GetSubParam(const std::string& key, const std::string& sub, QJStringVector& out)
{
    QJPropertyVector values = ChildrenOf(key, sub);
    SortParamList(values, SubOrder(), 0);
    for (const QJProperty& value : values)
        AppendCodeList(value, "=", out);
}

void TSysProperty::GetSubParam(const std::string& key, const std::string& sub, QJPropertyVector& out)
{
    out = ChildrenOf(key, sub);
    SortParamList(out, SubOrder(), 0);
}

std::string TSysProperty::GetSubParamValue(const std::string& key, const std::string& sub, const std::string& code)
{
    // The names are already in the current language; mapping them again would garble them.
    QJProperty names;
    GetSubParam(key, sub, names);
    return names.GetValue(code);
}

std::string TSysProperty::GetSubParamRmk(const std::string& key, const std::string& sub, const std::string& code)
{
    QJPropertyVector values;
    GetSubParam(key, sub, values);
    const int found = FindPropertyIndex(values, "PamPamSub", code, 0, true);
    return found < 0 ? "" : GetMappedText(values[static_cast<size_t>(found)].GetValue("PamPamRmk"));
}

std::string TSysProperty::GetSysParamValue(const std::string& key, const std::string& code)
{
    const std::string wanted = TrimString(code);
    const std::string ext = GetHostProperty(kSysParam, key, "PamPamSub", wanted, "PamPamExt");
    const std::string name = GetHostProperty(kSysParam, key, "PamPamSub", wanted, "PamPamNam");
    return GetMappedText(name + ext);
}

std::string TSysProperty::GetSysParamRmk(const std::string& key, const std::string& code)
{
    return GetMappedText(GetHostProperty(kSysParam, key, "PamPamSub", TrimString(code), "PamPamRmk"));
}

std::string TSysProperty::GetSysParamKey(const std::string& key, const std::string& name)
{
    return GetHostProperty(kSysParam, key, "PamPamNam", TrimString(name), "PamPamSub");
}

// ---- Translation

void TSysProperty::TranslateProperty(QJIniPlus& table, const std::string& column)
{
    TranslateProperty(table, QJStringVector{column});
}

void TSysProperty::TranslateProperty(QJIniPlus& table, const QJStringVector& columns)
{
    for (const QJString& name : QJIniPlus::GetSectionNames(table)) {
        QJPropertyVector records;
        table.GetSection(records, name);
        for (QJProperty& record : records)
            for (const QJString& column : columns)
                if (record.IsKeyExist(column))
                    record[column] = GetMappedText(record[column]);
        table.SetSection(name, records);
    }
}

void TSysProperty::TranslateFileManage(std::string& text)
{
    std::string result = "[20]\r\n";
    QJPropertyVector records;
    TextToPropertyVector(records, text);
    for (const QJProperty& record : records) {
        if (record.empty())
            continue;
        const auto& [key, value] = *record.begin();
        std::string rebuilt;
        QJStringVector parts;
        SplitString(parts, value, " |", false);
        for (size_t p = 0; p < parts.size(); ++p) {
            if (p > 0)
                rebuilt += " |";
            QJStringVector fields;
            SplitString(fields, parts[p], ":", true);
            for (size_t f = 0; f < fields.size(); ++f) {
                if (f > 0)
                    rebuilt += ":";
                rebuilt += f == 1 ? GetMappedText(fields[f]) : std::string(fields[f]);
            }
        }
        // The reader gave the line breaks back; written bare they would split the record in two.
        result += key + "=" + EscapeValue(rebuilt) + "\r\n";
    }
    text = std::move(result);
}

namespace zq {
// Beside its class, so that a unit that reads it does not pull in the entry points.
TSysProperty* SysProperty = nullptr;
}  // namespace zq
