// The host's language database: texts, control strings and pictures per character set, read
// from a data folder in the key/value text form, and GB/Big5 conversion by character.
//
// Data folder: "ldb.txt", a sectioned text with
//   [LANGUAGES]      ID, NAME, CHARSET (a language without CHARSET has no character set)
//   [CONFIG]         LANGUAGE: the current language at load
//   [STRINGS_<cs>]   CODE, KIND, TEXT; "%1".."%9" in TEXT take the code's parameters
//   [MAPPED_<cs>]    FROM (the GB text), TO
//   [VCL_<cs>]       MODULE, FORM, CONTROL, PROPERTY, CONTENT
//   [IMAGES]         NAME, KIND, FILE (a file of the folder "images")
//   [<KIND>DEF]      NAME and the definition's fields, for the definition look-ups
// and the folder "images".

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"
#include "host/lentbuffers.h"
#include "platform/win/readfile.h"

#include <opencc.h>

#include <dlfcn.h>
#include <iconv.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#define LDB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct LdbState {
    std::string folder;
    QJIniPlus data;
    bool loaded = false;
    std::string language;  // the current language's ID
    zq::abi::LentBuffers buffers;
};

LdbState& State()
{
    static LdbState state;
    return state;
}

std::string Text(const char* p, int32_t length)
{
    if (!p || length <= 0)
        return {};
    return std::string(p, static_cast<size_t>(length));
}

int32_t HandOut(const std::string& text, char** buffer, int32_t* length)
{
    char* out = State().buffers.Lend(text);
    if (buffer)
        *buffer = out;
    if (length)
        *length = static_cast<int32_t>(text.size());
    return 0;
}

std::string ToDecimal(int32_t n)
{
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return std::string(digits, end);
}

// The folder "ldb" beside the library itself, as the host installs it.
std::string DefaultFolder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&DefaultFolder), &info) == 0 || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("ldb") : path.substr(0, slash) + "/ldb";
}

bool Load()
{
    LdbState& s = State();
    if (s.folder.empty())
        s.folder = DefaultFolder();
    QJIniPlus data;
    if (!data.LoadFromFile(s.folder + "/ldb.txt"))
        return false;
    s.data = data;
    s.loaded = true;
    s.language = s.data.GetValue("CONFIG", "LANGUAGE", 0);
    return true;
}

const QJProperty* FindRecord(const std::string& section,
                             std::initializer_list<std::pair<const char*, std::string>> match)
{
    auto it = State().data.find(section);
    if (it == State().data.end())
        return nullptr;
    for (const QJProperty& record : it->second) {
        bool all = true;
        for (const auto& [key, value] : match)
            all = all && record.IsKeyExist(key) && record.GetValue(key) == value;
        if (all)
            return &record;
    }
    return nullptr;
}

// The data is read at the first call that needs it, unless the host set a folder first.
bool Loaded()
{
    return State().loaded || Load();
}

// The current language's character set, false when it has none.
bool CurrentCharset(int32_t& charset)
{
    const QJProperty* language = FindRecord("LANGUAGES", {{"ID", State().language}});
    if (!language || !language->IsKeyExist("CHARSET"))
        return false;
    const std::string value = language->GetValue("CHARSET");
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), charset);
    return ec == std::errc() && end == value.data() + value.size();
}

// Parameters follow the code as blanks, ";" and pieces separated by " ;".
std::vector<std::string> Parameters(const std::string& text)
{
    std::vector<std::string> params;
    size_t semicolon = text.find(';', 7);
    if (text.size() <= 7 || semicolon == std::string::npos)
        return params;
    std::string rest = text.substr(semicolon + 1);
    size_t start = 0;
    while (true) {
        size_t next = rest.find(" ;", start);
        params.push_back(rest.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos)
            break;
        start = next + 2;
    }
    return params;
}

// "%1".."%9" take the parameters as they are: a parameter is never read as a pattern.
std::string Substitute(const std::string& pattern, const std::vector<std::string>& params)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < params.size())
                out += params[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void AppendField(std::string& out, const std::string& field)
{
    uint32_t n = static_cast<uint32_t>(field.size());
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((n >> shift) & 0xFF);
    out += field;
}

std::string BareName(const std::string& name)
{
    size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// iconv from one code page to another, "" when the text does not convert whole.
std::string Iconv(const char* to, const char* from, const std::string& text)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string out(text.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || inLeft != 0)
        return {};
    out.resize(out.size() - outLeft);
    return out;
}

class ChineseConverter {
public:
    explicit ChineseConverter(const char* config) : od_(opencc_open(config)) {}
    ~ChineseConverter()
    {
        if (od_ != reinterpret_cast<opencc_t>(-1))
            opencc_close(od_);
    }
    std::string Convert(const std::string& utf8) const
    {
        if (od_ == reinterpret_cast<opencc_t>(-1))
            return {};
        char* converted = opencc_convert_utf8(od_, utf8.data(), utf8.size());
        if (!converted)
            return {};
        std::string out(converted);
        opencc_convert_utf8_free(converted);
        return out;
    }

private:
    opencc_t od_;
};

const ChineseConverter& Simplified2Traditional()
{
    static const ChineseConverter converter("s2t.json");
    return converter;
}

const ChineseConverter& Traditional2Simplified()
{
    static const ChineseConverter converter("t2s.json");
    return converter;
}

// One double-byte character to the other character set; two bytes or "" when it has no twin.
std::string ConvertCharacter(const std::string& ch, const char* from, const char* to,
                             const ChineseConverter& table)
{
    std::string utf8 = Iconv("UTF-8", from, ch);
    if (utf8.empty())
        return {};
    std::string out = Iconv(to, "UTF-8", table.Convert(utf8));
    return out.size() == 2 ? out : std::string();
}

// Keeps the byte length: every double-byte character becomes one, single bytes stay.
std::string ConvertText(const std::string& text, const char* from, const char* to,
                        const ChineseConverter& table, const char* unknown)
{
    static std::mutex lock;  // the converters are not reentrant
    std::lock_guard<std::mutex> hold(lock);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size()) {
            std::string converted = ConvertCharacter(text.substr(i, 2), from, to, table);
            out += converted.empty() ? std::string(unknown) : converted;
            i += 2;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

int32_t Definition(const char* kind, const char* name, int32_t length, char** buffer, int32_t* outLength)
{
    const QJProperty* record = FindRecord(std::string(kind) + "DEF", {{"NAME", Text(name, length)}});
    if (!record)
        return 1;
    return HandOut(PropertyToText(*record, " ;", false, true), buffer, outLength);
}

}  // namespace

// The stand-in's own set-up: where its data lives, when not beside the library. Loads it at
// once; 0 when it could.
LDB_EXPORT int32_t LdbSetDataFolder(const char* folder)
try {
    State().folder = folder ? folder : "";
    State().loaded = false;
    return Load() ? 0 : 1;
} catch (...) {
    return -1;
}

LDB_EXPORT void FreeBuffer(char* buffer)
try {
    State().buffers.GiveBack(buffer);
} catch (...) {
}

LDB_EXPORT int32_t Init()
try {
    return Load() ? 0 : 1;
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t UnLoad()
try {
    State().data = QJIniPlus();
    State().loaded = false;
    return 0;
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t UpdateResourceDB()
try {
    const std::string language = State().language;
    if (!Load())
        return 1;
    State().language = language;
    return 0;
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetCurrentCharset(int32_t* charset)
try {
    int32_t value = 0;
    if (!charset || !Loaded() || !CurrentCharset(value))
        return 1;
    *charset = value;
    return 0;
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t SetCurrentLanguage(int32_t language)
try {
    if (!Loaded() || !FindRecord("LANGUAGES", {{"ID", ToDecimal(language)}}))
        return 1;
    State().language = ToDecimal(language);
    return 0;
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetLanguageName(int32_t language, char** buffer, int32_t* length)
try {
    const QJProperty* record = FindRecord("LANGUAGES", {{"ID", ToDecimal(language)}});
    return record ? HandOut(record->GetValue("NAME"), buffer, length) : 1;
} catch (...) {
    return -1;
}

// The languages as "ID=NAME" lines.
LDB_EXPORT int32_t GetSupportedLanguages(char** buffer, int32_t* length)
try {
    std::string lines;
    for (const QJProperty& record : State().data.GetSectionCopy("LANGUAGES"))
        lines += record.GetValue("ID") + "=" + record.GetValue("NAME") + "\r\n";
    return HandOut(lines, buffer, length);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetVCLString(const char* module, int32_t moduleLength, int32_t charset, const char* form,
                                int32_t formLength, char** buffer, int32_t* length)
try {
    if (!Loaded())
        return 1;
    const std::string wantedModule = Text(module, moduleLength);
    const std::string wantedForm = Text(form, formLength);
    std::string out;
    for (const QJProperty& record : State().data.GetSectionCopy("VCL_" + ToDecimal(charset))) {
        if (record.GetValue("MODULE") != wantedModule || record.GetValue("FORM") != wantedForm)
            continue;
        AppendField(out, record.GetValue("CONTROL"));
        AppendField(out, record.GetValue("PROPERTY"));
        AppendField(out, record.GetValue("CONTENT"));
    }
    if (out.empty()) {
        if (length)
            *length = 0;
        return 0;
    }
    return HandOut(out, buffer, length);
} catch (...) {
    return -1;
}

// Kind 1 are the texts of the interface, kind 5 the messages. The flag asks for the code in
// front of the text, as error reports show it.
LDB_EXPORT int32_t GetString(const char* text, int32_t length, int32_t charset, int32_t kind, uint8_t flag,
                             char** buffer, int32_t* outLength)
try {
    const std::string whole = Text(text, length);
    if (whole.size() < 7)
        return 1;
    if (!Loaded())
        return 1;
    const std::string code = whole.substr(0, 7);
    const QJProperty* record =
        FindRecord("STRINGS_" + ToDecimal(charset), {{"CODE", code}, {"KIND", ToDecimal(kind)}});
    if (!record)
        return 1;
    std::string result = Substitute(record->GetValue("TEXT"), Parameters(whole));
    if (flag)
        result = "[" + code + "] " + result;
    return HandOut(result, buffer, outLength);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetMappedString(const char* text, int32_t length, char** buffer, int32_t* outLength)
try {
    int32_t charset = 0;
    if (!Loaded() || !CurrentCharset(charset))
        return 1;
    const QJProperty* record = FindRecord("MAPPED_" + ToDecimal(charset), {{"FROM", Text(text, length)}});
    return record ? HandOut(record->GetValue("TO"), buffer, outLength) : 1;
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GB2Big5(const char* text, int32_t length, char** buffer)
try {
    if (length < 0 || (length > 0 && !text))
        return 1;
    // A GB character without a Big5 twin becomes the full-width question mark.
    return HandOut(ConvertText(Text(text, length), "CP936", "CP950", Simplified2Traditional(), "\xA1\x48"),
                   buffer, nullptr);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t Big52GB(const char* text, int32_t length, char** buffer)
try {
    if (length < 0 || (length > 0 && !text))
        return 1;
    return HandOut(ConvertText(Text(text, length), "CP950", "CP936", Traditional2Simplified(), "\xA3\xBF"),
                   buffer, nullptr);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetImage(const char* name, int32_t length, int32_t charset, int32_t kind, char** buffer,
                            int32_t* size)
try {
    (void)charset;  // the pictures are the same in every character set
    if (!Loaded())
        return 1;
    const QJProperty* record = FindRecord("IMAGES", {{"NAME", Text(name, length)}, {"KIND", ToDecimal(kind)}});
    if (!record)
        return 1;
    std::string bytes;
    if (!zq::ReadRegularFile(State().folder + "/images/" + BareName(record->GetValue("FILE")), bytes))
        return 1;
    return HandOut(bytes, buffer, size);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetFieldTransformDef(const char* name, int32_t length, char** buffer, int32_t* outLength)
try {
    return Definition("FIELDTRANSFORM", name, length, buffer, outLength);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetFieldDef(const char* name, int32_t length, char** buffer, int32_t* outLength)
try {
    return Definition("FIELD", name, length, buffer, outLength);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetInterfaceDef(const char* name, int32_t length, char** buffer, int32_t* outLength)
try {
    return Definition("INTERFACE", name, length, buffer, outLength);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetRequestDef(const char* name, int32_t length, char** buffer, int32_t* outLength)
try {
    return Definition("REQUEST", name, length, buffer, outLength);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetInterfaceFieldDef(const char* name, int32_t length, char** buffer, int32_t* outLength)
try {
    return Definition("INTERFACEFIELD", name, length, buffer, outLength);
} catch (...) {
    return -1;
}

LDB_EXPORT int32_t GetRequestInterfaceDef(const char* name, int32_t length, char** buffer, int32_t* outLength)
try {
    return Definition("REQUESTINTERFACE", name, length, buffer, outLength);
} catch (...) {
    return -1;
}
