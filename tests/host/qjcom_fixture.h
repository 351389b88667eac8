/*
 * Supplies a host, the scripted server inside QJCom.dll and a TQJCom client bound to that library,
 * and checks on the way out that each buffer the library handed out came back exactly once. A
 * derived test scripts answers with Reply, calls com_ and reads the recorded requests from
 * server_.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/texception.h"
#include "host/qjcomabi.h"
#include "host/tqjcom.h"
#include "support/caught.h"
#include "support/hostfixture.h"

namespace zq::test {

// The host with its communication stand-in, a scripted server emptied for the test, and a
// request client bound to it as the module's one.
class CommFixture : public testing::Test {
public:
    using Kind = zq::abi::TComReply::TKind;

protected:
    // Static, because it runs in the initialiser of host_, before the fixture is complete. The
    // texts must be in the options by then, since the host is built from them.
    static HostFixture::Options WithCommTexts()
    {
        HostFixture::Options options;
        options.language.AddString("BLCOM03", 5, u8"The text cannot be converted between character sets",
                                   u8"文本无法在字符集之间转换", u8"文字無法在字元集之間轉換");
        options.language.AddString("BLCOM04", 5, u8"The server repeats the same page",
                                   u8"服务器重复发送同一页", u8"伺服器重複傳送同一頁");
        options.language.AddString("BLCOM05", 5, u8"The answer has more pages or rows than one query may bring",
                                   u8"应答的页数或行数超出一次查询的上限", u8"應答的頁數或行數超出一次查詢的上限");
        options.language.AddString("LG00042", 5, u8"Guarantee %1 is closed", u8"保函%1已关闭",
                                   u8"保證函%1已關閉");
        return options;
    }

    CommFixture()
        : host_(WithCommTexts()),
          server_(*host_.Procedure<zq::abi::IComServer*()>("QJCom.dll", zq::abi::kComServerSymbol)())
    {
        server_.Reset();
        // These two settings come back in the system record of a request, as GRPIDT and CLTVER.
        host_.SetSetting("BaseInfo.VersionID", "GRP01");
        host_.SetSetting("BaseInfo.Version", "3.2.1");
        com_ = std::make_unique<TQJCom>(reinterpret_cast<void*>(host_.Library("QJCom.dll")), "QJCounter");
        zq::QJCom = com_.get();
    }

    ~CommFixture() override
    {
        // Cleared first, because com_ is destroyed after this body and the global pointer would
        // then dangle.
        zq::QJCom = nullptr;
        EXPECT_EQ(server_.BuffersOut(), 0) << "a buffer of the library was not given back";
        EXPECT_EQ(server_.BadFrees(), 0) << "a buffer was given back twice or was never handed out";
    }

    // With an empty key the reply answers any request with this code; otherwise the field key must
    // hold value.
    void Reply(const std::string& trcode, Kind kind, const std::string& text, const std::string& key = "",
               const std::string& value = "")
    {
        server_.AddReply(trcode, key, value, zq::abi::TComReply{kind, text});
    }

    // The order of these members matters: server_ and com_ use the library that host_ holds, so
    // host_ is built first and destroyed last.
    HostFixture host_;
    zq::abi::IComServer& server_;
    std::unique_ptr<TQJCom> com_;
};

}  // namespace zq::test
