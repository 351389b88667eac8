#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "config/sysproperty.h"
#include "host/sc.h"
#include "support/hostfixture.h"

namespace zq::test {

// The host with its libraries, the configuration object over them, and the default tables.
class ConfigTest : public testing::Test {
protected:
    ConfigTest();

    static constexpr int kSimplified = 1;
    static constexpr int kTraditional = 2;
    static constexpr int kNoCharset = 4;

    // The plain text of one of the default setting files ("PUBPARAM.INI").
    static std::string DefaultFileText(const std::string& fileName);
    // Hands one default setting file to the host under a table name, as it is, untranslated.
    void PublishDefault(const std::string& table, const std::string& fileName);
    void PublishText(const std::string& table, const std::string& text);
    QJIniPlus HostTable(const std::string& table);

    // The setting files as the installation keeps them: enciphered, below the install path.
    std::string SettingPath(const std::string& fileName) const;
    void InstallSettingFile(const std::string& fileName, const std::string& text);
    void InstallDefaultSettingFiles();

    HostFixture host;
    TSysProperty config;
};

// A text as the module holds it under a code page (936 GB, 950 Big5).
inline std::string Gb(std::u8string_view text) { return InCodePage(text, 936); }
inline std::string Big5(std::u8string_view text) { return InCodePage(text, 950); }
// A GB text as the language library shows it under Big5 when it holds no mapping of its own.
std::string Traditional(std::u8string_view simplified);

}  // namespace zq::test
