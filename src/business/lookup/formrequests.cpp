/*
 * Sends the requests of the business windows and hands back the whole reply or its rows.
 * QueryClientData and QueryExchangeRate build a one-field record for QueryRecords, which sets the
 * status texts around SendRecord; that wraps the record in a section and ends in SendRequest,
 * where the request client is called. Nothing is caught here, so exceptions reach the caller.
 */
#include "business/lookup/formrequests.h"

#include "core/texception.h"
#include "forms/ttemplatefrm.h"
#include "host/tqjcom.h"

namespace {

constexpr int kSendOption = 6;

}  // namespace

QJIniPlus SendRequest(const std::string& trcode, const QJIniPlus& request)
{
    if (zq::QJCom == nullptr)
        throw TException("BLCOM01");
    return zq::QJCom->CommString(trcode, request, kSendOption);
}

QJIniPlus SendRecord(const std::string& trcode, const QJProperty& record)
{
    QJIniPlus request;
    // The section names derive from the code: "LGCLTQRY" sends its record in "LGCLTQRYX", and
    // QueryRecords reads the rows from "LGCLTQRYY".
    request.SetProperty(trcode + "X", record, 0);
    return SendRequest(trcode, request);
}

QJPropertyVector QueryRecords(TTemplateFrm& form, const std::string& trcode, const QJProperty& record,
                              const std::string& busy, const std::string& done)
{
    form.SetStatusText(busy);
    const QJIniPlus reply = SendRecord(trcode, record);
    form.SetStatusText(done);
    QJPropertyVector rows;
    reply.GetSection(rows, trcode + "Y");
    return rows;
}

QJPropertyVector QueryClientData(TTemplateFrm& form, const std::string& clientNumber)
{
    QJProperty record;
    record["CLTNBR"] = clientNumber;
    return QueryRecords(form, "LGCLTQRY", record, "客户数据查询中", "客户查询成功");
}

void AddClientName(TTemplateFrm& form, QJProperty& row, const std::string& number, const std::string& name)
{
    const QJString client = row.GetValue(number);
    // Leaves before the query, so such a row costs no request and no change of the status text.
    if (client.empty())
        return;
    const QJPropertyVector found = QueryClientData(form, client);
    row[name] = found.empty() ? QJString() : found.front().GetValue("CLTNAM");
}

QJPropertyVector QueryExchangeRate(TTemplateFrm& form, const std::string& currencyNumber, const std::string& busy,
                                   const std::string& done)
{
    QJProperty record;
    record["CRYNUM"] = currencyNumber;
    return QueryRecords(form, "LGEXRQRY", record, busy, done);
}
