// The contact step on a launched captain's save: a contact without
// influence is killed and replaced through the map's queue, an old one dies
// of age, a hostile one swears a death warrant that a bounty hunter may take
// up, and a growing one acts on its rivals' zones. A save without contacts
// makes nobody die.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/KVPendingMapAction.h"
#include "game/world/KVContactLife.h"
#include "rules/GameLabels.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

// Starts each test on a save emptied of contacts, links, traits, logs, rumours and placed blocks,
// so what a test counts afterwards comes from its own rows and the steps it runs. Tests that loop
// over cases clear the tables again themselves, because SetUp runs once per test, not once per
// case.
class ContactLifeTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameContact; DELETE FROM GameContactLink; DELETE FROM GameContactTrait; "
            "DELETE FROM SystemLog; DELETE FROM CaptainsLog; DELETE FROM RumorZone; "
            "DELETE FROM GameBlockZone; DELETE FROM GameBlockContact;");
        // The result is dropped on purpose: taking the actions empties the queue, and leftovers
        // would otherwise be counted by spawnActions.
        map->takeQueuedActions();
        KVEMapZoneModel* found = civilZone();
        ASSERT_NE(found, nullptr);
        zoneId = found->getId();
        zoneName = found->getName();
    }
    void addTrait(int contact, int trait) {
        changeSave("INSERT INTO GameContactTrait (gameContactId, traitId, characterKnows) VALUES (" +
                   std::to_string(contact) + ", " + std::to_string(trait) + ", 0);");
    }
    // Counts the contact spawns queued for a faction. The call takes the whole queue, so actions
    // that don't match are gone too and a second call sees only what was queued in between.
    int spawnActions(int factionId) {
        int found = 0;
        for (const KVPendingMapAction& action : map->takeQueuedActions()) {
            if (action.type == static_cast<int>(KVMapActionType::SpawnContact) && action.param1 == factionId &&
                action.param2 == 0 && action.priority == 0) {
                ++found;
            }
        }
        return found;
    }

    int zoneId = -1;
    std::string zoneName;
};

}  // namespace

TEST_F(ContactLifeTest, ASaveWithoutContactsLosesNobody) {
    KVContactLife(*map).runLifeStep();
    EXPECT_EQ(count("SystemLog"), 0);
    EXPECT_EQ(count("CaptainsLog"), 0);
    EXPECT_EQ(spawnActions(0), 0);
}

TEST_F(ContactLifeTest, AContactWithoutInfluenceIsKilledAndReplacedUnlessTheStoryNeedsIt) {
    // Story 0 makes an ordinary contact, which dies; 7000 ties it to the story, and the same lack
    // of influence leaves it alive with no news and no replacement.
    for (int story : {0, 7000}) {
        SCOPED_TRACE(story);
        changeSave("DELETE FROM GameContact; DELETE FROM SystemLog; DELETE FROM CaptainsLog;");
        const int contact = addContact(zoneId, 3, 0, -5, 1, story);
        // The save holds a single contact, so the step has no other one to draw.
        KVContactLife(*map).runLifeStep();
        if (story != 0) {
            EXPECT_EQ(count("GameContact"), 1);
            EXPECT_EQ(count("SystemLog"), 0);
            EXPECT_EQ(spawnActions(3), 0);
            continue;
        }
        EXPECT_EQ(count("GameContact WHERE _id = " + std::to_string(contact)), 0);
        // The replacement is only queued here, not yet a row in GameContact, so the queue is where
        // to look for it.
        EXPECT_EQ(spawnActions(3), 1);
        ASSERT_EQ(news(2).size(), 1u);
        const std::string prefix = std::string("Ilsa Merrow, a Broker of ") + factionName(3) + ", has been killed ";
        // Finding the prefix at position 0 is a starts-with check; the wording after "has been
        // killed " is left open.
        EXPECT_EQ(news(2)[0].rfind(prefix, 0), 0u);
        const std::vector<std::string> log = texts("SELECT logEntry FROM CaptainsLog WHERE entryTypeId = 11;");
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(" on " + zoneName + ", dying with 0 Influence and -5 Contact Reputation."),
                  std::string::npos);
    }
}

TEST_F(ContactLifeTest, AnOldContactDiesOfAgeAfterItsLifespan) {
    KVEMapZoneModel* rich = KVEMapZoneModel::create();
    rich->setEconRating(9);
    rich->setSpiceRating(9);
    // These two results pin the formula at a zone with both ratings at 9 and at a newly created
    // zone; a change to the formula has to change them too.
    EXPECT_EQ(KVContactLife::lifespan(10, *rich), 21780);
    EXPECT_EQ(KVContactLife::lifespan(9, *KVEMapZoneModel::create()), 15599);

    // The lifespan is worked out from the zone as stored, so the test holds whatever ratings the
    // chosen civil zone has.
    const int lifespan = KVContactLife::lifespan(3, *map->getGameDb()->readMapZone(zoneId));
    // The contact below has 20 influence, and 120 * 20 = 2400 turns are added to the lifespan; the
    // final 1 takes the turn past that sum.
    setTurn(lifespan + 120 * 20 + 1);
    // Influence is above zero, so this death can't be the killing that the test before this one
    // covers.
    const int contact = addContact(zoneId, 3, 20, 0, 0);
    KVContactLife(*map).runLifeStep();
    EXPECT_EQ(count("GameContact WHERE _id = " + std::to_string(contact)), 0);
    EXPECT_EQ(spawnActions(3), 1);
    ASSERT_EQ(news(2).size(), 1u);
    EXPECT_EQ(news(2)[0], std::string("Broker Ilsa Merrow of ") + factionShortName(3) +
                              " has passed away of old age on " + zoneName + ".");
    EXPECT_EQ(count("CaptainsLog"), 0);  // the captain never knew the contact
}

TEST_F(ContactLifeTest, AHostileContactSwearsAWarrantUnlessItsTraitsForbid) {
    for (bool forgiving : {false, true}) {
        SCOPED_TRACE(forgiving);
        changeSave("DELETE FROM GameContact; DELETE FROM GameContactTrait; DELETE FROM SystemLog;");
        // A reputation of -25 is low enough for a warrant by default but not below the -30 that
        // trait 14 asks for, so the trait alone decides between the two rounds.
        const int contact = addContact(zoneId, 2, 11, -25);
        if (forgiving) {
            addTrait(contact, 14);  // the warrant then needs a reputation below -30
        }
        KVContactLife(*map).runLifeStep();
        EXPECT_EQ(contactField(contact, "characterWanted"), forgiving ? 0 : 1);
        // One step gives one entry of either kind: the oath under 6, or, when the trait holds the
        // oath back, another act under 5.
        EXPECT_EQ(news(6).size(), forgiving ? 0u : 1u);
        EXPECT_EQ(news(5).size(), forgiving ? 1u : 0u);
        if (!forgiving) {
            EXPECT_EQ(news(6)[0], std::string("Ilsa Merrow, a Broker of ") + factionName(2) +
                                      ", has sworn a Death Warrant against our captain.");
            EXPECT_EQ(number("SELECT regionId FROM SystemLog;"), -1);
            EXPECT_EQ(number("SELECT gameContactId FROM SystemLog;"), contact);
        }
    }
}

TEST_F(ContactLifeTest, ADeathWarrantRunsFromItsOathToTheHuntersAndTheContactsEnd) {
    // Both rounds go through the same oath and hunt; the story id matters only at the end, where
    // it keeps the contact alive.
    for (int story : {0, 7100}) {
        SCOPED_TRACE(story);
        // Flags 4101 to 4106 hold the hunters' waiting time, the warrant's giver and the four
        // hired marks. Left from the first round, they would keep a hunter from coming in the
        // second.
        changeSave(
            "DELETE FROM GameContact; DELETE FROM SystemLog; DELETE FROM GameState WHERE stateType BETWEEN "
            "4101 AND 4106; DELETE FROM GameBlockZone; DELETE FROM GameBlockContact; DELETE FROM CaptainsLog;");
        map->takeQueuedActions();
        // Turn 8000 lies before the first hunters at 8041, so the warrant stays at 1, sworn, until
        // the test moves the turn on; 2 means a hunter has taken it up.
        setTurn(8000);
        const int enemy = addContact(zoneId, 2, 11, -25, 0, story);

        // The oath.
        KVContactLife(*map).runContactStep();
        ASSERT_EQ(contactField(enemy, "characterWanted"), 1);

        // A hunter takes the warrant up.
        setTurn(8041);
        KVContactLife(*map).runHunterStep();
        EXPECT_EQ(contactField(enemy, "characterWanted"), 2);
        EXPECT_EQ(flag(4102), enemy);
        // Flag 4101 stores the turn until which no further hunter comes. Hired at 8041, that is a
        // turn from 11641 to 14440.
        const int cooldown = flag(4101) - now();
        EXPECT_GE(cooldown, 3600);
        EXPECT_LE(cooldown, 6399);
        EXPECT_EQ(count("GameState WHERE stateType BETWEEN 4103 AND 4106"), 1);
        // The hunter is drawn, so the test reads back which of the four blocks was placed and
        // derives the remaining expectations from it.
        const int hunter = number("SELECT blockId FROM GameBlockZone WHERE mapZoneId = -1 AND turn = -1;");
        ASSERT_GE(hunter, 4101);
        ASSERT_LE(hunter, 4104);
        // Hunters 4101 and 4102 also leave a block at the warrant's giver, and the captain then
        // knows that contact; the other two leave the giver unknown.
        const bool knownHunter = hunter == 4101 || hunter == 4102;
        EXPECT_EQ(count("GameBlockContact WHERE gameContactId = " + std::to_string(enemy)), knownHunter ? 1 : 0);
        EXPECT_EQ(contactField(enemy, "characterKnows"), knownHunter ? 1 : 0);
        ASSERT_EQ(news(6).size(), 2u);
        EXPECT_EQ(news(6)[1].rfind(std::string("Ilsa Merrow, a Broker of ") + factionName(2) + ", has sworn", 0), 0u);

        // No second hunter while the first one's time runs.
        KVContactLife(*map).runHunterStep();
        EXPECT_EQ(count("GameState WHERE stateType BETWEEN 4103 AND 4106"), 1);

        // The contact's end: killed when its influence is gone, unless the story holds it.
        changeSave("UPDATE GameContact SET influenceScore = 0;");
        KVContactLife(*map).runLifeStep();
        EXPECT_EQ(count("GameContact"), story != 0 ? 1 : 0);
        EXPECT_EQ(spawnActions(2), story != 0 ? 0 : 1);
        EXPECT_EQ(news(2).size(), story != 0 ? 0u : 1u);
    }
}

// Each hunter takes a warrant up only while its mark is not set: with the
// other three marked, the one left is hired, marked and due at any zone,
// and the two who come for the warrant's giver wait at the giver too; the
// first never takes up a warrant of the Steel Song.
TEST_F(ContactLifeTest, OnlyAHunterNotYetHiredTakesAWarrantUp) {
    // Each hunter's block is its mark minus 2, so with 4104 free, hunter 4102 comes. A hunter of 0
    // means nobody is hired, and giverBlocks lists the expected rows as block|turn.
    const struct {
        int faction, freeMark, hunter;
        std::vector<std::string> giverBlocks;
    } cases[] = {
        {2, 4103, 4101, {"4118|0"}},
        {2, 4104, 4102, {"4142|0"}},
        {2, 4105, 4103, {}},
        {2, 4106, 4104, {}},
        {6, 4103, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("free mark " + std::to_string(c.freeMark) + ", faction " + std::to_string(c.faction));
        // Flag 4101 has to go as well: the waiting time set by one case would stop the hire in the
        // next.
        changeSave(
            "DELETE FROM GameContact; DELETE FROM GameState WHERE stateType BETWEEN 4101 AND 4106; "
            "DELETE FROM GameBlockZone; DELETE FROM GameBlockContact;");
        for (int mark = 4103; mark <= 4106; ++mark) {
            if (mark == c.freeMark) continue;
            changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(mark) + ", 1);");
        }
        setTurn(8041);
        // The last argument starts the contact with its warrant already sworn, so the hunter step
        // can be run alone.
        const int enemy = addContact(zoneId, c.faction, 11, -25, 0, 0, 0, 1);
        KVContactLife(*map).runHunterStep();
        const bool hired = c.hunter != 0;
        EXPECT_EQ(texts("SELECT blockId FROM GameBlockZone WHERE mapZoneId = -1 AND turn = -1;"),
                  hired ? std::vector<std::string>{std::to_string(c.hunter)} : std::vector<std::string>{});
        // The free mark was never inserted for this case, so a row for it can only come from the
        // hire.
        EXPECT_EQ(count("GameState WHERE stateType = " + std::to_string(c.freeMark)), hired ? 1 : 0);
        EXPECT_EQ(texts("SELECT blockId || '|' || turn FROM GameBlockContact WHERE gameContactId = " +
                        std::to_string(enemy) + ";"),
                  c.giverBlocks);
        EXPECT_EQ(count("GameState WHERE stateType = 4102 AND stateStatus = " + std::to_string(enemy)), hired ? 1 : 0);
        EXPECT_EQ(contactField(enemy, "characterWanted"), hired ? 2 : 1);
    }
}

TEST_F(ContactLifeTest, NoHunterBeforeTurn8041) {
    // Influence 50, reputation -60 and a sworn warrant leave only the turn to hold the hunters
    // back.
    const int enemy = addContact(zoneId, 2, 50, -60, 1, 0, 0, 1);
    setTurn(8040);
    KVContactLife(*map).runContactStep();
    EXPECT_EQ(contactField(enemy, "characterWanted"), 1);
    EXPECT_EQ(count("GameState WHERE stateType BETWEEN 4101 AND 4106"), 0);
}

TEST_F(ContactLifeTest, EconomicThenTradeWarfareStrikeTheFirstTwoStrongRivals) {
    engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
    std::vector<int> civil;
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getZoneType() != 9) {
            civil.push_back(zone->getId());
        }
    }
    // The actor and its two rivals each need a zone of their own, so that the rumours can be told
    // apart by zone.
    ASSERT_GE(civil.size(), 3u);
    const int actor = addContact(civil[0], 1, 40, 0);
    addTrait(actor, 31);  // economic warfare
    addTrait(actor, 29);  // trade warfare
    // The rivals are story contacts without influence: when the step draws
    // one of them, nothing happens, so the loop below waits for the actor.
    const int first = addContact(civil[1], 2, 0, 0, 1, 7201);
    const int second = addContact(civil[2], 3, 0, 0, 1, 7202);
    for (int rival : {first, second}) {
        changeSave(
            "INSERT INTO GameContactLink (gameContactId1, gameContactId2, linkTypeId, characterKnows, "
            "createdTurn, linkScore) VALUES (" +
            std::to_string(actor) + ", " + std::to_string(rival) + ", 1, 0, 0, -80);");
    }
    // The loop ends with the actor's first act, so a second one can't add rumours. The limit of 60
    // turns an actor that is never drawn into a failed check below instead of an endless loop.
    for (int attempt = 0; attempt < 60 && news(5).empty(); ++attempt) {
        KVContactLife(*map).runLifeStep();
    }
    ASSERT_EQ(news(5).size(), 1u);
    // The first rival's zone gets rumour 4 from the economic warfare and the second's gets 1 from
    // the trade warfare, so one act strikes both rivals, once each.
    EXPECT_EQ(number("SELECT rumorType FROM RumorZone WHERE mapZoneId = " + std::to_string(civil[1]) + ";"), 4);
    EXPECT_EQ(number("SELECT rumorType FROM RumorZone WHERE mapZoneId = " + std::to_string(civil[2]) + ";"), 1);
    EXPECT_EQ(count("RumorZone WHERE gameContactId = " + std::to_string(actor)), 2);
    const std::vector<std::string> acts = news(7);
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(acts[0].rfind("Waging economic warfare Ilsa Merrow Broker of ", 0), 0u);
    EXPECT_EQ(acts[1].rfind("Waging trade warfare Ilsa Merrow Broker of ", 0), 0u);
    // The first rival began with 0 influence, so any loss shows as a negative score.
    EXPECT_LT(contactField(first, "influenceScore"), 0);
}
