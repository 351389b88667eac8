#pragma once

#include <cstdint>
#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"

class TQJBitBtn;
class TQJListBox;
class TQJListView;
class TQJSpeedButton;
class TTemplateFrm;
class TWinControl;

// The attachments of a letter of credit: the list of an entry window, which holds the names of
// the files stored on the server and the paths of files added since, and the list of a detail
// window, from which one stored file is saved.
namespace zq::credit {

// The largest file that is attached.
inline constexpr std::int64_t kLargestAttachment = 4194304;
inline constexpr int kMostAttachments = 10;

class TLetterAttachments {
public:
    // The list and its delete button, once the window's resource made them.
    void Bind(TQJListBox* list, TQJSpeedButton* deleteButton);

    // The files stored for the letter (records with "ATHNBR" and "ATHNAM"), listed by name in
    // place of whatever was listed.
    void SetStored(QJPropertyVector stored);
    // A file chosen in the open dialog of owner, appended unless it is unreadable, too large,
    // listed already (letter case aside) or one too many; each refusal in an error box.
    void Add(TWinControl* owner);
    // The selected entry, when one is.
    void RemoveSelected();

    // The attachment numbers of the listed entries, in list order, each once: a stored name gives
    // the numbers of every stored file of that name, a path the number the server gives the file
    // uploaded under its bare name. Every file is read before the first is uploaded: one that cannot be read,
    // or is too large by now, raises TException and nothing is uploaded.
    QJStringVector Upload() const;
    // Each number as a record of section "NCOPRATHY"; none, no section.
    static void AddTo(QJIniPlus& request, const QJStringVector& numbers);

private:
    TQJListBox* list_ = nullptr;
    TQJSpeedButton* delete_ = nullptr;
    QJPropertyVector stored_;
};

// The stored files into a detail window's list: number, name and size.
void ShowStoredAttachments(const QJPropertyVector& stored, TQJListView* list);
// The download is offered while a file is selected.
void FollowAttachmentSelection(const TQJListView* list, TQJBitBtn* download);
// The only selected file of the list saved where the operator says in a save dialog of the form,
// proposed under its bare name; a cancel, or a refused replacement, saves nothing. Without one
// selected file, or when the saving fails, an error box.
void DownloadAttachment(TTemplateFrm& form, TQJListView* list);

}  // namespace zq::credit
