/*
 * Puts up a stage and a launched game in a fixed order, then lets tests work and read the advice
 * box. The game's own set-up waits until openAt has made the stage, loaded the sprite sheets and
 * run an empty scene, so SetUp does nothing. Lessons are taught and looked up as game-state rows
 * in the save, while the texts come from the box's own labels and queues.
 */
#include "AdviceStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameStateModel.h"
#include "rules/path/KVEArray.h"
#include "ui/lists/KVEGenericTableItem.h"

void AdviceStage::SetUp() {
    // Tests that need another size open the stage themselves.
}

void AdviceStage::TearDown() {
    if (!opened) return;
    closeStage();
    LaunchedGameFixture<AdviceRegionMap>::TearDown();
}

void AdviceStage::openAt(float width, float height) {
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    // Set before the game's set-up, so that TearDown still runs in full if that set-up fails.
    opened = true;
    ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<AdviceRegionMap>::SetUp());
    // The test captain skipped the opening, which marks the map's help as
    // seen; the lessons here start from the first, as after the opening.
    map->getGameDb()->deleteGameState(3001);
}

KVBarkBox* AdviceStage::makeBox() {
    KVBarkBox* box = KVBarkBox::create(1, map.get());
    if (!box) return nullptr;
    box->setOverlayDelegate(map.get());
    director->getRunningScene()->addChildWithZ(box, 26);
    frame();
    return box;
}

void AdviceStage::teach(const std::vector<int>& stateIds) {
    for (int id : stateIds) map->getGameDb()->insertGameState(id, 1);
}

bool AdviceStage::taught(int stateId) {
    // A row that is not there reads back with id -1.
    return map->getGameDb()->readGameState(stateId)->getId() != -1;
}

std::string AdviceStage::shownText(KVBarkBox* box) {
    if (box->getHighlightLayer()->isVisible()) return box->getHighlightLabel()->getString();
    if (box->getStageLayer()->isVisible() && box->getShownLines()->count() > 0) {
        auto* line = static_cast<engine::CCNode*>(box->getShownLines()->objectAtIndex(0));
        return static_cast<engine::CCLabelBMFont*>(line->getChildByTag(kKVCinemaLineLabelTag))->getString();
    }
    return "";
}

std::vector<std::string> AdviceStage::queuedTexts(KVBarkBox* box) {
    std::vector<std::string> texts;
    unsigned int nextLine = 0;
    for (unsigned int i = 0; i < box->getPageQueue()->count(); ++i) {
        auto* page = static_cast<KVEGenericTableItem*>(box->getPageQueue()->objectAtIndex(i));
        if (page->getItemId() == kKVAdvicePageHighlight) {
            texts.push_back(page->getTitle());
            continue;
        }
        // All dialog pages draw on one list of lines, so nextLine runs on from page to page: with
        // pages of 2 and 1 lines, the second page takes index 2. The bound stops a page that asks
        // for more lines than there are.
        for (int n = 0; n < page->getCount() && nextLine < box->getPendingLines()->count(); ++n, ++nextLine) {
            texts.push_back(
                static_cast<KVEDialog2Model*>(box->getPendingLines()->objectAtIndex(nextLine))->getDiagText());
        }
    }
    return texts;
}

void AdviceStage::tapScreen() {
    tap(windowSize().width / 2, windowSize().height / 2 + 150);
}
