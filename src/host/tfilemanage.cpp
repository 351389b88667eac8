#include "host/tfilemanage.h"

#include "core/texception.h"
#include "platform/win/library.h"

const std::array<const char*, TFileManage::kExcelProcs> TFileManage::kExcelNames = {
    "SaveExcelFile", "InitDll", "SetFormat", "LoadExcelFile", "ReleaseBuffer"};

TFileManage::TFileManage(const std::string& appName, zq::abi::Handle fileLibrary, zq::abi::Handle excelLibrary)
{
    for (int i = 0; i < kFileProcs; ++i) {
        fileProcs_[i] = zq::ProcByOrdinal(fileLibrary, i + 1);
        if (!fileProcs_[i])
            throw TException("BLFMG01");
    }
    if (excelLibrary != 0) {
        for (int i = 0; i < kExcelProcs; ++i) {
            excelProcs_[i] = reinterpret_cast<void*>(
                GetProcAddress(excelLibrary, kExcelNames[i]));
            if (!excelProcs_[i])
                throw TException("BLFMG02");
        }
        hasExcel_ = true;
    }
    reinterpret_cast<zq::abi::FileManageInitProc>(fileProcs_[0])(appName.c_str());
    if (hasExcel_)
        reinterpret_cast<zq::abi::ExcelInitDllProc>(excelProcs_[1])(appName.c_str());
}

namespace zq {
TFileManage* FileManage = nullptr;
}  // namespace zq
