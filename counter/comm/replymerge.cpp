// Gathers the demo replies of the business windows: every "CODE.reply" file under the sources,
// merged per code in the order given (their paths' order) into one file of that name in the
// output folder. A file with a mistake, or a rule that can never answer, stops the build.
//   zqreplymerge OUTPUT_FOLDER FILE...

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/texception.h"
#include "replyscript.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TException("cannot read it");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct TSource {
    std::string path;
    std::string text;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zqreplymerge OUTPUT_FOLDER FILE...\n";
        return 2;
    }
    const fs::path output = argv[1];
    std::map<std::string, std::vector<TSource>> byCode;
    bool sound = true;
    for (int i = 2; i < argc; ++i) {
        const fs::path path = argv[i];
        try {
            const std::string code = path.stem().string();
            if (!zq::comm::IsTransactionCode(code))
                throw TException("the name is no transaction code");
            byCode[path.filename().string()].push_back({path.string(), ReadAll(path)});
        } catch (const TException& e) {
            std::cerr << path.string() << ": " << e.Text() << "\n";
            sound = false;
        }
    }
    for (const auto& [name, sources] : byCode) {
        const std::string code = fs::path(name).stem().string();
        std::vector<zq::comm::TReplyFile> files;
        for (const TSource& source : sources) {
            try {
                files.push_back({source.path, zq::comm::ParseScript(source.text, source.path, code)});
            } catch (const TException& e) {
                std::cerr << e.Text() << "\n";
                sound = false;
            }
        }
        for (const zq::comm::TUnreachableRule& rule : zq::comm::UnreachableRules(files)) {
            std::cerr << rule.file << " line " << rule.line << ": this rule never answers: " << rule.earlierFile
                      << " line " << rule.earlierLine << " answers every request it would\n";
            sound = false;
        }
        std::string merged;
        for (const TSource& source : sources) {
            merged += "# " + source.path + "\n" + source.text;
            if (!source.text.empty() && source.text.back() != '\n')
                merged += "\n";
        }
        std::ofstream(output / name, std::ios::binary | std::ios::trunc) << merged;
    }
    return sound ? 0 : 1;
}
