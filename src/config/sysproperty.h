#pragma once

#include <cstdint>
#include <string>

#include "core/qjini.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/zqapi.h"
#include "host/hostabi.h"
#include "platform/win/wintypes.h"

// The module's access object for the host's shared configuration tables ("SysProp::..."): it
// loads them from the installation's enciphered setting files and answers the look-ups. The
// look-ups ask the host at every call and keep nothing, so a replaced table is seen at once.
class ZQ_EXPORT TSysProperty {
public:
    // cryptoLibrary is the module handle of the host crypto library; "BLSPT01" when it lacks
    // the decipher or release procedure.
    TSysProperty(const std::string& appName, HMODULE cryptoLibrary);
    TSysProperty(const TSysProperty&) = delete;
    TSysProperty& operator=(const TSysProperty&) = delete;
    virtual ~TSysProperty();

    void Init();
    void Clear();
    void ReInit();

    bool LoadWithKey();
    bool LoadEncryptStream(const std::string& path, std::string& out);
    bool LoadEncryptIniPlus(const std::string& path, QJIniPlus& out);
    bool LoadEncryptIni(const std::string& path, QJIni& out);
    bool LoadEncryptProp(const std::string& path, QJProperty& out);

    // Districts
    std::string GetCityName(const std::string& code);
    std::string GetCityCode(const std::string& name);
    std::string GetProvinceCode(const std::string& name);
    std::string GetProvinceName(const std::string& code);
    std::string GetCountryCode(const std::string& name);
    std::string GetCountryName(const std::string& code);
    void GetAllCity(QJPropertyVector& out);
    void GetCountry(QJPropertyVector& out);
    void GetProvince(QJPropertyVector& out, const std::string& country);
    void GetCity(const std::string& province, QJPropertyVector& out);
    void GetCounty(const std::string& city, QJPropertyVector& out);

    // Currencies
    std::string GetCurrencyName(const std::string& number);
    std::string GetCurrencySign(const std::string& number);
    std::string GetCurrencyCode(const std::string& number);
    std::string GetCurrencyNumber(const std::string& code);
    std::string GetCurrencyCodeByDgtCod(const std::string& digitCode);
    void GetCurrency(QJPropertyVector& out);

    // Branches
    std::string GetBranchLevel(const std::string& number);
    std::string GetBranchName(const std::string& number);
    std::string GetBranchNameExt(const std::string& number);
    std::string GetBranchMarketCode(const std::string& number);
    void GetBranch(QJPropertyVector& out);
    void GetBranch(QJPropertyVector& out, const std::string& level);
    std::string GetUpperBranch(const std::string& number);
    std::string GetBranchNumber(const std::string& name, const std::string& level);

    // Display patterns, menu and whole tables
    void GetMenu(QJIniPlus& out);
    void GetSysParam(QJIniPlus& out);
    void GetPattern(QJPropertyVector& out, const std::string& name);
    void GetPatternList(QJStringVector& out);
    void GetCtrlPattern(const std::string& control, QJProperty& out);
    void SavePattern(const QJPropertyVector& records, const std::string& name);

    // System parameters
    void GetSysParam(const std::string& key, QJProperty& out);
    void GetSysParam(const std::string& key, QJStringVector& out);
    void GetSysParamSort(const std::string& key, QJStringVector& out);
    void GetSubParam(const std::string& key, const std::string& sub, QJProperty& out);
    void GetSubParam(const std::string& key, const std::string& sub, QJStringVector& out);
    void GetSubParam(const std::string& key, const std::string& sub, QJPropertyVector& out);
    std::string GetSubParamValue(const std::string& key, const std::string& sub, const std::string& code);
    std::string GetSubParamRmk(const std::string& key, const std::string& sub, const std::string& code);
    std::string GetSysParamValue(const std::string& key, const std::string& code);
    std::string GetSysParamRmk(const std::string& key, const std::string& code);
    std::string GetSysParamKey(const std::string& key, const std::string& name);

    // Translation of display columns into the current language
    void TranslateProperty(QJIniPlus& table, const std::string& column);
    void TranslateProperty(QJIniPlus& table, const QJStringVector& columns);
    void TranslateFileManage(std::string& text);

private:
    zq::abi::CryptReadFileProc DecryptFileProc = nullptr;
    zq::abi::CryptFreeBufferProc ReleaseBufferProc = nullptr;
};

namespace zq {
// The configuration object, created by InitModule; null before it and after the teardown.
extern TSysProperty* SysProperty;
}  // namespace zq
