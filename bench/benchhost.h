#pragma once

// The host the business benchmarks run their windows in.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/sysproperty.h"
#include "core/qjiniplus.h"
#include "host/qjcomabi.h"
#include "host/tqjcom.h"
#include "support/hostfixture.h"

class TQJPanelList;

namespace zq::bench {

// The stand-in libraries, the configuration object over the host's tables (each benchmark sets
// the tables it needs), and the request client bound to the scripted server; one a process.
struct BenchHost {
    BenchHost();

    // The pages, each answered once, in order.
    void Serve(const std::string& trcode, const std::vector<std::string>& pages);

    zq::test::HostFixture& host;
    TSysProperty config;
    TQJCom com;
    zq::abi::IComServer& server;
};

BenchHost& Host();

// A code field of the rows and its system parameter, with the codes and names it lists.
struct TBenchCode {
    const char* field;
    const char* parameter;
    std::vector<std::pair<const char*, const char*>> names;
};
// The host's system parameters of the codes alone: other benchmarks set tables of their own, so
// each sets its own before it runs.
BenchHost& HostWithCodes(const std::vector<TBenchCode>& codes);

// The pages of a paged reply, each page after the first answering the control record that names it.
void ServePaged(BenchHost& host, const std::string& trcode, const std::vector<std::string>& pages);

// A query timed: the pages served outside the timing before each query, and the list, once done,
// holding every row.
void TimeQuery(benchmark::State& state, const std::function<void()>& serve, const std::function<void()>& query,
               const TQJPanelList& list, int rows);
// The bare work of that query, its baseline: the same pages read and the finished rows added to the
// emptied list.
void TimeBareWork(benchmark::State& state, const std::vector<std::string>& pages, TQJPanelList& list,
                  const QJPropertyVector& rows, const std::string& columns);

// The table as the server sends it: with its success.
std::string Packet(QJIniPlus table);

}  // namespace zq::bench
