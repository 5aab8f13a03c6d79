// Changes to the game's sources that change no behaviour change nothing the
// story check reads: the reading of a copy of the sources with the change
// made gives the same flags tested and recorded and starts as the reading
// of the sources themselves.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "StorySourceScan.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What the check takes from a reading, each line a fact; where a fact was
// read (a line number) is left out, as a change moves lines.
std::set<std::string> factsOf(const StorySourceIds& ids) {
    std::set<std::string> facts;
    auto named = [&facts](const char* kind, const std::map<int, std::string>& list) {
        for (const auto& [id, where] : list) facts.insert(std::string(kind) + " " + std::to_string(id));
    };
    named("tested flag", ids.testedFlags);
    return facts;
}

std::string difference(const std::set<std::string>& from, const std::set<std::string>& to) {
    std::string text;
    for (const std::string& fact : from) {
        if (to.count(fact) == 0) text += "\n  " + fact;
    }
    return text;
}

// The sources the reading reads, copied into `folder`.
void copySources(const fs::path& folder) {
    const fs::path root = KELVARI_SOURCE_DIR;
    for (const char* tree : {"game", "models"}) {
        fs::copy(root / tree, folder / tree, fs::copy_options::recursive);
    }
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Replaces `from` by `to` in one file; false when the file does not hold it.
bool edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readWholeFile(file.string());
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    writeWhole(file.string(), text);
    return true;
}

// Renames a word in every source of the copy; the number of files changed.
int renameEverywhere(const fs::path& folder, const std::string& from, const std::string& to) {
    int changed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string text = readWholeFile(entry.path().string());
        bool renamed = false;
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
            renamed = true;
        }
        if (renamed) {
            writeWhole(entry.path().string(), text);
            ++changed;
        }
    }
    return changed;
}

struct NeutralChange {
    const char* what;
    // Makes the change in the copy; false when the sources no longer hold
    // what it changes.
    std::function<bool(const fs::path&)> make;
};

const NeutralChange kNeutralChanges[] = {
    {"the brood raid's three crew fights named in the raid outcomes' header",
     [](const fs::path& folder) {
         const fs::path dir = folder / "game" / "missionrun";
         return edit(dir / "KVMissionRaidOutcomes.h", "    static bool resolve(",
                     "    // The crew fights the brood's story event sets off at once.\n"
                     "    static constexpr int kBroodVanguardFight = 45;\n"
                     "    static constexpr int kBroodSwarmFight = 46;\n"
                     "    static constexpr int kBroodHiveFight = 41;\n\n"
                     "    static bool resolve(") &&
                edit(dir / "KVMissionRaidOutcomes.cpp", "launchCrewCombat(45,",
                     "launchCrewCombat(KVMissionRaidOutcomes::kBroodVanguardFight,") &&
                edit(dir / "KVMissionRaidOutcomes.cpp", "launchCrewCombat(46,",
                     "launchCrewCombat(KVMissionRaidOutcomes::kBroodSwarmFight,") &&
                edit(dir / "KVMissionRaidOutcomes.cpp", "launchCrewCombat(41,",
                     "launchCrewCombat(KVMissionRaidOutcomes::kBroodHiveFight,");
     }},
    {"the witness's hand-off starting the revolutionaries' fight through a member of its case",
     [](const fs::path& folder) {
         const fs::path file = folder / "game" / "missionrun" / "KVMissionHandOffOutcomes.cpp";
         return edit(
                    file, "    void raiseMorale();\n",
                    "    void raiseMorale();\n    void fight(int row) { run.launchCrewCombat(row, false, true); }\n") &&
                edit(file, "run.launchCrewCombat(kHandOffRevolutionaries, false, true);",
                     "fight(kHandOffRevolutionaries);");
     }},
    {"the mission run's crew fight launcher renamed",
     [](const fs::path& folder) {
         return renameEverywhere(folder / "game", "launchCrewCombat", "startStoryCrewFight") > 1;
     }},
};

// The changes are made together to one copy, so that the sources are read
// once more only: a fact one of them loses shows among the lost.
TEST(StorySourceRefactorTest, ChangesThatChangeNoBehaviourChangeNoFact) {
    const std::set<std::string> read = factsOf(gameStorySources());
    TempFolder folder("story-refactor");
    copySources(folder.path());
    std::string made;
    for (const NeutralChange& change : kNeutralChanges) {
        ASSERT_TRUE(change.make(folder.path())) << change.what << ": the sources no longer hold what it changes";
        made += std::string("\n  ") + change.what;
    }
    const std::set<std::string> changed = factsOf(scanStorySources(folder.path()));
    EXPECT_EQ(difference(read, changed), "") << "facts lost by" << made;
    EXPECT_EQ(difference(changed, read), "") << "facts gained by" << made;
}

}  // namespace
