/*
 * Builds a playable game around one town zone and drives its contact screens for tests. openGame
 * sets up the stage, the launched captain, the map and the screen makers; the seeding methods then
 * write rows straight into the save; openHub and openContact push the screens, and committed reads
 * the results back. The methods share map, zoneId and hub, so openGame must come first: seeding,
 * openHub and the ship helpers use map or zoneId unchecked. closeGame takes the makers out again
 * and drops the map.
 */
#include "ContactStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/contacts/KVZoneContactDataList.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/KVLayer.h"
#include "ui/base/SceneFade.h"

namespace {

// The contact screen's maker, as the app installs it.
engine::CCNode* stageMakeContact(const KVScreenArgs& args) {
    // The maker pushes the screen itself, which is why openGameOnDevice installs it with
    // Show::ByMaker. When create gives null, nothing is pushed and the caller gets the null.
    KVZoneContactDetails* screen = KVZoneContactDetails::create(args.zoneDelegate, args.regionMap, args.id);
    if (screen != nullptr) pushScreenWithFade(screen, kContactDetailsFadeSeconds);
    return screen;
}

}  // namespace

void ContactStageMap::addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) {
    // Only records the points and does not call the base method, so a test reads the score from
    // conflictScores.
    conflictScores.push_back({conflict->getId(), factionId, points});
}

ContactStage::ContactStage() = default;

ContactStage::~ContactStage() = default;

void ContactStage::openGame(float width, float height, const char* deviceName) {
    // The device is put in force before the stage is built. Without a name it is set to null, the
    // same state closeGame leaves behind.
    platform::Device::setCurrent(deviceName == nullptr ? nullptr : platform::DeviceProfile::named(deviceName));
    openGameOnDevice(width, height);
}

void ContactStage::openGameOnDevice(float width, float height) {
    // The ASSERT macros return from this method only, so a failed step skips the later ones while
    // the calling test runs on unless it checks for the failure itself.
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    ASSERT_GT(launchFirstTemplateCaptain("Wren Calder"), 0);
    map = std::make_unique<ContactStageMap>();
    map->openLikeTheScene();
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    KVScreens::install(KVScreenId::ContactDetails, stageMakeContact, KVScreens::Show::ByMaker);
    KVBlockPlayerScreen::install();
    // The contact's own screens as the app installs them.
    KVScreens::install(KVScreenId::IntelSale, KVZoneContactDataList::make);
    KVScreens::install(KVScreenId::BlackMarket, KVZoneMarketOps::makeAccess);
    KVScreens::install(KVScreenId::MissionOffers, KVZoneContactMissionOffer::make, KVScreens::Show::OverCaller);
}

void ContactStage::closeGame() {
    KVScreens::uninstall(KVScreenId::ContactDetails);
    KVBlockPlayerScreen::uninstall();
    KVScreens::uninstall(KVScreenId::IntelSale);
    KVScreens::uninstall(KVScreenId::BlackMarket);
    KVScreens::uninstall(KVScreenId::MissionOffers);
    // The scenes are popped while the map still exists, because the hub was created with the raw
    // pointer map.get(). The check covers a stage that has no running scene.
    if (engine::CCDirector::sharedDirector()->getRunningScene() != nullptr) {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
    closeStage();
    map.reset();
    platform::Device::setCurrent(nullptr);
    // Comes last, so objects still waiting in the autorelease pool are let go after the stage and
    // the map.
    engine::CCPoolManager::sharedPoolManager()->pop();
}

void ContactStage::continueGame() {
    engine::CCDirector::sharedDirector()->popToRootScene();
    frames(2);
    // The hub belonged to a scene just popped. Null makes the next openContact open a new one, at
    // the same zoneId.
    hub = nullptr;
    // The old map is destroyed before the new one is built; assigning alone would have both alive
    // while the new one is constructed.
    map.reset();
    map = std::make_unique<ContactStageMap>();
    map->openLikeTheScene();
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
}

int ContactStage::savedContactRep(int contactId) {
    return committed("SELECT contactRep FROM GameContact WHERE _id = " + std::to_string(contactId) + ";");
}

void ContactStage::setMoneyAndTurn(int money, int turn) {
    // The running model is set first, since updateGameDataPosition is handed that model to write.
    map->getGameData()->setMoney(money);
    map->getGameData()->setTurn(turn);
    map->getGameDb()->updateGameDataPosition(map->getGameData());
    map->commitGame();
}

int ContactStage::readyTalent(int talentType, int skill) {
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    // Shifts the captain's own points by the gap between the wanted and the present total. With 4
    // own points, a total of 6 and a wanted 10, the own points become 8 and the 2 from elsewhere
    // make up the rest. This changes the model in memory; no statement here writes it to the save.
    captain->setSkNegotiate(captain->getSkNegotiate() + skill - captain->getSkillByKey("SKILLS_NEGOTIATE"));
    changeSave("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) VALUES (" +
               std::to_string(captain->getGameCharacterId()) + ", " + std::to_string(talentType) + ", 1, -1000);");
    return committed("SELECT max(_id) FROM GameTalent;");
}

void ContactStage::freeBerths(int bunks, int cabins) {
    KVMapShipSprite* ship = map->getShipSprite();
    const int captain = ship->getCaptain()->getGameCharacterId();
    // Ids are gathered first and removed in a second loop, so the crew dictionary does not change
    // while it is walked.
    std::vector<int> leaving;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        const bool officer = member->getCrewTypeId() <= 2;
        if (member->getGameCharacterId() == captain) continue;
        // A reference, so the countdown lowers the parameter itself. With bunks 2 and cabins 1,
        // the first two crew and the first officer found leave; if fewer are aboard, fewer leave
        // and nothing is reported.
        int& left = officer ? cabins : bunks;
        if (left < 1) continue;
        --left;
        leaving.push_back(member->getGameCharacterId());
    }
    for (const int id : leaving) {
        map->getGameDb()->deleteGameCharacter(id);
        ship->getCrew()->removeObjectForIntKey(id);
    }
    map->rebuildShipJobs();
    map->commitGame();
}

int ContactStage::seedContact(const SeededContact& seed) {
    KVEMapZoneModel* zone = map->getGameDb()->readMapZone(zoneId);
    char sql[700];
    // seed.type fills both contactId and faceId, and seed.influence both the score and its
    // maximum: the default seed gives 74 twice and 50 of 50.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
                  "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
                  "missionGoalId, missionGoalType, storyContactId, isStarred, contactUsedTurnAlt) VALUES "
                  "(%d, 1, %d, %d, '%s', %d, %d, %d, %d, 1, 0, 0, 0, 0, %d, 0, 0);",
                  seed.type, zone->getFactionId(), seed.type, seed.name, seed.influence, seed.influence, zoneId,
                  seed.contactRep, seed.storyContactId);
    changeSave(sql);
    return committed("SELECT max(_id) FROM GameContact;");
}

void ContactStage::seedTrait(int contactId, int traitId) {
    char sql[200];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO GameContactTrait (gameContactId, traitId, characterKnows) VALUES (%d, %d, 0);",
                  contactId, traitId);
    changeSave(sql);
}

KVZone* ContactStage::openHub() {
    hub = KVZone::create(zoneId, map.get());
    if (hub == nullptr) return nullptr;
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(hub);
    engine::CCDirector::sharedDirector()->pushScene(scene);
    // A timeout fails the test without stopping it, and the hub is returned all the same.
    EXPECT_TRUE(test_support::advanceUntil(
        *this, [this] { return hub->isRunning() && test_support::sceneChangeOver(); }, 10.0f, "the hub to appear"));
    return hub;
}

KVZoneContactDetails* ContactStage::openContact(int contactId) {
    if (hub == nullptr && openHub() == nullptr) return nullptr;
    // The hub's contact tile carries the contact's id.
    engine::CCNode* tile = engine::CCNode::create();
    // onContactTapped needs only this node carrying the id, so the tile is never added to a scene.
    tile->setUserObject(engine::CCInteger::create(contactId));
    hub->onContactTapped(tile);
    EXPECT_TRUE(test_support::advanceUntil(
        *this, [this] { return shownContact() != nullptr && test_support::sceneChangeOver(); }, 10.0f,
        "the contact's screen to open"));
    return shownContact();
}

KVZoneContactDetails* ContactStage::shownContact() {
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
    // Looks at direct children of the scene only; a screen nested deeper is not found.
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* screen = dynamic_cast<KVZoneContactDetails*>(children->objectAtIndex(i))) return screen;
    }
    return nullptr;
}

int ContactStage::committed(const std::string& sql) {
    // Because the read commits first, calling it before continueGame keeps changes that
    // continueGame would otherwise drop.
    return committedSaveValue(map.get(), sql);
}

void ContactStage::changeSave(const std::string& sql) {
    changeRunningSave(map.get(), sql);
}

std::string ContactStage::toastOn(engine::CCNode* screen) {
    auto* toast =
        screen != nullptr ? dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag)) : nullptr;
    // A missing child and a child that is not a label both end as null here, so both give the
    // empty string.
    return toast != nullptr ? toast->getString() : std::string();
}
