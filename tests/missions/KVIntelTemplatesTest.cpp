// The intel missions (types 700 to 706, 710 to 712 and 714 to 718) built
// into a stored mission row of a launched captain's broker: the gathering at
// the start zone, the record count by the captain's level, the pay that grows
// with it, the records' filter and the legs that follow.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameLabels.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Which records count for the gathering. The test turns this into the altId of the first step: -1
// for any record, the rival's faction id, or the id of the reported conflict.
enum IntelFilter { kAnyRecord, kRivalRecords, kConflictRecords };
enum IntelPlace { kIntelHome, kIntelOwn, kIntelRival };

// Expected values for one intel mission. Segments, actions and knows include the gathering as
// their first entry, but places leaves it out, so places is always one shorter than the step list.
struct IntelCase {
    int type;
    const char* title;  // empty: "<rival> Secrets"
    const char* segments;
    const char* actions;
    const char* knows;
    // When true, the first step's againstFactionId must be the mission's own faction; otherwise it
    // must be the rival.
    bool againstOwn;  // the gathering step stands against the mission's faction
    IntelFilter filter;
    std::vector<IntelPlace> places;  // of the steps after the gathering
    int requiresGuest;
    int requiresPrisoner;
};

// Reading the row for 716: three steps, the gathering (703) at the start zone, then action 206 in
// rival space and action 200 back home. So places has two entries, the gathering filters on the
// rival's records, and the mission needs a prisoner but no guest.
const IntelCase kIntelCases[] = {
    {700, "Competitive Research Inquiry", "8", "704", "-2", false, kAnyRecord, {}, 0, 0},
    {701, "Inquiry to Sabotage", "8,6,7", "704,128,127", "-2,-1,-1", false, kAnyRecord, {kIntelOwn, kIntelRival}, 1, 0},
    {702, "Competitive Research Inquiry", "8", "704", "-2", false, kAnyRecord, {}, 0, 0},
    {703, "Competitive Research Inquiry", "8", "704", "-2", false, kAnyRecord, {}, 0, 0},
    {704, "Data Honeytrap", "8,6,7", "704,120,124", "-2,-1,-1", false, kAnyRecord, {kIntelOwn, kIntelHome}, 1, 0},
    {705, "Competitive Research Inquiry", "8", "704", "-2", false, kAnyRecord, {}, 0, 0},
    {706, "Quest for Knowledge", "8", "704", "-2", true, kAnyRecord, {}, 0, 0},
    {710, "Wide Espionage Net", "8", "703", "-2", false, kAnyRecord, {}, 0, 0},
    {711, "", "8", "703", "-2", false, kRivalRecords, {}, 0, 0},
    {712, "Solar War Recon", "8", "705", "-2", false, kConflictRecords, {}, 0, 0},
    {714, "Ear to the Void", "8", "703", "-2", true, kAnyRecord, {}, 0, 0},
    {715, "", "8", "703", "-2", false, kRivalRecords, {}, 0, 0},
    {716,
     "Political Retribution",
     "8,4,5",
     "703,206,200",
     "-2,0,0",
     false,
     kRivalRecords,
     {kIntelRival, kIntelHome},
     0,
     1},
    {717, "", "8", "703", "-2", false, kRivalRecords, {}, 0, 0},
    {718, "Threat Seeker", "8,1,1", "703,11,400", "-2,0,0", false, kRivalRecords, {kIntelRival, kIntelHome}, 0, 0},
};

// Id given to the conflict in reportOn and expected back in altId, so both sides have to use this
// constant.
constexpr int kIntelConflictId = 77;

class IntelTemplatesTest : public TemplateMissionFixture {
protected:
    // The base set-up must run first, because captain() goes through the map. The record count
    // depends on the captain's level, so it is fixed at 0 here and tests that need another level
    // set it themselves.
    void SetUp() override {
        TemplateMissionFixture::SetUp();
        captain()->setLevel(0);
    }
    KVEGameCharacterModel* captain() { return map->getShipSprite()->getCaptain(); }
    // Every build reports on one conflict of the given type between the
    // mission's faction and the rival, and keeps its factory.
    void reportOn(int conflictType, int jumpPay = -1) {
        // The hook stays in place until the next reportOn, so one call serves all later builds of
        // a test. It captures its numbers by value, because it runs after reportOn has returned. A
        // new conflict is made for each factory.
        prepare = [this, conflictType, jumpPay](KVMissionFactory& maker) {
            KVEGameConflictModel* conflict = KVEGameConflictModel::create();
            conflict->setId(kIntelConflictId);
            conflict->setConflictType(conflictType);
            conflict->setFactions(own, rival);
            maker.setConflict(conflict);
            // A negative value leaves the factory's jump pay untouched, while 0 is a real setting:
            // it takes the pay for jumps out, which the pay test relies on.
            if (jumpPay >= 0) maker.setJumpPay(jumpPay);
            // The route is read from the factory after the build, through lastMaker, so the
            // factory has to be kept.
            keepMaker(maker);
        };
    }
    // Reads one numeric column of the mission's first step, which is the gathering in every intel
    // type tested here. The column name goes into the SQL as it is.
    int gathering(const std::string& column, int id) {
        return number("SELECT " + column + " FROM GameMissionStep WHERE missionId = " + std::to_string(id) +
                      " ORDER BY _id LIMIT 1;");
    }
    // The number of records to collect is the counterMax of the first segment; its counter holds
    // the progress and starts at 0.
    int records(int id) {
        return number("SELECT counterMax FROM GameMissionSegment WHERE missionId = " + std::to_string(id) +
                      " ORDER BY _id LIMIT 1;");
    }
};

TEST_F(IntelTemplatesTest, EachTypeGathersAtTheStartZoneAndGoesOnAsItSays) {
    // One conflict serves the whole table. Without it 712 would build no steps, and its altId
    // could not match.
    reportOn(4);
    for (const IntelCase& c : kIntelCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 5);
        const std::string m = std::to_string(id);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_EQ(missionText("missionTitle", id),
                  *c.title != '\0' ? std::string(c.title) : std::string(factionShortName(rival)) + " Secrets");
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        EXPECT_EQ(missionNumber("requiresGuest", id), c.requiresGuest);
        EXPECT_EQ(missionNumber("requiresPrisoner", id), c.requiresPrisoner);

        const std::vector<int> zones = stepZones(id);
        // The extra one is the gathering step. The loop below reads zones[i + 1], so the sizes
        // must agree before it runs.
        ASSERT_EQ(zones.size(), c.places.size() + 1);
        EXPECT_EQ(zones[0], missionNumber("mapZoneStartId", id));
        EXPECT_EQ(gathering("againstFactionId", id), c.againstOwn ? own : rival);
        // For 700 this gives -1, for 711 the rival's id and for 712 the conflict's id, 77.
        const int filter = c.filter == kAnyRecord ? -1 : c.filter == kRivalRecords ? rival : kIntelConflictId;
        EXPECT_EQ(gathering("altId", id), filter);
        EXPECT_EQ(number("SELECT counter FROM GameMissionSegment WHERE missionId = " + m + " ORDER BY _id LIMIT 1;"),
                  0);
        for (size_t i = 0; i < c.places.size(); ++i) {
            const int zone = zones[i + 1];
            if (c.places[i] == kIntelHome) {
                EXPECT_EQ(zone, zones[0]) << i;
            } else {
                EXPECT_EQ(zoneFaction(zone), c.places[i] == kIntelOwn ? own : rival) << i;
                // A faction's zone can satisfy the check above and still be wilderness, so type 9
                // is ruled out separately.
                EXPECT_NE(map->getGameDb()->readMapZone(zone)->getZoneType(), 9) << i;
            }
        }
        // 715 and 717 end their route on a zone with no step: rival space for
        // 715, the mission faction's for 717.
        if (c.type == 715 || c.type == 717) {
            // These types have a single step, so the step zones cannot show the second stop; it
            // appears only in the factory's route, which must hold two zones and end away from the
            // start.
            engine::CCArray* route = lastMaker->getRouteZones();
            ASSERT_EQ(route->count(), 2u);
            auto* last = static_cast<KVEMapZoneModel*>(route->lastObject());
            EXPECT_EQ(last->getFactionId(), c.type == 715 ? rival : own);
            EXPECT_NE(last->getId(), zones[0]);
        }
    }
}

TEST_F(IntelTemplatesTest, TheRecordCountGrowsWithTheCaptainsLevel) {
    struct LevelCase {
        int type;
        int level;
        int minRecords;
        int maxRecords;
    };
    // Both bounds are inclusive. At level 15 a 711 may ask for 7 to 20 records, and a draw of 21
    // fails.
    const LevelCase levels[] = {
        {700, 1, 6, 10},   // no second term below level 3
        {700, 9, 7, 13},   // no bonus up to level 10
        {700, 31, 8, 28},  // above 30: a bonus of up to 8
        {711, 15, 7, 20},  // 11 to 20: a bonus of up to 5
        {714, 25, 8, 50},  // 21 to 30: a bonus of up to 15
        {712, 12, 7, 17},
    };
    // The list includes 712, which has no segment to read a record count from unless a conflict is
    // set.
    reportOn(2);
    for (const LevelCase& l : levels) {
        // The level has to be set before the builds, since the count is settled while the mission
        // is built.
        captain()->setLevel(l.level);
        // Starts above the highest bound in the table (50), so the first build replaces it; most
        // starts at 0 for the same reason.
        int least = 1000;
        int most = 0;
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(l.type) + " level " + std::to_string(l.level) + " seed " +
                         std::to_string(seed));
            const int n = records(buildTemplate(l.type, spreadSeed(seed)));
            EXPECT_GE(n, l.minRecords);
            EXPECT_LE(n, l.maxRecords);
            least = std::min(least, n);
            most = std::max(most, n);
        }
        // The spread shows the terms are drawn, not fixed.
        EXPECT_LT(least, most) << l.type << " level " << l.level;
    }
}

// With no pay for jumps the priced pay of a gathering is its action's base
// scaled by the same factors for every type built from one seed; a Wide
// Intel of 8 records or fewer keeps that pay as it is.
TEST_F(IntelTemplatesTest, ThePayGrowsWithTheRecordsByTheFamilysRate) {
    reportOn(4, 0);
    int exactSeeds = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        // All four types are built from this one seed so that they share the random pay factors;
        // with different seeds their pays could not be compared.
        const int s = spreadSeed(seed);
        const int wide = buildTemplate(714, s);
        const int wideRecords = records(wide);
        const int widePay = gathering("payment", wide);
        const int targeted = buildTemplate(711, s);
        const int targetedPay = gathering("payment", targeted);
        // One unit of pay per 4.5 records, never less than 1: 9 records give 2.0, while 4 records
        // would give 0.89 and are raised to 1.0. It is kept in float because the exact comparison
        // below depends on the rounding.
        const float targetedRate = std::max(static_cast<float>(records(targeted)) / 4.5f, 1.0f);
        // With 8 records or fewer the wide rate is 1, so widePay is the unscaled pay and the
        // targeted pay can be predicted to the unit. A widePay of 1000 and 9 targeted records must
        // give 2000.
        if (wideRecords <= 8) {
            ++exactSeeds;
            EXPECT_EQ(targetedPay, static_cast<int>(targetedRate * static_cast<float>(widePay)));
        } else {
            const double wideRate = wideRecords / 8.0;
            // Here the wide pay is itself scaled and cut to a whole number (12 records mean a rate
            // of 1.5), so both pays are divided back to their base and may differ by up to 2.
            EXPECT_NEAR(widePay / wideRate, targetedPay / targetedRate, 2.0);
        }
        // Scientific (base 22000) and conflict (base 26000) records against
        // the base of 16000.
        const double base = widePay / std::max(wideRecords / 8.0, 1.0);
        // Scientific records are paid per 2.5, so 10 of them divide the pay by 4. What remains
        // must be 22000/16000, or 1.375 times the wide base: for a base of 1000 that is 1375, give
        // or take 2.
        const int scientific = buildTemplate(700, s);
        EXPECT_NEAR(gathering("payment", scientific) / std::max(records(scientific) / 2.5, 1.0), base * 22000 / 16000,
                    base * 0.002);
        // Same rate of 2.5 records, but the ratio is 26000/16000, or 1.625.
        const int conflict = buildTemplate(712, s);
        EXPECT_NEAR(gathering("payment", conflict) / std::max(records(conflict) / 2.5, 1.0), base * 26000 / 16000,
                    base * 0.002);
    }
    // Makes sure the exact comparison was really reached; if every seed drew more than 8 wide
    // records, only the looser check would have run.
    EXPECT_GE(exactSeeds, 2);
}

TEST_F(IntelTemplatesTest, TheConflictsTypeNamesItsSegmentAndLeadsItsText) {
    struct ConflictCase {
        int conflictType;
        const char* segmentTitle;
        const char* lead;
    };
    const ConflictCase cases[] = {
        {1, "Embargo Intel", "Fortunes are made and lost in messy Trade Bans"},
        {4, "Battlefield Intel", "Solar Wars are won and lost on military intelligence"},
        {7, "Executioner Surveillance", "Lives hang in the balance of the next declaration by the Death Court"},
        {9, "Conflict Intel", "Conflict Intel "},
    };
    for (const ConflictCase& c : cases) {
        SCOPED_TRACE(c.conflictType);
        // Replaces the hook of the previous case, so it must come before the build.
        reportOn(c.conflictType);
        const int id = buildTemplate(712, 3);
        EXPECT_EQ(joined("segmentTitle", "GameMissionSegment", id), c.segmentTitle);
        const std::string desc = missionText("missionDesc", id);
        // rfind with position 0 can match only at the start, so this asks that the description
        // begin with the lead, not merely contain it.
        EXPECT_EQ(desc.rfind(c.lead, 0), 0u) << desc;
        EXPECT_NE(desc.find(factionShortName(rival)), std::string::npos) << desc;
        EXPECT_EQ(gathering("altId", id), kIntelConflictId);
    }
}

// No reportOn here: each test gets a fresh fixture, so the hook set by other tests is gone and the
// factory has no conflict.
TEST_F(IntelTemplatesTest, AConflictMissionWithNoConflictIsNotOffered) {
    const int id = buildTemplate(712, 3);
    // The mission id still comes back from the build; that nothing was offered shows in the
    // missing steps and segments.
    EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id)), 0);
    EXPECT_EQ(count("GameMissionSegment WHERE missionId = " + std::to_string(id)), 0);
}

TEST_F(IntelTemplatesTest, EveryTypeOverSeveralSeedsHasItsStepsAndNoPlaceholderLeft) {
    // Needed for 712, which would otherwise come out with no steps and fail the count below.
    reportOn(3);
    captain()->setLevel(12);
    // The added one is the gathering step, which places leaves out: 700 expects one step and 716
    // three.
    for (const IntelCase& c : kIntelCases) expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()) + 1);
}

}  // namespace
