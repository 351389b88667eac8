/*
 * Gives a form's class and its base different texts for the same control name and checks that the
 * form takes the records of its own class alone.
 */
#include "formtest.h"

#include "forms/controlstrings.h"

#include "platform/vcl/tapplication.h"
#include "support/languagedata.h"

#include <gtest/gtest.h>


namespace {

using zq::test::FormHost;
using zq::test::InCodePage;
using zq::test::LanguageData;
using zq::test::TBaseFrmTestForm;

TEST(BaseFormStrings, AWindowTakesTheTextsOfItsOwnClassNeverThoseOfTheBase)
{
    FormHost fh;
    LanguageData data;
    data.AddControlString("TBaseFrmTestForm", "TBaseFrmTestForm", "Caption", u8"Query", u8"查询", u8"查詢")
        .AddControlString("TBaseTemplateFrm", "TBaseFrmTestForm", "Caption", u8"Base", u8"基础", u8"基礎")
        .AddControlString("TBaseTemplateFrm", "TBaseFrmTestForm", "Hint", u8"Base", u8"基础", u8"基礎");
    // Language 0 picks the first of the three texts, hence Query below.
    data.SetLanguage(0);
    fh.host.SetLanguageData(data);

    auto* form = Create<TBaseFrmTestForm>(Application);

    EXPECT_EQ(form->Caption().Std(), "Query");
    const QJIniPlus store = LoadClassStrings(form);
    ASSERT_EQ(store.size(), 1u);
    // Hint was recorded for the base alone, so reading the base's records as well would give 2
    // here.
    EXPECT_EQ(store.at("TBaseFrmTestForm").size(), 1u);  // nothing of the base's records
    EXPECT_EQ(form->Font()->Charset(), ANSI_CHARSET);
    EXPECT_TRUE(form->FailedStrings.empty());
    delete form;
}

}  // namespace
