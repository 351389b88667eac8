#pragma once

// The host shell's desktop for the shortcut tests: a main form with the shortcut view and a
// button that opens its editor, over a start menu bound to the recording plug-in.

#include <memory>
#include <string>

#include "controls/shell/tqjshortcutview.h"
#include "controls/shell/tqjstartmenu.h"
#include "core/qjiniplus.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tform.h"
#include "shellfixture.h"

namespace zq::test {

// Below the top-level "Guarantees[&G]" (T1): "New[&N]" (E1), "Query" (E2), a separator and
// "Hidden" (H1, granted to nobody); the first-level leaf "Ledger" (L1). E1, E2 and L1 are bound
// to the plug-in with COMMAND 1, 2 and 3. User "U1" of type "A".
class Desktop {
public:
    Desktop();
    ~Desktop();

    ShellHost shell;
    std::unique_ptr<TForm, void (*)(TForm*)> form;
    TQJStartMenu* menu = nullptr;
    TQJShortCutView* view = nullptr;
    TButton* edit = nullptr;

    // The current user's records as the file holds them, one line each: the keys in order, "=",
    // the values, joined by " ".
    Lines Stored() const;
    // The file's section of another user.
    Lines StoredFor(const std::string& user) const;
    // A shortcut record as the editor hands one over.
    static QJProperty ShortCut(const std::string& menuName, const std::string& caption, int image = 0);
    std::string File() const { return view->FileName(); }
    void WriteFile(const std::string& bytes) const;
    std::string ReadFile() const;
    void SetUser(const std::string& number) const;
};

}  // namespace zq::test
