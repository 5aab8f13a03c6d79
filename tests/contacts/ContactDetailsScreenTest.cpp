// The contact details screen on a launched captain's game at a town zone:
// the hub's contact tile opens it and Escape goes back to the hub; its
// header and tiles; the era's first-entry story block played once, 0.1 s
// after the screen entered; the escorts offered where the Vozezeri raid; a
// hidden trait revealed and stored; the armor dealer's list opened, refused
// while the captain lacks the standing, and its purchase reported back; a
// special service with nothing to sell says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContactStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCScene.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/crew/KVStatusCrewArmorList.h"
#include "game/crew/KVStatusCrewWeaponList.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "models/KVEWeaponModel.h"
#include "game/market/KVZoneExchangeScreen.h"
#include "game/map/KVMapShipSprite.h"
#include "game/story/KVBlockPlayer.h"
#include "game/zone/KVZone.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/NodeSearch.h"

namespace {

// The first node of the type among the running scene's children.
template <class T>
T* detailsOnStage() {
    // Searches just the direct children of the scene on top, in their order, and matches derived
    // types too. A screen whose scene lies under a pushed one is not found, which is how the tests
    // tell that a block player or an access game has covered the contact screen. With no running
    // scene, or one without a child array, the loop does not start and the result is null.
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* node = dynamic_cast<T*>(children->objectAtIndex(i))) return node;
    }
    return nullptr;
}

// Keeps the order of the tiles, so a position in the result is also the index of that tile in
// getTiles().
std::vector<int> detailsKinds(KVZoneContactDetails* screen) {
    std::vector<int> kinds;
    for (const KVContactTile& tile : screen->getTiles()) kinds.push_back(tile.kind);
    return kinds;
}

class ContactDetailsTest : public ContactStage {
public:
    // A fatal assertion inside openGame returns from openGame alone; the wrapper makes SetUp fail
    // as well, so that no test body runs on a game that did not open.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The captain's standing with the zone's faction: no Faction Rep, so
    // Effective Rep follows Personal Rep alone.
    void neutralFaction(KVZoneContactDetails* screen) {
        // Works on the rank object the open screen holds, so it has to come after openContact. The
        // header is refreshed afterwards because it was built with the rep the rank had on
        // opening.
        screen->getFactionRank()->setRep(0);
        screen->refreshHeader(false);
    }
};

TEST_F(ContactDetailsTest, TheHubsContactTileOpensTheContactAndEscapeGoesBack) {
    const int contactId = seedContact({});
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getContact()->getId(), contactId);
    EXPECT_EQ(screen->getPaneTitle(), "Offered Services");
    backKey();
    advance(0.6f);
    EXPECT_EQ(detailsOnStage<KVZoneContactDetails>(), nullptr);
    // Compares pointers: the hub that comes back must be the very node the contact was opened
    // from, not a newly built one.
    EXPECT_EQ(detailsOnStage<KVZone>(), hub);
}

TEST_F(ContactDetailsTest, EscapeClosesAnOpenPanelBeforeItLeaves) {
    KVZoneContactDetails* screen = openContact(seedContact({}));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceKnownDetails));
    EXPECT_EQ(screen->getPaneTitle(), "Known Details");
    backKey();
    advance(0.3f);
    EXPECT_FALSE(screen->isPanelOpen());
    EXPECT_EQ(screen->getPaneTitle(), "Offered Services");
    // The back key has two steps here. With a panel open it closes the panel and leaves the same
    // screen on stage; a further press would go back to the hub.
    EXPECT_EQ(detailsOnStage<KVZoneContactDetails>(), screen);
}

// Whether a sprite under node shows the sheet frame.
bool showsFrameUnder(engine::CCNode* node, const std::string& frame) {
    // Tests the node itself before going down into its children, depth first, and stops at the
    // first match.
    if (spriteShowsFrame(node, frame)) return true;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (showsFrameUnder(child, frame)) return true;
    }
    return false;
}

// Known Details always heads the traits, even of a contact without one; a
// known trait stands in its box with its group's icon, a hidden one is only
// counted.
TEST_F(ContactDetailsTest, KnownDetailsHeadsTheTraitsAndShowsEachKnownOneWithItsIcon) {
    const struct {
        const char* name;
        std::vector<int> hidden, known;  // ContactTrait ids
        const char* shownName;           // of the known trait, or null
        const char* icon;
        bool counted;  // the sentence on the hidden traits
    } cases[] = {
        {"no trait", {}, {}, nullptr, nullptr, false},
        {"one hidden", {7}, {}, nullptr, nullptr, true},
        {"one known", {}, {67}, "Gambler", "icon_ctrait_4.png", false},
        {"known and hidden", {7}, {22}, "Patriot", "icon_ctrait_2.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int contactId = seedContact({});
        for (int trait : c.hidden) seedTrait(contactId, trait);
        // A trait counts as known through characterKnows in its row, so the row is seeded first
        // and then updated. This has to happen before openContact, since the panel is checked on
        // the contact as the screen loaded it.
        for (int trait : c.known) {
            seedTrait(contactId, trait);
            changeSave("UPDATE GameContactTrait SET characterKnows = 1 WHERE traitId = " + std::to_string(trait) +
                       " AND gameContactId = " + std::to_string(contactId) + ";");
        }
        KVZoneContactDetails* screen = openContact(contactId);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->showServicePanel(KVContactServiceKnownDetails));
        engine::CCNode* panel = screen->getPanel();
        EXPECT_TRUE(showsLabelText(panel, "Traits"));
        if (c.shownName != nullptr) {
            EXPECT_TRUE(showsLabelText(panel, c.shownName));
            EXPECT_TRUE(showsFrameUnder(panel, c.icon));
        }
        // Looks for a fragment of the sentence on hidden traits, so the check holds whatever
        // number or name stands around it. The flag is compared in both directions: the cases
        // without a hidden trait must not show the sentence.
        bool counted = false;
        for (const std::string& text : labelTextsUnder(panel)) {
            if (text.find("currently unknown") != std::string::npos) counted = true;
        }
        EXPECT_EQ(counted, c.counted);
        // The first press closes the panel and the second leaves for the hub, so that the next
        // case, which runs in the same game with a contact of its own, starts from the hub again.
        backKey();
        advance(0.3f);
        backKey();
        advance(0.6f);
    }
}

TEST_F(ContactDetailsTest, TheArmorDealerOffersDetailsMissionsAndArmorAtItsStanding) {
    // The seed's first three numbers are the contact's type, its Personal Rep and its influence:
    // here type 74 with 12 and 40.
    KVZoneContactDetails* screen = openContact(seedContact({74, 12, 40}));
    ASSERT_NE(screen, nullptr);
    neutralFaction(screen);
    EXPECT_EQ(detailsKinds(screen),
              (std::vector<int>{KVContactServiceKnownDetails, KVContactServiceMissions, KVContactServiceCombatArmor}));
    EXPECT_EQ(screen->getTiles()[2].title, "Combat Armor");
    // Personal Rep 12 gives Effective Rep 12; the contact holds 40 influence.
    const struct {
        int level;
        int state;
    } states[] = {{1, KVLevelReady}, {2, KVLevelLacksEffectiveRep}, {3, KVLevelLacksInfluence}, {4, KVLevelAboveMax}};
    const KVContactServiceLevels levels = screen->levels();
    // One contact gives four different answers, one per level. Level 1 can be bought, level 2
    // fails on the Effective Rep of 12, level 3 on the 40 influence, and level 4 is beyond what
    // the service reaches.
    for (const auto& row : states) {
        EXPECT_EQ(levels.levelState(KVContactServiceCombatArmor, row.level), row.state) << row.level;
    }
}

TEST_F(ContactDetailsTest, ARefusedArmorPurchaseOpensNoListWhateverAsks) {
    KVZoneContactDetails* screen = openContact(seedContact({74, 3, 40}));
    ASSERT_NE(screen, nullptr);
    neutralFaction(screen);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceCombatArmor));
    // Asks for the purchase directly, past whatever buttons the panel shows. The refusal therefore
    // has to be made in performService itself: with a Personal Rep of 3, hiding or disabling a
    // button would not be enough to pass.
    screen->performService(KVContactServiceEquipmentBuy, 0);
    EXPECT_FALSE(screen->isEquipmentListOpen());
    EXPECT_EQ(detailsOnStage<KVZoneContactDetails>()->getChildScreen(), nullptr);
    // The sale stays open to a captain the dealer will not sell to.
    screen->performService(KVContactServiceEquipmentSell, 0);
    EXPECT_TRUE(screen->isEquipmentListOpen());
}

TEST_F(ContactDetailsTest, TheDealersListReportsAPurchaseThatBurnsTwoPersonalRep) {
    const int contactId = seedContact({74, 20, 40});
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    neutralFaction(screen);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceCombatArmor));
    screen->performService(KVContactServiceEquipmentBuy, 0);
    ASSERT_TRUE(screen->isEquipmentListOpen());
    auto* list = dynamic_cast<KVStatusCrewArmorList*>(screen->getChildScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMode(), kKVEquipListBuy);
    EXPECT_EQ(list->getLevelLimit(), 4);  // level 1 held: armor up to level 4
    // The list takes the panel's place: once it is open the panel counts as closed, while
    // isEquipmentListOpen and getChildScreen report the list.
    EXPECT_FALSE(screen->isPanelOpen());
    // The test sends the event in the list's place, without buying anything, so what is measured
    // is the screen's own reaction: two Personal Rep burned and stored, 20 - 2 = 18.
    screen->onSubScreenEvent(kKVEquipListBought, -1);
    EXPECT_EQ(committed("SELECT contactRep FROM GameContact WHERE _id = " + std::to_string(contactId) + ";"), 18);
    // The key goes straight to the list, which closes and leaves the contact screen standing. The
    // list pointer is not used after this, as the screen has let go of its child by the next
    // check.
    list->keyBackClicked();
    advance(0.1f);
    EXPECT_FALSE(screen->isEquipmentListOpen());
    EXPECT_FALSE(screen->isChildScreenOpen());
    EXPECT_EQ(screen->getChildScreen(), nullptr);
}

TEST_F(ContactDetailsTest, ChildEventsChangeTheStandingTheyName) {
    const int contactId = seedContact({74, 10, 40});
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    KVECharacterRankModel* rank = screen->getFactionRank();
    rank->setRep(20);
    // The second argument is a change, not a new value, and may be negative: 20 + 5 = 25, then 25
    // - 3 = 22. The Personal Rep event below works the same way, 10 + 4 = 14.
    screen->onChildEvent(KVContactChildFactionRep, 5);
    EXPECT_EQ(rank->getRep(), 25);
    screen->onChildEvent(KVContactChildFactionRep, -3);
    EXPECT_EQ(rank->getRep(), 22);
    screen->onChildEvent(KVContactChildPersonalRep, 4);
    const std::string where = " FROM GameContact WHERE _id = " + std::to_string(contactId) + ";";
    EXPECT_EQ(committed("SELECT contactRep" + where), 14);
    screen->onChildEvent(KVContactChildInfluence, 5);
    // Checked as a rise above the seeded 40 and not as 45, so this test does not fix how much
    // influence an event of 5 adds.
    EXPECT_GT(committed("SELECT influenceScore" + where), 40);
    EXPECT_EQ(
        committed("SELECT rep FROM CharacterRank WHERE factionId = " + std::to_string(rank->getFactionId()) + ";"), 22);
}

TEST_F(ContactDetailsTest, TheErasFirstEntryBlockPlaysOnceAFifthOfASecondAfterEntering) {
    // The era and its state rows are set before the hub and the contact open, because the entry
    // block is chosen as the screen enters.
    map->era = 1;
    // Era 1 as its era row leaves it (flag 24).
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2003, 1), (24, 1);");
    const int contactId = seedContact({5, 5, 40});  // a prince, met before
    ASSERT_NE(hub = openHub(), nullptr);
    // Does by hand what a tap on the hub does: the handler finds the contact through the id in the
    // tile's user object. Doing it here lets the test count the time from the tap itself: no
    // player after 0.2 s, a player by 0.7 s.
    engine::CCNode* tile = engine::CCNode::create();
    tile->setUserObject(engine::CCInteger::create(contactId));
    hub->onContactTapped(tile);
    advance(0.2f);  // the fade in; the block waits 0.1 s after it
    EXPECT_EQ(detailsOnStage<KVBlockPlayer>(), nullptr);
    advance(0.5f);
    KVBlockPlayer* player = detailsOnStage<KVBlockPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getFirstBlockId(), 2001);
    // The player starts at block 2001, while the row stored for the contact names block 2002 with
    // turn -1. Both are checked because they come from the same entry but are not the same id.
    const std::string contact = std::to_string(contactId);
    EXPECT_EQ(
        committed("SELECT count(*) FROM GameBlockContact WHERE blockId = 2002 AND turn = -1 AND gameContactId = " +
                  contact + ";"),
        1);
    // The entry also leaves its traces in the save: block 2010 is due 260 turns from now under
    // zone id -1, state 2007 holds the zone the contact was met in, and state 2009 the contact's
    // id.
    const int turn = map->getGameData()->getTurn();
    EXPECT_EQ(committed("SELECT turn FROM GameBlockZone WHERE blockId = 2010 AND mapZoneId = -1;"), turn + 260);
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 2007;"), zoneId);
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 2009;"), contactId);
    // Back from the story the screen does not run its entry again.
    engine::CCDirector::sharedDirector()->popScene();
    // Waits longer than the 0.7 s in which the block appeared on the first entry, so a second run
    // would have shown a player by now. The two counts of 1 then show that no second row was
    // stored either.
    advance(0.8f);
    KVZoneContactDetails* screen = detailsOnStage<KVZoneContactDetails>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(detailsOnStage<KVBlockPlayer>(), nullptr);
    EXPECT_EQ(committed("SELECT count(*) FROM GameBlockContact WHERE blockId = 2002;"), 1);
    EXPECT_EQ(committed("SELECT count(*) FROM GameState WHERE stateType = 2009;"), 1);
}

// Where the Vozezeri raid, a contact asking for help against them offers
// the escorts on its story tile, which opens them in the block player.
TEST_F(ContactDetailsTest, WhereTheVozezeriRaidTheStoryTileOffersTheEscorts) {
    const int region = map->getCurrentQuadrant()->getRegionId();
    changeSave("INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows) VALUES (" +
               std::to_string(region) + ", 7, 0, 99999, 1);");
    // The rumor goes into the save and is then handed to the running map, which is what the screen
    // asks about the quadrant. Both steps come before openContact, because the story tile is
    // decided as the contact opens.
    map->setQuadrantRumor(map->getGameDb()->readRumorQuadrantByRegion(region));
    KVZoneContactDetails* screen = openContact(seedContact({74, 5, 40}));
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->getTiles().empty());
    // The story tile heads the list. The reference points into the screen's own tiles, so it is
    // read before showServicePanel changes what the screen shows.
    const KVContactTile& story = screen->getTiles().front();
    EXPECT_EQ(story.kind, KVContactServiceStory);
    EXPECT_EQ(story.title, "Escorts Against the Raiders");
    // The story service opens no panel in this screen: it goes on to the block player in a scene
    // of its own, which is why the next lookup is for the player on stage.
    screen->showServicePanel(KVContactServiceStory);
    advance(0.5f);
    KVBlockPlayer* player = detailsOnStage<KVBlockPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getFirstBlockId(), 2341);
}

struct TraitCase {
    const char* name;
    int contactRep;
    bool wantLearned;
};

// The seed of the shared generator whose draws give the case's outcome:
// with Personal Rep, a first draw of 0 to 19, or a second of 0 to 4; without,
// one draw of 0 to 4.
int detailsSeedFor(const TraitCase& c) {
    // Replays the draws in the order discoverTrait is expected to make them. With Personal Rep 5,
    // a first draw of 12 learns the trait and ends the drawing; a first draw of 50 leads to a
    // second, where 4 learns and 5 misses. If the number, order or limits of the draws in
    // discoverTrait change, this loop has to change with them. It leaves the shared generator
    // used, so the caller sets the seed again. The result is -1 when no seed below 5000 fits.
    for (int seed = 1; seed < 5000; ++seed) {
        setRandomSeed(seed);
        bool learned = false;
        if (c.contactRep >= 1) {
            const int first = randomBelow(100);
            learned = first <= 19;
        }
        if (!learned) {
            const int second = randomBelow(100);
            learned = second <= 4;
        }
        if (learned == c.wantLearned) return seed;
    }
    return -1;
}

class ContactTraitDiscoveryTest : public ContactDetailsTest, public ::testing::WithParamInterface<TraitCase> {};

const TraitCase kTraitCases[] = {
    {"LearnedOnTheCaptainsCharisma", 5, true},
    {"KeptHiddenWhenBothDrawsMiss", 5, false},
    {"LearnedWithoutPersonalRepOnTheSingleDraw", 0, true},
    {"KeptHiddenWithoutPersonalRep", 0, false},
};

TEST_P(ContactTraitDiscoveryTest, TheDrawsDecideAndALearnedTraitIsStored) {
    const TraitCase& c = GetParam();
    const int contactId = seedContact({74, c.contactRep, 40});
    seedTrait(contactId, 7);
    seedTrait(contactId, 8);
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    KVMapShipSprite* ship = map->getShipSprite();
    // Makes sure that no usable talent is found on the ship for 34, so that the outcome rests on
    // the draws alone. An id of -1 stands for no talent found.
    ASSERT_EQ(
        map->getGameDb()->readTalentUsableRandom(map->getGameData()->getTurn(), 34, ship->getShip()->getId())->getId(),
        -1);
    const int seed = detailsSeedFor(c);
    ASSERT_NE(seed, -1);
    // Set directly before the call: opening the screen or reading a talent in between could take
    // draws from the shared generator and shift the ones the seed was picked for.
    setRandomSeed(seed);
    screen->discoverTrait();
    const std::string where = " FROM GameContactTrait WHERE gameContactId = " + std::to_string(contactId);
    // Two hidden traits are seeded, so a count of 1 also shows that one successful call reveals a
    // single trait and leaves the other hidden.
    EXPECT_EQ(committed("SELECT count(*)" + where + " AND characterKnows = 1;"), c.wantLearned ? 1 : 0);
    if (c.wantLearned) {
        // The first hidden trait in list order, and the screen's contact knows it.
        EXPECT_EQ(committed("SELECT traitId" + where + " AND characterKnows = 1;"), 7);
        ASSERT_TRUE(screen->showServicePanel(KVContactServiceKnownDetails));
    }
}

INSTANTIATE_TEST_SUITE_P(Traits, ContactTraitDiscoveryTest, ::testing::ValuesIn(kTraitCases),
                         [](const ::testing::TestParamInfo<TraitCase>& info) { return info.param.name; });

struct NothingOfferedCase {
    const char* name;
    int type;     // the contact's type
    int service;  // its special service, which has nothing to sell
};

class ContactNothingOfferedTest : public ContactDetailsTest,
                                  public ::testing::WithParamInterface<NothingOfferedCase> {};

const NothingOfferedCase kNothingOfferedCases[] = {
    {"SurgeonsSecondRecruitOfficer", 17, 38},
    {"ShipwrightsUnnamedService", 13, 34},
};

// A special service without a panel of its own opens a sentence saying so,
// not an empty pane.
TEST_P(ContactNothingOfferedTest, ItsTileOpensASentenceSayingSo) {
    const NothingOfferedCase& c = GetParam();
    KVZoneContactDetails* screen = openContact(seedContact({c.type, 10, 40}));
    ASSERT_NE(screen, nullptr);
    const std::vector<int> kinds = detailsKinds(screen);
    // The tile is found by its kind, and the distance from the start of the kinds then serves as
    // its index in the screen's tiles, as both lists have the same order.
    const auto tile = std::find(kinds.begin(), kinds.end(), c.service);
    ASSERT_NE(tile, kinds.end());
    EXPECT_EQ(screen->getTiles()[tile - kinds.begin()].title, "Special Service");
    ASSERT_TRUE(screen->showServicePanel(c.service));
    EXPECT_EQ(screen->getPaneTitle(), "Special Service");
    const std::string sentence = screen->getContact()->fullName() + " has no special service to offer you.";
    // Compares the whole list of labels, so the panel must hold this sentence and no other text, a
    // heading or a price included.
    EXPECT_EQ(labelTextsUnder(screen->getPanel()), std::vector<std::string>{sentence});
    backKey();
    advance(0.3f);
    EXPECT_FALSE(screen->isPanelOpen());
    EXPECT_EQ(screen->getPaneTitle(), "Offered Services");
}

INSTANTIATE_TEST_SUITE_P(Services, ContactNothingOfferedTest, ::testing::ValuesIn(kNothingOfferedCases),
                         [](const ::testing::TestParamInfo<NothingOfferedCase>& info) { return info.param.name; });

TEST_F(ContactDetailsTest, AStaleOfferIsWithdrawnWhenTheContactLoads) {
    const int contactId = seedContact({74, 5, 40});
    const int turn = map->getGameData()->getTurn();
    const std::string contact = std::to_string(contactId);
    // Created 100 turns ago and ending in 141 turns: 41 percent gone; the
    // other exactly 40 percent; the third a story mission.
    auto offer = [&](int created, int end, int type) {
        // Puts an offer straight into the save. All five go in before openContact, since stale
        // offers are withdrawn while the contact loads.
        changeSave(
            "INSERT INTO GameMission (contactId, createdTurn, endTurn, missionType, acceptState, "
            "mapZoneStartId) VALUES (" +
            contact + ", " + std::to_string(created) + ", " + std::to_string(end) + ", " + std::to_string(type) +
            ", 1, " + std::to_string(zoneId) + ");");
    };
    // The three windows are 100 turns long. In the first, 41 turns are gone and the offer is
    // withdrawn; in the second, 40 are gone and it stays, so the limit itself still counts as
    // fresh. The third has the same window as the first and stays because of its mission type,
    // 1000.
    offer(turn - 41, turn + 59, 5);
    offer(turn - 40, turn + 60, 6);
    offer(turn - 41, turn + 59, 1000);
    // Offers without a time window: stale once their turn has passed.
    offer(turn - 1, turn - 1, 7);
    offer(turn, turn, 8);
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    const std::string ofType = "SELECT count(*) FROM GameMission WHERE contactId = " + contact + " AND missionType = ";
    EXPECT_EQ(committed(ofType + "5;"), 0);
    EXPECT_EQ(committed(ofType + "6;"), 1);
    EXPECT_EQ(committed(ofType + "1000;"), 1);
    EXPECT_EQ(committed(ofType + "7;"), 0);
    EXPECT_EQ(committed(ofType + "8;"), 1);
}

TEST_F(ContactDetailsTest, TheStarCyclesThroughItsColoursAndIsStored) {
    const int contactId = seedContact({});
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    // Five taps lead back to 0 and a sixth stores 1, so 0 is itself one of the five steps of the
    // cycle. The handler is called with a null sender and must not depend on it.
    for (int tap = 1; tap <= 5; ++tap) screen->onZoreTapped(nullptr);
    EXPECT_EQ(screen->getContact()->getIsStarred(), 0);
    screen->onZoreTapped(nullptr);
    EXPECT_EQ(committed("SELECT isStarred FROM GameContact WHERE _id = " + std::to_string(contactId) + ";"), 1);
}

// Both discounts are percentages, taken separately off the credits and off the Personal Rep;
// extraCredits is an amount in credits.
struct PayCase {
    const char* name;
    int service;
    int creditDiscount;
    int repDiscount;
    int extraCredits;
};

class ContactPaymentTest : public ContactDetailsTest, public ::testing::WithParamInterface<PayCase> {};

const PayCase kPayCases[] = {
    {"APromotionAtItsPrice", KVContactServiceRank, 0, 0, 0},
    {"AQuarterOffTheCredits", KVContactServiceRank, 25, 0, 0},
    {"HalfTheRep", KVContactServiceRank, 0, 50, 0},
    {"ExtraCreditsAddToThePrice", KVContactServiceRank, 0, 0, 700},
    {"IntroductionsTakeTheHigherPrice", KVContactServiceIntroductions, 0, 0, 90000},
    {"RareGoodsTakeNoCreditsHere", KVContactServiceRareGoods, 0, 0, 0},
    {"ADiscountAboveAHundredPaysNothing", KVContactServiceRank, 150, 150, 0},
};

TEST_P(ContactPaymentTest, ALevelIsChargedInCreditsAndPersonalRep) {
    const PayCase& c = GetParam();
    const int contactId = seedContact({74, 30, 60});
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    screen->getFactionRank()->setRank(0);
    // Enough for the dearest case, whose extra credits alone are 90000. With less, the floor at
    // zero would cut the payment short and hide what was charged.
    map->getGameData()->setMoney(100000);
    const KVContactServiceLevels levels = screen->levels();
    // The level and both prices are read before the payment, because paying lowers the Personal
    // Rep and could change which level is on sale.
    const int level = levels.purchaseLevel(c.service);
    const int cost = levels.creditCost(c.service, level);
    const int rep = levels.personalRepCost(c.service, level);
    // Introductions take the larger of the price and the extra credits, while other services add
    // the two: a price of 1000 with 700 extra would come to 1700, but to 1000 for introductions.
    int charged = c.service == KVContactServiceIntroductions ? std::max(cost, c.extraCredits) : cost + c.extraCredits;
    if (c.service == KVContactServiceRareGoods) charged = 0;
    // A discount above 100 percent charges nothing. Taken literally, 150 percent would be the
    // price times -0.5, and the captain would be paid for buying.
    if (c.creditDiscount > 100) charged = 0;
    // The discounted amounts are cut to whole numbers and not rounded: 75 percent of 1001 credits
    // is 750.75 and charges 750, and half of 5 Personal Rep burns 2.
    if (c.creditDiscount == 25) charged = static_cast<int>(static_cast<float>(charged) * 0.75f);
    const int burned = c.repDiscount > 100 ? 0 : (c.repDiscount == 50 ? static_cast<int>(rep * 0.5f) : rep);
    screen->payForService(c.service, c.creditDiscount, c.repDiscount, c.extraCredits);
    EXPECT_EQ(map->getGameData()->getMoney(), 100000 - charged);
    EXPECT_EQ(committed("SELECT contactRep FROM GameContact WHERE _id = " + std::to_string(contactId) + ";"),
              30 - burned);
}

INSTANTIATE_TEST_SUITE_P(Payments, ContactPaymentTest, ::testing::ValuesIn(kPayCases),
                         [](const ::testing::TestParamInfo<PayCase>& info) { return info.param.name; });

TEST_F(ContactDetailsTest, APaymentNeverLeavesTheCaptainBelowNothing) {
    const int contactId = seedContact({74, 30, 60});
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    map->getGameData()->setMoney(10);
    // The price is at least the 5000 extra credits against 10 in hand. The payment is not refused;
    // it takes what is there and stops at 0 instead of going down to -4990 or less.
    screen->payForService(KVContactServiceRank, 0, 0, 5000);
    EXPECT_EQ(map->getGameData()->getMoney(), 0);
}

TEST_F(ContactDetailsTest, TheBlackMarketTileOpensTheAccessGameAndAWonExchangeOpensOnReturn) {
    KVZoneContactDetails* screen = openContact(seedContact({2, 10, 40}));  // an arms dealer
    ASSERT_NE(screen, nullptr);
    const std::vector<int> kinds = detailsKinds(screen);
    ASSERT_NE(std::find(kinds.begin(), kinds.end(), KVContactServiceBlackMarket), kinds.end());
    screen->getFactionRank()->setRep(20);  // the trading house's first level
    // The tile is there before the rep is raised. Setting the rank does not rebuild the services
    // by itself, so the list is built again before the panel is opened on the new standing.
    screen->buildServiceList();
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceBlackMarket));
    screen->performService(KVContactServiceBlackMarket, 0);
    advance(0.5f);
    ASSERT_NE(detailsOnStage<KVZoneMarketOps>(), nullptr);
    // The attempt wins access at level 2 and the captain comes back.
    screen->onChildAction(KVContactChildExchangeMode, 2);
    engine::CCDirector::sharedDirector()->popScene();
    advance(0.5f);
    ASSERT_EQ(detailsOnStage<KVZoneContactDetails>(), screen);
    EXPECT_TRUE(screen->isPanelOpen());
    KVZoneExchangeScreen* exchange = nullptr;
    // Looks among the screen's direct children, because the exchange opens inside the contact
    // screen and not as a scene of its own.
    for (KVZoneExchangeScreen* child : childrenOf<KVZoneExchangeScreen>(screen)) exchange = child;
    ASSERT_NE(exchange, nullptr);
    // The market's own navigation and credit tray stand where the contact's
    // do, which hide while it is open and come back as it closes.
    const std::vector<KVRegionMapHudEverywhere*> huds = childrenOf<KVRegionMapHudEverywhere>(screen);
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_FALSE(huds[0]->isVisible());
    exchange->close(nullptr);
    // Gives the closing exchange time to leave the screen. Its pointer is not used again, whereas
    // the HUD found earlier was merely hidden and can still be asked.
    advance(0.3f);
    EXPECT_TRUE(childrenOf<KVZoneExchangeScreen>(screen).empty());
    EXPECT_TRUE(huds[0]->isVisible());
}

TEST_F(ContactDetailsTest, TheWeaponDealerSellsFromTheCrewWeaponListAndRefusesOnceThePersonalRepIsSpent) {
    const int contactId = seedContact({24, 20, 40});  // a fixer, who deals in weapons
    KVZoneContactDetails* screen = openContact(contactId);
    ASSERT_NE(screen, nullptr);
    neutralFaction(screen);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceWeaponry));
    screen->performService(KVContactServiceEquipmentBuy, 0);
    ASSERT_TRUE(screen->isEquipmentListOpen());
    auto* list = dynamic_cast<KVStatusCrewWeaponList*>(screen->getChildScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMode(), kKVEquipListBuy);
    EXPECT_EQ(list->getLevelLimit(), 4);  // level 1 held: weapons up to level 4
    // The pistol is found by its id, 62, since its place in the dealer's list is not fixed. The
    // index stays -1 when the dealer does not stock it, and the assertion then stops the test
    // before the list is touched at -1.
    int pistol = -1;
    for (int i = 0; i < list->getItemCount(); ++i) {
        if (static_cast<KVEWeaponModel*>(list->getItems()->objectAtIndex(i))->getId() == 62) pistol = i;
    }
    ASSERT_GE(pistol, 0) << "the dealer stocks the $150 Service Pistol";
    map->getGameData()->setMoney(1000);
    // A purchase takes two steps: the touch picks the item, and the dialog's result 1 confirms it.
    // It costs 150 of the 1000 credits, leaving 850, and two Personal Rep, 20 - 2 = 18.
    list->touchItem(pistol);
    list->onDialogResult(kKVEquipListBuyDialog, 1);
    EXPECT_EQ(committed("SELECT money FROM GameData"), 850);
    EXPECT_EQ(committed("SELECT count(*) FROM GameWeapon WHERE gameCharacterId = 0 AND itemId = 62"), 1);
    EXPECT_EQ(committed("SELECT contactRep FROM GameContact WHERE _id = " + std::to_string(contactId) + ";"), 18);
    // The list stays open while the standing falls: each purchase asks
    // again, and one the contact no longer grants burns no Personal Rep
    // below what the contact holds.
    screen->getContact()->setContactRep(1);
    list->touchItem(pistol);
    list->onDialogResult(kKVEquipListBuyDialog, 1);
    EXPECT_EQ(map->getGameData()->getMoney(), 850);
    EXPECT_EQ(committed("SELECT count(*) FROM GameWeapon WHERE gameCharacterId = 0 AND itemId = 62"), 1);
    EXPECT_EQ(screen->getContact()->getContactRep(), 1);
    EXPECT_TRUE(screen->isEquipmentListOpen()) << "the list stays open";
}

}  // namespace
