// The access rules of the landing services against a table of zone, Rep,
// rumor and ship states; the closures that refuse the starport and the
// exchange; the roll of a zone's stocks and the renewal of its state row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServiceZoneDelegate.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// One id ties together the zone set up in memory, the docked ship's mapZoneId and the
// GameZoneState queries, so rows written by a test belong to the zone it examines.
constexpr int kRulesZoneId = 4242;

// Joins a launched map to a zone delegate whose rules are under test. The members are public
// because the table's lambdas reach them through a ZoneAccessRulesTest reference, and a test body,
// living in a derived class, may not use protected members that way.
class ZoneAccessRulesTest : public LaunchedGameFixture<> {
public:
    void SetUp() override {
        LaunchedGameFixture<>::SetUp();
        // Both the delegate and the ship pointer come from the launched map, so the base SetUp has
        // to run first.
        zone = std::make_unique<ServiceZoneDelegate>(*map);
        ship = map->getShipSprite();
        resetState();
    }
    // The zone of ServiceZoneDelegate::setUpZone and a full, content ship.
    void resetState() {
        // Runs again before each table case, because the cases edit the zone's ratings, faction,
        // id and rumor in place and those edits would otherwise leak into the next one.
        zone->setUpZone(kRulesZoneId);
        // A tank of 100 lets a case write a percentage directly: setFuel(89) is 89% full.
        ship->getShip()->setFuelMax(100);
        ship->getShip()->setFuel(100);
        // With nobody unpaid, uneasy or wounded and nothing damaged, a "needed" answer can come
        // only from what the case itself changes.
        ship->setUnpaidCrew(0);
        ship->setCrewUneasy(0);
        ship->setCrewWounded(0);
        ship->setCompartmentsToRepair(0);
    }
    void TearDown() override {
        // The delegate was built on the map, so it goes before the base fixture takes the launched
        // game down.
        zone.reset();
        LaunchedGameFixture<>::TearDown();
    }
    // Hands out the delegate's live zone model. The rules answer from it at once, so a case
    // changes a rating here without writing to the save.
    KVEMapZoneModel* row() { return zone->getZone(); }
    void setRep(int rep) { zone->getFactionRank()->setRep(rep); }

    std::unique_ptr<ServiceZoneDelegate> zone;
    KVMapShipSprite* ship = nullptr;
};

using RuleOf = KVServiceStatus (KVZoneAccessRules::*)() const;

// One row of the rules table: a change to the fresh state, the rule to ask, and the answer it must
// give.
struct RuleCase {
    const char* name;
    // Receives the fixture, the ship and the delegate, so that a lambda without captures can reach
    // whichever of them it has to change.
    std::function<void(ZoneAccessRulesTest&, KVMapShipSprite&, ServiceZoneDelegate&)> setUp;
    RuleOf rule;
    // In the table 2 means offered and needed, 1 offered, 0 not offered here, -1 denied for low
    // Rep and -2 that a rank is asked for.
    int expected;
};

}  // namespace

// Each case changes a little of the reset state and asks a single rule. Limits are pinned from
// both sides where it matters: Rep -30 still gives 1 for fuel and -31 gives -1, while 89 of 100
// fuel gives 2 and 90 gives 1.
TEST_F(ZoneAccessRulesTest, EachRuleAnswersItsStatusForTheZonesState) {
    using Z = ZoneAccessRulesTest;
    using S = KVMapShipSprite;
    using D = ServiceZoneDelegate;
    // The Rep limits differ by service, so they can't be shared: -31 is the denied value for fuel
    // and recruits, -21 for repairs and the exchange, -16 for leave, -11 for the doctor and
    // retrofits, and -1 for a new ship.
    const std::vector<RuleCase> cases = {
        {"Rep -30 still refuels", [](Z& t, S&, D&) { t.setRep(-30); }, &KVZoneAccessRules::refuelStatus, 1},
        {"Rep -31 is denied fuel", [](Z& t, S&, D&) { t.setRep(-31); }, &KVZoneAccessRules::refuelStatus, -1},
        {"tanks at 89% need fuel", [](Z&, S& s, D&) { s.getShip()->setFuel(89); }, &KVZoneAccessRules::refuelStatus, 2},
        {"tanks at 90% do not", [](Z&, S& s, D&) { s.getShip()->setFuel(90); }, &KVZoneAccessRules::refuelStatus, 1},
        {"starport 1 sells no fuel", [](Z& t, S&, D&) { t.row()->setStarportRating(1); },
         &KVZoneAccessRules::refuelStatus, 0},
        {"starport 1 repairs nothing", [](Z& t, S&, D&) { t.row()->setStarportRating(1); },
         &KVZoneAccessRules::repairStatus, 0},
        {"starport 1 retrofits nothing", [](Z& t, S&, D&) { t.row()->setStarportRating(1); },
         &KVZoneAccessRules::upgradeStatus, 0},
        {"a Starport Boom sells fuel at starport 1",
         [](Z& t, S&, D& d) {
             t.row()->setStarportRating(1);
             // Starport 1 alone answered 0 in the cases above, so the 1 expected here is due to
             // rumor type 9.
             d.setZoneRumorType(9);
         },
         &KVZoneAccessRules::refuelStatus, 1},
        {"a Starport Boom repairs at starport 1",
         [](Z& t, S&, D& d) {
             // The expected answer is 1 and not 2, because the reset ship has no compartment to
             // repair.
             t.row()->setStarportRating(1);
             d.setZoneRumorType(9);
         },
         &KVZoneAccessRules::repairStatus, 1},
        {"a Starport Boom retrofits at starport 1",
         [](Z& t, S&, D& d) {
             t.row()->setStarportRating(1);
             d.setZoneRumorType(9);
         },
         &KVZoneAccessRules::upgradeStatus, 1},
        {"a damaged compartment needs repair", [](Z&, S& s, D&) { s.setCompartmentsToRepair(1); },
         &KVZoneAccessRules::repairStatus, 2},
        {"Rep -21 is denied repairs", [](Z& t, S&, D&) { t.setRep(-21); }, &KVZoneAccessRules::repairStatus, -1},
        {"starport 2 offers no recruits", [](Z& t, S&, D&) { t.row()->setStarportRating(2); },
         &KVZoneAccessRules::recruitStatus, 0},
        {"Rep -31 is denied recruits", [](Z& t, S&, D&) { t.setRep(-31); }, &KVZoneAccessRules::recruitStatus, -1},
        {"five unpaid crew", [](Z&, S& s, D&) { s.setUnpaidCrew(5); }, &KVZoneAccessRules::wagesStatus, 1},
        {"six unpaid crew", [](Z&, S& s, D&) { s.setUnpaidCrew(6); }, &KVZoneAccessRules::wagesStatus, 2},
        {"spice 2 has no spice hall", [](Z& t, S&, D&) { t.row()->setSpiceRating(2); },
         &KVZoneAccessRules::spiceLeaveStatus, 0},
        {"uneasy crew need leave", [](Z&, S& s, D&) { s.setCrewUneasy(1); }, &KVZoneAccessRules::spiceLeaveStatus, 2},
        {"Rep -16 is denied leave", [](Z& t, S&, D&) { t.setRep(-16); }, &KVZoneAccessRules::spiceLeaveStatus, -1},
        {"econ 9 has no doctor", [](Z& t, S&, D&) { t.row()->setEconRating(9); }, &KVZoneAccessRules::medicStatus, 0},
        {"wounded crew need the doctor", [](Z&, S& s, D&) { s.setCrewWounded(2); }, &KVZoneAccessRules::medicStatus, 2},
        {"Rep -11 is denied the doctor", [](Z& t, S&, D&) { t.setRep(-11); }, &KVZoneAccessRules::medicStatus, -1},
        {"Rep -11 is denied retrofits", [](Z& t, S&, D&) { t.setRep(-11); }, &KVZoneAccessRules::upgradeStatus, -1},
        {"a ruling faction's yard asks for a rank", [](Z&, S&, D& d) { d.getFactionRank()->setRank(0); },
         &KVZoneAccessRules::newShipStatus, -2},
        {"Rep -1 is denied before the rank test",
         [](Z& t, S&, D& d) {
             // Rank 0 alone gives -2 in the case before. Adding Rep -1 turns the answer into -1,
             // which fixes the order of the two tests: Rep first, then rank.
             d.getFactionRank()->setRank(0);
             t.setRep(-1);
         },
         &KVZoneAccessRules::newShipStatus, -1},
        {"starport 7 of a ruling faction sells ships", [](Z&, S&, D&) {}, &KVZoneAccessRules::newShipStatus, 1},
        {"an indie starport 7 sells no ships", [](Z& t, S&, D&) { t.row()->setFactionId(0); },
         &KVZoneAccessRules::newShipStatus, 0},
        {"no yard and no docked ship: no dry dock", [](Z& t, S&, D&) { t.row()->setStarportRating(4); },
         &KVZoneAccessRules::dryDockStatus, 0},
        {"Rep -20 still trades", [](Z& t, S&, D&) { t.setRep(-20); }, &KVZoneAccessRules::exchangeStatus, 1},
        {"Rep -21 is denied the exchange", [](Z& t, S&, D&) { t.setRep(-21); }, &KVZoneAccessRules::exchangeStatus, -1},
        {"an unknown zone sells no fuel", [](Z& t, S&, D&) { t.row()->setId(-1); }, &KVZoneAccessRules::refuelStatus,
         0},
        {"an unknown zone has no exchange", [](Z& t, S&, D&) { t.row()->setId(-1); },
         &KVZoneAccessRules::exchangeStatus, 0},
    };
    for (const RuleCase& c : cases) {
        // The reset comes before the case's own change; the other way round it would wipe that
        // change out.
        resetState();
        c.setUp(*this, *ship, *zone);
        // The outer parentheses are required, since a call binds tighter than the .* operator that
        // picks the rule.
        EXPECT_EQ((zone->rules.*c.rule)(), c.expected) << c.name;
    }
}

// Starport 4 gave 0 for the dry dock in the table above. Here one stored ship at the zone is the
// only difference, and it turns the answer into needed.
TEST_F(ZoneAccessRulesTest, AShipInTheZonesDryDockKeepsTheDryDockOpenWithoutAYard) {
    row()->setStarportRating(4);
    // The ship exists only as a row of the save, inactive and placed at this zone, so the rule has
    // to look there and not at the ship being flown.
    changeSave("INSERT INTO GameShip (displayName, shipTypeId, mapZoneId, active, hull, fuel) VALUES ('Old Hull', 1, " +
               std::to_string(kRulesZoneId) + ", 0, 10, 10);");
    EXPECT_EQ(zone->rules.dryDockStatus(), KVServiceStatusNeeded);
}

TEST_F(ZoneAccessRulesTest, ClosuresRefuseTheStarportAndTheExchangeWithTheirOwnTexts) {
    // Expected texts for one combination of zone type, zone rumor and system rumor; an empty text
    // means that the place is open.
    struct Closure {
        int zoneType;
        int zoneRumor;
        int systemRumor;
        const char* starport;
        const char* exchange;
    };
    // Zone rumor 5 shuts only the starport and 6 only the exchange. System rumors 11 and 12 shut
    // both, but for zone type 10: the same 12 leaves type 1 open. Zone type 9 ignores the unrest
    // of rumor 6.
    const std::vector<Closure> closures = {
        {1, 0, 0, "", ""},
        {1, 5, 0, "All starport services are unavailable.", ""},
        {1, 6, 0, "", "Political unrest has closed the Exchange."},
        {10, 0, 12, "All starport services are unavailable during the Orbital Construction.",
         "All trade is suspended during the Orbital Construction."},
        {10, 0, 11, "All starport services are unavailable in the aftermath of the Orbital Disaster.",
         "All trade is suspended in the aftermath of the Orbital Disaster."},
        {1, 0, 12, "", ""},
        {9, 6, 0, "", ""},
    };
    // No reset is needed between rows, because each one sets all three inputs.
    for (const Closure& c : closures) {
        row()->setZoneType(c.zoneType);
        zone->setZoneRumorType(c.zoneRumor);
        zone->setPlanetRumorType(c.systemRumor);
        EXPECT_EQ(zone->rules.starportClosedNotice(), c.starport) << c.zoneType << "/" << c.zoneRumor;
        EXPECT_EQ(zone->rules.exchangeClosedNotice(), c.exchange) << c.zoneType << "/" << c.zoneRumor;
    }
    // The last row's type and rumors are cleared first, so that the low Rep is the one reason left
    // for a refusal.
    row()->setZoneType(1);
    zone->setZoneRumorType(0);
    zone->setPlanetRumorType(0);
    // The first value below the limit of -20, the same one that makes exchangeStatus answer -1.
    setRep(-21);
    EXPECT_EQ(zone->rules.exchangeClosedNotice(),
              "Exchange access denied by hostile Faction officials as our Rep is below -20.");
}

// Compares pairs of rolls that draw the same random numbers, so that any difference in the stocks
// comes from the faction, rank or permit.
TEST_F(ZoneAccessRulesTest, APermitMultipliesTheRolledSpiceAndTheRezazRankAddsToSpiceAndDoctor) {
    // Sets the three inputs, then rolls a new state. Each call gets its own model, so earlier
    // results stay available for comparison.
    auto roll = [&](int faction, int rank, int permit) {
        row()->setFactionId(faction);
        zone->getFactionRank()->setRank(rank);
        zone->getFactionRank()->setPermit(permit);
        KVEGameZoneStateModel* state = KVEGameZoneStateModel::create();
        // Reseeding right before the roll makes each call start from the same point of the
        // generator; without it the stocks would differ by chance.
        setRandomSeed(77);
        zone->rules.rollZoneState(state);
        return state;
    };
    KVEGameZoneStateModel* plain = roll(1, 0, 0);
    // Same faction and rank as the plain roll, with permit 2 in place of 0: a plain spice stock of
    // 3 would have to become 12.
    KVEGameZoneStateModel* permit = roll(1, 0, 2);
    EXPECT_EQ(permit->getZoneSpice(), plain->getZoneSpice() * 4);
    // The roll also stamps the state with its zone and the current turn; the turn is what its age
    // is later counted from.
    EXPECT_EQ(plain->getMapZoneId(), kRulesZoneId);
    EXPECT_EQ(plain->getCreatedTurn(), map->getGameData()->getTurn());

    // The control for the next roll: it has rank 1 as well, so the difference of 3 is owed to
    // faction 2 and not to the rank. Recruits must come out equal, as the bonus leaves them alone.
    KVEGameZoneStateModel* ranked = roll(1, 1, 0);
    KVEGameZoneStateModel* rezaz = roll(2, 1, 0);
    EXPECT_EQ(rezaz->getZoneSpice(), ranked->getZoneSpice() + 3);
    EXPECT_EQ(rezaz->getZoneDoctor(), ranked->getZoneDoctor() + 3);
    EXPECT_EQ(rezaz->getZoneRecruits(), ranked->getZoneRecruits());
}

// The game's turn stands still throughout. The state is made older by moving its createdTurn back
// in the save, and each refresh has to notice that.
TEST_F(ZoneAccessRulesTest, TheZoneStateIsRolledWhenMissingAndRenewedOnlyAfterAHundredTurns) {
    const int turn = map->getGameData()->getTurn();
    zone->refreshZoneState();
    KVEGameZoneStateModel* state = zone->getZoneState();
    // These two are assertions that stop the test, because the pointer is used next and the rest
    // relies on a state that has been stored.
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->getId(), -1);
    const std::string zoneRow = "FROM GameZoneState WHERE mapZoneId = " + std::to_string(kRulesZoneId) + ";";
    EXPECT_EQ(committed("SELECT COUNT(*) " + zoneRow), 1);
    EXPECT_EQ(saved("SELECT createdTurn " + zoneRow), turn);

    // The age is now exactly 100 turns, the oldest that is kept. The createdTurn stamp is what
    // gets compared, since newly rolled stocks could equal the old ones by chance.
    changeSave("UPDATE GameZoneState SET createdTurn = " + std::to_string(turn - 100) + ";");
    zone->refreshZoneState();
    EXPECT_EQ(committed("SELECT createdTurn " + zoneRow), turn - 100) << "100 turns old is not rolled again";

    // One turn more, 101, crosses the limit, and the stamp has to return to the current turn.
    changeSave("UPDATE GameZoneState SET createdTurn = " + std::to_string(turn - 101) + ";");
    zone->refreshZoneState();
    EXPECT_EQ(committed("SELECT createdTurn " + zoneRow), turn) << "101 turns old is rolled again";
    // Still one row for the zone: renewing replaces the old state and does not add a second.
    EXPECT_EQ(saved("SELECT COUNT(*) " + zoneRow), 1);
}
