// The two association-list and account-search fills of 10,000 rows, from the scripted server's
// pages to the filled list, beside the bare work in them: reading the same pages and adding their
// rows to the same list.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tsearchaccountabfrm.h"
#include "controls/lists/tqjlistview.h"
#include "controls/lists/tqjpanellist.h"
#include "host/sc.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

namespace {

// Sets each form's own query click against a baseline that parses the same packets and adds their
// rows straight to the form's list. The page builders make the packets on first use and keep them,
// and Host puts in place the code tables that the rows refer to. In the query runs the replies are
// served anew before each click with the clock stopped, so only the click is timed. Check then
// looks at the list once, after the loop, and marks the run as failed if the row count is off.
constexpr int kRows = 10000;
// Must divide kRows exactly, as the page size is an integer division: 3 pages would hold 3333 rows
// each, 9999 in all, and Check would reject the list.
constexpr int kPages = 10;
constexpr char kAssociationColumns[] = "CERNUM; BAKSTR; BAKNAM; SAVDAT; FEERAT";
// BRNNBRCNM and CCYNBRCNM are not in the packets, which carry only BRNNBR and CCYNBR, so the
// baseline adds its rows without naming any code.
constexpr char kAccountColumns[] = "ACTNBR; CLTNBR; ACTNAM; BRNNBRCNM; CCYNBRCNM; ITMCOD; ITMNAM";

using zq::bench::BenchHost;
using zq::bench::Packet;

// The codes the two lists name, set before each run: other benchmarks set tables of their own.
BenchHost& Host()
{
    // The qualified name matters: a plain Host() here would call this function again without end.
    BenchHost& host = zq::bench::Host();
    host.host.SetSetting("LoginInfo.BrnNbr", "0101");
    SetHostTable("SysProp::SysParam",
                 "[APOPTCOD]\r\n"
                 "PamPamSub=APOPTCOD ;PamPamFat=APOPTCOD ;PamPamPre=0 ;PamPamNam=账户类型\r\n"
                 "PamPamSub=QY ;PamPamFat=APOPTCOD ;PamPamPre=1 ;PamPamNam=企业账户\r\n"
                 "[ACCRYNUM]\r\n"
                 "PamPamSub=ACCRYNUM ;PamPamFat=ACCRYNUM ;PamPamPre=0 ;PamPamNam=币种\r\n"
                 "PamPamSub=10 ;PamPamFat=ACCRYNUM ;PamPamPre=1 ;PamPamNam=人民币\r\n");
    // Currencies 10 and 32 and branches 0101 and 0102 are the values AccountPages puts in its
    // rows; a new value there needs an entry here to have a name.
    SetHostTable("SysProp::PubParam",
                 "[SYCYNO]\r\n"
                 "CcyCcyNbr=10 ;CcyCcyNam=人民币 ;CcySgnCod=￥ ;CcyStsCod=A\r\n"
                 "CcyCcyNbr=32 ;CcyCcyNam=美元 ;CcySgnCod=$ ;CcyStsCod=A\r\n"
                 "[SYBRNNO]\r\n"
                 "BrnBrnNbr=0101 ;BrnBrnNam=营业部 ;BrnBrnLvl=30 ;BrnCurFlg=Y\r\n"
                 "BrnBrnNbr=0102 ;BrnBrnNam=东区营业部 ;BrnBrnLvl=30 ;BrnCurFlg=Y\r\n");
    return host;
}

// Ten pages of a thousand rows, each but the last asking for the next.
const std::vector<std::string>& AssociationPages()
{
    // Built on the first call and kept for the whole process, so repeated runs get the same
    // packets.
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> out;
        for (int p = 0; p < kPages; ++p) {
            QJIniPlus page;
            // A reference into the page, so rows pushed here land in the section that the baseline
            // later reads by the same name.
            QJPropertyVector& rows = page["LCBAKQRYY"];
            for (int i = 0; i < kRows / kPages; ++i) {
                // Numbers run on across pages: p = 3 and i = 5 give 3005, so no two rows share a
                // CERNUM.
                const std::string n = std::to_string(p * (kRows / kPages) + i);
                QJProperty row;
                row["CERNUM"] = "B" + n;
                row["BAKSTR"] = "9" + n;
                row["BAKNAM"] = "开户银行" + n;
                row["SAVDAT"] = std::to_string(1 + i % 36);
                row["FEERAT"] = "0." + std::to_string(i % 10);
                rows.push_back(std::move(row));
            }
            // p counts from 0 but the page asked for counts from 1: p = 0 names page 2, p = 8
            // names page 10, and p = 9 names none, which marks the end.
            if (p + 1 < kPages)
                page.SetValue("SYCONTRSY", "NXTPAG", std::to_string(p + 2), 0);
            out.push_back(Packet(page));
        }
        return out;
    }();
    return pages;
}

// Every account in one reply: the query does not page.
const std::vector<std::string>& AccountPages()
{
    // A vector of one packet, so that Serve and ReadAndAdd take it just as they take the paged
    // replies.
    static const std::vector<std::string> pages = [] {
        QJIniPlus reply;
        QJPropertyVector& rows = reply["ACBAISQYZ"];
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string(i);
            QJProperty row;
            // Pads to eight digits after the 6, so 42 becomes 600000042. The subtraction is
            // unsigned and would wrap for a number longer than eight digits.
            row["ACTNBR"] = "6" + std::string(8 - n.size(), '0') + n;
            row["CLTNBR"] = "1001";
            row["ACTNAM"] = "客户公司" + n;
            // Odd rows get branch 0101 and even ones 0102; every third row, from row 0, is in
            // currency 32 and the others in 10.
            row["BRNNBR"] = i % 2 ? "0101" : "0102";
            row["CCYNBR"] = i % 3 ? "10" : "32";
            row["ITMCOD"] = "22201";
            row["ITMNAM"] = "活期存款";
            row["AVLBAL"] = n + ".50";
            rows.push_back(std::move(row));
        }
        return std::vector<std::string>{Packet(reply)};
    }();
    return pages;
}

// The bare work: each page read and its rows added.
void ReadAndAdd(TCustomQJListView& list, const std::vector<std::string>& pages, const std::string& section,
                const char* columns)
{
    // Add appends, page after page, so without this a second iteration would leave 20,000 rows and
    // Check would fail.
    list.Clear();
    for (const std::string& page : pages) {
        QJIniPlus table;
        XmlToIniPlus(page, table);
        list.Add(table[section], columns);
    }
}

// Sees only the list left by the last iteration, so a fill that kept the rows of the one before
// shows up here as a wrong count.
void Check(benchmark::State& state, const TCustomQJListView& list)
{
    if (list.Items()->Count() != kRows)
        state.SkipWithError("the list does not hold every row");
}

void BM_AssociationListQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TfrmBMauCorrMainsfrc> form(Create<TfrmBMauCorrMainsfrc>(Application, true, true));
    form->Show();
    for (auto _ : state) {
        // The first call to AssociationPages builds the packets, and that too falls while the
        // clock is stopped.
        state.PauseTiming();
        host.Serve("LCBAKQRY", AssociationPages());
        state.ResumeTiming();
        form->btnQueryClick(nullptr);
    }
    Check(state, *form->plResult);
}

void BM_AssociationListBaseline(benchmark::State& state)
{
    // Called for the tables it sets; the returned host is not needed, as the baseline sends no
    // query.
    Host();
    std::unique_ptr<TfrmBMauCorrMainsfrc> form(Create<TfrmBMauCorrMainsfrc>(Application, true, true));
    for (auto _ : state)
        ReadAndAdd(*form->plResult, AssociationPages(), "LCBAKQRYY", kAssociationColumns);
    Check(state, *form->plResult);
}

std::unique_ptr<TSearchAccountABFrm> AccountSearch()
{
    QJProperty filter;
    filter["OPTTYP"] = "QY";
    std::unique_ptr<TSearchAccountABFrm> form(Create<TSearchAccountABFrm>(Application, filter, "1", false));
    // The empty reply is in place before Show, so a request under this name made while the form
    // opens already has its answer.
    Host().Serve("ACIMOTQU", {Packet(QJIniPlus())});
    form->Show();
    return form;
}

void BM_AccountSearchQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TSearchAccountABFrm> form = AccountSearch();
    for (auto _ : state) {
        state.PauseTiming();
        host.Serve("ACBAISQY", AccountPages());
        state.ResumeTiming();
        form->btnQueryClick(nullptr);
    }
    Check(state, *form->lvAccountList);
}

void BM_AccountSearchBaseline(benchmark::State& state)
{
    // AccountSearch calls Host itself, so the code tables are set for this run too.
    std::unique_ptr<TSearchAccountABFrm> form = AccountSearch();
    for (auto _ : state)
        ReadAndAdd(*form->lvAccountList, AccountPages(), "ACBAISQYZ", kAccountColumns);
    Check(state, *form->lvAccountList);
}

}  // namespace

BENCHMARK(BM_AssociationListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationListBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountSearchQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountSearchBaseline)->Unit(benchmark::kMillisecond);
