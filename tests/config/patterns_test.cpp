/*
 * Checks how patterns are read and saved through the config object, using tables that the tests
 * publish to the host. The fixture publishes the default pattern file before each test, and a test
 * that needs other content publishes over it. The config is expected to answer from what the host
 * holds at the moment of the call, so a table may be replaced or emptied between two calls. The
 * last test follows the same route for the menu and system parameter tables.
 */
#include "configtest.h"

namespace zq::test {
namespace {

class Patterns : public ConfigTest {
protected:
    Patterns() { PublishDefault("SysProp::Pattern", "PATTERN.INI"); }

    // Flattens the records to their control names in record order, so one string comparison checks
    // both which controls came back and how they are ordered.
    static std::string Controls(const QJPropertyVector& records)
    {
        std::string names;
        for (const QJProperty& record : records)
            names += (names.empty() ? "" : ",") + record.GetValue("control");
        return names;
    }
};

TEST_F(Patterns, EmptyNameIsTheDefaultPattern)
{
    QJPropertyVector byEmptyName;
    QJPropertyVector byName;
    config.GetPattern(byEmptyName, "");
    config.GetPattern(byName, "经典配置");
    EXPECT_EQ(Controls(byEmptyName),
              "TQJLabeledEdit,TQJLabeledComboBox,TQJMoneyEdit,TQJDateEdit,TQJMemo,TQJListView");
    EXPECT_EQ(byEmptyName.size(), byName.size());
    EXPECT_EQ(Controls(byEmptyName), Controls(byName));
    EXPECT_EQ(byName[0].GetValue("font.name"), "宋体");
}

TEST_F(Patterns, UnknownPatternGivesNoRecordsAndNoFallback)
{
    // The stale record shows that an unknown name empties the vector instead of leaving it as it
    // was.
    QJPropertyVector out = {QJProperty("control=OLD")};
    config.GetPattern(out, "不存在的配置");
    EXPECT_TRUE(out.empty());
    // A blank is an unknown name, not an empty one: trimming it would select the default pattern
    // and its six records.
    config.GetPattern(out, " ");
    EXPECT_TRUE(out.empty());
}

TEST_F(Patterns, NamesOfAllPatternsInByteOrder)
{
    QJStringVector names = {"OLD"};
    config.GetPatternList(names);
    EXPECT_EQ(names, (QJStringVector{"经典配置", "蓝色风格"}));
}

TEST_F(Patterns, ControlPatternComesFromTheDefaultPatternOnly)
{
    host.SetSetting("UserInfo.Pattern", "蓝色风格");
    // A found control replaces the whole record, so the stale key must be gone afterwards.
    QJProperty out = QJProperty("stale=1");
    config.GetCtrlPattern("TQJListView", out);
    EXPECT_EQ(out.GetValue("color"), "clWindow");
    EXPECT_EQ(out.GetValue("supportupdown"), "n");
    EXPECT_FALSE(out.IsKeyExist("stale"));

    // A control without a pattern leaves the record untouched, and names are case-sensitive:
    // "tqjlistview" misses although "TQJListView" was found above.
    QJProperty untouched = QJProperty("stale=1");
    config.GetCtrlPattern("TQJNoSuchControl", untouched);
    config.GetCtrlPattern("tqjlistview", untouched);
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_EQ(untouched.GetValue("stale"), "1");
}

TEST_F(Patterns, SavedPatternReplacesOnlyItsOwnSection)
{
    QJPropertyVector mine = {QJProperty("control=TQJLabeledEdit ;color=clYellow")};
    config.SavePattern(mine, "蓝色风格");
    QJPropertyVector out;
    config.GetPattern(out, "蓝色风格");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].GetValue("color"), "clYellow");
    // The default pattern still has its six records, so the save above stayed within its own
    // section.
    config.GetPattern(out, "");
    EXPECT_EQ(out.size(), 6u);

    // Saving under the empty name writes the default pattern, which shrinks from six records to
    // one.
    config.SavePattern(mine, "");
    config.GetPattern(out, "");
    EXPECT_EQ(Controls(out), "TQJLabeledEdit");
    config.SavePattern(mine, "新配置");
    QJStringVector names;
    config.GetPatternList(names);
    EXPECT_EQ(names, (QJStringVector{"经典配置", "蓝色风格", "新配置"}));
}

TEST_F(Patterns, EveryCallSeesThePatternsTheHostHoldsNow)
{
    PublishText("SysProp::Pattern", "[经典配置]\r\ncontrol=TQJMemo ;color=clCream\r\n");
    QJPropertyVector out;
    config.GetPattern(out, "");
    EXPECT_EQ(Controls(out), "TQJMemo");
    QJProperty memo;
    config.GetCtrlPattern("TQJMemo", memo);
    EXPECT_EQ(memo.GetValue("color"), "clCream");
    QJStringVector names;
    config.GetPatternList(names);
    EXPECT_EQ(names, QJStringVector{"经典配置"});

    SetHostTable("SysProp::Pattern", "");
    config.GetPattern(out, "");
    EXPECT_TRUE(out.empty());
}

TEST_F(Patterns, MenuAndSystemParametersComeWhole)
{
    PublishDefault("SysProp::Menu", "MENU.INI");
    PublishDefault("SysProp::SysParam", "SYSPARAM.INI");
    QJIniPlus menu;
    // The planted section must be missing from the names below: the call replaces the table and
    // does not merge into it.
    menu.SetValue("OLD", "K", "V", 0);
    config.GetMenu(menu);
    EXPECT_EQ(QJIniPlus::GetSectionNames(menu), (QJStringVector{"AUCBITPOS", "MENU"}));
    EXPECT_EQ(menu.GetRecordCount("MENU"), 19);
    // Record indexes start at 0, so 2 is the third of the 19 MENU records.
    EXPECT_EQ(menu.GetValue("MENU", "MnuMnuDsp", 2), "新开保函");

    QJIniPlus params;
    config.GetSysParam(params);
    EXPECT_EQ(params.GetValue("ACTRSSTS", "PamPamNam", 1), "正常");
    EXPECT_TRUE(params.IsSectionExist("ISSTAUEO"));

    SetHostTable("SysProp::Menu", "");
    config.GetMenu(menu);
    EXPECT_TRUE(menu.empty());
}

}  // namespace
}  // namespace zq::test
