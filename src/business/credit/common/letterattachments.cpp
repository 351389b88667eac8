/*
 * Keeps the attachment list of an entry window and turns it into attachment numbers for a request.
 * The list box is the working state: it mixes names of stored files with paths of new ones, and
 * Upload tells them apart by comparing with stored_. Bind comes first, then SetStored and Add fill
 * the list, and AddTo writes the numbers from Upload into the request. The free functions serve
 * the list of a detail window.
 */
#include "business/credit/common/letterattachments.h"

#include <fstream>
#include <utility>
#include <vector>

#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlistbox.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/lists/tqjlistview.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/guard.h"
#include "forms/ttemplatefrm.h"
#include "host/attachfile.h"
#include "host/messages.h"
#include "host/sc.h"
#include "host/tqjcom.h"
#include "platform/rtl/tstrings.h"
#include "util/filehelpers.h"

namespace zq::credit {
namespace {

constexpr char kUnreadable[] = "附件读取失败:";
// A message code, given as it stands both to the error box and to the exception.
constexpr char kTooLarge[] = "NCPUB56";

// The length of a file that can be opened for reading; -1 when it cannot.
std::int64_t SizeOf(const std::string& path)
{
    // Opening at the end makes the first tellg the length, without reading the content.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return -1;
    return static_cast<std::int64_t>(file.tellg());
}

}  // namespace

void TLetterAttachments::Bind(TQJListBox* list, TQJSpeedButton* deleteButton)
{
    // Only the pointers are kept, and nothing in this class deletes the controls; they must
    // outlive its use.
    list_ = list;
    delete_ = deleteButton;
}

void TLetterAttachments::SetStored(QJPropertyVector stored)
{
    stored_ = std::move(stored);
    list_->Items()->Clear();
    for (const QJProperty& file : stored_)
        list_->Items()->Add(AnsiString(file.GetValue("ATHNAM")));
    delete_->SetEnabled(list_->Items()->Count() > 0);
}

void TLetterAttachments::Add(TWinControl* owner)
{
    const std::string path = ShowFileDlg(owner->Handle(), false, "", GetHostString("BizInfo.SalaryPath"), false);
    if (path.empty())
        return;
    // The checks run from the file itself to the list: readable, size, duplicate, count. The first
    // that fails shows its box and the list stays unchanged.
    const std::int64_t size = SizeOf(path);
    if (size < 0) {
        ShowError(kUnreadable + path, "");
        return;
    }
    // A file of exactly 4194304 bytes is accepted, one byte more is not.
    if (size > kLargestAttachment) {
        ShowError(kTooLarge, "");
        return;
    }
    if (list_->Items()->IndexOf(AnsiString(path)) >= 0) {
        ShowError("NC3AS08", "");
        return;
    }
    // Enabling before the count check does no harm: a full list has entries to delete anyway.
    delete_->SetEnabled(true);
    // Stored names count too, so a letter with eight stored files takes two more.
    if (list_->Items()->Count() >= kMostAttachments) {
        ShowError("最多只能上传十个文件", "");
        return;
    }
    list_->Items()->Add(AnsiString(path));
}

void TLetterAttachments::RemoveSelected()
{
    const int selected = list_->ItemIndex();
    if (selected < 0)
        return;
    // stored_ is left alone. Upload starts from the listed entries, so a name taken off the list
    // is no longer sent.
    list_->Items()->Delete(selected);
    if (list_->Items()->Count() == 0)
        delete_->SetEnabled(false);
}

QJStringVector TLetterAttachments::Upload() const
{
    // Each entry: the numbers of its stored files, or the file to upload in its place.
    struct TEntry {
        QJStringVector numbers;
        std::string path;
        std::string bytes;
    };
    // First pass: every entry is resolved and every new file read into memory, so a bad file
    // raises before anything reaches the server.
    std::vector<TEntry> entries;
    for (int i = 0; i < list_->Items()->Count(); ++i) {
        TEntry entry;
        const std::string text = list_->Items()->Strings(i).Std();
        // If files 1 and 2 are both stored as "a.pdf", each of the two entries collects 1 and 2,
        // and the second pass sends each number once. While one of those entries stays listed,
        // both numbers are still sent.
        for (const QJProperty& file : stored_)
            if (file.GetValue("ATHNAM") == text)
                entry.numbers.push_back(file.GetValue("ATHNBR"));
        if (entry.numbers.empty()) {
            entry.path = text;
            if (!ReadFileText(text, entry.bytes, "rb"))
                throw TException(kUnreadable + text);
            // Checked again because the file may have grown since Add measured it.
            if (static_cast<std::int64_t>(entry.bytes.size()) > kLargestAttachment)
                throw TException(kTooLarge);
        }
        entries.push_back(std::move(entry));
    }
    QJStringVector numbers;
    for (TEntry& entry : entries) {
        // An empty path marks a stored entry, which needs no upload.
        if (entry.path.empty()) {
            // Two entries of one stored name name the same files: each is sent once.
            for (const QJString& number : entry.numbers)
                if (!IsInStringVector(numbers, number))
                    numbers.push_back(number);
            continue;
        }
        // Asked only when there is a file to upload, so a list of stored files alone works without
        // the connection object.
        if (QJCom == nullptr)
            throw TException("BLCOM01");
        numbers.push_back(QJCom->UploadAttachFile(BareFileName(entry.path), entry.bytes));
    }
    return numbers;
}

void TLetterAttachments::AddTo(QJIniPlus& request, const QJStringVector& numbers)
{
    // Records are numbered from 0 in the order of the numbers.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        request.SetProperty("NCOPRATHY", QJProperty{{"ATHNBR", numbers[i]}}, static_cast<unsigned>(i));
}

void ShowStoredAttachments(const QJPropertyVector& stored, TQJListView* list)
{
    list->Clear();
    list->Add(stored, "ATHNBR; ATHNAM; ATHSIZ");
}

void FollowAttachmentSelection(const TQJListView* list, TQJBitBtn* download)
{
    // Enabled for several selected files as well; DownloadAttachment is what insists on exactly
    // one.
    download->SetEnabled(list->SelCount() > 0);
}

void DownloadAttachment(TTemplateFrm& form, TQJListView* list)
{
    forms::Guard(form, forms::ErrorOnly(), [&] {
        if (list->SelCount() != 1) {
            ShowError("NCPUB55", "");
            return;
        }
        QJProperty file;
        list->Get(file, QJStringVector{"ATHNAM", "ATHNBR"}, list->Selected());
        const std::string path =
            TrimString(ShowFileDlg(form.Handle(), true, "", BareFileName(file.GetValue("ATHNAM")), false));
        // An empty path means the dialog was cancelled. A failure while saving is shown by the
        // surrounding Guard.
        if (!path.empty())
            DownloadAttachToFile(file.GetValue("ATHNBR"), path);
    });
}

}  // namespace zq::credit
