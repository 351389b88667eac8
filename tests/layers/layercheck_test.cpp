/*
 * Runs the layer check on small source trees written to a temporary folder and compares its
 * findings word for word. The table kIncludes pairs one file and one include line with the
 * expected report, and a fresh Tree is built for each row so that findings cannot carry over. Two
 * further tests go through RunLayerCheck, to pin the exit code and the printed text as well.
 */
#include "layercheck.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using zq::layers::CheckLayers;
using zq::layers::RunLayerCheck;

namespace {

// A source tree of its own, removed at the end.
class Tree {
public:
    Tree()
    {
        // mkdtemp overwrites the six X in place with a unique suffix, so it needs a writable
        // string, which afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "zqlayers-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        folder_ = pattern;
    }
    ~Tree() { fs::remove_all(folder_); }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // uses it.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    void Write(const std::string& path, const std::string& text)
    {
        // Parent folders are made on demand, so a test names only the path below src; writing the
        // same path again replaces the file.
        const fs::path file = Src() / path;
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the check reads it.
        std::ofstream(file) << text;
    }
    // The last component must be "src", because the reports begin with the name of the root
    // folder.
    fs::path Src() const { return folder_ / "src"; }

private:
    fs::path folder_;
};

struct IncludeCase {
    std::string file, includes;
    std::string found;  // empty when the include is allowed
    std::source_location where;
};

// As a default argument the location is that of the calling row, which lets a failure point into
// the table rather than into the loop.
IncludeCase Row(std::string file, std::string includes, std::string found,
                std::source_location where = std::source_location::current())
{
    return {std::move(file), std::move(includes), std::move(found), where};
}

// The rows cover both reasons for a refusal. By level, core (5) may not reach forms (9), and
// platform/xml may not reach platform/office, as both are 2. By exclusion, business/lookup (12)
// stands above platform/vcl (3) but lists it as forbidden. An include in angle brackets is held to
// the same levels when it names a project layer, while <vector> has no layer and passes.
const IncludeCase kIncludes[] = {
    Row("core/qjtypes.h", "#include \"core/zqapi.h\"", ""),
    Row("util/decimal.h", "#include \"platform/rtl/currency.h\"", ""),
    Row("module/zqmodule.cpp", "#include \"business/credit/issue/x.h\"", ""),
    Row("controls/lists/printlist.cpp", "#include \"controls/input/tqjlabel.h\"", ""),
    Row("business/guarantee/detail/a.cpp", "#include \"business/guarantee/issue/b.h\"", ""),
    Row("host/sc.cpp", "#include <vector>", ""),
    Row("forms/tform.cpp", "#include \"forms/tform.form.h\"", ""),
    Row("core/qjtypes.h", "#include \"forms/messages.h\"",
        "src/core/qjtypes.h:2: includes \"forms/messages.h\": layer core may not include layer forms"),
    Row("util/decimal.h", "#include \"platform/vcl/tform.h\"",
        "src/util/decimal.h:2: includes \"platform/vcl/tform.h\": layer util may not include layer platform/vcl"),
    Row("platform/rtl/tobject.h", "  #  include  \"platform/vcl/tcontrol.h\"",
        "src/platform/rtl/tobject.h:2: includes \"platform/vcl/tcontrol.h\": layer platform/rtl may not include "
        "layer platform/vcl"),
    Row("controls/input/a.cpp", "#include \"controls/lists/b.h\"",
        "src/controls/input/a.cpp:2: includes \"controls/lists/b.h\": layer controls/input may not include layer "
        "controls/lists"),
    Row("platform/xml/a.cpp", "#include \"platform/office/b.h\"",
        "src/platform/xml/a.cpp:2: includes \"platform/office/b.h\": layer platform/xml may not include layer "
        "platform/office"),
    Row("business/guarantee/issue/a.cpp", "#include \"business/credit/issue/b.h\"",
        "src/business/guarantee/issue/a.cpp:2: includes \"business/credit/issue/b.h\": layer business/guarantee "
        "may not include layer business/credit"),
    Row("business/lookup/a.cpp", "#include \"platform/rtl/ansistring.h\"", ""),
    Row("business/lookup/a.cpp", "#include \"platform/vcl/tapplication.h\"",
        "src/business/lookup/a.cpp:2: includes \"platform/vcl/tapplication.h\": layer business/lookup may not "
        "include layer platform/vcl"),
    Row("business/credit/arrival/a.h", "#include \"platform/win/windows.h\"",
        "src/business/credit/arrival/a.h:2: includes \"platform/win/windows.h\": layer business/credit may not "
        "include layer platform/win"),
    Row("exported/a.cpp", "#include <module/zqmodule.h>",
        "src/exported/a.cpp:2: includes \"module/zqmodule.h\": layer exported may not include layer module"),
    Row("host/sc.cpp", "#include \"support/hostfixture.h\"",
        "src/host/sc.cpp:2: includes \"support/hostfixture.h\": a header of no layer"),
    Row("gadgets/a.cpp", "", "src/gadgets/a.cpp:1: is in no layer"),
};

TEST(LayerCheck, RefusesEachIncludeOfALayerAboveOrBeside)
{
    for (const IncludeCase& c : kIncludes) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.file + " " + c.includes);
        Tree tree;
        tree.Write(c.file, "#pragma once\n" + c.includes + "\n");
        const std::vector<std::string> found = CheckLayers(tree.Src());
        // The message after the check is evaluated only when the check fails, so front() is not
        // called on an empty vector.
        if (c.found.empty())
            EXPECT_TRUE(found.empty()) << found.front();
        else
            EXPECT_EQ(found, std::vector<std::string>{c.found});
    }
}

TEST(LayerCheck, FailsTheRunOnADeliberateUpwardIncludeAndNamesIt)
{
    Tree tree;
    // An include inside one layer is allowed, so this tree gives exit code 0 and no output.
    tree.Write("core/stringhelpers.h", "#pragma once\n#include \"core/qjtypes.h\"\n");
    tree.Write("core/qjtypes.h", "#pragma once\n");
    std::ostringstream clean;
    EXPECT_EQ(RunLayerCheck(tree.Src(), clean), 0);
    EXPECT_EQ(clean.str(), "");

    tree.Write("util/validators.cpp", "#include \"util/validators.h\"\n\n#include \"config/sysproperty.h\"\n");
    std::ostringstream out;
    EXPECT_EQ(RunLayerCheck(tree.Src(), out), 1);
    EXPECT_EQ(out.str(), "src/util/validators.cpp:3: includes \"config/sysproperty.h\": layer util may not "
                         "include layer config\n");
}

TEST(LayerCheck, FailsOnAFolderThatIsNotThere)
{
    std::ostringstream out;
    // The missing folder is reported by a message and code 1, not by an exception.
    EXPECT_EQ(RunLayerCheck("/nonexistent/src", out), 1);
    EXPECT_NE(out.str().find("/nonexistent/src"), std::string::npos);
}

}  // namespace
