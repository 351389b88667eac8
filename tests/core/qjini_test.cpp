#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/qjini.h"

namespace {

// The owner of a QJIni brings its text form; this one keeps the whole text as one record.
class WholeTextIni : public QJIni {
public:
    void LoadFromText(const std::string& text) override
    {
        clear();
        (*this)["ALL"]["TEXT"] = text;
    }
    std::string SaveToText() override { return (*this)["ALL"]["TEXT"]; }
};

} // namespace

TEST(QJIni, FilesGoThroughItsOwnersTextForm)
{
    char tmpl[] = "/tmp/zqini.XXXXXX";
    const int fd = ::mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    ::close(fd);

    WholeTextIni ini;
    ini.LoadFromText("[S]\r\nK=1\r\n");
    ASSERT_TRUE(ini.SaveToFile(tmpl, false));
    WholeTextIni back;
    ASSERT_TRUE(back.LoadFromFile(tmpl));
    EXPECT_EQ(back["ALL"].GetValue("TEXT"), "[S]\r\nK=1\r\n");
    back.EraseSection("ALL");
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(back.PairSeparator(), " ;");
    std::remove(tmpl);
}
