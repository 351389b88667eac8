#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "host/qjcom_fixture.h"

namespace {

namespace fs = std::filesystem;

// File contents are UTF-8 on disk; literals of this file are GB.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ReplyFolder : public zq::test::CommFixture {
protected:
    ReplyFolder() : folder_(host_.Folder() + "/replies") { fs::create_directories(folder_); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }

    static QJIniPlus Query(const std::string& client, const std::string& next = "")
    {
        QJIniPlus request;
        request.SetValue("LGMNTQRYX", "CLTNBR", client, 0);
        request.SetValue("LGMNTQRYX", "USRPWD", "12345678", 0);
        if (!next.empty())
            request.SetValue("SYCONTRSY", "NEXT", next, 0);
        return request;
    }

    std::string folder_;
};

const std::string kMaintenanceReplies = Utf8(
    u8"# the guarantee maintenance query\n"
    u8"reply\n"
    u8"[LGMNTQRYY]\n"
    u8"CLTNAM=无名\n"
    u8"end\n"
    u8"reply CLTNBR=1001\n"
    u8"[LGMNTQRYY]\n"
    u8"CLTNAM=甲公司 ;PAGE=1\n"
    u8"[SYCONTRSY]\n"
    u8"NEXT=2\n"
    u8"end\n"
    u8"reply NEXT=2 CLTNBR=1001\n"
    u8"[LGMNTQRYY]\n"
    u8"CLTNAM=甲公司 ;PAGE=2\n"
    u8"end\n"
    u8"reply CLTNBR=1002\n"
    u8"[SYCOMRETZ]\n"
    u8"ERRCOD=LG00042 ;ERRMSG=保函已关闭 ;ERRDTL=无\n"
    u8"end\n"
    u8"fail CLTNBR=1003 服务器忙\n");

TEST_F(ReplyFolder, AnswersEachCodeFromItsFileByFieldsPagesAndFailures)
{
    Write("LGMNTQRY.reply", kMaintenanceReplies);
    Write("README.txt", "not a reply file");
    EXPECT_EQ(server_.LoadReplyFolder(folder_), std::vector<std::string>{});

    EXPECT_EQ(com_->CommString("LGMNTQRY", Query("1000"), 6).GetValue("LGMNTQRYY", "CLTNAM", 0), "无名");
    const QJIniPlus first = com_->CommString("LGMNTQRY", Query("1001"), 6);
    EXPECT_EQ(first.GetValue("LGMNTQRYY", "PAGE", 0), "1");
    EXPECT_EQ(first.GetValue("SYCONTRSY", "NEXT", 0), "2");
    // The page asked for by the control record wins over the rule of the query alone.
    EXPECT_EQ(com_->CommString("LGMNTQRY", Query("1001", "2"), 6).GetValue("LGMNTQRYY", "PAGE", 0), "2");
    // Answers do not run out: the same query gets the same first page again.
    EXPECT_EQ(com_->CommString("LGMNTQRY", Query("1001"), 6).GetValue("LGMNTQRYY", "PAGE", 0), "1");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Query("1002"), 6); }),
              "%SERVER%\r\nLG00042\r\n保函已关闭\r\n无");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Query("1003"), 6); }), "服务器忙");
}

TEST_F(ReplyFolder, RefusesAFileWithAMistakeWholeAndLoadsTheOthers)
{
    Write("LGMNTQRY.reply", kMaintenanceReplies);
    Write("LGBROKEN.reply", "reply CLTNBR=1\n[X]\nA=1\nend\nreply\n[X]\n");
    Write("LGLATIN.reply", "reply\n[X]\nNAME=\xE9t\xE9\nend\n");
    Write("LGNULS.reply", std::string("reply\n\0\nend\n", 12));
    Write("LGTRAIL.reply", "reply CLTNBR=1 and more\nend\n");
    Write("lower.reply", "reply\nend\n");
    fs::create_directory(folder_ + "/LGFOLDER.reply");
    EXPECT_EQ(server_.LoadReplyFolder(folder_),
              (std::vector<std::string>{"LGBROKEN.reply line 6: \"reply\" without \"end\"",
                                        "LGFOLDER.reply: not a file",
                                        "LGLATIN.reply: not UTF-8 text that GB can carry",
                                        "LGNULS.reply: not UTF-8 text that GB can carry",
                                        "LGTRAIL.reply line 1: \"reply\" takes only KEY=VALUE fields, not \"and more\"",
                                        "lower.reply: the name is no transaction code"}));
    QJIniPlus request;
    request.SetValue("X", "CLTNBR", "1", 0);
    // Nothing of the refused file answers: the default success without data does.
    EXPECT_EQ(com_->CommString("LGBROKEN", request, 6).GetSectionCopy("X").size(), 0u);
    EXPECT_EQ(com_->CommString("LGMNTQRY", Query("1001"), 6).GetValue("LGMNTQRYY", "PAGE", 0), "1");
    EXPECT_EQ(server_.LoadReplyFolder(folder_ + "/missing").size(), 1u);
}

TEST_F(ReplyFolder, TheSessionLogShowsEachRequestAndItsAnswerWithoutSecrets)
{
    Write("LGMNTQRY.reply", kMaintenanceReplies);
    ASSERT_EQ(server_.LoadReplyFolder(folder_), std::vector<std::string>{});
    const std::string log = host_.Folder() + "/session.log";
    server_.SetSessionLog(log);
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    QJIniPlus named = Query("1001");
    named.SetValue("LGMNTQRYX", "CLTNAM", "甲公司\r\n乙", 0);
    com_->CommString("LGMNTQRY", named, 6);
    com_->CommString("LGMNTQRY", Query("1001", "2"), 6);
    zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Query("1003"), 6); });
    com_->CommString("LGOTHER", QJIniPlus(), 6);
    com_->UploadAttachFile("合同.pdf", "abc");
    server_.SetSessionLog("");
    com_->CommString("LGOTHER", QJIniPlus(), 6);

    EXPECT_EQ(ReadAll(log), Utf8(u8"#1 ComSend LGMNTQRY\n"
                                 u8"  LGMNTQRYX[0] CLTNAM=甲公司\\r\\n乙 ;CLTNBR=1001\n"
                                 u8"  -> LGMNTQRY.reply line 6\n"
                                 u8"#2 ComSend LGMNTQRY\n"
                                 u8"  LGMNTQRYX[0] CLTNBR=1001\n"
                                 u8"  SYCONTRSY[0] NEXT=2\n"
                                 u8"  -> LGMNTQRY.reply line 12\n"
                                 u8"#3 ComSend LGMNTQRY\n"
                                 u8"  LGMNTQRYX[0] CLTNBR=1003\n"
                                 u8"  -> fails (LGMNTQRY.reply line 20): 服务器忙\n"
                                 u8"#4 ComSend LGOTHER\n"
                                 u8"  -> success without data (no reply for LGOTHER)\n"
                                 u8"#5 ComUploadAttach 合同.pdf (3 bytes)\n"
                                 u8"  -> done\n"));
    EXPECT_EQ(ReadAll(log).find("12345678"), std::string::npos);
}

TEST_F(ReplyFolder, ALogThatCannotBeWrittenIsRefused)
{
    fs::create_symlink(host_.Folder() + "/elsewhere.log", host_.Folder() + "/link.log");
    EXPECT_NE(zq::test::CaughtText([&] { server_.SetSessionLog(host_.Folder() + "/link.log"); }),
              "(nothing raised)");
    EXPECT_FALSE(fs::exists(host_.Folder() + "/elsewhere.log"));
}

}  // namespace
