#include "sheetcells.h"

#include <cstdio>
#include <regex>
#include <vector>

namespace zq::test {

namespace {

std::string Unzip(const std::string& file, const std::string& member)
{
    const std::string command = "unzip -p '" + file + "' '" + member + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string Unescape(std::string s)
{
    for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                            {"&amp;", "&"}}) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    }
    return s;
}

}  // namespace

std::map<std::string, ReadCell> ReadSheet(const std::string& file)
{
    std::vector<std::string> strings;
    const std::string shared = Unzip(file, "xl/sharedStrings.xml");
    const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(shared.begin(), shared.end(), si);
         it != std::sregex_iterator(); ++it)
        strings.push_back(Unescape((*it)[1]));

    std::vector<std::string> xfs;
    const std::string styles = Unzip(file, "xl/styles.xml");
    const size_t xfStart = styles.find("<cellXfs");
    const std::string cellXfs = styles.substr(xfStart, styles.find("</cellXfs>") - xfStart);
    std::map<std::string, std::string> numFmts = {{"0", ""}, {"4", "#,##0.00"}, {"49", "@"}};
    const std::regex numFmt("<numFmt numFmtId=\"([0-9]+)\" formatCode=\"([^\"]*)\"/>");
    for (auto it = std::sregex_iterator(styles.begin(), styles.end(), numFmt);
         it != std::sregex_iterator(); ++it)
        numFmts[(*it)[1]] = Unescape((*it)[2]);
    // Each format record with its number format's code spelt out.
    const std::regex xf("<xf numFmtId=\"([0-9]+)\"[^>]*?(/>|>.*?</xf>)");
    for (auto it = std::sregex_iterator(cellXfs.begin(), cellXfs.end(), xf);
         it != std::sregex_iterator(); ++it)
        xfs.push_back(it->str() + " format=\"" + numFmts.at((*it)[1]) + "\"");

    std::map<std::string, ReadCell> cells;
    const std::string sheet = Unzip(file, "xl/worksheets/sheet1.xml");
    // A cell's text may hold line breaks: [\s\S] where "." stops at them.
    const std::regex c("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>([\\s\\S]*?)</c>)");
    const std::regex attr("(s|t)=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), c);
         it != std::sregex_iterator(); ++it) {
        ReadCell cell;
        std::string type;
        const std::string attrs = (*it)[2];
        for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attr);
             a != std::sregex_iterator(); ++a) {
            if ((*a)[1] == "s")
                cell.style = xfs.at(std::stoul((*a)[2]));
            else
                type = (*a)[2];
        }
        const std::string body = (*it)[4];
        cell.formula = body.find("<f>") != std::string::npos;
        std::smatch v;
        // Strings are shared ("s", an index) or, as a constant-memory writer leaves them, inline.
        if (type == "inlineStr" && std::regex_search(body, v, std::regex("<t[^>]*>([^<]*)</t>"))) {
            cell.text = true;
            cell.value = Unescape(v[1]);
        } else if (std::regex_search(body, v, std::regex("<v>([^<]*)</v>"))) {
            cell.text = type == "s";
            cell.value = cell.text ? strings.at(std::stoul(v[1])) : std::string(v[1]);
        }
        cells[(*it)[1]] = cell;
    }
    return cells;
}

}  // namespace zq::test
