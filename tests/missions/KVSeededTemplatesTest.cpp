// Every generic mission template, built on the launched captain's broker from
// two fixed seeds, against the rows it stored before: the mission's type,
// requirements and leg count, each segment's type and counter, each step's
// action, knows, payment, good or count, factions and zone, and a digest of
// every text. A changed draw order, boundary or constant in any template
// changes the line of that type and seed, which the failure prints whole.
//
// The pinned lines are SeededTemplateRows.inc. After a deliberate change to a
// template, run this test with KELVARI_SEEDED_TEMPLATES_OUT=FILE: it writes
// the lines it built there, to be read over and copied in.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/missions/templates/KVMissionTemplateTable.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

const char* const kPinnedRows[] = {
#include "SeededTemplateRows.inc"
};

const int kSeeds[] = {5, 23};

// 32-bit FNV-1a: a short, stable digest of a mission's texts.
uint32_t digest(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string hex(uint32_t value) {
    static const char* const kDigits = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i) {
        out[i] = kDigits[value & 15u];
        value >>= 4;
    }
    return out;
}

class SeededTemplatesTest : public TemplateMissionFixture {
protected:
    void SetUp() override {
        TemplateMissionFixture::SetUp();
        prepare = [this](KVMissionFactory& maker) { keepMaker(maker); };
    }
    // The mission's figures, then the digest of all its texts.
    std::string line(int type, int seed, int id) {
        const std::string m = std::to_string(id);
        const std::string figures =
            texts("SELECT " +
                  joinColumns({"missionType", "requiresGuest", "requiresPrisoner", "requiresPackage", "requiresEdict",
                               "requiresRank"},
                              "' '") +
                  " || ' | ' || " + rowsOf("GameMissionSegment", {"segmentTypeId", "counterMax", "counter"}, m) +
                  " || ' | ' || " +
                  rowsOf("GameMissionStep",
                         {"missionActionId", "characterKnows", "payment", "altId", "altCount", "againstFactionId",
                          "forFactionId", "mapZoneId", "preBlockId", "winBlockId", "lossBlockId"},
                         m) +
                  " || ' | ' || " +
                  rowsOf("GameMissionItem", {"itemType", "legal", "permit", "factionId", "againstFactionId"}, m) +
                  " FROM GameMission WHERE _id = " + m + ";")
                .at(0);
        const std::string words =
            texts("SELECT " + joinColumns({"missionTitle", "missionDesc"}, "'~'") + " || '~' || " +
                  rowsOf("GameMissionSegment", {"segmentTitle", "segmentDesc"}, m) + " || '~' || " +
                  rowsOf("GameMissionStep", {"stepTitle", "stepDesc"}, m) + " || '~' || " +
                  rowsOf("GameMissionItem", {"itemName", "itemDesc"}, m) + " FROM GameMission WHERE _id = " + m + ";")
                .at(0);
        return std::to_string(type) + " seed " + std::to_string(seed) + ": " + figures + " | legs " +
               std::to_string(lastMaker->getLegCount()) + " | words " + hex(digest(words));
    }
    // The columns as one text, NULL as "-", between separators.
    static std::string joinColumns(const std::vector<std::string>& columns, const std::string& separator) {
        std::string sql;
        for (const std::string& column : columns) {
            if (!sql.empty()) sql += " || " + separator + " || ";
            sql += "ifnull(" + column + ", '-')";
        }
        return sql;
    }
    // A table's rows of the mission in stored order, the columns of each
    // joined by "/", the rows by " ".
    static std::string rowsOf(const std::string& table, const std::vector<std::string>& columns,
                              const std::string& missionId) {
        return "ifnull((SELECT group_concat(r, ' ') FROM (SELECT " + joinColumns(columns, "'/'") + " AS r FROM " +
               table + " WHERE missionId = " + missionId + " ORDER BY _id)), '')";
    }
};

std::vector<int> templateTypes() {
    std::vector<int> types;
    for (int type = 1; type < 1000; ++type) {
        if (KVMissionTemplateTable::builderFor(type) != nullptr) types.push_back(type);
    }
    return types;
}

}  // namespace

TEST_F(SeededTemplatesTest, EveryTemplateBuildsThePinnedRowsFromItsSeeds) {
    std::map<std::string, std::string> pinned;  // "type seed N" -> the line
    for (const char* row : kPinnedRows) {
        const std::string text = row;
        pinned[text.substr(0, text.find(':'))] = text;
    }
    std::string built;
    for (int type : templateTypes()) {
        for (int seed : kSeeds) {
            const int id = buildTemplate(type, seed);
            const std::string now = line(type, seed, id);
            changeSave(
                "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
                "DELETE FROM GameMissionItem;");
            built += now + "\n";
            const std::string key = now.substr(0, now.find(':'));
            const auto found = pinned.find(key);
            if (found == pinned.end()) {
                ADD_FAILURE() << "no pinned line for " << key << "; built:\n" << now;
                continue;
            }
            EXPECT_EQ(now, found->second);
            pinned.erase(found);
        }
    }
    for (const auto& left : pinned) ADD_FAILURE() << "a pinned line no template builds: " << left.second;
    if (const char* out = std::getenv("KELVARI_SEEDED_TEMPLATES_OUT")) {
        std::ofstream(out) << built;
    }
}
