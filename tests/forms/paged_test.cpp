#include "forms/commpaged.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/qjcom_fixture.h"
#include "host/xmlpacket.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/library.h"

namespace {

using Kind = zq::test::CommFixture::Kind;

class PagedTest : public zq::test::CommFixture {
protected:
    static QJProperty Criteria()
    {
        QJProperty record;
        record["CLTNBR"] = "1001";
        return record;
    }

    // A page of rows numbered from `first`, with a control record unless `more` is empty.
    static std::string Page(int first, int rows, const std::string& more)
    {
        std::string text = "[LGMNTQRYY]\r\n";
        for (int i = 0; i < rows; ++i)
            text += "ROWNBR=" + std::to_string(first + i) + "\r\n";
        if (!more.empty())
            text += "[SYCONTRSY]\r\n" + more + "\r\n";
        return text;
    }

    std::vector<std::string> Rows(const QJPropertyVector& records)
    {
        std::vector<std::string> rows;
        for (const QJProperty& r : records)
            rows.push_back(r.GetValue("ROWNBR"));
        return rows;
    }

    std::size_t Shown()
    {
        return host_.Boxes().Boxes().size() + host_.CommonPackets().size();
    }
};

TEST_F(PagedTest, OnePageWithoutAControlRecordIsOneRequest)
{
    for (const std::string& tail : {std::string(""), std::string("[SYCONTRSY]\r\n"), std::string("[SYCONTRSY]\r\n\r\n")}) {
        server_.Reset();
        Reply("LGMNTQRY", Kind::Table, Page(1, 2, "") + tail);
        QJIniPlus reply;
        reply["STALE"];
        EXPECT_TRUE(CommProperty("LGMNTQRY", "LGMNTQRYX", Criteria(), reply));
        EXPECT_EQ(server_.Requests().size(), 1u);
        EXPECT_FALSE(reply.IsSectionExist("STALE"));
        EXPECT_EQ(reply.GetRecordCount("LGMNTQRYY"), 2);
    }
}

TEST_F(PagedTest, MergesThePagesAndEchoesEachControlRecord)
{
    Reply("LGMNTQRY", Kind::Table, Page(1, 2, "NXTKEY=0002 ;NXTPAG=2"));
    Reply("LGMNTQRY", Kind::Table, Page(3, 2, "NXTKEY=0004 ;NXTPAG=3"));
    Reply("LGMNTQRY", Kind::Table, Page(5, 1, ""));
    QJIniPlus request;
    request.SetProperty("LGMNTQRYX", Criteria(), 0);
    QJProperty own;
    own["MINE"] = "1";
    request.SetProperty("SYCONTRSY", own, 0);
    QJIniPlus reply;
    EXPECT_TRUE(CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", false, false));

    EXPECT_EQ(Rows(reply["LGMNTQRYY"]), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(reply.GetRecordCount("SYCOMRETZ"), 3);
    EXPECT_EQ(reply.GetRecordCount("SYCONTRSY"), 2);

    const auto sent = server_.Requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].sections.GetSectionCopy("SYCONTRSY"), QJPropertyVector{own});
    QJProperty second;
    second["NXTKEY"] = "0002";
    second["NXTPAG"] = "2";
    EXPECT_EQ(sent[1].sections.GetSectionCopy("SYCONTRSY"), QJPropertyVector{second});
    EXPECT_EQ(sent[2].sections.GetValue("SYCONTRSY", "NXTKEY", 0), "0004");
    for (const auto& s : sent) {
        EXPECT_EQ(s.sections.GetRecordCount("SYCOMREQX"), 1);
        EXPECT_EQ(s.sections.GetValue("LGMNTQRYX", "CLTNBR", 0), "1001");
    }
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(PagedTest, AFailureOnALaterPageIsShownOnceAndKeepsTheEarlierPages)
{
    Reply("LGMNTQRY", Kind::Table, Page(1, 2, "NXTKEY=0002"));
    Reply("LGMNTQRY", Kind::SendFailure, "线路中断");
    QJPropertyVector rows;
    EXPECT_FALSE(CommPropertyVector("LGMNTQRY", "LGMNTQRYX", "LGMNTQRYY", Criteria(), rows));
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(host_.Boxes().Boxes().size(), 1u);
    EXPECT_NE(host_.Boxes().Boxes()[0].text.find("线路中断"), std::string::npos);
}

TEST_F(PagedTest, AServerErrorGoesToTheErrorDetailWindow)
{
    Reply("LGMNTQRY", Kind::Table, "[SYCOMRETZ]\r\nERRCOD=LG00043 ;ERRMSG=M ;ERRDTL=D\r\n");
    QJIniPlus reply;
    EXPECT_FALSE(CommProperty("LGMNTQRY", "LGMNTQRYX", Criteria(), reply));
    EXPECT_EQ(host_.Boxes().Boxes().size(), 0u);
    EXPECT_EQ(host_.CommonPackets().size(), 1u);
}

TEST_F(PagedTest, AServerThatRepeatsItsControlRecordIsStopped)
{
    Reply("LGMNTQRY", Kind::Table, Page(1, 1, "NXTKEY=0001"));  // the last reply stays: the same page for ever
    QJIniPlus reply;
    EXPECT_FALSE(CommProperty("LGMNTQRY", "LGMNTQRYX", Criteria(), reply));
    EXPECT_EQ(server_.Requests().size(), 2u);
    ASSERT_EQ(host_.Boxes().Boxes().size(), 1u);
    EXPECT_NE(host_.Boxes().Boxes()[0].text.find("服务器重复发送同一页"), std::string::npos);
    EXPECT_EQ(reply.GetRecordCount("LGMNTQRYY"), 2);
}

// A cycle of control records (2, 3, 2, ...) is as endless as a repeat of the last one.
TEST_F(PagedTest, AServerWhoseControlRecordsCycleIsStopped)
{
    Reply("LGMNTQRY", Kind::Table, Page(1, 1, "NXTKEY=2"));
    Reply("LGMNTQRY", Kind::Table, Page(2, 1, "NXTKEY=3"));
    Reply("LGMNTQRY", Kind::Table, Page(3, 1, "NXTKEY=2"));
    Reply("LGMNTQRY", Kind::Table, Page(4, 1, "NXTKEY=3"));
    QJPropertyVector rows;
    EXPECT_FALSE(CommPropertyVector("LGMNTQRY", "LGMNTQRYX", "LGMNTQRYY", Criteria(), rows));
    EXPECT_EQ(server_.Requests().size(), 3u);
    ASSERT_EQ(host_.Boxes().Boxes().size(), 1u);
    EXPECT_NE(host_.Boxes().Boxes()[0].text.find("服务器重复发送同一页"), std::string::npos);
}

// A server that pages with a new control record each time is stopped at the limit of one
// request, in pages or in rows, with an error that says so.
TEST_F(PagedTest, AnAnswerOverThePagesOrRowsOfOneRequestIsStoppedWithAClearError)
{
    struct Case {
        int rowsAPage;
        std::size_t requests;
    };
    for (const Case c : {Case{1, 1000}, Case{2000, 50}}) {
        SCOPED_TRACE(c.rowsAPage);
        server_.Reset();
        const std::size_t shown = host_.Boxes().Boxes().size();
        for (std::size_t page = 1; page <= c.requests + 1; ++page)
            Reply("LGMNTQRY", Kind::Table, Page(static_cast<int>(page), c.rowsAPage, "NXTKEY=" + std::to_string(page)));
        QJPropertyVector rows;
        EXPECT_FALSE(CommPropertyVector("LGMNTQRY", "LGMNTQRYX", "LGMNTQRYY", Criteria(), rows));
        EXPECT_EQ(server_.Requests().size(), c.requests);
        ASSERT_EQ(host_.Boxes().Boxes().size(), shown + 1);
        EXPECT_NE(host_.Boxes().Boxes().back().text.find("超出一次查询的上限"), std::string::npos);
    }
}

TEST_F(PagedTest, KeepPartialAndRethrowChangeWhatAFailureGives)
{
    Reply("LGMNTQRY", Kind::Table, Page(1, 1, "NXTKEY=0001"));
    Reply("LGMNTQRY", Kind::SendFailure, "线路中断");
    QJIniPlus request, reply;
    EXPECT_TRUE(CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", true, false));
    EXPECT_EQ(Shown(), 1u);

    server_.Reset();
    Reply("LGMNTQRY", Kind::SendFailure, "线路中断");
    EXPECT_FALSE(CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", true, false));

    EXPECT_EQ(zq::test::CaughtText([&] { CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", false, true); }), "线路中断");
    EXPECT_EQ(Shown(), 2u);
}

TEST_F(PagedTest, EmptySectionNamesSendAndTakeNothingOfTheirOwn)
{
    Reply("LGMNTQRY", Kind::Table, Page(1, 2, ""));
    QJPropertyVector rows;
    rows.resize(3);
    EXPECT_TRUE(CommPropertyVector("LGMNTQRY", "", "", Criteria(), rows));
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(QJIniPlus::GetSectionNames(server_.Requests()[0].sections), QJStringVector{"SYCOMREQX"});

    EXPECT_TRUE(CommPropertyVector("LGMNTQRY", "LGMNTQRYX", "ABSENT", Criteria(), rows));
    EXPECT_TRUE(rows.empty());
}

// A communication library in the process whose send notes the screen cursor at every call and
// answers the next step of its script.
class TCursorWatch {
public:
    enum class TStep { Page, Fail, Throw };

    explicit TCursorWatch(std::vector<std::pair<TStep, std::string>> steps)
    {
        steps_ = std::move(steps);
        seen_.clear();
        auto nothing = +[]() -> intptr_t { return 0; };
        std::vector<zq::ModuleProc> procs;
        for (const std::uint32_t ordinal : {1, 2, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18})
            procs.push_back(zq::Proc(ordinal, "", nothing));
        procs.push_back(zq::Proc(3, "", &Send));
        procs.push_back(zq::Proc(4, "", &Free));
        library_ = std::make_unique<zq::ScopedModule>("cursorcomm.dll", procs);
        com_ = std::make_unique<TQJCom>(reinterpret_cast<void*>(library_->Handle()), "QJCounter");
        previous_ = zq::QJCom;
        zq::QJCom = com_.get();
    }
    ~TCursorWatch() { zq::QJCom = previous_; }

    static const std::vector<TCursor>& Seen() { return seen_; }

private:
    static bool Send(const char*, const char*, std::int32_t, char** answer, std::int32_t* length, char* error)
    {
        seen_.push_back(Screen->Cursor());
        const auto [step, text] = steps_.at(seen_.size() - 1);
        if (step == TStep::Throw)
            throw std::runtime_error(text);
        if (step == TStep::Fail) {
            text.copy(error, 255);
            return false;
        }
        QJIniPlus page;
        page.LoadFromText("[SYCOMRETZ]\r\nERRCOD=0000000\r\n" + text);
        answer_ = IniPlusToXml(page);
        *answer = answer_.data();
        *length = static_cast<std::int32_t>(answer_.size());
        return true;
    }
    static std::int32_t Free(char*) { return 0; }

    static inline std::vector<std::pair<TStep, std::string>> steps_;
    static inline std::vector<TCursor> seen_;
    static inline std::string answer_;
    std::unique_ptr<zq::ScopedModule> library_;
    std::unique_ptr<TQJCom> com_;
    TQJCom* previous_ = nullptr;
};

TEST_F(PagedTest, TheHourglassShowsForTheWholeExchangeAndTheDefaultCursorComesBackOnEveryPath)
{
    using TStep = TCursorWatch::TStep;
    const std::string more = "[SYCONTRSY]\r\nNXTKEY=2\r\n";
    QJIniPlus request, reply;
    {
        TCursorWatch watch({{TStep::Page, more}, {TStep::Page, ""}});
        EXPECT_TRUE(CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", false, false));
        EXPECT_EQ(TCursorWatch::Seen(), (std::vector<TCursor>{crHourGlass, crHourGlass}));
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    {
        TCursorWatch watch({{TStep::Page, more}, {TStep::Fail, "线路中断"}});
        EXPECT_FALSE(CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", false, false));
        EXPECT_EQ(TCursorWatch::Seen().size(), 2u);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        EXPECT_EQ(Shown(), 1u);
    }
    {
        TCursorWatch watch({{TStep::Fail, "线路中断"}});
        EXPECT_EQ(zq::test::CaughtText([&] { CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", false, true); }),
                  "线路中断");
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    {
        // Not the module's error: it passes on, and the cursor is still given back.
        TCursorWatch watch({{TStep::Throw, "out of memory"}});
        EXPECT_THROW(CommStringPaged("LGMNTQRY", request, reply, "SYCONTRSY", false, false), std::runtime_error);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        EXPECT_EQ(Shown(), 1u);
    }
}

}  // namespace
