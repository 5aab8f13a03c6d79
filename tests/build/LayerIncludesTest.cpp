// Reads the source tree and checks that every include between layers goes
// downwards: each layer library may include only the layers below it in the
// table, so the static libraries link in any order. A new folder of game code
// must join the table before it builds into a layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row of the layer table. Names are compared as text, so an entry in below must spell the
// other row's name exactly; a misspelt one permits nothing. The strings are held as plain
// pointers, which suits the literals used here.
struct Layer {
    const char* name;
    // Matched as whole path prefixes, so subfolders belong to the layer too unless a longer entry
    // claims them.
    std::vector<const char*> folders;  // source folders, relative to the tree root
    // Not followed further: game_story lists ui and also rules, db and the rest, because naming ui
    // alone would not let it include what ui may include.
    std::vector<const char*> below;    // the layers it may include
};

// Bottom up. A folder belongs to the layer that names it or its nearest
// named parent (platform/base is not part of platform).
const std::vector<Layer>& layers() {
    // Built once, on the first call. A row's below list names only rows that stand above it, which
    // rules out two layers including each other; a new row goes after the ones it names. Layers
    // that do not list each other are closed to each other both ways, as game_advice and
    // game_world are. A layer absent from the other lists can be included by nobody else:
    // game_missions is named by app alone. The lookups go by name and by longest folder, so row
    // order does not change their results.
    static const std::vector<Layer> table = {
        {"platform_base", {"platform/base"}, {}},
        {"db_storage", {"db/storage"}, {}},
        {"engine", {"engine"}, {"platform_base"}},
        {"platform", {"platform"}, {"engine", "platform_base"}},
        {"db", {"db", "models"}, {"engine", "db_storage", "platform_base"}},
        {"rules", {"rules"}, {"db", "platform", "engine", "db_storage", "platform_base"}},
        {"ui", {"ui"}, {"rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_galaxy", {"game/galaxy"}, {"rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_story", {"game/story"}, {"ui", "rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_map",
         {"game/map"},
         {"game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_advice",
         {"game/advice"},
         {"game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine", "db_storage",
          "platform_base"}},
        {"game_world",
         {"game/world"},
         {"game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine", "db_storage",
          "platform_base"}},
        {"game_cinema",
         {"game/cinema"},
         {"game_world", "game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine",
          "db_storage", "platform_base"}},
        {"game_hud",
         {"game/hud"},
         {"game_advice", "game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine",
          "db_storage", "platform_base"}},
        {"game_crew",
         {"game/crew"},
         {"game_hud", "game_advice", "game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine",
          "db_storage", "platform_base"}},
        {"game_zonekit",
         {"game/zonekit"},
         {"game_story", "ui", "rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_missions",
         {"game/missions"},
         {"game_zonekit", "game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine",
          "db_storage", "platform_base"}},
        {"game_market",
         {"game/market"},
         {"game_zonekit", "game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine",
          "db_storage", "platform_base"}},
        {"game_starport",
         {"game/starport"},
         {"game_zonekit", "game_hud", "game_advice", "game_map", "game_story", "game_galaxy", "ui", "rules", "db",
          "platform", "engine", "db_storage", "platform_base"}},
        {"game_roller",
         {"game/roller"},
         {"game_zonekit", "game_hud", "game_advice", "game_map", "game_story", "game_galaxy", "ui", "rules", "db",
          "platform", "engine", "db_storage", "platform_base"}},
        {"game_blackmarket",
         {"game/blackmarket"},
         {"game_roller", "game_market", "game_zonekit", "game_hud", "game_advice", "game_map", "game_story",
          "game_galaxy", "ui", "rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_shipyard",
         {"game/shipyard"},
         {"game_starport", "game_zonekit", "game_crew", "game_hud", "game_advice", "game_map", "game_story",
          "game_galaxy", "ui", "rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_zoneservices",
         {"game/zoneservices"},
         {"game_starport", "game_zonekit", "game_hud", "game_advice", "game_map", "game_story", "game_galaxy", "ui",
          "rules", "db", "platform", "engine", "db_storage", "platform_base"}},
        {"game_zone",
         {"game/zone"},
         {"game_zoneservices",
          "game_shipyard",
          "game_blackmarket",
          "game_roller",
          "game_starport",
          "game_market",
          "game_zonekit",
          "game_crew",
          "game_hud",
          "game_advice",
          "game_map",
          "game_story",
          "game_galaxy",
          "ui",
          "rules",
          "db",
          "platform",
          "engine",
          "db_storage",
          "platform_base"}},
        {"game_orbitops",
         {"game/orbitops"},
         {"game_zone",
          "game_zoneservices",
          "game_shipyard",
          "game_blackmarket",
          "game_roller",
          "game_starport",
          "game_market",
          "game_zonekit",
          "game_crew",
          "game_hud",
          "game_advice",
          "game_map",
          "game_story",
          "game_galaxy",
          "ui",
          "rules",
          "db",
          "platform",
          "engine",
          "db_storage",
          "platform_base"}},
        {"game_orbit",
         {"game/orbit"},
         {"game_orbitops",
          "game_zone",
          "game_zoneservices",
          "game_shipyard",
          "game_blackmarket",
          "game_roller",
          "game_starport",
          "game_market",
          "game_zonekit",
          "game_crew",
          "game_hud",
          "game_advice",
          "game_map",
          "game_story",
          "game_galaxy",
          "ui",
          "rules",
          "db",
          "platform",
          "engine",
          "db_storage",
          "platform_base"}},
        {"game_atlas",
         {"game/atlas"},
         {"game_orbit",
          "game_orbitops",
          "game_zone",
          "game_zoneservices",
          "game_shipyard",
          "game_blackmarket",
          "game_roller",
          "game_starport",
          "game_market",
          "game_zonekit",
          "game_crew",
          "game_hud",
          "game_advice",
          "game_map",
          "game_story",
          "game_galaxy",
          "ui",
          "rules",
          "db",
          "platform",
          "engine",
          "db_storage",
          "platform_base"}},
        {"game_galacticmap",
         {"game/galacticmap"},
         {"game_hud", "game_advice", "game_map", "game_story", "game_galaxy", "ui", "rules", "db", "platform", "engine",
          "db_storage", "platform_base"}},
        {"game_scene",
         {"game/scene"},
         {"game_galacticmap", "game_atlas",       "game_orbit",   "game_orbitops", "game_zone",   "game_zoneservices",
          "game_shipyard",    "game_blackmarket", "game_roller",  "game_starport", "game_market", "game_zonekit",
          "game_crew",        "game_hud",         "game_cinema",  "game_world",    "game_advice", "game_map",
          "game_story",       "game_galaxy",      "ui",           "rules",         "db",          "platform",
          "engine",           "db_storage",       "platform_base"}},
        {"game_newgame",
         {"game/newgame"},
         {"game_scene",        "game_galacticmap", "game_atlas",       "game_orbit",   "game_orbitops", "game_zone",
          "game_zoneservices", "game_shipyard",    "game_blackmarket", "game_roller",  "game_starport", "game_market",
          "game_zonekit",      "game_crew",        "game_hud",         "game_cinema",  "game_world",    "game_advice",
          "game_map",          "game_story",       "game_galaxy",      "ui",           "rules",         "db",
          "platform",          "engine",           "db_storage",       "platform_base"}},
        // clang-format off
        {"app",
         {"app"},
         {"game_newgame", "game_scene",        "game_galacticmap", "game_atlas",       "game_orbit",   "game_orbitops",
          "game_zone",    "game_zoneservices", "game_shipyard",    "game_blackmarket", "game_roller",  "game_starport",
          "game_market",  "game_zonekit",      "game_crew",        "game_hud",         "game_cinema",  "game_world",
          "game_advice",  "game_map",          "game_story",       "game_galaxy",      "ui",           "rules",
          "db",           "platform",          "engine",           "db_storage",       "platform_base",
          "game_missions"}},
        // clang-format on
    };
    return table;
}

// Folders of the tree that are not layer code.
const std::set<std::string> kNonLayerRoots = {"tests", "tools", "benchmarks", "cmake", "assets", "data", "scripts"};

// The comparison is exact, case included. Files with another extension are not read by the tests
// below, so a new kind of source has to be added here first.
bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".c" || ext == ".inc";
}

bool isLayerCode(const std::string& relative) {
    const std::string root = relative.substr(0, relative.find('/'));
    return kNonLayerRoots.count(root) == 0 && root.rfind("build", 0) != 0 && root[0] != '.';
}

// The layer of a file by its folder; empty when no layer names it.
std::string layerOf(const std::string& relativeFile) {
    // The longest matching folder wins, whatever the row order. For platform/base/a.h both
    // "platform/" (9 characters) and "platform/base/" (14) match, and the second gives
    // platform_base.
    std::string best;
    size_t bestLength = 0;
    for (const Layer& layer : layers()) {
        for (const char* folder : layer.folders) {
            const std::string prefix = std::string(folder) + "/";
            if (relativeFile.rfind(prefix, 0) == 0 && prefix.size() > bestLength) {
                best = layer.name;
                bestLength = prefix.size();
            }
        }
    }
    return best;
}

// Whether a file of layer from may include one of layer to. Files of one layer may include each
// other freely, so a row does not list itself. A from that names no row is refused, unless both
// names are equal.
bool mayInclude(const std::string& from, const std::string& to) {
    if (from == to) return true;
    for (const Layer& layer : layers()) {
        if (from == layer.name) {
            // One operand is a std::string, so this compares the characters and not the pointers.
            return std::any_of(layer.below.begin(), layer.below.end(), [&](const char* b) { return to == b; });
        }
    }
    return false;
}

// The files both tests work on, as sorted paths relative to the root with forward slashes, the
// form the table's folders are written in. Files directly in the root are left out: they have no
// folder to find a layer by.
std::vector<std::string> layerSources() {
    std::vector<std::string> files;
    const fs::path root(KELVARI_SOURCE_DIR);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && !isLayerCode(relative)) {
            // Keeps the walk out of the whole folder. Without it the files below would still be
            // collected, as the branch for files does not ask isLayerCode.
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && isSource(it->path()) && relative.find('/') != std::string::npos) {
            files.push_back(relative);
        }
    }
    // The iterator's order is unspecified; with sorting, failures come out in the same order each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// The name in a line's #include "..."; empty for any other line.
std::string quotedInclude(const std::string& line) {
    // Blanks are allowed before and after the hash and before the quote, so "#  include "ui/A.h"
    // // note" gives ui/A.h. Includes in angle brackets and other directives give an empty name.
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::string();
    at = line.find_first_not_of(" \t", at + 1);
    // Near the end of a line compare() takes the characters that are left, so a short directive
    // such as #if is simply unequal.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::string();
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return std::string();
    // Without a closing quote there is no name to take, and the line counts as no include.
    const size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// The tree-relative file an include names (from the root, else beside the
// includer); empty for outside headers and generated ones.
std::string resolveInclude(const std::string& includer, const std::string& name) {
    // The order matters when a name exists in both places: the file under the root is taken, and
    // the one beside the includer is not looked at.
    const fs::path root(KELVARI_SOURCE_DIR);
    if (fs::exists(root / name)) return fs::path(name).lexically_normal().generic_string();
    const fs::path beside = fs::path(includer).parent_path() / name;
    // layerOf() compares text, so the path must be normalized: ../story/B.h included from
    // game/map/A.cpp gives game/map/../story/B.h, which would match game/map. Folded to
    // game/story/B.h it belongs to game_story.
    if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
    return std::string();
}

}  // namespace

// Guards the include test below, which passes over files of no layer; a folder missing from the
// table is caught here instead.
TEST(LayerIncludes, EveryLayerFolderIsInTheTable) {
    // A set, so a folder with many sources is named once.
    std::set<std::string> unknown;
    for (const std::string& file : layerSources()) {
        if (layerOf(file).empty()) unknown.insert(fs::path(file).parent_path().generic_string());
    }
    for (const std::string& folder : unknown) {
        // Does not end the test, so all the unknown folders are listed in one run.
        ADD_FAILURE() << folder << "/ belongs to no layer: add it to the table in " << __FILE__;
    }
}

// Reads each source line by line and checks the layers at both ends of every include that resolves
// inside the tree.
TEST(LayerIncludes, LayersIncludeOnlyTheLayersBelowThem) {
    const fs::path root(KELVARI_SOURCE_DIR);
    // Counts the includes that were really compared, not the files opened or the lines read.
    size_t checked = 0;
    for (const std::string& file : layerSources()) {
        const std::string from = layerOf(file);
        // Already reported by the folder test; checking its includes too would repeat that failure
        // for each of them.
        if (from.empty()) continue;
        // The listed paths are relative, so the root is put back in front; the test does not
        // depend on the working directory.
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string name = quotedInclude(line);
            if (name.empty()) continue;
            const std::string target = resolveInclude(file, name);
            // System and library headers, and generated ones, lie outside the tree and have no
            // layer to check.
            if (target.empty()) continue;
            ++checked;
            const std::string to = layerOf(target);
            // A target in a folder of no layer fails as well, so layer code that includes a header
            // from tests is reported as "no layer". The check goes on after a failure and lists
            // every offending include with its line.
            EXPECT_TRUE(!to.empty() && mayInclude(from, to)) << file << ":" << number << " includes " << target << " ("
                                                             << from << " -> " << (to.empty() ? "no layer" : to) << ")";
        }
    }
    // A tree that could not be read would pass without this.
    EXPECT_GT(checked, 0u) << "no includes found under " << KELVARI_SOURCE_DIR;
}
