/*
 * Checks which rules UnreachableRules reports when several reply scripts are taken together. The
 * scripts are parsed by ParseScript while the static case table is built; the one parameterised
 * test then compares the whole result, where an empty list means that no rule is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replyscript.h"

namespace zq::comm {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// TUnreachableRule; otherwise a failed comparison would print raw bytes.
void PrintTo(const TUnreachableRule& r, std::ostream* os)
{
    *os << r.file << " line " << r.line << " after " << r.earlierFile << " line " << r.earlierLine;
}

}  // namespace zq::comm

namespace {

using zq::comm::ParseScript;
using zq::comm::TReplyFile;
using zq::comm::TUnreachableRule;
using zq::comm::UnreachableRules;

TReplyFile File(const std::string& name, const std::string& text)
{
    return {name, ParseScript(text, name, "LGCLTQRY")};
}

const std::string kCompany = "reply CLTNBR=1001\n[LGCLTQRYY]\nCLTNAM=A\nend\n";
const std::string kBank = "reply CLTNBR=9001\n[LGCLTQRYY]\nCLTNAM=B\nend\n";
const std::string kRest = "reply\n[LGCLTQRYY]\nend\n";

struct MergeCase {
    const char* name;
    std::vector<TReplyFile> files;
    std::vector<TUnreachableRule> unreachable;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class ReplyMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(ReplyMerge, NamesTheRulesAnEarlierRuleKeepsFromAnswering)
{
    EXPECT_EQ(UnreachableRules(GetParam().files), GetParam().unreachable);
}

const MergeCase kMerges[] = {
    {"WindowsKeyTheirRulesApart", {File("a.reply", kCompany + kRest), File("b.reply", kBank)}, {}},
    // One file's rules of the same fields answer in turn, as pages do.
    {"OneFilesTurns", {File("a.reply", kCompany + kCompany + kRest)}, {}},
    {"AMoreSpecificRuleAnswersItsOwn",
     {File("a.reply", kCompany), File("b.reply", "reply CLTNBR=1001 NEXT=2\n[LGCLTQRYY]\nend\n")},
     {}},
    {"AnotherFilesSameFields", {File("a.reply", kCompany), File("b.reply", kBank + kCompany)}, {{"b.reply", 5, "a.reply", 1}}},
    {"TheSameFieldsInAnotherOrder",
     {File("a.reply", "reply CLTNBR=1001 NEXT=2\n[LGCLTQRYY]\nend\nfail NEXT=2 CLTNBR=1001 busy\n")},
     {{"a.reply", 4, "a.reply", 1}}},
    {"TwoFilesAnswersToTheRest", {File("a.reply", kRest), File("b.reply", kBank + kRest)}, {{"b.reply", 5, "a.reply", 1}}},
    {"TheAttachmentListIsNoRule",
     {File("a.reply", "attachments NCOPRATHY\n" + kRest), File("b.reply", "attachments NCOPRATHY\n")},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Files, ReplyMerge, testing::ValuesIn(kMerges),
                         [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

}  // namespace
