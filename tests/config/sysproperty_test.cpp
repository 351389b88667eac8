/*
 * Follows setting data from enciphered files on disk into the host's tables. Construction needs a
 * library with two procedures, the loaders decipher and parse one file each, and Init, ReInit and
 * Clear work on the whole set of tables. The reload tests share a pattern: install files, damage
 * or remove some, fill the host tables with recognisable old records, reload, then see which
 * tables were replaced, kept or emptied. The old records have to be planted after the files are
 * installed and before the call under test. Load failures show up as error lines in the host's
 * log.
 */
#include <filesystem>
#include <fstream>

#include "configtest.h"
#include "core/texception.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "platform/win/library.h"
#include "platform/win/registry.h"
#include "platform/win/settings.h"

namespace zq::test {
namespace {

// Construction only needs to find the procedures, so neither of these has to do any work.
bool FakeDecrypt(const char*, char**, int32_t*) { return false; }
void FakeRelease(char*) {}

// An empty text means construction succeeded. The probe lives only inside the try block, so the
// module handle has to stay valid just for this call.
std::string ConstructionError(HMODULE library)
{
    try {
        TSysProperty probe(HostFixture::kAppName, library);
        return "";
    } catch (const TException& e) {
        return e.Text();
    }
}

TEST(SysPropertyConstruction, NeedsTheDecipherAndReleaseProceduresByOrdinal)
{
    // The decipher procedure is looked up as ordinal 29 and the release procedure as ordinal 4.
    // The first module lacks ordinal 4, and the second exports both by name only, which does not
    // count.
    ScopedModule onlyDecrypt("cryptnorelease.dll", {Proc(29, "", &FakeDecrypt)});
    ScopedModule byNameOnly("cryptbyname.dll", {Proc(0, "Decrypt", &FakeDecrypt), Proc(0, "Release", &FakeRelease)});
    ScopedModule complete("cryptcomplete.dll", {Proc(29, "", &FakeDecrypt), Proc(4, "", &FakeRelease)});
    EXPECT_EQ(ConstructionError(onlyDecrypt.Handle()), "BLSPT01");
    EXPECT_EQ(ConstructionError(byNameOnly.Handle()), "BLSPT01");
    EXPECT_EQ(ConstructionError(0), "BLSPT01");
    EXPECT_EQ(ConstructionError(complete.Handle()), "");
}

class SettingFiles : public ConfigTest {
protected:
    // The application key is created if it is missing, so a test can set any path, including an
    // empty one, without installing anything.
    void SetInstallPath(const std::string& value)
    {
        HKEY key = 0;
        // A failed ASSERT leaves only this helper and keeps the write below from using a null key.
        // The write itself is checked with EXPECT, so the key is closed even when it fails.
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kAppKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The size of REG_SZ data includes the terminating null, hence the + 1.
        EXPECT_EQ(RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Stores the bytes as they are, without enciphering them, so the loaders must refuse the file.
    // Binary mode keeps the line ends unchanged.
    void WritePlainFile(const std::string& fileName, const std::string& bytes)
    {
        std::filesystem::create_directories(host.InstallPath() + "SysProp");
        std::ofstream(SettingPath(fileName), std::ios::binary) << bytes;
    }

    // Tables the host held before a reload, each with one recognisable record.
    void HoldOldTables()
    {
        for (const char* table : kAllTables)
            PublishText(table, std::string("[OLD]\r\nFROM=") + table + "\r\n");
    }

    // A reloaded table loses its OLD section and an untouched one keeps it. An emptied table has
    // no OLD either, so tests that care about the difference also ask IsEmpty.
    bool HoldsOld(const std::string& table) { return HostTable(table).IsSectionExist("OLD"); }
    bool IsEmpty(const std::string& table) { return HostTable(table).empty(); }

    // Keeps the log's order and cuts the seven characters of "ERROR: ", so the tests compare bare
    // messages in the order the failures happened.
    std::vector<std::string> Errors()
    {
        std::vector<std::string> errors;
        for (const std::string& line : host.HostLog())
            if (line.starts_with("ERROR: "))
                errors.push_back(line.substr(7));
        return errors;
    }

    static constexpr const char* kAppKey = "SOFTWARE\\Talvik\\QJCounter\\Application";
    // Both the planting of old records and the checks loop over this list, so a table missing here
    // would go unnoticed in all of them.
    static constexpr const char* kAllTables[] = {
        "SysProp::RepContent", "SysProp::RepDescript", "SysProp::District", "SysProp::Menu",
        "SysProp::Pattern",    "SysProp::PubParam",    "SysProp::SysParam", "SysProp::FileManage",
        "SysProp::Country",    "SysProp::Province",    "SysProp::City",     "SysProp::Currency",
        "SysProp::Branch"};
};

TEST_F(SettingFiles, StreamKeepsEveryDecipheredByteAndFailureKeepsTheText)
{
    // The explicit length of 7 keeps the null byte and what follows it; without it the string
    // would end after "A=1".
    const std::string content("A=1\0B=2", 7);
    InstallSettingFile("STREAM.INI", content);
    std::string out = "before";
    EXPECT_TRUE(config.LoadEncryptStream(SettingPath("STREAM.INI"), out));
    EXPECT_EQ(out, content);

    out = "before";
    EXPECT_FALSE(config.LoadEncryptStream(SettingPath("MISSING.INI"), out));
    WritePlainFile("PLAIN.INI", "[A]\r\nK=1\r\n");
    EXPECT_FALSE(config.LoadEncryptStream(SettingPath("PLAIN.INI"), out));
    // One check covers both failures above: neither the missing nor the unenciphered file may
    // touch the text.
    EXPECT_EQ(out, "before");
    EXPECT_TRUE(config.LoadWithKey());
}

TEST_F(SettingFiles, ParsingLoadersEmptyTheirContainerEvenWhenTheFileFails)
{
    InstallSettingFile("TABLE.INI", "[B]\r\nK=2 ;L=3\r\n");
    QJIniPlus table;
    table.SetValue("A", "K", "1", 0);
    EXPECT_TRUE(config.LoadEncryptIniPlus(SettingPath("TABLE.INI"), table));
    EXPECT_EQ(QJIniPlus::GetSectionNames(table), QJStringVector{"B"});
    EXPECT_EQ(table.GetValue("B", "L", 0), "3");
    // The table holds section B from the successful load, so finding it empty shows that a failed
    // load clears it as well.
    EXPECT_FALSE(config.LoadEncryptIniPlus(SettingPath("MISSING.INI"), table));
    EXPECT_TRUE(table.empty());

    InstallSettingFile("PROP.INI", "A = 1\r\nB=x ;C=y\r\n\r\nnoequals\r\n");
    QJProperty record = QJProperty("OLD=1");
    EXPECT_TRUE(config.LoadEncryptProp(SettingPath("PROP.INI"), record));
    EXPECT_EQ(record.size(), 2u);
    EXPECT_EQ(record.GetValue("A"), "1");
    // Here a line is one pair, split at its first equals sign, so " ;" does not start a new pair
    // as it does in a table record. Blank lines and lines without an equals sign are skipped,
    // which leaves two entries.
    EXPECT_EQ(record.GetValue("B"), "x ;C=y");
    EXPECT_FALSE(config.LoadEncryptProp(SettingPath("MISSING.INI"), record));
    EXPECT_TRUE(record.empty());
}

// A table of one record per section, read as "[name]" lines each followed by one record line.
class OneRecordIni : public QJIni {
public:
    // Adds to what the table holds and does not clear it, so only the loader can remove old
    // sections. A section without records becomes an empty property, since front() must not be
    // called on an empty list.
    void LoadFromText(const std::string& text) override
    {
        QJIniPlus sections;
        sections.LoadFromText(text);
        for (const auto& [name, records] : sections)
            (*this)[name] = records.empty() ? QJProperty() : records.front();
    }
    std::string SaveToText() override { return ""; }
};

TEST_F(SettingFiles, IniLoaderHandsTheTextToTheTablesOwnReader)
{
    InstallSettingFile("ONE.INI", "[S]\r\nK=1\r\n");
    OneRecordIni ini;
    // The reader above would keep this section, so the size of 1 after loading proves that the
    // loader emptied the table first.
    ini["OLD"] = QJProperty("X=1");
    EXPECT_TRUE(config.LoadEncryptIni(SettingPath("ONE.INI"), ini));
    EXPECT_EQ(ini.size(), 1u);
    EXPECT_EQ(ini["S"].GetValue("K"), "1");
    EXPECT_FALSE(config.LoadEncryptIni(SettingPath("MISSING.INI"), ini));
    EXPECT_TRUE(ini.empty());
}

TEST_F(SettingFiles, InitPublishesEveryTableTranslated)
{
    InstallDefaultSettingFiles();
    // The language has to be set before Init, because the texts are converted while the tables are
    // published.
    host.SetLanguage(kTraditional);
    config.Init();

    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(config.GetCityName("440106"), Big5(u8"天河區"));
    EXPECT_EQ(config.GetCurrencySign("14"), "$");
    QJIniPlus menu;
    config.GetMenu(menu);
    EXPECT_EQ(menu.GetValue("MENU", "MnuMnuDsp", 2), Traditional(u8"新开保函"));
    EXPECT_EQ(menu.GetValue("AUCBITPOS", "AucMnuSub", 0), "ZQ01");
    // System parameters and patterns go over untranslated.
    EXPECT_EQ(HostTable("SysProp::SysParam").GetValue("ACTRSSTS", "PamPamNam", 1), Gb(u8"正常"));
    QJPropertyVector pattern;
    config.GetPattern(pattern, "");
    EXPECT_EQ(pattern[0].GetValue("font.name"), Gb(u8"宋体"));
    EXPECT_EQ(HostTable("SysProp::RepDescript").GetValue("LCLEDGER", "TITLE", 0), Traditional(u8"信用证台账"));
    EXPECT_EQ(HostTable("SysProp::RepContent").GetValue("ZQLETLEDGER", "DISPLAY", 1), Traditional(u8"申请人"));

    const QJIniPlus fileManage = HostTable("SysProp::FileManage");
    EXPECT_EQ(QJIniPlus::GetSectionNames(fileManage), QJStringVector{"20"});
    // Only the second colon-separated field of each entry is converted; the type, the extension
    // and the flag stay as stored.
    EXPECT_EQ(fileManage.GetValue("20", "LCAPP", 1), "APP:" + Traditional(u8"开证申请书") + ":doc:1 |DOC:" +
                                                           Traditional(u8"单据") + ":pdf:0");
}

TEST_F(SettingFiles, ClearEmptiesElevenTablesAndKeepsDistrictsAndPublicParameters)
{
    InstallDefaultSettingFiles();
    config.Init();
    // Planted after Init, so every table holds OLD, and whatever disappears was removed by Clear.
    HoldOldTables();
    config.Clear();
    for (const char* table : kAllTables) {
        SCOPED_TRACE(table);
        // Two of the thirteen tables are kept, which leaves the eleven that Clear empties.
        const bool kept = std::string(table) == "SysProp::District" || std::string(table) == "SysProp::PubParam";
        EXPECT_EQ(HoldsOld(table), kept);
        EXPECT_EQ(IsEmpty(table), !kept);
    }
}

TEST_F(SettingFiles, ClearedTablesStillLeaveTheDistrictLookUps)
{
    InstallDefaultSettingFiles();
    config.Init();
    config.Clear();
    // The host's country and branch tables are empty by now, yet these names still resolve. The
    // system parameter below is answered from its host table and so finds nothing.
    EXPECT_EQ(config.GetCountryName("JPN"), Gb(u8"日本"));
    EXPECT_EQ(config.GetBranchName("0110"), Gb(u8"上海分部"));
    QJProperty states;
    config.GetSysParam("ACTRSSTS", states);
    EXPECT_TRUE(states.empty());
}

TEST_F(SettingFiles, ReInitReplacesTheLoadedTablesAndKeepsThoseWhoseFileFailed)
{
    InstallDefaultSettingFiles();
    std::filesystem::remove(SettingPath("DISTRICT.INI"));
    WritePlainFile("MENU.INI", DefaultFileText("MENU.INI"));  // not enciphered: cannot be read
    HoldOldTables();
    config.ReInit();

    EXPECT_TRUE(HoldsOld("SysProp::District"));
    EXPECT_TRUE(HoldsOld("SysProp::Menu"));
    EXPECT_EQ(config.GetCurrencyName("27"), Gb(u8"日元"));
    QJPropertyVector pattern;
    config.GetPattern(pattern, "");
    EXPECT_EQ(pattern.size(), 6u);
    EXPECT_FALSE(HoldsOld("SysProp::Pattern"));
    // ReInit empties these five even though DISTRICT.INI could not be read. Init behaves
    // differently and leaves the old country table in place.
    for (const char* table : {"SysProp::Country", "SysProp::Province", "SysProp::City", "SysProp::Currency",
                              "SysProp::Branch"})
        EXPECT_TRUE(IsEmpty(table)) << table;
    // The other files load in spite of the two failures, and each failure is logged once, in
    // loading order.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Load DISTRICT.INI failed.", "Load MENU.INI failed."}));
}

TEST_F(SettingFiles, InitGoesOnPastAMissingFileAndKeepsItsTable)
{
    InstallDefaultSettingFiles();
    std::filesystem::remove(SettingPath("DISTRICT.INI"));
    HoldOldTables();
    config.Init();
    EXPECT_TRUE(HoldsOld("SysProp::District"));
    for (const char* table : {"SysProp::Menu", "SysProp::Pattern", "SysProp::PubParam", "SysProp::SysParam",
                              "SysProp::FileManage"})
        EXPECT_FALSE(HoldsOld(table)) << table;
    EXPECT_TRUE(HoldsOld("SysProp::Country"));  // Init writes only what it read
    // Exactly one error shows that the remaining files were still read after the failure.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Load DISTRICT.INI failed."});
}

TEST_F(SettingFiles, MissingFileManagementFileKeepsItsTable)
{
    InstallDefaultSettingFiles();
    std::filesystem::remove(SettingPath("FILEMANAGE.INI"));
    HoldOldTables();
    config.ReInit();
    EXPECT_TRUE(HoldsOld("SysProp::FileManage"));
    // The failure stays with its own table: the system parameters are replaced as usual.
    EXPECT_FALSE(HoldsOld("SysProp::SysParam"));
    EXPECT_EQ(Errors(), std::vector<std::string>{"Load FILEMANAGE.INI failed."});
}

TEST_F(SettingFiles, NoAbsoluteInstallPathReadsNothingAndChangesNothing)
{
    InstallDefaultSettingFiles();
    HoldOldTables();
    host.SetSetting("BaseInfo.AppName", "NoSuchApp");  // no registry key at all
    config.ReInit();
    // Back to the real application name, so the paths set below are the ones that get read.
    host.SetSetting("BaseInfo.AppName", HostFixture::kAppName);
    // This names the real installation relative to the working directory. The files could be found
    // through it, so its refusal comes from the form of the path and not from missing files.
    const std::string relative = std::filesystem::relative(host.InstallPath()).string() + "/";
    for (const std::string& path : {std::string(), relative, std::string("install/"), std::string("C:\\ZQ\\")}) {
        SCOPED_TRACE(path);
        SetInstallPath(path);
        config.ReInit();
        config.Init();
    }
    for (const char* table : kAllTables)
        EXPECT_TRUE(HoldsOld(table)) << table;
    const std::vector<std::string> errors = Errors();
    // One error from the unknown application, then four paths with a ReInit and an Init each: 1 +
    // 4 * 2 = 9. ASSERT guards the fixed indexes used below.
    ASSERT_EQ(errors.size(), 9u);
    EXPECT_EQ(errors[0], "No absolute InstallPath for NoSuchApp: setting files not loaded.");
    EXPECT_EQ(errors[8], "No absolute InstallPath for QJCounter: setting files not loaded.");
}

TEST_F(SettingFiles, InstallPathIsJoinedAsItStands)
{
    InstallDefaultSettingFiles();
    HoldOldTables();
    std::string withoutSeparator = host.InstallPath();
    // Without its last separator the folder name runs into "SysProp", so a path ending in
    // "install" would give "installSysProp". Nothing is found there, eight loads fail and the old
    // tables stay.
    withoutSeparator.pop_back();
    SetInstallPath(withoutSeparator);
    config.ReInit();
    EXPECT_TRUE(HoldsOld("SysProp::Pattern"));
    EXPECT_EQ(Errors().size(), 8u);

    // Windows separators are taken as the file system's.
    SetInstallPath(withoutSeparator + "\\");
    config.ReInit();
    EXPECT_FALSE(HoldsOld("SysProp::Pattern"));
}

TEST_F(SettingFiles, BackslashTrailByteOfADoubleByteFolderNameIsNoSeparator)
{
    // The code page tells which bytes are lead bytes. Without that knowledge the 5C in the folder
    // name would be taken for a backslash and the path would break.
    ScopedSetting codePage("CODEPAGE", "950");
    const std::string folder = host.Folder() + "/" + Big5(u8"功能") + "/";  // 功 is A5 5C
    std::filesystem::create_directories(folder + "SysProp");
    // Only this one file is installed in the folder, so a replaced pattern table beside an
    // untouched menu table shows that the folder was really read.
    ASSERT_EQ(SaveEncryptFile(folder + "SysProp/PATTERN.INI", DefaultFileText("PATTERN.INI")), 0);
    SetInstallPath(folder);
    HoldOldTables();
    config.ReInit();
    EXPECT_FALSE(HoldsOld("SysProp::Pattern"));
    EXPECT_TRUE(HoldsOld("SysProp::Menu"));
}

TEST_F(SettingFiles, LanguageFailureDuringReInitLeavesEveryTable)
{
    InstallDefaultSettingFiles();
    HoldOldTables();
    // All files are readable here, so the unknown character set is the only cause of the failure.
    // The exception must come before any table is emptied or written, or the host would be left
    // with a partial set.
    host.SetLanguage(kNoCharset);
    EXPECT_THROW(config.ReInit(), TException);
    for (const char* table : kAllTables)
        EXPECT_TRUE(HoldsOld(table)) << table;
}

}  // namespace
}  // namespace zq::test
