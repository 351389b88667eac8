/*
 * Makes one sealed file through the library's own CryptWriteFile, derives broken variants from it,
 * and checks the reason SealedFileRefusal gives for each. A usable file yields nullopt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "settingfiles.h"
#include "support/hostfixture.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Refusal(const zq::test::HostFixture& host, const std::string& path)
{
    return zq::counter::SealedFileRefusal(host.Library("QJCrypt.dll"), path);
}

TEST(SettingFiles, TellWhyASealedFileCannotBeUsed)
{
    zq::test::HostFixture host;
    auto write = host.Procedure<int32_t(const char*, const char*, int32_t)>("QJCrypt.dll", "CryptWriteFile");
    const std::string sealed = host.Folder() + "/MENU.INI";
    // The length counts the bytes of the text without its NUL: six for [MENU] and two for the line
    // end.
    ASSERT_EQ(write(sealed.c_str(), "[MENU]\r\n", 8), 0);
    EXPECT_EQ(Refusal(host, sealed), std::nullopt);

    std::string bytes;
    {
        std::ifstream in(sealed, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // One flipped bit keeps the file's form but breaks its seal, which is why it is told apart
    // from PLAIN.INI, which was never sealed.
    bytes.back() ^= 1;
    std::ofstream(host.Folder() + "/FORGED.INI", std::ios::binary) << bytes;
    std::ofstream(host.Folder() + "/PLAIN.INI", std::ios::binary) << "[MENU]\r\n";
    fs::create_directory(host.Folder() + "/FOLDER.INI");

    EXPECT_EQ(Refusal(host, host.Folder() + "/FORGED.INI"), "forged: its seal does not hold");
    EXPECT_EQ(Refusal(host, host.Folder() + "/PLAIN.INI"), "damaged: not a sealed file");
    EXPECT_EQ(Refusal(host, host.Folder() + "/FOLDER.INI"), "not a file");
    EXPECT_EQ(Refusal(host, host.Folder() + "/MISSING.INI"), "missing");
}

}  // namespace
