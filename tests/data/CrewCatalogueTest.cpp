// Invariants of the crew catalogue in the packaged game-data database: the
// ids the rules read by number exist with the meaning the rules give them,
// every id one crew row gives of another row resolves, prices and weights
// are sensible and every crew type has a level table. The checks run on the
// built "data.mp3" itself, so a row file that breaks one fails here and not
// in the middle of a game.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "PackagedGameData.h"

#include "models/KVTraitIds.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"

namespace {

namespace fs = std::filesystem;

// Opens a private copy of the packaged file, as the game does, so nothing a
// query does can touch the build's output.
class CrewCatalogueTest : public ::testing::Test {
protected:
    // One PackagedGameData serves the whole suite, so the tests share its connection. They only
    // run SELECT statements, and a test that wrote to the database would change what later tests
    // read.
    static void SetUpTestSuite() { s_data = std::make_unique<PackagedGameData>("crew_catalogue"); }
    // Dropping the pointer here destroys the shared object at the end of the suite, not among the
    // static objects at program exit, where the order of destruction is harder to control.
    static void TearDownTestSuite() { s_data.reset(); }
    // The assertion is fatal, and googletest skips the test body after a fatal failure in SetUp.
    // The queries can therefore rely on an open database.
    void SetUp() override { ASSERT_TRUE(s_data->isOpen()) << s_data->error(); }

    // The first column of every row, joined by ", "; "" when there is none.
    static std::string list(const std::string& sql) {
        // The tests expect "" for "no rows", so a query handed to this helper should select a
        // column that is not empty text, such as _id. Two rows with ids 18 and 20 come back as
        // "18, 20", and that text then appears in the failure message.
        CppSQLite3Query rows = s_data->db().query(sql.c_str());
        std::string joined;
        for (; !rows.atEnd(); rows.next()) {
            joined += (joined.empty() ? "" : ", ") + std::string(rows.getStringAt(0, "NULL"));
        }
        return joined;
    }
    // Returns the one number a query yields, which need not be a count: the action type tests read
    // an actionType with it, and the level table test reads MIN(level). The query should give a
    // single row with a single column.
    static int count(const std::string& sql) { return s_data->db().queryInt(sql.c_str(), -1); }

    static std::unique_ptr<PackagedGameData> s_data;
};

std::unique_ptr<PackagedGameData> CrewCatalogueTest::s_data;

// The table name is pasted into the SQL text as it stands, so it must be the exact name of a table
// that has an _id column.
struct RequiredIds {
    const char* table;
    std::vector<int> ids;
};

// Ids the game reads by number (see data/CREW_IDS.md for what each must be).
TEST_F(CrewCatalogueTest, IdsTheRulesNameExist) {
    // This list proves only that the rows exist. What some of them must contain is checked in
    // NamedRowsHaveTheirMeaning, whose queries cannot notice a deleted row, so an id given a
    // meaning there needs an entry here as well if its absence is to fail.
    const RequiredIds required[] = {
        {"CharacterType", {1, 2, 3, 4, 5, 6, 7}},
        {"Weapon", {86, 200, 203, 204, 334}},
        {"Armor", {100, 101, 102}},
        {"Gear", {62, 89, 119}},
        {"Effect", {5, 6, 25, 40, 205, 234, 1116, 1134, 1172, 1173, 1218, 1220, 1249}},
        {"Talent", {1,   18,  19,  20,  37,  39,  40,  41,  44,  50,  71,  80,  82,  92,  101, 114, 117, 122, 127,
                    129, 134, 147, 150, 160, 171, 173, 175, 177, 178, 180, 189, 190, 191, 196, 200, 207, 208, 209,
                    215, 217, 219, 225, 226, 227, 238, 254, 260, 269, 273, 281, 291, 295, 308, 309, 315, 318, 326,
                    327, 333, 339, 341, 348, 362, 363, 373, 399, 400, 415, 423, 428, 444, 447, 454, 458, 459, 461,
                    464, 465, 470, 471, 472, 474, 476, 477, 481, 482, 507, 509, 609, 622, 670, 671, 692, 693}},
        {"JobConfig", {1,    2,   3,   4,   5,   6,    7,    8,    9,    10,   11,   12,   13,   14,   15,   16,   17,
                       18,   19,  20,  21,  22,  23,   24,   25,   26,   27,   28,   29,   30,   31,   32,   33,   34,
                       35,   36,  37,  38,  39,  1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 2010, 2011,
                       2014, 101, 102, 103, 104, 105,  106,  107,  108,  109,  110,  111,  112,  113,  114,  117}},
    };
    for (const RequiredIds& r : required) {
        for (int id : r.ids) {
            // Weapon 86 becomes "SELECT COUNT(*) FROM Weapon WHERE _id = 86". A missing row gives
            // 0 and a doubled id gives 2, so both fail. EXPECT lets the loop go on, and one run
            // reports every id that is wrong.
            EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + r.table + " WHERE _id = " + std::to_string(id)), 1)
                << r.table << " " << id;
        }
    }
}

// Three tests use this pair, and each passes when the query lists nothing. The conditions are
// therefore written as the opposite of the rule. In SQL a comparison with NULL is not true, so a
// null column does not put its row on the list unless the query handles it, as the talent texts
// query does with IFNULL.
struct Meaning {
    const char* what;
    const char* sql;  // lists the rows that break the meaning
};

TEST_F(CrewCatalogueTest, NamedRowsHaveTheirMeaning) {
    // In the basic attacks query the CASE gives the skill each id must have: 18 and 333 melee, 19
    // light firearms, and 20, 308 and 309 fall through to heavy firearms. The group 2 query
    // compares two truth values, so it works both ways: job 101 outside group 2 is listed, and so
    // is job 5 inside it.
    const Meaning meanings[] = {
        // Basic attacks inserted by automatic equipment, by weapon kind.
        {"basic attacks",
         "SELECT _id FROM Talent WHERE _id IN (18, 19, 20, 308, 309, 333) AND (actionType != -1 "
         "OR targetType != 'ENEMY_CREW' OR skillType != CASE _id WHEN 18 THEN 'SKILLS_MELEE' "
         "WHEN 333 THEN 'SKILLS_MELEE' WHEN 19 THEN 'SKILLS_LIGHT_FIREARMS' "
         "ELSE 'SKILLS_HEAVY_FIREARMS' END OR weapon > 0)"},
        {"counter talents attack",
         "SELECT _id FROM Talent WHERE _id IN (238, 415, 692) AND (actionType != -1 OR "
         "targetType != 'ENEMY_CREW')"},
        {"talent type is the id", "SELECT _id FROM Talent WHERE talentType != _id"},
        {"ship-combat talents",
         "SELECT _id FROM Talent WHERE _id IN (44, 92, 122, 273, 281, 318, 362) AND "
         "actionType != -2"},
        {"craft talents need a craft",
         "SELECT _id FROM Talent WHERE _id IN (447, 454, 458, 459, 461, 464, 465, 470, "
         "471, 472, 474, 476, 477, 481, 482, 670, 671) AND reqCraftType < 1"},
        {"interceptor talents", "SELECT _id FROM Talent WHERE _id IN (471, 474, 477, 482) AND reqCraftType != 1"},
        {"rare trade goods find",
         "SELECT _id FROM Talent WHERE _id = 400 AND (actionType != 51 OR resultType != 23 "
         "OR skillType != 'SKILLS_EXPLORER')"},
        {"morale and leader strikes",
         "SELECT _id FROM Talent WHERE (_id = 423 AND resultType != 18) OR "
         "(_id = 363 AND resultType != 25)"},
        {"mutiny talents",
         "SELECT _id FROM Talent WHERE (_id IN (82, 326) AND (actionType != 42 OR jobType != 34 OR resultType != 8)) "
         "OR (_id = 546 AND (actionType != 42 OR resultType != 18))"},
        {"granted by job",
         "SELECT _id FROM Talent WHERE (_id = 129 AND jobType != 32) OR (_id = 339 AND jobType != 7)"},
        {"heal over time",
         "SELECT _id FROM Talent WHERE _id = 295 AND (actionType != -1 OR healsType != 'HEALS_BOTH')"},
        {"machine weapon", "SELECT _id FROM Weapon WHERE _id = 204 AND weaponType NOT IN (2, 3, 4, 5)"},
        // A new captain's portrait holds weapon 1, 2 or 4 by the profession's option7.
        {"portrait weapons",
         "SELECT _id FROM Weapon WHERE (_id = 1 AND weaponType != 1) OR (_id = 2 AND "
         "weaponType != 2) OR (_id = 4 AND weaponType != 3)"},
        {"rifles animate", "SELECT _id FROM Weapon WHERE weaponType = 2 AND pngPath != 'weapon_lmg'"},
        {"unused trait ids stay unused",
         "SELECT _id FROM Trait WHERE _id IN (121, 122, 123, 134, 135, 136, 214) OR _id NOT BETWEEN 1 AND 219"},
        {"crew jobs in group 1", "SELECT _id FROM JobConfig WHERE _id BETWEEN 1 AND 39 AND groupId != 1"},
        {"professions in group 2", "SELECT _id FROM JobConfig WHERE (_id BETWEEN 101 AND 117) != (groupId = 2)"},
        {"profession base jobs",
         "SELECT _id FROM JobConfig WHERE groupId = 2 AND option3 NOT IN "
         "(SELECT _id FROM JobConfig WHERE groupId = 1)"},
        {"morale-passing trait effect", "SELECT _id FROM Effect WHERE _id = 25 AND effectType != 6"},
        {"trait effects are of kind 6",
         "SELECT Effect._id FROM Trait JOIN Effect ON Effect._id = characterEffectId WHERE effectType NOT IN (3, 6)"},
    };
    for (const Meaning& m : meanings) {
        // A failure prints the offending ids beside the label, so the rows to correct can be read
        // straight from the test output.
        EXPECT_EQ(list(m.sql), "") << m.what;
    }
    // The unused-ids query above keeps ids within 1 to 219 and bars seven of them. With distinct
    // ids, a count of 212 then means that every remaining id has its row. Adding trait 220, or
    // bringing a barred id into use, means changing both that query and this sum.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trait"), 219 - 7);
}

TEST_F(CrewCatalogueTest, TraitNamesAreTheRulesNames) {
    // These names are spread over the numbering and include its first and last id. Rows that
    // swapped places or shifted by one would still satisfy the count of traits, but would show
    // here as a wrong name.
    const std::pair<int, const char*> names[] = {
        {1, "Gossip"},         {18, "Hardened Presence"},  {50, "Mysterious"},
        {75, "Loyal"},         {100, "Reveres Authority"}, {111, "Hates Indies"},
        {124, "Loves Indies"}, {139, "Malcontent"},        {140, "Lucky"},
        {152, "Power Hungry"}, {155, "VE VUVIRI"},         {190, "Stalker"},
        {213, "Lonehawk"},     {215, "Theoretician"},      {219, "Undisputed Boarder"},
    };
    for (const auto& [id, name] : names) {
        // The left side is a std::string, so the text is compared and not the pointers, with case
        // and spaces counting. A trait that does not exist gives "", which matches none of these
        // names.
        EXPECT_EQ(list("SELECT traitName FROM Trait WHERE _id = " + std::to_string(id)), name) << id;
    }
}

// A rule reads the crew's traits of one action type and acts on the trait ids
// it knows: each of these traits has to carry that action type in its row, or
// the rule never meets it.
struct ReadByAction {
    // A row has one actionType, so an id may stand in several entries only if they agree on this
    // number. Trait 98 does: both of its entries say 18.
    int actionType;
    std::vector<int> ids;
    // Used only in the failure message, to tell which rule would miss the row.
    const char* rule;
};

// The action type comes first and the ids follow, so in {54, {54}} the first number is the action
// type and the second is the trait. Entries built from KVTraitIds follow a change in that header,
// while the plain numbers have to be kept in step with the rules by hand.
const ReadByAction kTraitsReadByAction[] = {
    {KVTraitIds::kTributeAction, {KVTraitIds::kBandit}, "a tribute from a surrendered ship"},
    {KVTraitIds::kBoardingAction, {KVTraitIds::kVandal}, "the boarding team's sabotage after a crew victory"},
    {19, {36, 27}, "a xeno ship met: Xenophobic, Other Fascination"},
    {18, {98}, "a black market draw: Rigidly Lawful"},
    {18, {1, 3, 14, 34, 86, 98, 105, 150}, "shore leave in a spice hall"},
    {21, {4, 7, 89, 110}, "wages: Professional, Proud, Greedy, Highbrow"},
    {41, {12, 75}, "desertion on arrival: Magnetic, Loyal"},
    {54, {54}, "covert operations in orbit: Sly"},
    {58, {84}, "a blockade in orbit: Terrifying"},
    {56, {102, 58}, "a patrol in orbit: Assertive, Virtuous"},
    {102, {185, 184}, "orbital salvage: Crafty, Hazard High"},
    {75, {70}, "orbital operations and a victory's wreck salvage: Vulture"},
    {11, {199}, "a mission's payment: Scrupulous"},
    {49, {2, 15, 94, 137, 138, 140, 145}, "the death save"},
    {52, {26, 46, 48, 204}, "an exploration draw: Adventurous, Observant, Scrounger, Diggermind"},
    {86, {45, 78}, "a fight's result on conscience: Peacemaker, Merciless"},
    {87, {154}, "a ransom: Principled"},
    {15, {28, 30, 180}, "trait events at port: Gravity Sickness, Worldsick, Pox Infected"},
    {17, {29}, "trait events on a world's first visit: Stormshock"},
    {35, {23, 24, 33}, "trait events of a gate jump: Wanderlust, Traveler, Hyperwarp Sickness"},
};

TEST_F(CrewCatalogueTest, TraitsCarryTheActionTypeTheirRuleReads) {
    for (const ReadByAction& read : kTraitsReadByAction) {
        for (int trait : read.ids) {
            // The query selects the column itself, so the result is compared directly: trait 154
            // must give 87.
            EXPECT_EQ(count("SELECT actionType FROM Trait WHERE _id = " + std::to_string(trait)), read.actionType)
                << "trait " << trait << " for " << read.rule;
        }
    }
}

// Likewise a rule reads the crew's ready talents of one action type and acts
// on the talent types it knows (a talent type is its row's id).
const ReadByAction kTalentsReadByAction[] = {
    {-2, {44}, "a ship fight's range: Pursuit Course"},
    {18, {609}, "shore leave in a spice hall: Shore Leave Mixer"},
    {70, {80, 215, 291, 399}, "an encounter: Empty Holds, Skip the Void, Run Silent, Flash Charge"},
    {71, {101}, "an encounter with a military captain: Stiff Salute"},
    {103, {373}, "a drawn fight: Vanish into Traffic"},
    {32, {50}, "a trade permit: Permit Broker"},
    {36, {71}, "trade: Trade Connections"},
    {42, {82, 326}, "a mutiny: Make an Example, Execution without Trial"},
    {66, {178}, "a disabled enemy after a victory: Patch the Hull"},
    {97, {269}, "a prize claim after a victory: Salvage Claim"},
};

// Talents 44, 82 and 326 are held to the same action types in NamedRowsHaveTheirMeaning, so a
// change to one of them has to be made in both places.
TEST_F(CrewCatalogueTest, TalentsCarryTheActionTypeTheirRuleReads) {
    for (const ReadByAction& read : kTalentsReadByAction) {
        for (int talent : read.ids) {
            EXPECT_EQ(count("SELECT actionType FROM Talent WHERE _id = " + std::to_string(talent)), read.actionType)
                << "talent " << talent << " for " << read.rule;
        }
    }
}

TEST_F(CrewCatalogueTest, ForeignIdsResolve) {
    // Zero stands for "no link" in most of these columns, but gear has no such exception and its
    // effectId must always resolve. Talent effects may be negative, and ABS looks up the same row:
    // -40 needs Effect 40. The "jobs without ranks" query runs the other way and asks that every
    // JobConfig row has a Job row of level 1.
    const Meaning links[] = {
        {"talent weapon", "SELECT _id FROM Talent WHERE weapon > 0 AND weapon NOT IN (SELECT _id FROM Weapon)"},
        {"talent effects",
         "SELECT _id FROM Talent WHERE (effect != 0 AND ABS(effect) NOT IN (SELECT _id FROM Effect)) "
         "OR (targetEffect != 0 AND ABS(targetEffect) NOT IN (SELECT _id FROM Effect))"},
        {"talent job", "SELECT _id FROM Talent WHERE jobType > 0 AND jobType NOT IN (SELECT _id FROM JobConfig)"},
        {"job rank job", "SELECT _id FROM Job WHERE jobType NOT IN (SELECT _id FROM JobConfig)"},
        {"jobs without ranks",
         "SELECT _id FROM JobConfig WHERE _id NOT IN (SELECT jobType FROM Job WHERE jobLevel = 1)"},
        {"profession traits",
         "SELECT _id FROM JobConfig WHERE groupId = 2 AND (option1 NOT IN (SELECT _id FROM Trait) "
         "OR option2 NOT IN (SELECT _id FROM Trait))"},
        {"job groups", "SELECT _id FROM JobConfig WHERE groupId NOT IN (1, 2, 3)"},
        {"trait effect",
         "SELECT _id FROM Trait WHERE characterEffectId != 0 AND characterEffectId NOT IN "
         "(SELECT _id FROM Effect)"},
        {"weapon effect", "SELECT _id FROM Weapon WHERE effectId != 0 AND effectId NOT IN (SELECT _id FROM Effect)"},
        {"armor effect", "SELECT _id FROM Armor WHERE effectId != 0 AND effectId NOT IN (SELECT _id FROM Effect)"},
        {"gear effect", "SELECT _id FROM Gear WHERE effectId NOT IN (SELECT _id FROM Effect)"},
    };
    for (const Meaning& link : links) {
        EXPECT_EQ(list(link.sql), "") << link.what;
    }
}

TEST_F(CrewCatalogueTest, PricesWeightsAndKindsAreSensible) {
    // In the job rank query the skill bonuses must add up to at least the rank: rank 3 with a
    // total of 2 is listed, with 3 it passes. The talent query escapes the underscore because LIKE
    // would otherwise let it match any character. The named items query joins three tables with
    // UNION ALL, so a listed id may belong to a weapon, an armor or a gear row. A stun of 75
    // passes and 76 does not.
    const Meaning rules[] = {
        {"weapon kind and price",
         "SELECT _id FROM Weapon WHERE weaponType NOT BETWEEN 1 AND 7 OR cost <= 0 "
         "OR level < 1 OR initScore < 1 OR damageDice < 1"},
        // A blade of mass 0 is wielded with Strength; every other weapon weighs something.
        {"weapon mass", "SELECT _id FROM Weapon WHERE mass < 0 OR (mass = 0 AND weaponType != 1)"},
        {"armor kind and price",
         "SELECT _id FROM Armor WHERE armorType NOT BETWEEN 1 AND 4 OR cost <= 0 "
         "OR gearLevel < 1 OR protection < 0 OR absorption < 0"},
        {"gear kind and price", "SELECT _id FROM Gear WHERE gearType NOT BETWEEN 1 AND 3 OR cost <= 0 OR level < 1"},
        {"named items",
         "SELECT _id FROM Weapon WHERE weaponName = '' OR pngPath = '' UNION ALL "
         "SELECT _id FROM Armor WHERE armorName = '' OR pngPath = '' UNION ALL "
         "SELECT _id FROM Gear WHERE gearName = '' OR pngPath = ''"},
        {"talent texts",
         "SELECT _id FROM Talent WHERE IFNULL(talentName, '') = '' OR IFNULL(pngPath, '') = '' "
         "OR targetType NOT IN ('ENEMY_CREW', 'FRIEND_CREW', 'TARGET_SELF', 'ENEMY_SHIP', "
         "'SELF_SHIP', 'ENEMY_CRAFT') OR skillType NOT LIKE 'SKILLS^_%' ESCAPE '^' OR cooldown < 1"},
        {"job rank bonuses",
         "SELECT _id FROM Job WHERE jobLevel NOT BETWEEN 1 AND 10 OR (skLightFirearms + "
         "skHeavyFirearms + skMelee + skEvasion + skTactics + skStealth + skGunnery + skPilot + "
         "skShipOps + skRepair + skElectronics + skNavigation + skDoctor + skCommand + "
         "skNegotiate + skIntimidate + skExplorer) < jobLevel"},
        {"health and morale factors",
         "SELECT _id FROM CharacterType WHERE HPFactor <= 0 OR MPFactor <= 0 "
         "OR HPFactor2 <= 0 OR MPFactor2 <= 0"},
        {"stun cap", "SELECT _id FROM Effect WHERE stunned > 75"},
    };
    for (const Meaning& rule : rules) {
        EXPECT_EQ(list(rule.sql), "") << rule.what;
    }
}

TEST_F(CrewCatalogueTest, AutomaticEquipmentFindsEveryKindInEveryLocker) {
    // Group 0 arms a ship without a weapons locker; 1 to 5 are the locker levels.
    for (int group = 0; group <= 5; ++group) {
        // Kind 7 is a valid weaponType in the price check but is not demanded of each group here.
        for (int kind = 1; kind <= 6; ++kind) {
            EXPECT_GE(count("SELECT COUNT(*) FROM Weapon WHERE groupId = " + std::to_string(group) +
                            " AND weaponType = " + std::to_string(kind)),
                      1)
                << "group " << group << " weapon kind " << kind;
        }
        // Armor type 3 is likewise valid in the price check but left out here, so a group without
        // it passes.
        for (int armorType : {1, 2, 4}) {
            EXPECT_GE(count("SELECT COUNT(*) FROM Armor WHERE groupId = " + std::to_string(group) +
                            " AND armorType = " + std::to_string(armorType)),
                      1)
                << "group " << group << " armor type " << armorType;
        }
    }
}

// Each table must start at level 1, have no gaps and ask for more experience at every step. The
// last query pairs each level with the next one and lists the lower level when the next needs no
// more xp. If levels 3 and 4 both ask for 500, it lists 3. The top level has no partner and is
// never listed.
TEST_F(CrewCatalogueTest, EveryCrewTypeHasALevelTable) {
    for (int crewType = 1; crewType <= 5; ++crewType) {
        // The shared tail of the queries below starts with a space, so that it can follow a SELECT
        // list directly.
        const std::string table = " FROM CharacterLevel WHERE levelType = " + std::to_string(crewType);
        EXPECT_GE(count("SELECT COUNT(*)" + table), 10) << crewType;
        EXPECT_EQ(count("SELECT MIN(level)" + table), 1) << crewType;
        // The span of levels minus the number of different levels is the number of gaps. Levels 1
        // to 10 give 10 - 1 + 1 - 10 = 0, while levels 1, 2 and 4 give 4 - 1 + 1 - 3 = 1 and fail.
        // The xp query below relies on this, since it finds the next level by adding 1 and would
        // skip the pair on either side of a gap.
        EXPECT_EQ(count("SELECT MAX(level) - MIN(level) + 1 - COUNT(DISTINCT level)" + table), 0) << crewType;
        // More experience never means a lower level.
        EXPECT_EQ(list("SELECT a.level" +
                       std::string(" FROM CharacterLevel a JOIN CharacterLevel b ON "
                                   "a.levelType = b.levelType AND b.level = a.level + 1 "
                                   "WHERE a.levelType = ") +
                       std::to_string(crewType) + " AND b.xp <= a.xp"),
                  "")
            << crewType;
    }
}

}  // namespace
