#pragma once

#include "host/hostabi.h"
#include "host/hostlibrary.h"

#include <array>
#include <string>

// The host's file-management library (by ordinal) and spreadsheet library (by name, optional).
class TFileManage {
public:
    static constexpr int kFileProcs = 9;
    static constexpr int kExcelProcs = 5;
    static const std::array<const char*, kExcelProcs> kExcelNames;

    // Throws TException "BLFMG01" (file management) or "BLFMG02" (spreadsheet).
    TFileManage(const std::string& appName, zq::abi::Handle fileLibrary, zq::abi::Handle excelLibrary);

    bool HasExcel() const { return hasExcel_; }

private:
    zq::TOrdinalProcs<kFileProcs> fileProcs_;
    std::array<void*, kExcelProcs> excelProcs_{};
    bool hasExcel_ = false;
};

namespace zq {
extern TFileManage* FileManage;
}  // namespace zq
