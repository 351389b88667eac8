#pragma once

// The host shell as the tests meet it: the host with its settings and log, a menu table written
// as lines, the plug-in folder with copies of the recording plug-ins, and what they recorded.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/shell/tqjstartmenu.h"
#include "core/qjiniplus.h"
#include "platform/vcl/timagelist.h"
#include "recorder.h"
#include "support/hostfixture.h"

namespace zq::test {

using Lines = std::vector<std::string>;

// A "MENU" record: code, parent, caption, library, and the place among the siblings.
QJProperty MenuEntry(const std::string& code, const std::string& parent, const std::string& caption = "",
                     const std::string& library = "", const std::string& level = "");
// An "AUCBITPOS" record: user type, user flag, code, bit position.
QJProperty Grant(const std::string& type, const std::string& flag, const std::string& code, const std::string& position);
QJIniPlus MenuTable(std::initializer_list<QJProperty> entries, std::initializer_list<QJProperty> grants = {});

// The tree of a menu as lines: each item's name (its caption for a separator) indented by two a
// level, with " (hidden)" for an item that is not visible.
Lines Shape(const TMenuItem* items);
// The names of the visible leaves below the items, in menu order.
Lines VisibleLeaves(const TMenuItem* items);

// A start menu that reports each load to the host.
class TReportingStartMenu : public TQJStartMenu {
public:
    explicit TReportingStartMenu(TComponent* owner) : TQJStartMenu(owner) { reportLoads_ = true; }
};

class ShellHost {
public:
    ShellHost();
    ~ShellHost();

    HostFixture host;
    // What the plug-ins recorded, in order.
    Lines calls;
    // The menu text each plug-in gives ("full", "plain", "nocall"); absent: none.
    std::map<std::string, std::string> menuTexts;

    // The host handle to give LoadDll: the plug-ins record through it.
    void* Handle() { return &recorder_; }
    const std::string& Root() const { return root_; }
    std::string PluginFolder() const { return root_ + "/Plugin"; }
    // Copies a built plug-in ("full") into the plug-in folder under a file name.
    void Install(const std::string& variant, const std::string& fileName) const;
    // The host log lines since the last call.
    Lines NewLog();
    // The host object registered under the name.
    HMODULE Object(const std::string& name) const;
    void User(const std::string& type, const std::string& flag = "") const;

private:
    static void Record(void* self, const char* line);
    static const char* Text(void* self, const char* plugin);

    ZQPluginRecorder recorder_;
    std::string root_;
    size_t logSeen_ = 0;
};

// An image list of the size with `count` pictures.
TImageList* Images(TComponent* owner, int size, int count);

}  // namespace zq::test
