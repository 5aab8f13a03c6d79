/*
 * Drives the stored-games screens without a running game, by pairing a test fixture with a region
 * map that holds real databases and rows. A test calls startStage, which opens the stage, loads
 * the start sheets and runs an empty scene, then show to put a screen on that scene. The screens
 * reach the map through its overrides, and their requests end up in its calls list. The text
 * helpers then read back what the labels under a node display.
 */
#include "StoredGamesStage.h"

#include "tests/support/StartSheets.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/FrameClock.h"
#include "platform/GameAudio.h"

namespace {

// Walks the tree depth first, so texts come out parent before children and siblings in child
// order. A null node adds nothing, and an empty prefix matches every label.
void collectTexts(engine::CCNode* node, const std::string& prefix, std::vector<std::string>& found) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        const std::string text = label->getString();
        if (text.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(text);
        }
    }
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectTexts(static_cast<engine::CCNode*>(children->objectAtIndex(i)), prefix, found);
    }
}

}  // namespace

StageRegionMap::StageRegionMap() = default;

StageRegionMap::~StageRegionMap() {
    // The casts to the common base let one list hold three row types. Rows stay null if load never
    // ran.
    for (engine::CCObject* row : {static_cast<engine::CCObject*>(m_quadrant), static_cast<engine::CCObject*>(m_captain),
                                  static_cast<engine::CCObject*>(m_game)}) {
        if (row != nullptr) {
            row->release();
        }
    }
}

void StageRegionMap::load(int gameId) {
    getCoreDb()->open();
    getDataDb()->open(false);
    getGameDb()->open(gameId, 0);
    getGameDb()->beginTransaction();
    // A repeated load gives back the previous captain and game rows, so each field holds one
    // reference at a time.
    if (m_captain != nullptr) {
        m_captain->release();
    }
    if (m_game != nullptr) {
        m_game->release();
    }
    m_captain = KVECoreDataModel::create();
    m_captain->setId(gameId);
    m_captain->setMapSeed("kv-v01-32-4-190827144");
    m_captain->retain();
    m_game = getGameDb()->readGameDataModel2(1);
    m_game->retain();
    // Made on the first load only; later loads keep the same quadrant object.
    if (m_quadrant == nullptr) {
        m_quadrant = KVEMapQuadrantModel::create();
        m_quadrant->setName("Kessler Reach");
        m_quadrant->retain();
    }
}

void StageRegionMap::saveGame() {
    // Recorded before the throw, so a refused save still shows up in calls. The failure code stays
    // set, so later saves fail too until the test clears it.
    calls.push_back("save");
    if (saveFailsWith != 0) {
        throw CppSQLite3Exception(saveFailsWith, "the save refused");
    }
}

// Closes the databases but keeps the rows, so the getters still answer afterwards.
void StageRegionMap::unload() {
    getGameDb()->close();
    getCoreDb()->close();
    getDataDb()->close();
}

void StoredGamesStage::SetUp() {
    // Fixed frames and silent effects for the whole test, stage or not.
    platform::FrameClock::setFixedStep(true);
    setEffectsMuted(true);
}

void StoredGamesStage::TearDown() {
    closeStage();
    platform::FrameClock::setFixedStep(false);
    setEffectsMuted(false);
}

void StoredGamesStage::startStage(float width, float height) {
    ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(startSheets()));
    runEmptyScene();
}

void StoredGamesStage::show(engine::CCNode* node) {
    scene->addChildWithZ(node, 1);
    frames(1);
}

// The prefix search narrows the labels and the equality test decides: for "Save", a label "Save 2"
// is collected but does not count.
bool StoredGamesStage::showsText(engine::CCNode* node, const std::string& text) {
    std::vector<std::string> found;
    collectTexts(node, text, found);
    for (const std::string& shown : found) {
        if (shown == text) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> StoredGamesStage::textsStartingWith(engine::CCNode* node, const std::string& prefix) {
    std::vector<std::string> found;
    collectTexts(node, prefix, found);
    return found;
}
