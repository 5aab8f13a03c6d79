/*
 * Brings up a launched game on a headless stage, takes it down again, and offers the steps tests
 * use on it. openAt first installs the figure maker and the studio's factory, then opens the
 * stage, loads the sheets, runs an empty scene and launches the game last. The helpers work on the
 * map and the running scene that this leaves, so they need openAt to have succeeded.
 */
#include "CrewStage.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/FigureMaker.h"

void CrewStage::SetUp() {
    // Tests open the stage at the size they need.
}

void CrewStage::TearDown() {
    figuremaker::uninstall();
    KVScreens::uninstall(KVScreenId::CrewStudio);
    // The installs above are undone even if openAt stopped early. The stage and the game are
    // closed only if opened was reached.
    if (!opened) return;
    closeStage();
    LaunchedGameFixture<CrewServicesRegionMap>::TearDown();
}

void CrewStage::openAt(float width, float height) {
    // The detail screen and the studio over it draw the member's figure.
    figuremaker::install();
    // The studio as the app installs it.
    KVScreens::install(KVScreenId::CrewStudio, KVStatusCrewStudio::make, KVScreens::Show::OverCaller);
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    // Set before the game is launched, so a launch that fails halfway is still torn down.
    opened = true;
    ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<CrewServicesRegionMap>::SetUp());
}

void CrewStage::show(engine::CCNode* screen) {
    ASSERT_NE(screen, nullptr);
    // Needs a running scene, which openAt provides with its empty one.
    director->getRunningScene()->addChildKeepZ(screen);
    for (int i = 0; i < 3; ++i) frame();
}

std::vector<KVEGameCharacterModel*> CrewStage::crew() {
    std::vector<KVEGameCharacterModel*> members;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
    }
    return members;
}

void CrewStage::makeWingPilot(KVEGameCharacterModel* member, int job) {
    member->setJobType(job);
}

int CrewStage::addCraft(int smallCraftTypeId) {
    const int shipId = map->getShipSprite()->getShip()->getId();
    changeSave(
        "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, "
        "actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId, craftSlot, "
        "craftSide, combatTalentId) VALUES (0, " +
        std::to_string(smallCraftTypeId) + ", 0, 0, 0, " + std::to_string(shipId) + ", 0, 0, 0, 0, 0, 0, 0)");
    // The new row has the highest id, so this must follow the insert directly.
    return saved("SELECT max(_id) FROM GameSmallCraft");
}
