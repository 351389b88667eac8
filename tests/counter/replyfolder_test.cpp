/*
 * Checks how the server answers requests from a folder of reply files, and what it writes to its
 * session log. The reply tests write files with Write(), load them with LoadReplyFolder, which
 * returns one text per problem, and then send queries through com_. The log tests switch the log
 * on with SetSessionLog and a path, and mostly off again with an empty path before they compare
 * the file's contents. Failures of a call arrive as exceptions, whose text CaughtText hands back
 * for comparison.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "host/qjcom_fixture.h"
#include "sessionlogfile.h"

namespace {

namespace fs = std::filesystem;

// File contents are UTF-8 on disk; literals of this file are GB.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The base fixture is built first, so host_ already has its folder when folder_ is derived from
// it.
class ReplyFolder : public zq::test::CommFixture {
protected:
    ReplyFolder() : folder_(host_.Folder() + "/replies") { fs::create_directories(folder_); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a test loads the folder.
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }

    // An empty next leaves the SYCONTRSY record out altogether, which makes the request a
    // first-page query. The password is there so that the log test can prove it is never written.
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
    // Without the .reply ending the file is passed over and not reported as a mistake.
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
    // An answer with an error record in SYCOMRETZ is raised as an exception whose text joins code,
    // message and detail; a "fail" rule, as for client 1003 below, raises just its own text.
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Query("1002"), 6); }),
              "%SERVER%\r\nLG00042\r\n保函已关闭\r\n无");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Query("1003"), 6); }), "服务器忙");
}

TEST_F(ReplyFolder, RefusesAFileWithAMistakeWholeAndLoadsTheOthers)
{
    Write("LGMNTQRY.reply", kMaintenanceReplies);
    Write("LGBROKEN.reply", "reply CLTNBR=1\n[X]\nA=1\nend\nreply\n[X]\n");
    // As UTF-8, 0xE9 must be followed by continuation bytes; the "t" after it is none, so the text
    // is invalid.
    Write("LGLATIN.reply", "reply\n[X]\nNAME=\xE9t\xE9\nend\n");
    // The length of 12 is given because the text holds a zero byte, at which a plain literal would
    // end.
    Write("LGNULS.reply", std::string("reply\n\0\nend\n", 12));
    Write("LGTRAIL.reply", "reply CLTNBR=1 and more\nend\n");
    Write("lower.reply", "reply\nend\n");
    fs::create_directory(folder_ + "/LGFOLDER.reply");
    // The comparison includes the order: problems come back sorted by file name, upper case before
    // lower case, and not in the order of writing.
    EXPECT_EQ(server_.LoadReplyFolder(folder_),
              (std::vector<std::string>{"LGBROKEN.reply line 6: \"reply\" without \"end\"",
                                        "LGFOLDER.reply: not a file",
                                        "LGLATIN.reply: not UTF-8 text that GB can carry",
                                        "LGNULS.reply: not UTF-8 text that GB can carry",
                                        "LGTRAIL.reply line 1: \"reply\" takes only KEY=VALUE fields, not \"and\" ...",
                                        "lower.reply: the name is no transaction code"}));
    // This request fits the first rule of LGBROKEN.reply, which is complete in itself. It still
    // gets no data, since a single mistake discards the whole file.
    QJIniPlus request;
    request.SetValue("X", "CLTNBR", "1", 0);
    // Nothing of the refused file answers: the default success without data does.
    EXPECT_EQ(com_->CommString("LGBROKEN", request, 6).GetSectionCopy("X").size(), 0u);
    EXPECT_EQ(com_->CommString("LGMNTQRY", Query("1001"), 6).GetValue("LGMNTQRYY", "PAGE", 0), "1");
    // A folder that does not exist gives one problem text, not an exception.
    EXPECT_EQ(server_.LoadReplyFolder(folder_ + "/missing").size(), 1u);
}

// A reply file is any file someone put in the folder: a link is not followed, and an error
// quotes no more of a line than a word the size of a verb.
TEST_F(ReplyFolder, ALinkIsNotFollowedAndAnErrorQuotesNoWholeLine)
{
    const std::string secret = host_.Folder() + "/shadow";
    std::ofstream(secret, std::ios::binary) << "root:$6$salt$hash:19000:0:99999:7:::\n";
    fs::create_symlink(secret, folder_ + "/LGLINK.reply");
    // The same bytes as behind the link, now in a regular file. The line is read, but its first
    // word is too long to be quoted.
    Write("LGSHADOW.reply", "root:$6$salt$hash:19000:0:99999:7:::\n");
    Write("LGSPACED.reply", "reply A=1 secret-word-of-a-long-kind and more\nend\n");
    EXPECT_EQ(server_.LoadReplyFolder(folder_),
              (std::vector<std::string>{"LGLINK.reply: cannot read it: it is a link",
                                        "LGSHADOW.reply line 1: unknown verb (a word not shown)",
                                        "LGSPACED.reply line 1: \"reply\" takes only KEY=VALUE fields, not (a word "
                                        "not shown) ..."}));
}

// Compares the whole log byte for byte, so numbering, field order and escapes are all fixed by it.
TEST_F(ReplyFolder, TheSessionLogShowsEachRequestAndItsAnswerWithoutSecrets)
{
    Write("LGMNTQRY.reply", kMaintenanceReplies);
    ASSERT_EQ(server_.LoadReplyFolder(folder_), std::vector<std::string>{});
    const std::string log = host_.Folder() + "/session.log";
    server_.SetSessionLog(log);
    // Readable and writable by the owner alone, as the log holds client data.
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    QJIniPlus named = Query("1001");
    // The line break inside the value must come out as the characters \r\n, so that one record
    // stays on one line of the log.
    named.SetValue("LGMNTQRYX", "CLTNAM", "甲公司\r\n乙", 0);
    com_->CommString("LGMNTQRY", named, 6);
    com_->CommString("LGMNTQRY", Query("1001", "2"), 6);
    // CaughtText takes the exception so the test can go on; the failed call still gets its number
    // and its reason in the log.
    zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Query("1003"), 6); });
    com_->CommString("LGOTHER", QJIniPlus(), 6);
    com_->UploadAttachFile("合同.pdf", "abc");
    server_.SetSessionLog("");
    // Sent with the log switched off: the expected text ends at #5, so this call must leave no
    // trace.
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
    const std::string base = host_.Folder();
    fs::create_symlink(base + "/elsewhere.log", base + "/link.log");
    std::ofstream(base + "/kept.log") << "kept\n";
    fs::create_hard_link(base + "/kept.log", base + "/hard.log");
    ASSERT_EQ(::mkfifo((base + "/fifo.log").c_str(), 0600), 0);
    fs::create_directory(base + "/folder.log");
    // Each name stands for one way a path can be unfit. Opening a pipe for writing could block
    // until someone reads it, and writing through either kind of link would change a file under
    // another name.
    const std::pair<std::string, std::string> kRefused[] = {
        {"link.log", "it is a link"},
        {"hard.log", "the file has another name (a hard link)"},
        {"fifo.log", "it is a pipe"},
        {"folder.log", "it is a folder"},
        {"missing/session.log", "No such file or directory"},
    };
    for (const auto& [name, reason] : kRefused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(zq::test::CaughtText([&] { server_.SetSessionLog(base + "/" + name); }),
                  "cannot write the session log " + base + "/" + name + ": " + reason);
    }
    // The link's target did not exist beforehand, so finding it now would mean that the link had
    // been followed.
    EXPECT_FALSE(fs::exists(base + "/elsewhere.log"));
    // The refusal has to come before the file is emptied, or the content under its other name
    // would be lost.
    EXPECT_EQ(ReadAll(base + "/kept.log"), "kept\n");
}

TEST_F(ReplyFolder, AnOldLogIsMadeTheOwnersAloneAndAnotherHostsLogIsAppendedTo)
{
    const std::string log = host_.Folder() + "/session.log";
    std::ofstream(log) << "an old run\n";
    // Starts from mode 0744, so the check below proves that an existing file's permissions are
    // narrowed too, not just those of a new one.
    fs::permissions(log, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    server_.SetSessionLog(log);
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    com_->CommString("LGFIRST", QJIniPlus(), 6);
    // A second host on the same path while the first still writes.
    std::string reason;
    // Opening the path again must not empty it while the first host is writing, although the first
    // opening did clear the old run.
    const int second = zq::comm::OpenSessionLogFile(log, reason);
    ASSERT_GE(second, 0) << reason;
    const std::string other = "#1 ComSend LGOTHER\n";
    ASSERT_EQ(::write(second, other.data(), other.size()), static_cast<ssize_t>(other.size()));
    // Has to land after the other host's line and not over it. The count is each host's own, so
    // this entry is #2 even though a foreign #1 stands before it.
    com_->CommString("LGSECOND", QJIniPlus(), 6);
    ::close(second);
    server_.SetSessionLog("");
    EXPECT_EQ(ReadAll(log), "#1 ComSend LGFIRST\n"
                            "  -> success without data (no reply for LGFIRST)\n"
                            "#1 ComSend LGOTHER\n"
                            "#2 ComSend LGSECOND\n"
                            "  -> success without data (no reply for LGSECOND)\n");
}

// A log-in's fields are credentials whatever they are named; no value makes a field of its own.
TEST_F(ReplyFolder, TheLogWritesNoFieldOfALogInAndEscapesSeparatorsInValues)
{
    const std::string log = host_.Folder() + "/session.log";
    server_.SetSessionLog(log);
    QJIniPlus login;
    // Most of these names do not look like passwords, so a filter by field name would let some
    // through. Neither the value nor the section name may appear in the log, whichever of the four
    // log-in calls carries them.
    for (const char* name : {"USRNBR", "MIMA", "JYMM", "LOGPSD", "SIGNDATA", "OTPCOD", "SMSCOD", "AUTHCODE"})
        login.SetValue("LGLOGINX", name, "v4lue", 0);
    com_->CommLogin("LGLOGIN", login, 6);
    com_->CommCertLogin("LGCERT", login, 6);
    com_->CommCheckUser("u", "p", "LGCHECK", login, 6);
    com_->CommCertLoginNew("u", "p", "LGCERTN", login, 6);
    QJIniPlus forged;
    // The value tries to pass for a second field and a new log entry. Its semicolons become \; and
    // its backslash \\, while the line break becomes \n, so the end of the first part, 1\; and a
    // break, is logged as 1\\\;\n on the same line.
    forged.SetValue("LGQRYX", "CLTNAM", "A ;MIMA=1\\;\n#9 ComSend X", 0);
    com_->CommString("LGQRY", forged, 6);
    server_.SetSessionLog("");
    const std::string text = ReadAll(log);
    EXPECT_EQ(text.find("v4lue"), std::string::npos) << text;
    EXPECT_EQ(text.find("LGLOGINX"), std::string::npos) << text;
    EXPECT_NE(text.find("  LGQRYX[0] CLTNAM=A \\;MIMA=1\\\\\\;\\n#9 ComSend X\n"), std::string::npos) << text;
}

// A long session asks without end: the server keeps its latest requests only.
TEST_F(ReplyFolder, TheServerKeepsItsLatestRequestsOnly)
{
    // One hundred more than are kept, so the oldest hundred must be dropped; LGLAST, sent last,
    // shows that the newest stays at the back.
    const std::size_t sent = zq::abi::kKeptRequests + 100;
    for (std::size_t i = 0; i < sent; ++i)
        com_->CommString(i + 1 == sent ? "LGLAST" : "LGQRY", QJIniPlus(), 6);
    const auto requests = server_.Requests();
    EXPECT_EQ(requests.size(), zq::abi::kKeptRequests);
    EXPECT_EQ(requests.back().trcode, "LGLAST");
}

TEST_F(ReplyFolder, AnEntryThatCannotBeWrittenIsReported)
{
    // On Linux each write to /dev/full fails for lack of space, though opening it succeeds. The
    // failure therefore shows up with the first entry and not here.
    server_.SetSessionLogFile(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    EXPECT_EQ(server_.SessionLogFailure(), "");
    // The call itself still succeeds: a log that cannot be written does not disturb the traffic
    // and is told through SessionLogFailure alone.
    com_->CommString("LGFIRST", QJIniPlus(), 6);
    EXPECT_EQ(server_.SessionLogFailure(), "No space left on device");
    // Switching the log off also clears the recorded failure.
    server_.SetSessionLog("");
    EXPECT_EQ(server_.SessionLogFailure(), "");
}

}  // namespace
