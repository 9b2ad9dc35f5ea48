// tests/scene/FieldRegistry_test.cpp — every class-wide field of the game is reachable by name.
// The test reads the game's headers, finds each class's `static inline` fields (and the text
// table's field macros), and fails on any the field registry lacks: a field added without its
// BRINDLE_FIELD line cannot be read or set by the driver, nor reset between tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game's components.
const char* const kGameFolders[] = {"core",         "loot",      "chests",  "persistence", "shell",
                                    "localization", "treasures", "cursors", "items",       "tooltips",
                                    "prestige",     "records",   "scene"};

// Class-wide fields that are no game state a text can hold: handles on the scene's one instance
// (pointers) are skipped by type; these hold values of their own kinds.
const std::set<std::string> kNotTextFields = {
    "SoulGemClick.soulGemPos",  // a position the soul gem's pickup leaves for its flight
    "SaveSystem.reader",        // the older-file reader
};

struct Declared {
    std::string qualified;  // "Class.field"
    std::string type;
    std::string where;  // "core/UpdateGame.h:12"
};

// The text with comments and the contents of string and character literals blanked out, line
// breaks kept (so line numbers stay right).
std::string StripCommentsAndLiterals(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            if (i < text.size()) out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
                if (text[i] == '\n') out += '\n';
                ++i;
            }
            ++i;
        } else if (c == '"' || c == '\'') {
            out += c;
            ++i;
            while (i < text.size() && text[i] != c && text[i] != '\n') {
                if (text[i] == '\\') ++i;
                ++i;
            }
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The header's lines, with a quoted include of a ".inc" file replaced by that file's lines (the
// text table declares its fields through one).
std::vector<std::pair<std::string, std::string>> HeaderLines(const fs::path& header, const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+\.inc)")re");
    std::vector<std::pair<std::string, std::string>> lines;
    const std::string raw = ReadFile(header);
    std::istringstream rawLines(raw);
    const std::string stripped = StripCommentsAndLiterals(raw);
    std::istringstream in(stripped);
    std::string line, rawLine;
    int number = 0;
    const std::string name = fs::relative(header, root).string();
    while (std::getline(in, line)) {
        std::getline(rawLines, rawLine);
        ++number;
        std::smatch m;
        if (std::regex_search(rawLine, m, include)) {
            const fs::path inc = root / m[1].str();
            std::istringstream incLines(StripCommentsAndLiterals(ReadFile(inc)));
            std::string incLine;
            int incNumber = 0;
            while (std::getline(incLines, incLine))
                lines.emplace_back(m[1].str() + ":" + std::to_string(++incNumber), incLine);
            continue;
        }
        lines.emplace_back(name + ":" + std::to_string(number), line);
    }
    return lines;
}

// Every class-wide field declared in the header, with the class that holds it.
std::vector<Declared> ClassWideFields(const fs::path& header, const fs::path& root) {
    static const std::regex classHead(R"(^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+(\w+)\b[^;]*$)");
    static const std::regex enumHead(R"(^\s*enum\b)");
    static const std::regex field(
        R"(^\s*static\s+inline\s+(?!constexpr\b)(?!const\b)([\w:<>,\s]+?[\s&*]+)(\w+)\s*(=|\{|;))");
    static const std::regex textMacro(R"(^\s*BRINDLE_(TEXT|TEXT_LIST|SIZE_LIST)\s*\(\s*(\w+))");
    // The text table's macros declare class-wide fields only where the header defines them so
    // (another header includes the same list as plain members).
    static const std::regex staticMacro(
        R"(#\s*define\s+BRINDLE_(TEXT|TEXT_LIST|SIZE_LIST)\s*\([^)]*\)\s*static\s+inline)");
    std::set<std::string> staticMacros;
    {
        const std::string raw = ReadFile(header);
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), staticMacro);
             it != std::sregex_iterator(); ++it)
            staticMacros.insert((*it)[1].str());
    }
    std::vector<Declared> found;
    // Each open brace with the class it opens ("" for any other block).
    std::vector<std::string> scopes;
    std::string pendingClass;
    bool pending = false;
    for (const auto& [where, line] : HeaderLines(header, root)) {
        if (!line.empty() && line.find_first_not_of(" \t") != std::string::npos &&
            line[line.find_first_not_of(" \t")] == '#')
            continue;
        const std::string current = scopes.empty() ? "" : scopes.back();
        std::smatch m;
        if (!current.empty()) {
            if (std::regex_search(line, m, field))
                found.push_back({current + "." + m[2].str(), m[1].str(), where});
            else if (std::regex_search(line, m, textMacro) && staticMacros.contains(m[1].str()))
                found.push_back({current + "." + m[2].str(), m[1] == "TEXT" ? "std::string" : "list", where});
        }
        if (std::regex_search(line, m, classHead) && !std::regex_search(line, enumHead)) {
            pendingClass = m[2].str();
            pending = true;
        }
        for (char c : line) {
            if (c == '{') {
                scopes.push_back(pending ? pendingClass : "");
                pending = false;
            } else if (c == '}' && !scopes.empty()) {
                scopes.pop_back();
            } else if (c == ';' && pending) {
                pending = false;  // a declaration only
            }
        }
    }
    return found;
}

// Whether the registry can hold a value of this declared type as text.
bool TextType(std::string type) {
    std::string t;
    for (char c : type)
        if (c != ' ' && c != '\t' && c != '&') t += c;
    static const std::regex scalar(R"(bool|int|float|double|std::string)");
    static const std::regex list(
        R"(std::(array<(bool|int|float|double|std::string),\w+>|vector<(bool|int|float|double|std::string)>))");
    return t == "list" || std::regex_match(t, scalar) || std::regex_match(t, list);
}

fs::path SourceRoot() {
    return fs::path(BRINDLE_SOURCE_DIR);
}

TEST(FieldRegistry, TheScanFindsFieldsInClassesAndTheTextTable) {
    // The scan itself must see the kinds of declaration the game uses, or the next test proves
    // nothing: a plain field, a list, an alias, and the text table's macros.
    std::set<std::string> names;
    for (const char* folder : kGameFolders) {
        const fs::path dir = SourceRoot() / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".h")
                for (const auto& d : ClassWideFields(entry.path(), SourceRoot())) names.insert(d.qualified);
    }
    for (const char* expected : {"UpdateGame.totalGoldHigher", "SelectChests.chestActive",
                                 "Localization.goldCoinsDropped", "Localization.gold"})
        EXPECT_TRUE(names.contains(expected)) << expected << " was not found by the scan";
    EXPECT_GT(names.size(), 1000u);
}

TEST(FieldRegistry, EveryClassWideFieldIsRegistered) {
    std::vector<std::string> missing;
    for (const char* folder : kGameFolders) {
        const fs::path dir = SourceRoot() / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".h") continue;
            for (const auto& d : ClassWideFields(entry.path(), SourceRoot())) {
                if (d.type.find('*') != std::string::npos) continue;  // the scene's one instance
                if (kNotTextFields.contains(d.qualified)) continue;
                if (!TextType(d.type)) {
                    missing.push_back(d.where + ": " + d.qualified + " is of type " + d.type +
                                      ", which the field registry cannot hold");
                    continue;
                }
                if (!engine::Fields::Has(d.qualified))
                    missing.push_back(d.where + ": " + d.qualified +
                                      " is class-wide but not registered: add BRINDLE_FIELD(" +
                                      d.qualified.substr(0, d.qualified.find('.')) + ", " +
                                      d.qualified.substr(d.qualified.find('.') + 1) +
                                      ") to its class's FieldTable");
            }
        }
    }
    std::string report;
    for (const auto& m : missing) report += "  " + m + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " class-wide fields cannot be reached by name:\n"
                                 << report;
}

}  // namespace
