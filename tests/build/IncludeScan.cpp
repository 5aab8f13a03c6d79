/*
 * Collects the quoted includes between files of a source tree and holds them against a layer
 * table. The constructor does all the disk work: it lists the sources in sorted order, notes the
 * folders the table gives no layer, and stores each include that resolves to a file of the tree.
 * The two reports then work from that stored list and the table, so a change on disk after
 * construction does not show in them. The table is kept by reference and must outlive the scan.
 */
#include "tests/build/IncludeScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/build/LayerTable.h"

namespace fs = std::filesystem;

namespace {

// Folders of the tree that are not layer code.
const std::set<std::string> kNonLayerRoots = {"tests",  "tools", "benchmarks", "cmake",
                                              "assets", "data",  "scripts",    "docs"};

bool isLayerSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".c" || ext == ".inc";
}

// Judged by the first path component alone: build-debug/x.h and .git/x.h fall out by prefix, while
// game/tests/x.h stays in because its root is game.
bool isLayerCode(const std::string& relative) {
    const std::string root = relative.substr(0, relative.find('/'));
    return kNonLayerRoots.count(root) == 0 && root.rfind("build", 0) != 0 && root[0] != '.';
}

// The name in a line's #include "..."; empty for any other line.
std::string quotedInclude(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::string();
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::string();
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return std::string();
    const size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

}  // namespace

IncludeScan::IncludeScan(const std::string& root, const LayerTable& table) : m_root(root), m_table(table) {
    for (const std::string& file : layerSources()) {
        // A file without a layer is still read, so its includes reach undeclared() with an empty
        // from.
        if (m_table.layerOf(file).empty()) m_foldersWithoutLayer.insert(fs::path(file).parent_path().generic_string());
        readFile(file);
    }
}

std::vector<std::string> IncludeScan::layerSources() const {
    std::vector<std::string> files;
    const fs::path root(m_root);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && !isLayerCode(relative)) {
            // Stops the descent, so nothing below a skipped root is visited at all.
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && isLayerSource(it->path()) && relative.find('/') != std::string::npos) {
            files.push_back(relative);
        }
    }
    // Directory iteration has no set order; sorting keeps the reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

void IncludeScan::readFile(const std::string& relative) {
    std::ifstream in(fs::path(m_root) / relative);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string name = quotedInclude(text);
        if (name.empty()) continue;
        Include include;
        include.target = resolve(relative, name);
        if (include.target.empty()) continue;
        include.file = relative;
        include.line = number;
        include.from = m_table.layerOf(relative);
        include.to = m_table.layerOf(include.target);
        m_includes.push_back(include);
    }
}

// The tree-relative file an include names (from the root, else beside the
// includer); empty for outside headers and generated ones.
std::string IncludeScan::resolve(const std::string& includer, const std::string& name) const {
    const fs::path root(m_root);
    // The root wins when a file of that name exists in both places.
    if (fs::exists(root / name)) return fs::path(name).lexically_normal().generic_string();
    const fs::path beside = fs::path(includer).parent_path() / name;
    // Normalizing folds the dots: ../story/A.h included from game/map/B.cpp becomes
    // game/story/A.h.
    if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
    return std::string();
}

std::vector<std::string> IncludeScan::undeclared() const {
    std::vector<std::string> found;
    for (const Include& include : m_includes) {
        // An end without a layer is listed without asking the table about the pair.
        if (!include.from.empty() && !include.to.empty() && m_table.declares(include.from, include.to)) continue;
        found.push_back(include.file + ":" + std::to_string(include.line) + " includes " + include.target + " (" +
                        (include.from.empty() ? "no layer" : include.from) + " -> " +
                        (include.to.empty() ? "no layer" : include.to) + ")");
    }
    return found;
}

std::vector<std::string> IncludeScan::unused() const {
    std::set<std::pair<std::string, std::string>> used;
    // Many includes between the same two layers fold into one pair, so a single include is enough
    // to count a declared pair as used.
    for (const Include& include : m_includes) used.insert({include.from, include.to});
    std::vector<std::string> found;
    for (const LayerTable::Layer& layer : m_table.layers()) {
        for (const std::string& below : layer.below) {
            if (used.count({layer.name, below}) == 0) found.push_back(layer.name + " -> " + below);
        }
    }
    return found;
}
