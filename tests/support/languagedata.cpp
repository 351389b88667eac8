/*
 * Builds the language library's test data as one in-memory table, plus tiny icon files to go with
 * it. The constructor enters the languages, a basic set of messages, one mapped text and two
 * images; a test can then chain further Add calls, since each returns the object. Texts arrive as
 * UTF-8 and are stored in the code page of their language, with the page number ending the section
 * name. One table therefore holds bytes in three encodings.
 */
#include "support/languagedata.h"

#include "platform/win/codepage.h"

#include <charconv>

namespace zq::test {

namespace {

// Sixteen characters hold any 32-bit int, the longest being "-2147483648" with eleven. to_chars
// writes no terminating null, so the string is built from the range up to the returned end.
std::string Decimal(int n)
{
    char digits[16];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// The order is English, Simplified, Traditional. AddString and AddControlString pair it by index
// with their texts arrays, so both must change together.
constexpr int kCharsets[] = {437, 936, 950};

}  // namespace

std::string InCodePage(std::u8string_view utf8, int codePage)
{
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()),
                    static_cast<UINT>(codePage));
}

// The literals contain zero bytes, so each is given its length; without it the string would stop
// at the first zero. For size 16 the image is the five bytes "IMG16", a marker that tells the
// icons apart and no real picture. It starts at 22 (0x16), after the 6-byte header and one 16-byte
// entry, and the file has 27 bytes. The size must fit in one byte.
std::string IconFile(int size)
{
    const std::string image = "IMG" + Decimal(size);
    std::string file("\0\0\1\0\1\0", 6);                          // reserved, type icon, one image
    file += static_cast<char>(size);
    file += static_cast<char>(size);
    file += std::string("\0\0\1\0\x20\0", 6);                     // colours, reserved, planes, bits
    file += static_cast<char>(image.size());
    file += std::string("\0\0\0", 3);
    file += std::string("\x16\0\0\0", 4);                          // the image follows the directory
    return file + image;
}

LanguageData::LanguageData()
{
    struct Language {
        int id;
        const char* name;
        const char* charset;  // nullptr: a language without a character set
    };
    const Language languages[] = {{0, "English", "437"}, {1, "Simplified Chinese", "936"},
                                  {2, "Traditional Chinese", "950"}, {3, "Western", "1252"},
                                  {4, "Undefined", nullptr}};
    for (const Language& l : languages) {
        QJProperty record;
        record.SetValue("ID", Decimal(l.id));
        record.SetValue("NAME", l.name);
        // Language 4 gets no CHARSET value at all, which differs from an empty one. Language 3
        // names 1252, a page for which the Add methods here write no section.
        if (l.charset)
            record.SetValue("CHARSET", l.charset);
        table_.SetProperty("LANGUAGES", record, static_cast<unsigned>(-1));
    }
    SetLanguage(1);

    AddString("BLCMN00", 5, u8"Information", u8"信息", u8"資訊");
    AddString("BLCMN01", 5, u8"Error", u8"错误", u8"錯誤");
    AddString("BLCMN02", 5, u8"Warning", u8"警告", u8"警告");
    AddString("BLCMN03", 5, u8"Confirm", u8"确认", u8"確認");
    AddString("BLCVT01", 5, u8"%1 is no valid date", u8"%1不是有效日期", u8"%1不是有效日期");
    AddString("BLSCM01", 5, u8"The host command library is incomplete", u8"主机命令库不完整", u8"主機命令庫不完整");
    AddString("BLCPT01", 5, u8"The encryption library is incomplete", u8"加密库不完整", u8"加密庫不完整");
    AddString("BLPRT01", 5, u8"The print library is incomplete", u8"打印库不完整", u8"列印庫不完整");
    AddString("BLFMG01", 5, u8"The file-management library is incomplete", u8"文件管理库不完整", u8"檔案管理庫不完整");
    AddString("BLFMG02", 5, u8"The spreadsheet library is incomplete", u8"电子表格库不完整", u8"電子表格庫不完整");
    AddString("BLFMU01", 5, u8"The attachment file cannot be created", u8"无法创建附件文件", u8"無法建立附件檔案");
    AddString("BLFMU02", 5, u8"The attachment file is incomplete", u8"附件文件不完整", u8"附件檔案不完整");
    AddString("BLCOM01", 5, u8"The communication library is incomplete", u8"通讯库不完整", u8"通訊庫不完整");
    AddString("BLCOM02", 5, u8"The server's answer is not valid", u8"服务器应答无效", u8"伺服器應答無效");
    AddString("BLSPT01", 5, u8"The settings cannot be read", u8"无法读取配置", u8"無法讀取配置");
    AddString("BFPT004", 5, u8"Print time", u8"打印时间", u8"列印時間");
    AddString("BLBTP01", 5, u8"%1 must not be empty", u8"%1不能为空", u8"%1不能為空");
    AddString("BLBTP03", 5, u8"%1 must not be longer than %2", u8"%1的长度不能超过%2", u8"%1的長度不能超過%2");

    AddMapped(u8"保函查询", u8"Guarantee query", u8"保證函查詢");
    AddImage("DEFAULT", 1, "default_small.ico");
    AddImage("DEFAULT", 2, "default_large.ico");
}

// One call writes three records with the same CODE and KIND, one each to STRINGS_437, STRINGS_936
// and STRINGS_950. Placeholders such as %1 are ASCII and pass through the conversion unchanged.
LanguageData& LanguageData::AddString(std::string_view code, int kind, std::u8string_view english,
                                      std::u8string_view simplified, std::u8string_view traditional)
{
    const std::u8string_view texts[] = {english, simplified, traditional};
    for (int i = 0; i < 3; ++i) {
        QJProperty record;
        record.SetValue("CODE", std::string(code));
        record.SetValue("KIND", Decimal(kind));
        record.SetValue("TEXT", InCodePage(texts[i], kCharsets[i]));
        table_.SetProperty("STRINGS_" + Decimal(kCharsets[i]), record, static_cast<unsigned>(-1));
    }
    return *this;
}

// The Simplified text comes first here, unlike in AddString, because it is the key. FROM stays in
// code page 936 even in MAPPED_950, so one record there mixes two encodings. No MAPPED_936 is
// written, as Simplified is what is mapped from.
LanguageData& LanguageData::AddMapped(std::u8string_view simplified, std::u8string_view english,
                                      std::u8string_view traditional)
{
    const std::string from = InCodePage(simplified, 936);
    for (auto [charset, text] : {std::pair{437, english}, std::pair{950, traditional}}) {
        QJProperty record;
        record.SetValue("FROM", from);
        record.SetValue("TO", InCodePage(text, charset));
        table_.SetProperty("MAPPED_" + Decimal(charset), record, static_cast<unsigned>(-1));
    }
    return *this;
}

// Works like AddString, but a text is found by module, form, control and property instead of a
// code. MODULE is fixed, so these entries serve forms of ZQAssure only.
LanguageData& LanguageData::AddControlString(std::string_view form, std::string_view control,
                                             std::string_view property, std::u8string_view english,
                                             std::u8string_view simplified, std::u8string_view traditional)
{
    const std::u8string_view texts[] = {english, simplified, traditional};
    for (int i = 0; i < 3; ++i) {
        QJProperty record;
        record.SetValue("MODULE", "ZQAssure");
        record.SetValue("FORM", std::string(form));
        record.SetValue("CONTROL", std::string(control));
        record.SetValue("PROPERTY", std::string(property));
        record.SetValue("CONTENT", InCodePage(texts[i], kCharsets[i]));
        table_.SetProperty("VCL_" + Decimal(kCharsets[i]), record, static_cast<unsigned>(-1));
    }
    return *this;
}

// Records the file's name only and creates nothing on disk. HostFixture writes just the two
// default icons, so a test that adds another name has to supply that file itself.
LanguageData& LanguageData::AddImage(std::string_view name, int kind, std::string_view fileName)
{
    QJProperty record;
    record.SetValue("NAME", std::string(name));
    record.SetValue("KIND", Decimal(kind));
    record.SetValue("FILE", std::string(fileName));
    table_.SetProperty("IMAGES", record, static_cast<unsigned>(-1));
    return *this;
}

// Sets the language stored in the data, as CONFIG/LANGUAGE. The number is not checked against the
// LANGUAGES records, and a library that has already read its data does not see the change until
// the table is written and read again.
LanguageData& LanguageData::SetLanguage(int language)
{
    table_.SetValue("CONFIG", "LANGUAGE", Decimal(language), 0);
    return *this;
}

}  // namespace zq::test
