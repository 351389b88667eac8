#include "exported/wordtables.h"

#include "util/englishwords.h"
#include "util/filehelpers.h"
#include "util/validators.h"

// Big5 twins are the bytes iconv gives for CP950.
const WordPair WordPairs[zq::kWordCount] = {
    {{"省", "\xac\xd9"}},
    {{"市", "\xa5\xab"}},
    {{"自治区", "\xa6\xdb\xaa\x76\xb0\xcf"}},
    {{"县", "\xbf\xa4"}},
    {{"州", "\xa6\x7b"}},
    {{"盟", "\xb7\xf9"}},
    {{"地区", "\xa6\x61\xb0\xcf"}},
    {{"口岸", "\xa4\x66\xa9\xa4"}},
    {{"林区", "\xaa\x4c\xb0\xcf"}},
    {{"负", "\xad\x74"}},
    {{"零", "\xb9\x73"}},
    {{"壹", "\xb3\xfc"}}, {{"一", "\xa4\x40"}},
    {{"贰", "\xb6\x4c"}}, {{"二", "\xa4\x47"}},
    {{"叁", "\xb0\xd1"}}, {{"三", "\xa4\x54"}},
    {{"肆", "\xb8\x76"}}, {{"四", "\xa5\x7c"}},
    {{"伍", "\xa5\xee"}}, {{"五", "\xa4\xad"}},
    {{"陆", "\xb3\xb0"}}, {{"六", "\xa4\xbb"}},
    {{"柒", "\xac\x6d"}}, {{"七", "\xa4\x43"}},
    {{"捌", "\xae\xc3"}}, {{"八", "\xa4\x4b"}},
    {{"玖", "\xa8\x68"}}, {{"九", "\xa4\x45"}},
    {{"拾", "\xac\x42"}},
    {{"十", "\xa4\x51"}},
    {{"佰", "\xa8\xd5"}},
    {{"百", "\xa6\xca"}},
    {{"仟", "\xa5\x61"}},
    {{"千", "\xa4\x64"}},
    {{"万", "\xb8\x55"}},
    {{"亿", "\xbb\xf5"}},
    {{"万零", "\xb8\x55\xb9\x73"}},
    {{"亿零", "\xbb\xf5\xb9\x73"}},
    {{"整", "\xbe\xe3"}},
    {{"元", "\xa4\xb8"}},
    {{"角", "\xa8\xa4"}},
    {{"分", "\xa4\xc0"}},
    {{"欧元", "\xbc\xda\xa4\xb8"}},
    {{"镑", "\xc2\xe9"}},
    {{"便士", "\xab\x4b\xa4\x68"}},
    {{"克郎", "\xa7\x4a\xad\xa6"}},
    {{"欧尔", "\xbc\xda\xba\xb8"}},
    {{"法郎", "\xaa\x6b\xad\xa6"}},
    {{"美元", "\xac\xfc\xa4\xb8"}},
    {{"美分", "\xac\xfc\xa4\xc0"}},
    {{"年", "\xa6\x7e"}},
    {{"月", "\xa4\xeb"}},
    {{"日", "\xa4\xe9"}},
    {{"时", "\xae\xc9"}},
    {{"分", "\xa4\xc0"}},
    {{"秒", "\xac\xed"}},
    {{"个月", "\xad\xd3\xa4\xeb"}},
};

// The file dialog's own texts.
const std::string_view OverwriteQuestion[3] = {kOverwriteQuestions[0], kOverwriteQuestions[1],
                                               kOverwriteQuestions[2]};

// The money edit's English words use the same lists.
const std::string_view (&EnglishOnes)[20] = zq::kEnglishUnits;
const std::string_view (&EnglishTens)[8] = zq::kEnglishTens;
const std::string_view (&EnglishScales)[5] = zq::kEnglishScales;

bool IsSystemBig5()
{
    return IsBig5CodePage();
}

bool IsSystemGB()
{
    return IsGBCodePage();
}
