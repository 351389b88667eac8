/*
 * Keeps the single host that the business benchmarks share, and times a list query and the bare
 * work behind it. The first call of Host() builds the fixture, takes the libraries from it and
 * points the global configuration and request client at its members; HostWithCodes then writes the
 * code table that the caller needs. Replies have to be queued before a query asks for them, so
 * TimeQuery calls its serve function ahead of each query with the clock stopped.
 */
#include "benchhost.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "controls/input/tqjstatusbar.h"
#include "controls/lists/tqjpanellist.h"
#include "host/sc.h"
#include "host/xmlpacket.h"
#include "platform/rtl/tclassinfo.h"

namespace zq::bench {
namespace {

// The base form's status bar is named by its resource only.
const zq::RegisterClass<TQJStatusBar> statusBars;

// The stand-in libraries lie beside the benchmark's folder.
std::string LibraryFolder()
{
    if (const char* lib = std::getenv("ZQ_LIB"); lib && *lib)
        return lib;
    char path[PATH_MAX];
    // readlink writes no terminator, so the string is cut by the returned length. A program at
    // /b/bench/run gives /b/bench/../lib, and a failed read falls back to ./../lib.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe = length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string(".");
    exe = exe.substr(0, exe.find_last_of('/'));
    return exe + "/../lib";
}

zq::test::HostFixture& Fixture()
{
    setenv("ZQ_LIB", LibraryFolder().c_str(), 0);
    static zq::test::HostFixture fixture;
    return fixture;
}

}  // namespace

BenchHost::BenchHost()
    : host(Fixture()),
      config(zq::test::HostFixture::kAppName, host.Library("QJCrypt.dll")),
      com(reinterpret_cast<void*>(host.Library("QJCom.dll")), zq::test::HostFixture::kAppName),
      server(*host.Procedure<zq::abi::IComServer*()>("QJCom.dll", zq::abi::kComServerSymbol)())
{
    // The globals point into this object, so it must outlive every window that uses them; the
    // static in Host() sees to that.
    zq::SysProperty = &config;
    zq::QJCom = &com;
}

void BenchHost::Serve(const std::string& trcode, const std::vector<std::string>& pages)
{
    server.Reset();
    for (const std::string& page : pages)
        server.AddReply(trcode, "", "", {zq::abi::TComReply::TKind::Xml, page});
}

BenchHost& Host()
{
    static BenchHost host;
    return host;
}

std::string Packet(QJIniPlus table)
{
    table.SetValue("SYCOMRETZ", "ERRCOD", "0000000", 0);
    return IniPlusToXml(table);
}

void ServePaged(BenchHost& host, const std::string& trcode, const std::vector<std::string>& pages)
{
    host.server.Reset();
    // Three pages are queued as one reply without a condition, then one for NXTPAG 2 and one for
    // NXTPAG 3.
    for (std::size_t i = 0; i < pages.size(); ++i)
        host.server.AddReply(trcode, i == 0 ? "" : "NXTPAG", i == 0 ? "" : std::to_string(i + 1),
                             {zq::abi::TComReply::TKind::Xml, pages[i]});
}

void TimeQuery(benchmark::State& state, const std::function<void()>& serve, const std::function<void()>& query,
               const TQJPanelList& list, int rows)
{
    for (auto _ : state) {
        state.PauseTiming();
        serve();
        state.ResumeTiming();
        query();
    }
    // Checked once after the loop, so it is the last query's list that is counted.
    if (list.Items()->Count() != rows)
        state.SkipWithError("the list does not hold every row");
}

void TimeBareWork(benchmark::State& state, const std::vector<std::string>& pages, TQJPanelList& list,
                  const QJPropertyVector& rows, const std::string& columns)
{
    for (auto _ : state) {
        list.Clear();
        for (const std::string& page : pages) {
            QJIniPlus table;
            XmlToIniPlus(page, table);
            benchmark::DoNotOptimize(table);
        }
        list.Add(rows, columns);
    }
    if (list.Items()->Count() != static_cast<int>(rows.size()))
        state.SkipWithError("the list does not hold every row");
}

BenchHost& HostWithCodes(const std::vector<TBenchCode>& codes)
{
    BenchHost& host = Host();
    std::string text;
    for (const TBenchCode& code : codes) {
        const std::string name = code.parameter;
        text += "[" + name + "]\r\nPamPamSub=" + name + " ;PamPamFat=" + name + " ;PamPamPre=0 ;PamPamNam=" + name + "\r\n";
        int order = 1;
        // The heading line above has order 0 and its codes count from 1: ACCRYNUM with the codes
        // 10 and 14 gives three lines with PamPamPre 0, 1 and 2.
        for (const auto& [key, value] : code.names)
            text += std::string("PamPamSub=") + key + " ;PamPamFat=" + name + " ;PamPamPre=" +
                    std::to_string(order++) + " ;PamPamNam=" + value + "\r\n";
    }
    SetHostTable("SysProp::SysParam", text);
    return host;
}

}  // namespace zq::bench
