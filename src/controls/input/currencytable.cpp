#include "controls/input/currencytable.h"

#include "core/keyvaluetext.h"

namespace zq::input {
namespace {

// One line a currency; each sign padded with blanks to four bytes. The Big5 signs are the GB
// signs' characters in Big5 bytes: the full-width yen is A2 44 there, the pound A2 47.
constexpr const char* kCurrencies =
    "Number=32 ;Code=USD ;Sign=US$  ;Big5Sign=US$  ;Name=美元\r\n"
    "Number=10 ;Code=RMB ;Sign=￥   ;Big5Sign=\xA2\x44   ;Name=人民币\r\n"
    "Number=65 ;Code=JPY ;Sign=J    ;Big5Sign=J    ;Name=日元\r\n"
    "Number=21 ;Code=HKD ;Sign=HK$  ;Big5Sign=HK$  ;Name=港币\r\n"
    "Number=29 ;Code=AUD ;Sign=A$   ;Big5Sign=A$   ;Name=澳元\r\n"
    "Number=35 ;Code=EUR ;Sign=EUR  ;Big5Sign=EUR  ;Name=欧元\r\n"
    "Number=69 ;Code=SGD ;Sign=S$   ;Big5Sign=S$   ;Name=新加坡元\r\n"
    "Number=85 ;Code=DKK ;Sign=DKr  ;Big5Sign=DKr  ;Name=丹麦克朗\r\n"
    "Number=87 ;Code=CHF ;Sign=SF   ;Big5Sign=SF   ;Name=瑞士法朗\r\n"
    "Number=88 ;Code=SEK ;Sign=SKR  ;Big5Sign=SKR  ;Name=瑞典克朗\r\n"
    "Number=43 ;Code=GBP ;Sign=￡   ;Big5Sign=\xA2\x47   ;Name=英镑\r\n"
    "Number=39 ;Code=CAD ;Sign=CAN$ ;Big5Sign=CAN$ ;Name=加拿大元\r\n"
    "Number=11 ;Code=ASF ;Sign=ASF  ;Big5Sign=ASF  ;Name=记帐瑞士法朗\r\n"
    "Number=12 ;Code=BRL ;Sign=BRL  ;Big5Sign=BRL  ;Name=巴西里亚尔\r\n"
    "Number=13 ;Code=IDR ;Sign=rps  ;Big5Sign=rps  ;Name=印度尼西亚卢比\r\n"
    "Number=14 ;Code=INR ;Sign=rs   ;Big5Sign=rs   ;Name=印度卢比\r\n"
    "Number=15 ;Code=IRR ;Sign=ri   ;Big5Sign=ri   ;Name=伊朗里亚尔\r\n"
    "Number=16 ;Code=JOD ;Sign=jdr  ;Big5Sign=jdr  ;Name=约旦第纳尔\r\n"
    "Number=17 ;Code=KRW ;Sign=$    ;Big5Sign=$    ;Name=韩国圆\r\n"
    "Number=18 ;Code=KWD ;Sign=kd   ;Big5Sign=kd   ;Name=科威特第纳尔\r\n"
    "Number=19 ;Code=MOP ;Sign=pat  ;Big5Sign=pat  ;Name=澳门元\r\n"
    "Number=20 ;Code=MXP ;Sign=mex$ ;Big5Sign=mex$ ;Name=墨西哥比索\r\n"
    "Number=22 ;Code=MYR ;Sign=m$   ;Big5Sign=m$   ;Name=马来西亚林吉特\r\n"
    "Number=83 ;Code=NOK ;Sign=nkr  ;Big5Sign=nkr  ;Name=挪威克朗\r\n"
    "Number=24 ;Code=NZD ;Sign=$nz  ;Big5Sign=$nz  ;Name=新西兰元\r\n"
    "Number=25 ;Code=PHP ;Sign=phil ;Big5Sign=phil ;Name=菲律宾比索\r\n"
    "Number=26 ;Code=PKR ;Sign=prs  ;Big5Sign=prs  ;Name=巴基斯坦卢比\r\n"
    "Number=27 ;Code=RUB ;Sign=RUB  ;Big5Sign=RUB  ;Name=俄国卢布\r\n"
    "Number=28 ;Code=SDR ;Sign=SDR  ;Big5Sign=SDR  ;Name=特别提款权\r\n"
    "Number=30 ;Code=THB ;Sign=bt   ;Big5Sign=bt   ;Name=泰国铢\r\n"
    "Number=31 ;Code=TWD ;Sign=$    ;Big5Sign=$    ;Name=台湾元\r\n"
    "Number=33 ;Code=TZS ;Sign=tsh  ;Big5Sign=tsh  ;Name=坦桑尼亚先令\r\n"
    "Number=23 ;Code=NPR ;Sign=nrs  ;Big5Sign=nrs  ;Name=尼泊尔卢比\r\n";

}  // namespace

const QJPropertyVector& CurrencyTable()
{
    static const QJPropertyVector table = [] {
        QJPropertyVector records;
        TextToPropertyVector(records, kCurrencies);
        return records;
    }();
    return table;
}

const QJProperty* FindCurrency(std::string_view code)
{
    for (const QJProperty& record : CurrencyTable())
        if (record.GetValue("Code") == code)
            return &record;
    return nullptr;
}

}  // namespace zq::input
