/*
 * Sets up host tables and setting files for the configuration tests. Default texts are read from
 * the folder named by ZQ_FIXTURES, then either published as host tables or saved enciphered below
 * the install path. A missing folder or file throws, so a test stops at the cause rather than
 * comparing against empty tables.
 */
#include "configtest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "host/qjcrypt.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"

namespace zq::test {

namespace {

const char* const kDefaultFiles[] = {"REPCONTENT.INI", "REPDESCRIPT.INI", "DISTRICT.INI", "MENU.INI",
                                     "PATTERN.INI",    "PUBPARAM.INI",    "SYSPARAM.INI", "FILEMANAGE.INI"};

}  // namespace

std::string Traditional(std::u8string_view simplified)
{
    return LdbGB2Big5(Gb(simplified));
}

// The initializer of config uses host, so host has to stay declared before it in the class. The
// library is created in the body, after config has received its path.
ConfigTest::ConfigTest() : config(HostFixture::kAppName, host.Library("QJCrypt.dll"))
{
    CreateCryptLib(host.Library("QJCrypt.dll"), HostFixture::kAppName);
    host.SetLanguage(kSimplified);
}

std::string ConfigTest::DefaultFileText(const std::string& fileName)
{
    const char* fixtures = std::getenv("ZQ_FIXTURES");
    if (!fixtures)
        throw std::runtime_error("ZQ_FIXTURES names no folder");
    // Binary mode keeps line ends and GB bytes exactly as stored.
    std::ifstream in(std::string(fixtures) + "/config/SysProp/" + fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error("no default setting file " + fileName);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ConfigTest::PublishDefault(const std::string& table, const std::string& fileName)
{
    PublishText(table, DefaultFileText(fileName));
}

void ConfigTest::PublishText(const std::string& table, const std::string& text)
{
    QJIniPlus content;
    content.LoadFromText(text);
    PublishHostTable(table, content);
}

QJIniPlus ConfigTest::HostTable(const std::string& table)
{
    QJIniPlus content;
    GetHostIniPlus(table, content);
    return content;
}

std::string ConfigTest::SettingPath(const std::string& fileName) const
{
    return host.InstallPath() + "SysProp/" + fileName;
}

void ConfigTest::InstallSettingFile(const std::string& fileName, const std::string& text)
{
    // The folder must exist before the file is saved; an existing one is no error.
    std::filesystem::create_directories(host.InstallPath() + "SysProp");
    if (SaveEncryptFile(SettingPath(fileName), text) != 0)
        throw std::runtime_error("cannot encipher " + fileName);
}

void ConfigTest::InstallDefaultSettingFiles()
{
    for (const char* fileName : kDefaultFiles)
        InstallSettingFile(fileName, DefaultFileText(fileName));
}

}  // namespace zq::test
