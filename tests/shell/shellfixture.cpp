/*
 * Builds the host shell the tests run in: menu and grant records, a plug-in folder of library
 * copies, and the views of menu and log that tests compare. ShellHost hands its own address to the
 * recorder, and the static callbacks turn that address back into the object to store calls and
 * look up menu texts. The other functions are free helpers that keep no state.
 */
#include "shellfixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/ticon.h"
#include "support/languagedata.h"

namespace zq::test {

namespace fs = std::filesystem;

// The caption falls back to the code, while an empty library or level leaves its key out of the
// record altogether.
QJProperty MenuEntry(const std::string& code, const std::string& parent, const std::string& caption,
                     const std::string& library, const std::string& level)
{
    QJProperty record;
    record.SetValue("MnuMnuSub", code);
    record.SetValue("MnuMnuFat", parent);
    record.SetValue("MnuMnuDsp", caption.empty() ? code : caption);
    if (!library.empty())
        record.SetValue("MnuMnuDll", library);
    if (!level.empty())
        record.SetValue("MnuDspLvl", level);
    return record;
}

QJProperty Grant(const std::string& type, const std::string& flag, const std::string& code, const std::string& position)
{
    QJProperty record;
    record.SetValue("AucMnuTyp", type);
    record.SetValue("AucMnuFlg", flag);
    record.SetValue("AucMnuSub", code);
    record.SetValue("AucBitPos", position);
    return record;
}

QJIniPlus MenuTable(std::initializer_list<QJProperty> entries, std::initializer_list<QJProperty> grants)
{
    QJIniPlus table;
    // The index is the largest unsigned value, which no stored record has, so a record does not
    // replace the one before it.
    for (const QJProperty& entry : entries)
        table.SetProperty("MENU", entry, static_cast<unsigned>(-1));
    for (const QJProperty& grant : grants)
        table.SetProperty("AUCBITPOS", grant, static_cast<unsigned>(-1));
    return table;
}

namespace {

// Parents come before their children, and hidden items are listed and descended into as well. An
// item E1 one level down gives "  E1".
void ShapeOf(const TMenuItem* items, int depth, Lines& out)
{
    for (int i = 0; i < items->Count(); ++i) {
        const TMenuItem* item = items->Items(i);
        std::string line(static_cast<size_t>(depth) * 2, ' ');
        line += item->IsLine() ? "-" : item->Name().Std();
        if (!item->Visible())
            line += " (hidden)";
        out.push_back(line);
        ShapeOf(item, depth + 1, out);
    }
}

void LeavesOf(const TMenuItem* items, Lines& out)
{
    for (int i = 0; i < items->Count(); ++i) {
        const TMenuItem* item = items->Items(i);
        // Skipping here also drops everything below a hidden item.
        if (!item->Visible() || item->IsLine())
            continue;
        // Count includes hidden children, so an item whose children are all hidden is not a leaf.
        if (item->Count() == 0)
            out.push_back(item->Name().Std());
        LeavesOf(item, out);
    }
}

// Throws when the variable is unset or empty, so the cause is named instead of a copy failing on a
// wrong path.
std::string LibraryFolder()
{
    const char* lib = std::getenv("ZQ_LIB");
    if (!lib || !*lib)
        throw std::runtime_error("ZQ_LIB names no folder of the built libraries");
    return lib;
}

}  // namespace

Lines Shape(const TMenuItem* items)
{
    Lines out;
    ShapeOf(items, 0, out);
    return out;
}

Lines VisibleLeaves(const TMenuItem* items)
{
    Lines out;
    LeavesOf(items, out);
    return out;
}

// The recorder keeps this object's address, so a ShellHost must stay where it was built. The host
// member is declared first and is therefore ready when root_ asks for its folder.
ShellHost::ShellHost() : recorder_{this, &ShellHost::Record, &ShellHost::Text}, root_(host.Folder() + "/root")
{
    fs::create_directories(PluginFolder());
    ::chmod(root_.c_str(), 0700);
    ::chmod(PluginFolder().c_str(), 0700);
    host.SetSetting("LocalFile.RootDir", root_);
    User("A");
    // Taken last, so lines logged during the set-up do not count as new.
    logSeen_ = host.HostLog().size();
}

ShellHost::~ShellHost() = default;

void ShellHost::Record(void* self, const char* line) { static_cast<ShellHost*>(self)->calls.push_back(line); }

// The pointer leads into the map's string and holds only until that entry is changed or erased.
const char* ShellHost::Text(void* self, const char* plugin)
{
    auto& texts = static_cast<ShellHost*>(self)->menuTexts;
    auto it = texts.find(plugin);
    return it == texts.end() ? nullptr : it->second.c_str();
}

void ShellHost::Install(const std::string& variant, const std::string& fileName) const
{
    const std::string target = PluginFolder() + "/" + fileName;
    // copy_file takes over the source's permissions, so the mode is set afterwards: a library that
    // others may write is refused.
    fs::copy_file(LibraryFolder() + "/libzqtestplugin_" + variant + ".so", target, fs::copy_options::overwrite_existing);
    ::chmod(target.c_str(), 0700);
}

Lines ShellHost::NewLog()
{
    Lines log = host.HostLog();
    // With 5 lines seen and 8 in the log, the last 3 are returned. The minimum keeps the start
    // within the log should it have become shorter.
    Lines fresh(log.begin() + static_cast<long>(std::min(logSeen_, log.size())), log.end());
    logSeen_ = log.size();
    return fresh;
}

HMODULE ShellHost::Object(const std::string& name) const { return static_cast<HMODULE>(GetHostObject(name)); }

void ShellHost::User(const std::string& type, const std::string& flag) const
{
    host.SetSetting("LoginInfo.UserType", type);
    // Written even when empty, so a flag from an earlier call does not linger.
    host.SetSetting("LoginInfo.UserFlag", flag);
}

TImageList* Images(TComponent* owner, int size, int count)
{
    TImageList* list = Create<TImageList>(owner);
    list->SetWidth(size);
    list->SetHeight(size);
    const std::string bytes = IconFile(size);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    // Writing leaves the position at the end; without going back the icon would find nothing to
    // read.
    stream.SetPosition(0);
    TIcon icon;
    icon.LoadFromStream(stream);
    for (int i = 0; i < count; ++i)
        list->AddIcon(&icon);
    return list;
}

}  // namespace zq::test
