#include "host/tfilemanage.h"

#include "core/texception.h"
#include "platform/win/library.h"

const std::array<const char*, TFileManage::kExcelProcs> TFileManage::kExcelNames = {
    "SaveExcelFile", "InitDll", "SetFormat", "LoadExcelFile", "ReleaseBuffer"};

TFileManage::TFileManage(const std::string& appName, zq::abi::Handle fileLibrary, zq::abi::Handle excelLibrary)
    : fileProcs_(fileLibrary, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "BLFMG01")
{
    if (excelLibrary != 0) {
        for (int i = 0; i < kExcelProcs; ++i) {
            excelProcs_[i] = reinterpret_cast<void*>(
                GetProcAddress(excelLibrary, kExcelNames[i]));
            if (!excelProcs_[i])
                throw TException("BLFMG02");
        }
        hasExcel_ = true;
    }
    fileProcs_.Slot<zq::abi::FileManageInitProc>(0)(appName.c_str());
    if (hasExcel_)
        reinterpret_cast<zq::abi::ExcelInitDllProc>(excelProcs_[1])(appName.c_str());
}

namespace zq {
TFileManage* FileManage = nullptr;
}  // namespace zq
