#pragma once

// The texts and sizes that the business windows share, byte for byte as the operator reads them.
// A text one window alone says stays in that window.
namespace zq::business {

// A handler's failure, after the error box that says what went wrong.
inline constexpr char kFailed[] = "操作失败";
// A picker or look-up that needs the applicant while the applicant's number is empty.
inline constexpr char kNoApplicant[] = "申请人不能为空";
// The client data look-up, while it runs and once it has answered (also with no client).
inline constexpr char kClientQuerying[] = "客户数据查询中";
inline constexpr char kClientQueried[] = "客户查询成功";

// The key of a guarantee's bank sub-category, and the height of the bank panel it shows.
inline constexpr char kBankCategory[] = "1";
inline constexpr int kBankPanelHeight = 55;

}  // namespace zq::business
