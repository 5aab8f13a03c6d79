// The difficulty record's custom-editor conversions and ranges, and the
// preset texts the picker shows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FramePool.h"
#include "rules/DifficultyPresets.h"
#include "rules/KVNewGameDifficultyModel.h"

namespace {

// Gives these tests their own suite on top of FrameTest. The records come from difficultyPreset,
// and no test here deletes them.
class DifficultyModel : public FrameTest {};

// Flattens a record into one vector so that two records can be compared with a single EXPECT_EQ.
// Ints up to 32 bits fit a double exactly, so the casts lose nothing. A field added to the record
// has to be added here too, or ClampSettingsBringsEachFieldToItsNearerBound won't notice when
// clamping disturbs it.
std::vector<double> allFields(KVNewGameDifficultyModel* m) {
    return {static_cast<double>(m->getPreset()),
            m->getGoldScale(),
            m->getXpScale(),
            m->getLvlScale(),
            m->getHostileIndex(),
            m->getCombatScale(),
            m->getCrewCombatScale(),
            static_cast<double>(m->getBaseDeathChance()),
            static_cast<double>(m->getDefeatMode()),
            static_cast<double>(m->getGoldScalePercent()),
            static_cast<double>(m->getXpScalePercent()),
            static_cast<double>(m->getLvlScalePercent()),
            static_cast<double>(m->getHostileIndexPercent()),
            static_cast<double>(m->getCombatScalePercent()),
            static_cast<double>(m->getCrewCombatScalePercent())};
}

// Whole percent of gold, xp, level, hostility, ship and crew combat, by preset.
TEST_F(DifficultyModel, ScalesToPercentTruncatesEveryPreset) {
    // The rows are filled by position, so the six expected columns must keep this order.
    struct Case {
        int preset;
        int gold, xp, lvl, hostile, combat, crewCombat;
    };
    // Percents are cut off, not rounded: 1.15 times 100 comes out just under 115 in double and is
    // stored as 114. Id 8 lies past the last preset, 7, and expects zeros throughout. That also
    // shows scalesToPercent does not clamp, since clampSettings would lift a combat percent of 0
    // to 50.
    const Case cases[] = {
        {0, 100, 100, 100, 100, 80, 80},
        {1, 125, 140, 60, 80, 75, 75},
        {2, 120, 125, 80, 90, 80, 80},
        // 1.15 is stored a hair below, so it reads 114.
        {3, 114, 114, 80, 100, 85, 85},
        {4, 110, 110, 100, 110, 85, 85},
        {5, 105, 105, 110, 114, 90, 90},
        {6, 100, 100, 120, 120, 90, 90},
        {7, 100, 100, 140, 130, 100, 100},
        {8, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        KVNewGameDifficultyModel* record = difficultyPreset(c.preset);
        record->scalesToPercent();
        EXPECT_EQ(record->getGoldScalePercent(), c.gold);
        EXPECT_EQ(record->getXpScalePercent(), c.xp);
        EXPECT_EQ(record->getLvlScalePercent(), c.lvl);
        EXPECT_EQ(record->getHostileIndexPercent(), c.hostile);
        EXPECT_EQ(record->getCombatScalePercent(), c.combat);
        EXPECT_EQ(record->getCrewCombatScalePercent(), c.crewCombat);
    }
}

// Plays one editing step in each direction. Preset 3 starts at 114 percent for gold and xp, so the
// edits give 124 and 104, which come back as 1.24 and 1.04. The fraction lost by truncation is not
// restored: gold ends at 1.24, not at 1.15 + 0.10 = 1.25.
TEST_F(DifficultyModel, PercentToScalesAfterOneStepFromChallenging) {
    KVNewGameDifficultyModel* record = difficultyPreset(3);
    record->scalesToPercent();
    record->setGoldScalePercent(record->getGoldScalePercent() + 10);
    record->setXpScalePercent(record->getXpScalePercent() - 10);
    // Rewrites all six factors, the unedited ones included, so scalesToPercent has to run first to
    // give every percent a value that matches its factor. Hostility, for example, goes from 1.0 to
    // 100 and back to 1.0.
    record->percentToScales();
    // Exact doubles: the division is done in double, never in float.
    EXPECT_EQ(record->getGoldScale(), 1.24);
    EXPECT_EQ(record->getXpScale(), 1.04);
    EXPECT_EQ(record->getLvlScale(), 0.8);
    EXPECT_EQ(record->getHostileIndex(), 1.0);
    EXPECT_EQ(record->getCombatScale(), 0.85);
    EXPECT_EQ(record->getCrewCombatScale(), 0.85);
    // The death rules are not factors and stay as they were.
    EXPECT_EQ(record->getBaseDeathChance(), 60);
    EXPECT_EQ(record->getDefeatMode(), 1);
}

// Each row puts one field at a given value, clamps the record, and then compares it with a second
// record that was set straight to the expected value. This checks the bound itself and also that
// no other field moved.
TEST_F(DifficultyModel, ClampSettingsBringsEachFieldToItsNearerBound) {
    using Model = KVNewGameDifficultyModel;
    // The setter and getter are wrapped to take and return double, so that int and double fields
    // can share one table and one loop.
    struct Case {
        const char* field;
        std::function<void(Model*, double)> set;
        std::function<double(Model*)> get;
        double value;
        double expected;
    };
    // Pairs a setter (first) with its getter (second) for an int field. The member pointers are
    // captured by value because the parameters are gone once the lambda returns. The cast to int
    // would drop a fraction, so rows for int fields must use whole numbers.
    auto intField = [](void (Model::*setter)(int), int (Model::*getter)() const) {
        return std::make_pair(
            std::function<void(Model*, double)>([setter](Model* m, double v) { (m->*setter)(static_cast<int>(v)); }),
            std::function<double(Model*)>([getter](Model* m) { return (m->*getter)(); }));
    };
    // Same pairing for the double fields, with no cast, so a value such as 1.25 reaches the setter
    // unchanged.
    auto realField = [](void (Model::*setter)(double), double (Model::*getter)() const) {
        return std::make_pair(std::function<void(Model*, double)>([setter](Model* m, double v) { (m->*setter)(v); }),
                              std::function<double(Model*)>([getter](Model* m) { return (m->*getter)(); }));
    };
    const auto combatPercent = intField(&Model::setCombatScalePercent, &Model::getCombatScalePercent);
    const auto crewPercent = intField(&Model::setCrewCombatScalePercent, &Model::getCrewCombatScalePercent);
    const auto goldPercent = intField(&Model::setGoldScalePercent, &Model::getGoldScalePercent);
    const auto xpPercent = intField(&Model::setXpScalePercent, &Model::getXpScalePercent);
    const auto lvlPercent = intField(&Model::setLvlScalePercent, &Model::getLvlScalePercent);
    const auto hostilePercent = intField(&Model::setHostileIndexPercent, &Model::getHostileIndexPercent);
    const auto deathChance = intField(&Model::setBaseDeathChance, &Model::getBaseDeathChance);
    const auto defeatMode = intField(&Model::setDefeatMode, &Model::getDefeatMode);
    const auto preset = intField(&Model::setPreset, &Model::getPreset);
    const auto gold = realField(&Model::setGoldScale, &Model::getGoldScale);
    const auto xp = realField(&Model::setXpScale, &Model::getXpScale);
    const auto lvl = realField(&Model::setLvlScale, &Model::getLvlScale);
    const auto hostile = realField(&Model::setHostileIndex, &Model::getHostileIndex);
    const auto combat = realField(&Model::setCombatScale, &Model::getCombatScale);
    const auto crew = realField(&Model::setCrewCombatScale, &Model::getCrewCombatScale);
    // Rows come in three kinds: above the range, below it, and inside it, where the value must
    // stay as it is. Percents and factors share their limits, so gold stops at 150 percent and at
    // 1.5, and level runs from 50 to 200 percent or 0.5 to 2.0. Defeat mode is held to 0 through 2
    // and death chance to 0 through 100. The preset id is not clamped: 12 stays 12.
    const Case cases[] = {
        {"combatScalePercent", combatPercent.first, combatPercent.second, 110, 100},
        {"combatScalePercent", combatPercent.first, combatPercent.second, 40, 50},
        {"combatScalePercent", combatPercent.first, combatPercent.second, 70, 70},
        {"crewCombatScalePercent", crewPercent.first, crewPercent.second, 101, 100},
        {"goldScalePercent", goldPercent.first, goldPercent.second, 99, 100},
        {"goldScalePercent", goldPercent.first, goldPercent.second, 160, 150},
        {"xpScalePercent", xpPercent.first, xpPercent.second, 190, 180},
        {"lvlScalePercent", lvlPercent.first, lvlPercent.second, 40, 50},
        {"lvlScalePercent", lvlPercent.first, lvlPercent.second, 210, 200},
        {"hostileIndexPercent", hostilePercent.first, hostilePercent.second, 49, 50},
        {"baseDeathChance", deathChance.first, deathChance.second, 110, 100},
        {"baseDeathChance", deathChance.first, deathChance.second, -10, 0},
        {"defeatMode", defeatMode.first, defeatMode.second, 3, 2},
        {"defeatMode", defeatMode.first, defeatMode.second, -1, 0},
        {"defeatMode", defeatMode.first, defeatMode.second, 1, 1},
        {"preset", preset.first, preset.second, 12, 12},
        {"goldScale", gold.first, gold.second, 1.6, 1.5},
        {"goldScale", gold.first, gold.second, 0.9, 1.0},
        {"goldScale", gold.first, gold.second, 1.25, 1.25},
        {"xpScale", xp.first, xp.second, 1.9, 1.8},
        {"lvlScale", lvl.first, lvl.second, 0.4, 0.5},
        {"lvlScale", lvl.first, lvl.second, 2.5, 2.0},
        {"hostileIndex", hostile.first, hostile.second, 0.3, 0.5},
        {"hostileIndex", hostile.first, hostile.second, 1.15, 1.15},
        {"combatScale", combat.first, combat.second, 0.4, 0.5},
        {"combatScale", combat.first, combat.second, 1.1, 1.0},
        {"crewCombatScale", crew.first, crew.second, 0.75, 0.75},
    };
    for (const Case& c : cases) {
        // Many rows share a field name, so the value is added to tell them apart. std::to_string
        // prints six decimals, for example "goldScale 1.600000".
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        // Every other field starts inside its range, so only this one moves.
        KVNewGameDifficultyModel* record = difficultyPreset(4);
        // Fills the percents of preset 4 with 110, 110, 100, 110, 85 and 85, which all lie within
        // their ranges.
        record->scalesToPercent();
        c.set(record, c.value);
        record->clampSettings();
        // Compared without tolerance, so clamping has to store the bound itself and must not
        // recompute it from the other representation.
        EXPECT_EQ(c.get(record), c.expected);
        // The comparison only means something if this call returns a separate record; a shared one
        // would be compared with itself.
        KVNewGameDifficultyModel* expected = difficultyPreset(4);
        expected->scalesToPercent();
        c.set(expected, c.expected);
        // Also shows that a factor and its percent are clamped independently. With
        // goldScalePercent at 160, the percent drops to 150 while goldScale stays at preset 4's
        // 1.1.
        EXPECT_EQ(allFields(record), allFields(expected));
    }
}

// Covers ids 0 to 7 and the answers for ids outside that range, which differ from one function to
// the next.
TEST_F(DifficultyModel, PresetTextsAndTheirFallbacks) {
    const char* const taglines[] = {
        "Exactly as you please", "Rich life among the stars", "Live to tell about it",   "Fight the good fight",
        "Uphill battle",         "Welcome permadeath",        "Death around every star", "Ironman to the end"};
    // The array index is the preset id, so reordering the taglines changes which preset they are
    // expected for.
    for (int id = 0; id < 8; ++id) {
        EXPECT_STREQ(difficultyTagline(id), taglines[id]) << id;
    }
    // Taglines and names answer an unknown id with a visible error marker, whereas
    // difficultyRulesText below falls back to the custom text of id 0.
    EXPECT_STREQ(difficultyTagline(8), "*ERROR*");
    EXPECT_STREQ(difficultyName(-1), "*ERROR*");
    const char* custom =
        "Custom Difficulty. Achievements can be unlocked at this custom level if it is strictly harder than Normal or "
        "Hard.";
    EXPECT_STREQ(difficultyRulesText(0), custom);
    EXPECT_STREQ(difficultyRulesText(8), custom);
    EXPECT_STREQ(difficultyRulesText(7),
                 "Captain can permanently die. All characters get a Death Save (20% + Resilience Attribute) chance to "
                 "survive a fatality. All Achievements can be unlocked at this level.");
    // Preset 5 and defeat mode 2 are expected to give the same save slot sentence, so a change of
    // wording has to be made for both.
    EXPECT_STREQ(difficultySaveSlotText(5), "Save Slots for first 12 weeks, otherwise disabled by Captain Permadeath");
    EXPECT_STREQ(defeatModeName(2), "Captain Permadeath");
    EXPECT_STREQ(defeatModeSaveSlotText(2), "Save Slots for first 12 weeks, otherwise disabled by Captain Permadeath");
}

}  // namespace
