// The crew services of a landing zone (clinic, wages, spice leave, the
// recruiting status) evaluated and performed against tables of crew, money
// and zone states over a launched captain's real save: prices, times,
// texts, what a perform step writes, and the guards that keep the captain
// from paying more than the purse holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/zone/KVZoneStorytellerStories.h"
#include "game/zone/KVZoneWagesService.h"
#include "models/GameRandom.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/zone/CrewServiceZoneDelegate.h"

namespace {

constexpr int kCrewZoneId = 4545;
// A fixed current turn; the wage cases subtract from it to say how long ago someone was paid.
constexpr int kCrewTurn = 1000;

// Declared ahead because the case struct names the fixture in its setUp signature while the
// fixture, in turn, takes the struct as a parameter.
class ZoneCrewServicesTest;

// A case of a crew service's evaluation: the state set up over the reset
// one, then the record the service must give.
struct CrewServiceCase {
    const char* name;
    // Runs after resetState, so it states only how the case departs from a rich captain with a
    // healthy, content and paid crew.
    std::function<void(ZoneCrewServicesTest&)> setUp;
    bool enabled;
    int cost;
    int duration;
    int count;
    // Crew who need the service but find no stock left for them; they are not part of count.
    int waiting;
    const char* icon;
    // A string and not a character pointer, as many summaries are put together at run time with a
    // formatted price.
    std::string summary;
};

// Public throughout, because the case lambdas work through a reference to the fixture. Tests get a
// real launched crew, a zone with known stocks, and helpers that wound, fetch or mark crew
// members.
class ZoneCrewServicesTest : public LaunchedGameFixture<> {
public:
    // Expects the evaluation's record of the service kind to be the case's.
    static void expectCrewService(KVEZoneCrewResultModel* record, int kind, const CrewServiceCase& c) {
        // The kind is passed apart from the case, since it is the same for a whole table: 3 for
        // the clinic, 4 for spice leave.
        EXPECT_EQ(record->getServiceKind(), kind) << c.name;
        EXPECT_EQ(record->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(record->getCost(), c.cost) << c.name;
        EXPECT_EQ(record->getDuration(), c.duration) << c.name;
        EXPECT_EQ(record->getCrewCount(), c.count) << c.name;
        EXPECT_EQ(record->getCrewLeftOut(), c.waiting) << c.name;
        EXPECT_EQ(record->getIcon(), c.icon) << c.name;
        EXPECT_EQ(record->getSummary(), c.summary) << c.name;
    }
    void SetUp() override {
        LaunchedGameFixture<>::SetUp();
        // No crew talents or traits: the prices are the zone's own.
        changeSave("DELETE FROM GameTalent;");
        changeSave("DELETE FROM GameCharacterTrait;");
        zone = std::make_unique<CrewServiceZoneDelegate>(*map);
        // Noted before the first reset, which writes it back into the job skills; a case that
        // fills the ship is undone that way.
        crewInPools = map->getShipSprite()->getShipJobSkills()->getMemberCount();
        resetState();
        // The tests use up to three hands besides the captain, and hand() would give them a null
        // pointer if there were fewer.
        ASSERT_GE(crew.size(), 4u) << "the launched ship carries a captain and crew";
    }
    // A rich captain in an ordinary zone, the crew hale, content and paid.
    void resetState() {
        // Comes first, because the lines below adjust the zone it sets up.
        zone->setUpZone(kCrewZoneId);
        // A patron's offer or a log entry from one case must not lower a price or satisfy a check
        // in the next.
        zone->discounts.clear();
        zone->events.clear();
        map->getShipSprite()->getShipJobSkills()->setMemberCount(crewInPools);
        // An ordinary clinic: 5 credits a hit point.
        zone->getZone()->setPopulationRating(5);
        // Zone and faction rank are given the same faction, so that standing and prices refer to
        // one owner.
        zone->getZone()->setFactionId(2);
        zone->getFactionRank()->setFactionId(2);
        // The order is medical supplies, spice, recruits.
        zone->setStocks(10, 10, 5);
        map->getGameData()->setTurn(kCrewTurn);
        setMoney(100000);
        // The list is rebuilt on each reset; without the clear it would hold every member twice
        // after the second.
        crew.clear();
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            // A new empty list also drops a trait that giveTrait added for an earlier case.
            member->setTraits(engine::CCArray::create());
            member->setHealth(member->getMaxHealth());
            member->setSpirit(100);
            member->setPayTurn(kCrewTurn);
            // Experience is put exactly at what the member's present level takes, so nobody has a
            // level due; paying wages would otherwise raise levels and pay rates.
            member->setExperience(
                map->getDataDb()->readCharacterLevel(member->getLevel(), member->getCrewTypeId())->getXp());
            member->setPayRate(10);
            crew.push_back(member);
        }
    }
    void TearDown() override {
        zone.reset();
        LaunchedGameFixture<>::TearDown();
    }
    void setMoney(int money) { map->getGameData()->setMoney(money); }
    KVMapShipSprite* ship() { return map->getShipSprite(); }
    // The i-th crew member who is not the captain.
    KVEGameCharacterModel* hand(int i) {
        for (KVEGameCharacterModel* member : crew) {
            // The index counts down only on members who are not the captain, as the second test is
            // skipped for him. With hand(1) the first hand takes it from 1 to 0 and the second is
            // returned; too large an index ends in null.
            if (member->getCrewTypeId() != 1 && i-- == 0) return member;
        }
        return nullptr;
    }
    KVEGameCharacterModel* captain() {
        for (KVEGameCharacterModel* member : crew) {
            if (member->getCrewTypeId() == 1) return member;
        }
        return nullptr;
    }
    // Takes the hit points off the maximum, so the number given is the number the clinic has to
    // heal.
    void wound(KVEGameCharacterModel* member, int missing) { member->setHealth(member->getMaxHealth() - missing); }
    // Works on the member in memory only and needs the list that resetState provides. A trait that
    // is to be found in the save has to be inserted there.
    void giveTrait(KVEGameCharacterModel* member, int traitId) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(member->getGameCharacterId());
        trait->setTraitId(traitId);
        member->getTraits()->addObject(trait);
    }
    // Looks up by the row's _id, so callers pass getId() and not the character id.
    int savedColumn(const char* table, const char* column, int id) {
        return committed(std::string("SELECT ") + column + " FROM " + table + " WHERE _id = " + std::to_string(id) +
                         ";");
    }

    std::unique_ptr<CrewServiceZoneDelegate> zone;
    // Pointers to members owned elsewhere, collected anew by resetState; they are not to be
    // deleted here.
    std::vector<KVEGameCharacterModel*> crew;
    // The number of members that resetState seats in the ship's job skills. The recruiting test
    // replaces it to control how many bunks are empty.
    int crewInPools = 0;
};

// Fills a text that takes a count and then a price, in that order. Using formatMoney keeps the
// expected texts in step with how money is written.
std::string crewPriced(const char* format, int count, int cost) {
    char line[160];
    // At most 159 characters fit; anything longer would be cut off and not overrun the buffer.
    std::snprintf(line, sizeof line, format, count, formatMoney(cost));
    return line;
}

}  // namespace

// ---- Medical care

TEST_F(ZoneCrewServicesTest, TheClinicRateFollowsPopulationFactionAndInfections) {
    // Population 6 in place of 5 lowers the rate from 5 to 4, and faction 1 from there to 3.
    // Faction 9 takes the 5 to 4. Rumor 15 pushes it up, to 8 or 10 in the last two rows.
    struct Case {
        int population;
        int faction;
        int rumor;
        int rate;
    } cases[] = {{5, 2, 0, 5}, {6, 2, 0, 4}, {6, 1, 0, 3}, {5, 9, 0, 4}, {6, 9, 15, 8}, {3, 2, 15, 10}};
    for (const Case& c : cases) {
        // All three inputs are set in each round, so no reset is needed in between.
        zone->getZone()->setPopulationRating(c.population);
        zone->getZone()->setFactionId(c.faction);
        zone->setZoneRumorType(c.rumor);
        EXPECT_EQ(zone->crew.medicRate(), c.rate) << c.population << " " << c.faction << " " << c.rumor;
    }
}

TEST_F(ZoneCrewServicesTest, MedicEvaluationsFollowTheCrewMoneyAndTheZone) {
    using T = ZoneCrewServicesTest;
    using Case = CrewServiceCase;
    // After setUp the values are enabled, cost, duration, count and waiting. At 5 credits a point,
    // 20 missing points cost 100 and take 6 turns, while 2 points cost 10 and still take one turn.
    const std::vector<Case> cases = {
        {"a healthy crew", [](T&) {}, false, 0, 0, 0, 0, "icon_landed_doctor_ok.png", "Crew is healthy."},
        {"one member 20 short: 100 credits, 6 turns", [](T& t) { t.wound(t.hand(0), 20); }, true, 100, 6, 1, 0,
         "icon_landed_doctor.png", crewPriced("Heal %d crew member for %s.", 1, 100)},
        {"a hypochondriac pays double",
         [](T& t) {
             t.wound(t.hand(0), 20);
             // Trait 195 doubles this member's price: 20 points at 5 credits are 100, and 200 are
             // charged.
             t.giveTrait(t.hand(0), 195);
         },
         true, 200, 6, 1, 0, "icon_landed_doctor.png", crewPriced("Heal %d crew member for %s.", 1, 200)},
        {"a scratch still takes a turn", [](T& t) { t.wound(t.hand(0), 2); }, true, 10, 1, 1, 0,
         "icon_landed_doctor.png", crewPriced("Heal %d crew member for %s.", 1, 10)},
        {"three injured, two supplies",
         [](T& t) {
             // Each patient uses one supply. Two are treated for 2 x 9 x 5 = 90 credits, and the
             // third is reported as waiting.
             t.zone->setStocks(2, 10, 5);
             for (int i = 0; i < 3; ++i) t.wound(t.hand(i), 9);
         },
         true, 90, 3, 2, 1, "icon_landed_doctor.png", crewPriced("Heal %d crew members for %s.", 2, 90)},
        {"no supplies left",
         [](T& t) {
             // With no supplies nobody is counted or priced, and both injured are waiting.
             t.zone->setStocks(0, 10, 5);
             t.wound(t.hand(0), 9);
             t.wound(t.hand(1), 9);
         },
         false, 0, 0, 0, 2, "icon_landed_doctor_notok.png", "Not enough medical supplies for our 2 crew."},
        {"not enough money",
         [](T& t) {
             t.wound(t.hand(0), 20);
             // One credit short of 100. The record is disabled but keeps price, duration and
             // count.
             t.setMoney(99);
         },
         false, 100, 6, 1, 0, "icon_landed_doctor_notok.png", "Not enough credits."},
        {"a patron's 20% off",
         [](T& t) {
             t.wound(t.hand(0), 20);
             // 100 credits less 20% are 80. The offer is filed under 36, the number the clinic's
             // price answers to.
             t.zone->discounts.offer(36, 20, "Ana Vell");
         },
         true, 80, 6, 1, 0, "icon_landed_doctor.png", crewPriced("Heal %d crew member for %s.", 1, 80)},
        {"discounts past 100% make it free, never a refund",
         [](T& t) {
             t.wound(t.hand(0), 20);
             // Taken literally, 130% off 100 would come to -30 credits. The cost stops at 0 and
             // the treatment stays available.
             t.zone->discounts.offer(36, 130, "Ana Vell");
         },
         true, 0, 6, 1, 0, "icon_landed_doctor.png", crewPriced("Heal %d crew member for %s.", 1, 0)},
        {"an outbreak with nobody hurt", [](T& t) { t.zone->setZoneRumorType(16); }, false, 0, 0, 0, 0,
         "icon_landed_doctor_disabled.png", "Outbreak denies medical services."},
        {"a poor economy has no doctor",
         [](T& t) {
             t.wound(t.hand(0), 20);
             // The same economy of 9 that makes medicStatus answer 0. Price and duration are
             // worked out all the same, though the service is disabled.
             t.zone->getZone()->setEconRating(9);
         },
         false, 100, 6, 1, 0, "icon_landed_doctor_disabled.png", "No medical services for 1 injured crew."},
    };
    for (const Case& c : cases) {
        resetState();
        c.setUp(*this);
        expectCrewService(zone->evaluateMedic(), 3, c);
    }
}

// Evaluating only makes a plan; performing the record is what changes health, stock and log. Both
// halves are run here on one patient.
TEST_F(ZoneCrewServicesTest, PerformingMedicHealsUsesSuppliesAndLogs) {
    KVEGameCharacterModel* patient = hand(0);
    wound(patient, 2);
    KVEZoneCrewResultModel* record = zone->evaluateMedic();
    zone->performMedic(record);
    EXPECT_TRUE(record->isEnabled());
    EXPECT_EQ(record->getDuration(), 1);
    EXPECT_EQ(patient->getHealth(), patient->getMaxHealth());
    // One patient, one supply: the stock of 10 falls to 9.
    EXPECT_EQ(zone->getZoneState()->getZoneDoctor(), 9);
    // Stops the test when nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(zone->events.empty());
    EXPECT_EQ(zone->events.back()->getLogEntry(), "Doctor-technologist healing for 1 crew");
}

TEST_F(ZoneCrewServicesTest, ACarePlanTheCaptainCannotPayIsRefused) {
    KVEGameCharacterModel* patient = hand(0);
    wound(patient, 20);
    KVEZoneCrewResultModel* record = zone->evaluateMedic();
    // The purse shrinks between evaluation and performance, to 99 for a plan of 100. The perform
    // step has to compare with the money held now.
    setMoney(record->getCost() - 1);
    zone->performMedic(record);
    // A refusal is reported through the record itself, which is switched off; health and supplies
    // stay as they were.
    EXPECT_FALSE(record->isEnabled());
    EXPECT_EQ(patient->getHealth(), patient->getMaxHealth() - 20);
    EXPECT_EQ(zone->getZoneState()->getZoneDoctor(), 10);
}

// A record made while the service stood open is performed after the zone
// shut it: the hostile faction denies the clinic and the spice hall, rioting
// shuts the hall's wages and leave. Nothing is done and the record says so.
TEST_F(ZoneCrewServicesTest, AStaleRecordOfAShutServiceDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(ZoneCrewServicesTest&)> shut;
    };
    const Case cases[] = {
        {"hostile faction", [](ZoneCrewServicesTest& t) { t.zone->getFactionRank()->setRep(-100); }},
        {"spice hall riots",
         [](ZoneCrewServicesTest& t) {
             // Here a whole rumor model of type 7 is installed instead of just setting the type.
             KVERumorZoneModel* riots = KVERumorZoneModel::create();
             riots->setId(1);
             riots->setRumorType(7);
             t.zone->setZoneRumor(riots);
         }},
    };
    // Remembered because the first case drops the Rep to -100 and resetState has no line of its
    // own that restores it.
    const int rep = zone->getFactionRank()->getRep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        zone->getFactionRank()->setRep(rep);
        zone->getZone()->setSpiceRating(6);
        // Three different members each need one service, so the effect of one perform step can't
        // hide that of another.
        KVEGameCharacterModel* patient = hand(0);
        wound(patient, 2);
        KVEGameCharacterModel* uneasy = hand(1);
        uneasy->setSpirit(60);
        KVEGameCharacterModel* owed = hand(2);
        owed->setPayTurn(kCrewTurn - 60);
        KVEZoneCrewResultModel* medic = zone->evaluateMedic();
        KVEZoneCrewResultModel* leave = zone->evaluateSpiceLeave();
        KVEZoneCrewResultModel* wages = zone->evaluateWages();
        // The records must be open before the zone shuts; otherwise a later "not enabled" would
        // prove nothing.
        ASSERT_TRUE(medic->isEnabled());
        ASSERT_TRUE(leave->isEnabled());
        ASSERT_TRUE(wages->isEnabled());
        // Shut only now, after all three records were made, which is what makes them stale.
        c.shut(*this);
        // Splits the expectations: riots close the spice hall but leave the clinic working, while
        // a hostile faction denies the clinic.
        const bool hallShut = std::string(c.name) == "spice hall riots";
        zone->performMedic(medic);
        zone->performSpiceLeave(leave);
        zone->performWages(wages);
        EXPECT_EQ(medic->isEnabled(), hallShut) << "the clinic is not the spice hall";
        EXPECT_EQ(patient->getHealth() == patient->getMaxHealth(), hallShut);
        // Leave is refused in both cases, so Morale stays at 60 and the spice stock at 10.
        EXPECT_FALSE(leave->isEnabled());
        EXPECT_EQ(uneasy->getSpirit(), 60);
        EXPECT_EQ(zone->getZoneState()->getZoneSpice(), 10);
        // Wages are checked for the riots only; this test claims nothing about them under a
        // hostile faction.
        if (hallShut) {
            EXPECT_FALSE(wages->isEnabled());
            EXPECT_EQ(owed->getPayTurn(), kCrewTurn - 60);
        }
        // Takes the installed rumor away again before the next round.
        zone->setZoneRumor(nullptr);
    }
}

// ---- Wages

TEST_F(ZoneCrewServicesTest, WagesAreOwedAfterFortyTurnsAndPaidByTheTurnsOwed) {
    // The wage is the pay rate for every 40 turns, rounded down: rate 20 after 41 turns is 820 /
    // 40, which gives 20, and rate 10 after 60 turns gives 15.
    struct Case {
        int turnsAgo;
        int payRate;
        bool owed;
        int wage;
    } cases[] = {{40, 40, false, 40}, {41, 40, true, 41}, {41, 20, true, 20}, {60, 10, true, 15}, {80, 7, true, 14}};
    KVEGameCharacterModel* member = hand(0);
    for (const Case& c : cases) {
        member->setPayTurn(kCrewTurn - c.turnsAgo);
        member->setPayRate(c.payRate);
        // Owed starts above 40 turns: 40 is not yet owed, 41 is. The amount is worked out either
        // way, so the first row has a wage of 40 without being owed.
        EXPECT_EQ(KVZoneWagesService::isOwed(*member, kCrewTurn), c.owed) << c.turnsAgo;
        EXPECT_EQ(KVZoneWagesService::wageOf(*member, kCrewTurn), c.wage) << c.turnsAgo << " " << c.payRate;
    }
}

TEST_F(ZoneCrewServicesTest, WagesEvaluationsFollowTheCrewAndTheMoney) {
    using T = ZoneCrewServicesTest;
    struct Case {
        const char* name;
        std::function<void(T&)> setUp;
        bool enabled;
        int cost;
        int count;
        const char* icon;
        std::string summary;
    };
    // Sixty turns make one and a half times the rate, so rate 10 is owed 15 and rate 20 is owed
    // 30, the 45 of the cases below.
    auto owe = [](KVEGameCharacterModel* m, int rate) {
        m->setPayTurn(kCrewTurn - 60);
        m->setPayRate(rate);
    };
    // A volunteer at rate 0 still counts as one member listed, but with nothing to pay the service
    // is disabled and reports all wages paid.
    const std::vector<Case> cases = {
        {"nobody owed", [](T&) {}, false, 0, 0, "icon_landed_wages_ok.png", "All crew wages paid."},
        {"two owed",
         [owe](T& t) {
             owe(t.hand(0), 10);
             owe(t.hand(1), 20);
         },
         true, 45, 2, "icon_landed_wages.png", crewPriced("Pay %d crew their wages, in total %s.", 2, 45)},
        {"too little money",
         [owe](T& t) {
             owe(t.hand(0), 10);
             owe(t.hand(1), 20);
             // One credit less than the 45 owed.
             t.setMoney(44);
         },
         false, 45, 2, "icon_landed_wages_notok.png", std::string("Cannot afford ") + formatMoney(45) + " in wages."},
        {"only unpaid volunteers", [owe](T& t) { owe(t.hand(0), 0); }, false, 0, 1, "icon_landed_wages_ok.png",
         "All crew wages paid."},
        {"civil unrest shuts the hall",
         [owe](T& t) {
             owe(t.hand(0), 10);
             // Rumor 7 shuts the hall, so the cost is 0 although one member is owed wages.
             t.zone->setZoneRumorType(7);
         },
         false, 0, 1, "icon_landed_wages_notok.png", "Spice Hall shut down."},
    };
    for (const Case& c : cases) {
        resetState();
        c.setUp(*this);
        KVEZoneCrewResultModel* record = zone->evaluateWages();
        EXPECT_EQ(record->getServiceKind(), 5) << c.name;
        EXPECT_EQ(record->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(record->getCost(), c.cost) << c.name;
        EXPECT_EQ(record->getCrewCount(), c.count) << c.name;
        EXPECT_EQ(record->getIcon(), c.icon) << c.name;
        EXPECT_EQ(record->getSummary(), c.summary) << c.name;
        // Duration is 1 in every case, the disabled ones included, which is why the table has no
        // column for it.
        EXPECT_EQ(record->getDuration(), 1) << c.name;
    }
}

// Being long unpaid does not put the captain on the list; having enough experience for a higher
// level does.
TEST_F(ZoneCrewServicesTest, TheCaptainIsListedForWagesOnlyWithALevelDue) {
    KVEGameCharacterModel* boss = captain();
    ASSERT_NE(boss, nullptr);
    boss->setPayTurn(kCrewTurn - 60);
    EXPECT_EQ(zone->evaluateWages()->getItems()->indexOfObject(boss), engine::CC_INVALID_INDEX);
    // Far more experience than the level resetState matched it to, so a level is due.
    boss->setExperience(1000000);
    EXPECT_EQ(zone->evaluateWages()->getItems()->indexOfObject(boss), 0u);
}

// Payment goes member by member as long as the purse allows, instead of trusting the total of the
// record.
TEST_F(ZoneCrewServicesTest, PayingNeverSpendsMoreThanTheCaptainHas) {
    for (int i = 0; i < 3; ++i) {
        hand(i)->setPayTurn(kCrewTurn - 60);
        hand(i)->setPayRate(20);
    }
    KVEZoneCrewResultModel* record = zone->evaluateWages();
    // Three wages of 20 x 60 / 40 = 30 each.
    ASSERT_EQ(record->getCost(), 90);
    // 70 credits cover two wages, 60 in all; a third would bring it to 90. The record's cost is
    // rewritten to what was really paid.
    setMoney(70);
    zone->performWages(record);
    EXPECT_TRUE(record->isEnabled());
    EXPECT_LE(record->getCost(), 70) << "wages paid past the purse";
    EXPECT_EQ(record->getCost(), 60);
    int paid = 0;
    // Counts the paid members without naming them, since it does not matter here which two were
    // served.
    for (int i = 0; i < 3; ++i) paid += hand(i)->getPayTurn() == kCrewTurn ? 1 : 0;
    EXPECT_EQ(paid, 2);
}

TEST_F(ZoneCrewServicesTest, PayingStoresThePayTurnAndALevelsPayRaise) {
    KVEGameCharacterModel* member = hand(0);
    member->setPayTurn(kCrewTurn - 60);
    member->setPayRate(10);
    member->setExperience(1000000);
    // A "Professional" asks for two more at each level.
    changeSave("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) VALUES (" +
               std::to_string(member->getGameCharacterId()) + ", 4, 1, 0);");
    // The expected level is looked up for this experience and crew type, so the test does not
    // depend on the contents of the level table.
    const int reached = map->getDataDb()->readCharacterLevelForXp(1000000, member->getCrewTypeId())->getLevel();
    KVEZoneCrewResultModel* record = zone->evaluateWages();
    zone->performWages(record);
    // 15 is the wage at the old rate of 10. The raise to 12 that comes with the level does not
    // affect this payment.
    EXPECT_EQ(record->getCost(), 15);
    EXPECT_EQ(member->getLevel(), reached);
    EXPECT_EQ(member->getPayRate(), 12);
    // The new pay turn must reach the save too; otherwise the same wages would be owed again after
    // loading.
    EXPECT_EQ(savedColumn("GameCharacter", "payTurn", member->getId()), kCrewTurn);
    EXPECT_EQ(savedColumn("GameCharacter", "payRate", member->getId()), 12) << "the raise is kept in the save";
    ASSERT_FALSE(zone->events.empty());
    EXPECT_EQ(zone->events.back()->getLogEntry(), "Issued wages to 1 crew in the spice hall");
}

// The captain is given a rate of 10 to start with, so that the 0 after the level is a real change,
// in memory as well as in the save.
TEST_F(ZoneCrewServicesTest, ACaptainsLevelEndsTheirWageInTheSaveToo) {
    KVEGameCharacterModel* boss = captain();
    boss->setPayTurn(kCrewTurn - 60);
    boss->setPayRate(10);
    boss->setExperience(1000000);
    zone->performWages(zone->evaluateWages());
    EXPECT_EQ(boss->getPayRate(), 0);
    EXPECT_EQ(savedColumn("GameCharacter", "payRate", boss->getId()), 0);
}

// ---- Spice leave

TEST_F(ZoneCrewServicesTest, SpiceLeaveEvaluationsFollowMoraleStockAndMoney) {
    using T = ZoneCrewServicesTest;
    using Case = CrewServiceCase;
    // A hall of rating 6: two credits of carousing for each member aboard.
    const int crewAboard = static_cast<int>(map->getShipSprite()->getCrew()->count());
    const int carousing = 2 * crewAboard;
    // On top of the carousing, a member at Morale 70 costs 10 and one at 50 costs 35, hence the 45
    // for the pair. The carousing is quoted even where the service is disabled.
    const std::vector<Case> cases = {
        {"morale is high", [](T&) {}, false, carousing, 0, 0, 0, "icon_landed_spice_ok.png", "Morale is high."},
        {"one low and one very low",
         [](T& t) {
             t.hand(0)->setSpirit(70);
             t.hand(1)->setSpirit(50);
         },
         true, carousing + 45, 4, 2, 0, "icon_landed_spice.png",
         crewPriced("Spice leave for %d crew costs %s.", 2, carousing + 45)},
        {"two units for three in need",
         [](T& t) {
             // Two units of spice serve two members, so two times 10 is charged and the third
             // waits.
             t.zone->setStocks(10, 2, 5);
             for (int i = 0; i < 3; ++i) t.hand(i)->setSpirit(70);
         },
         true, carousing + 20, 4, 2, 1, "icon_landed_spice.png",
         crewPriced("Spice leave for %d crew costs %s.", 2, carousing + 20)},
        {"an empty hall",
         [](T& t) {
             // Nobody can be served, so only the carousing remains in the cost and all three wait.
             t.zone->setStocks(10, 0, 5);
             for (int i = 0; i < 3; ++i) t.hand(i)->setSpirit(70);
         },
         false, carousing, 4, 0, 3, "icon_landed_spice_notok.png", "Not enough spice for our 3 crew."},
        {"not enough credits",
         [](T& t) {
             t.hand(0)->setSpirit(70);
             t.setMoney(5);
         },
         false, carousing + 10, 4, 1, 0, "icon_landed_spice_notok.png", "Not enough credits."},
        {"above the hall's ceiling",
         [](T& t) {
             // A hall of rating 5 charges one credit for each member aboard, and Morale 76 is
             // already too high for it to help.
             t.zone->getZone()->setSpiceRating(5);
             t.hand(0)->setSpirit(76);
         },
         false, crewAboard, 0, 0, 0, "icon_landed_spice_ok.png", "Morale is high."},
    };
    for (const Case& c : cases) {
        resetState();
        // Set before the case's own change, so that the last case can lower the rating to 5.
        zone->getZone()->setSpiceRating(6);
        c.setUp(*this);
        expectCrewService(zone->evaluateSpiceLeave(), 4, c);
    }
}

TEST_F(ZoneCrewServicesTest, SpiceLeaveRaisesMoraleUpToTheHallsCeilingAndUsesItsStock) {
    zone->getZone()->setSpiceRating(6);
    KVEGameCharacterModel* member = hand(0);
    // Five below the ceiling of 90 for this hall, so the gain has to be cut off there.
    member->setSpirit(85);
    zone->getZone()->setFactionId(3);
    KVEZoneCrewResultModel* record = zone->evaluateSpiceLeave();
    ASSERT_EQ(record->getCrewCount(), 1);
    // The seed makes the outcome of the visit repeatable.
    setRandomSeed(7);
    zone->performSpiceLeave(record);
    EXPECT_TRUE(record->isEnabled());
    EXPECT_EQ(record->getDuration(), 4);
    EXPECT_EQ(member->getSpirit(), 90) << "a rating-6 hall stops at 90 Morale";
    // One member served takes one unit from the stock of 10.
    EXPECT_EQ(zone->getZoneState()->getZoneSpice(), 9);
    ASSERT_FALSE(zone->events.empty());
    EXPECT_EQ(zone->events.back()->getLogEntry(), "Time in the spice hall for 1 crew");
}

TEST_F(ZoneCrewServicesTest, ASpiceFestivalKeepsTheHallsStock) {
    zone->getZone()->setSpiceRating(6);
    // Rumor 18 is the difference from the test above: a member in need is served, yet the stock
    // stays at 10.
    zone->setZoneRumorType(18);
    hand(0)->setSpirit(40);
    zone->performSpiceLeave(zone->evaluateSpiceLeave());
    EXPECT_EQ(zone->getZoneState()->getZoneSpice(), 10);
}

TEST_F(ZoneCrewServicesTest, StorytellersTellThirtySevenStoriesWithTheTwelfthRetold) {
    // Numbers 11 and 12 give the same title and detail, compared as text and not by address.
    EXPECT_STREQ(KVZoneStorytellerStories::title(11), KVZoneStorytellerStories::title(12));
    EXPECT_STREQ(KVZoneStorytellerStories::detail(11), KVZoneStorytellerStories::detail(12));
    // The title is still a format: its %d waits for the Morale bonus.
    EXPECT_STREQ(KVZoneStorytellerStories::title(7), "The saga of Old Ironhand adds extra +%d Morale");
    // A story may have a title and no detail; the answer is then an empty text.
    EXPECT_STREQ(KVZoneStorytellerStories::detail(8), "");
    EXPECT_STRNE(KVZoneStorytellerStories::detail(37), "");
    // 37 is the last story. The number after it gets an empty text and not a read past the end.
    EXPECT_STREQ(KVZoneStorytellerStories::title(38), "");
}

// ---- Recruiting status

TEST_F(ZoneCrewServicesTest, RecruitStatusFollowsBunksRecruitsAndTheZone) {
    using T = ZoneCrewServicesTest;
    KVMapShipSprite* ship = map->getShipSprite();
    // Two bunks stand empty.
    const int aboard = ship->crewCapacity() - 2;
    // resetState writes this number into the job skills, so each case starts with the two empty
    // bunks.
    crewInPools = aboard;
    const int free = 2;
    struct Case {
        const char* name;
        std::function<void(T&)> setUp;
        bool enabled;
        const char* icon;
        std::string summary;
        std::string title;
    };
    // Seats far more members than there are bunks, to show that an overfull ship is called full
    // and does not report a negative need.
    auto fill = [aboard](T& t) { t.ship()->getShipJobSkills()->setMemberCount(aboard + 1000); };
    // The title carries the number of recruits in the hall, even when they can't be hired. Only
    // the small starport, which has no recruiting, shows it without a number.
    const std::vector<Case> cases = {
        {"bunks and recruits", [](T&) {}, true, "icon_landed_recruit.png", "We need " + std::to_string(free) + " crew.",
         "Recruit (5)"},
        {"a full ship", fill, true, "icon_landed_recruit_ok.png", "Ship barracks full.", "Recruit (5)"},
        {"no recruits in the hall", [](T& t) { t.zone->setStocks(10, 10, 0); }, false, "icon_landed_recruit_notok.png",
         "No recruits to fill " + std::to_string(free) + " empty bunks.", "Recruit (0)"},
        {"a Dadirer zone", [](T& t) { t.zone->getZone()->setFactionId(10); }, false, "icon_landed_recruit_notok.png",
         "Dadirers do not join Vedurari.", "Recruit (5)"},
        {"unrest before Dadirers",
         [](T& t) {
             // Two reasons to refuse apply at once, and the text for the unrest has to win.
             t.zone->getZone()->setFactionId(10);
             t.zone->setZoneRumorType(7);
         },
         false, "icon_landed_recruit_notok.png", "Spice Hall shut down.", "Recruit (5)"},
        {"hostile officials", [](T& t) { t.zone->getFactionRank()->setRep(-31); }, false,
         "icon_landed_recruit_denied.png", "Recruit denied.", "Recruit (5)"},
        {"a small starport", [](T& t) { t.zone->getZone()->setStarportRating(2); }, false,
         "icon_landed_recruit_disabled.png", "No recruits to fill empty bunks.", "Recruit"},
        {"mercenaries in a small starport",
         [](T& t) {
             // Starport 2 alone disables recruiting in the case before; rumor 8 opens it again,
             // with the usual icon and count.
             t.zone->getZone()->setStarportRating(2);
             t.zone->setZoneRumorType(8);
         },
         true, "icon_landed_recruit.png", "We need " + std::to_string(free) + " crew.", "Recruit (5)"},
    };
    for (const Case& c : cases) {
        resetState();
        c.setUp(*this);
        KVEZoneCrewResultModel* record = zone->evaluateRecruit();
        EXPECT_EQ(record->getServiceKind(), 6) << c.name;
        EXPECT_EQ(record->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(record->getIcon(), c.icon) << c.name;
        EXPECT_EQ(record->getSummary(), c.summary) << c.name;
        EXPECT_EQ(record->getTitle(), c.title) << c.name;
    }
}
