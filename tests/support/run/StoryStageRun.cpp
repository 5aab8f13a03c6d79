/*
 * Plays the game's story for a test by repeating one loop: advance time, look at the running
 * screen, act on it, and stop when the stage is quiet or the steps run out. Landing, leaving a
 * screen and taking a choice all end in readThroughStory, which collects dialog text in linesRead_
 * for readLine to search later. A choice box halts that reading unless takeWayOut_ is set, so a
 * test that expects one answers it through choose or takeChoice. Helpers that change the save
 * directly commit it before they return. Loops that run out report a test failure and return, so
 * the caller goes on.
 */
#include "tests/support/run/StoryStageRun.h"

#include <set>
#include <utility>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVESelectBlockBox.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "game/zone/KVZone.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/HomeHandover.h"
#include "ui/base/KVEDialogBox.h"

namespace {

// The flag the director's first run sets: the story is under way.
constexpr int kStoryUnderWayFlag = 26;
// The question a zone under martial law asks before a contact is met.
constexpr const char* kUnrestQuestion = "Risk Civil Unrest?";

// Whether a block of the zone's own waits there (a block due at any zone
// plays at every stop alike).
bool blockWaitsAt(KWGGameDb& save, int zoneId) {
    engine::CCArray* rows = save.readGameBlocksZone(zoneId, 0);
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        // The id is compared again because the rows may include blocks due at any zone. Such a row
        // has another zone id, like the -1 that plantDirectorPick stores, and must not count as
        // the zone's own.
        if (static_cast<KVEGameBlockZoneModel*>(rows->objectAtIndex(i))->getMapZoneId() == zoneId) return true;
    }
    return false;
}

}  // namespace

StoryStageRun::StoryStageRun(std::string shotPrefix, std::vector<std::string> extraSheets)
    : LaunchedStageRun(std::move(shotPrefix), std::move(extraSheets)) {
    setAdvanceUnseen(true);
}

bool StoryStageRun::readThroughStory(const std::string& shot) {
    bool shown = false;
    KVCinemaBase* skipped = nullptr;
    // At 0.6 seconds a step, 120 steps give a story about 72 seconds of game time. A pass deals
    // with one thing and then continues, so the screen has time to change before it is looked at
    // again.
    for (int step = 0; step < 120; ++step) {
        advance(0.6f);
        auto* player = runningScreen<KVBlockPlayer>();
        if (auto* box = player != nullptr ? findDescendant<KVEDialogBox>(player) : nullptr) {
            if (!shown && !shot.empty()) {
                advance(1.0f);  // the player fades in over the screen below
                keepScreenshot(shot);
            }
            shown = true;
            // Lines are kept before the skip, while the box still holds those to come. A box still
            // up on the next pass is recorded again; the duplicates do no harm, since readLine
            // needs one match.
            keepLines(box);
            box->skipAll(nullptr);
            continue;
        }
        // A hub's passers-by talk in dialog boxes of their own.
        if (auto* box = runningScreen<KVEDialogBox>()) {
            // This talk is neither recorded nor counted as shown, so the result speaks for block
            // players and cinematics alone.
            box->skipAll(nullptr);
            continue;
        }
        auto* cinema = runningScreen<KVCinemaBase>();
        // A skipped cinematic can stay up for some steps while it leaves. Remembering its pointer
        // keeps it from being skipped twice, while a different one that follows still gets its own
        // skip.
        if (cinema != nullptr && cinema != skipped) {
            if (!shown && !shot.empty()) keepScreenshot(shot);
            shown = true;
            cinema->onSkipAll(nullptr);  // its Skip All button, once: the scene then leaves
            skipped = cinema;
            continue;
        }
        if (auto* choice = takeWayOut_ ? runningScreen<KVESelectBlockBox>() : nullptr) {
            // The stories list their refusals last: the way out.
            choice->chooseBlock(static_cast<int>(choice->getBlocks()->count()) - 1);
            continue;
        }
        // Quiet alone is not enough: a block player or choice box may sit still while it waits for
        // input. An unanswered choice therefore uses up the remaining steps and ends in the
        // failure below.
        if (runningScreen<KVBlockPlayer>() == nullptr && runningScreen<KVESelectBlockBox>() == nullptr &&
            test_support::stageQuiet()) {
            return shown;
        }
    }
    keepScreenshot("story-never-ended");
    ADD_FAILURE() << "the story on screen never ended";
    return shown;
}

bool StoryStageRun::readThroughStoryTakingTheWayOut() {
    // The flag is raised for this one reading and lowered again, so that later readings leave
    // their choices to the test.
    takeWayOut_ = true;
    const bool shown = readThroughStory();
    takeWayOut_ = false;
    return shown;
}

void StoryStageRun::keepLines(KVEDialogBox* box) {
    // The lines shown are the entries' labels; the lines to come wait in the box.
    engine::CCArray* entries = box->getChildren();
    for (unsigned int i = 0; entries != nullptr && i < entries->count(); ++i) {
        auto* entry = static_cast<engine::CCNode*>(entries->objectAtIndex(i));
        // Children without a label under this tag are passed over, as the box may hold other nodes
        // too.
        if (auto* text = dynamic_cast<engine::CCLabelBMFont*>(entry->getChildByTag(kKVEDialogEntryLabelTag))) {
            linesRead_.push_back(text->getString());
        }
    }
    engine::CCArray* lines = box->getLines();
    for (unsigned int i = 0; lines != nullptr && i < lines->count(); ++i) {
        linesRead_.push_back(static_cast<KVEDialog2Model*>(lines->objectAtIndex(i))->getDiagText());
    }
}

// Matches case and looks inside one line at a time, so words split over two lines are not found.
// The lines are not cleared between stories, so a match may come from an earlier one.
bool StoryStageRun::readLine(const std::string& words) const {
    for (const std::string& line : linesRead_) {
        if (line.find(words) != std::string::npos) return true;
    }
    return false;
}

int StoryStageRun::anyZoneStop(KVRegionMapScene* map) {
    KWGGameDb& save = *map->getGameDb();
    engine::CCArray* zones = save.readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // The save is asked about waiting blocks last, for zones that pass the two cheaper tests.
        if (zone->getId() != 1 && zone->getZoneType() != 9 && !blockWaitsAt(save, zone->getId())) {
            return zone->getId();
        }
    }
    return -1;
}

int StoryStageRun::zoneStopFor(KVRegionMapScene* map, int blockId) {
    KWGGameDb& save = *map->getGameDb();
    KVEBlock2Model* block = map->getDataDb()->readBlock2(blockId);
    EXPECT_EQ(block->getId(), blockId) << "block " << blockId << " is in the game data";
    const int landedId = map->getLandedZoneId();
    KVEMapZoneModel* landed = map->getLandedZone();
    // This hold keeps the landed zone alive while meets sets the map's zone to null; the release
    // after the search balances it.
    if (landed != nullptr) landed->retain();
    // Tries a zone by putting its id on the map for the length of one test. The zone object is
    // cleared so that the old zone is not paired with the new id, and both are put back before
    // returning, so the map ends as it began.
    auto meets = [&](int zoneId) {
        map->setLandedZone(nullptr);
        map->setLandedZoneId(zoneId);
        const bool passes = map->blockRequirementsMet(block);
        map->setLandedZoneId(landedId);
        map->setLandedZone(landed);
        return passes;
    };
    int found = -1;
    std::vector<int> quadrants = {map->getCurrentQuadrant()->getId()};
    std::set<int> seen(quadrants.begin(), quadrants.end());
    // A breadth-first search: the list is also the queue and grows as it is walked, hence the
    // index, which stays valid when push_back reallocates. From quadrant 5 joined to 7 and 9 the
    // list becomes 5, 7, 9; when 7 names 5 again, seen refuses it, so loops of gates come to an
    // end. The zone found is thus the fewest gates away.
    for (std::size_t next = 0; next < quadrants.size() && found < 0; ++next) {
        engine::CCArray* zones = save.readMapZonesByQuadrant(quadrants[next]);
        for (unsigned int i = 0; zones != nullptr && i < zones->count() && found < 0; ++i) {
            const int zoneId = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i))->getId();
            if (zoneId != 1 && !blockWaitsAt(save, zoneId) && meets(zoneId)) found = zoneId;
        }
        engine::CCArray* joined = save.readMapQuadrantsConnectedTo(quadrants[next]);
        for (unsigned int i = 0; joined != nullptr && i < joined->count(); ++i) {
            const int quadrant = static_cast<KVEMapQuadrantModel*>(joined->objectAtIndex(i))->getId();
            if (seen.insert(quadrant).second) quadrants.push_back(quadrant);
        }
    }
    if (landed != nullptr) landed->release();
    return found;
}

// The result goes out through told because the ASSERT macros need a void function. When one of
// them fails, told keeps the caller's value.
void StoryStageRun::landAndLeave(KVRegionMapScene* map, int zoneId, bool& told, const std::string& shot) {
    ASSERT_GT(zoneId, 0) << "a zone to land at";
    ASSERT_NE(landAt(map, zoneId), nullptr);
    told = readThroughStory(shot);
    // A block due at any zone may wait for the map to show again.
    director->popScene();
    // The reading stands left of the "or" so that it runs even when the landing told a story; the
    // other way round the map's story would be left on screen. An empty name is passed in that
    // case, so the landing's picture is not replaced.
    told = readThroughStory(told ? std::string() : shot) || told;
}

void StoryStageRun::choose(int blockId) {
    KVCinemaBase* skipped = nullptr;
    for (int step = 0; step < 60; ++step) {
        // The box is looked for before time advances, so one already up is answered at once. A box
        // without the wanted block fails straight away and lists what it has: blocks 12 and 15
        // read as "they offer 12 15".
        if (auto* box = runningScreen<KVESelectBlockBox>()) {
            for (unsigned int i = 0; i < box->getBlocks()->count(); ++i) {
                if (static_cast<KVEBlock2Model*>(box->getBlocks()->objectAtIndex(i))->getId() == blockId) {
                    box->chooseBlock(static_cast<int>(i));
                    return;
                }
            }
            std::string offered;
            for (unsigned int i = 0; i < box->getBlocks()->count(); ++i) {
                offered +=
                    " " + std::to_string(static_cast<KVEBlock2Model*>(box->getBlocks()->objectAtIndex(i))->getId());
            }
            ADD_FAILURE() << "the choices do not offer block " << blockId << "; they offer" << offered;
            return;
        }
        if (auto* dialog = runningScreen<KVEDialogBox>()) dialog->skipAll(nullptr);
        // A cinematic that ends in the choice is skipped to it, as a player does.
        auto* cinema = runningScreen<KVCinemaBase>();
        if (cinema != nullptr && cinema != skipped) {
            cinema->onSkipAll(nullptr);
            skipped = cinema;
        }
        auto* player = runningScreen<KVBlockPlayer>();
        if (auto* dialog = player != nullptr ? findDescendant<KVEDialogBox>(player) : nullptr) {
            keepLines(dialog);
            dialog->skipAll(nullptr);
        }
        advance(0.6f);
    }
    ADD_FAILURE() << "no choice box came up for block " << blockId;
}

void StoryStageRun::takeChoice(KVRegionMapScene* map, int blockId) {
    choose(blockId);
    readThroughStory();
    // Committed after the reading, so that what the block changed while it played is saved as
    // well.
    map->commitGame();
}

void StoryStageRun::leaveScreen() {
    director->popScene();
    readThroughStory();
}

void StoryStageRun::returnToMap(KVRegionMapScene* map) {
    // Compares with this very map, so another region map on top would be left too. Nothing is
    // popped when the map is already showing, and the limit of 8 stops a run that never reaches
    // it.
    for (int left = 0; left < 8 && runningScreen<KVRegionMapScene>() != map; ++left) leaveScreen();
    if (runningScreen<KVRegionMapScene>() != map) ADD_FAILURE() << "the map never came back";
}

void StoryStageRun::passTurns(KVRegionMapScene* map, int turns) {
    // Moves the turn number in one jump, from 40 to 45 for 5 turns, rather than ending turns one
    // by one.
    map->getGameData()->setTurn(map->getGameData()->getTurn() + turns);
    map->commitGame();
}

void StoryStageRun::plantDirectorPick(KVRegionMapScene* map, int blockId) {
    map->getGameDb()->insertGameState(kStoryUnderWayFlag, 1);
    KVEGameBlockZoneModel* pick = KVEGameBlockZoneModel::create();
    pick->setMapZoneId(-1);
    pick->setBlockId(blockId);
    pick->setTurn(0);
    map->getGameDb()->insertGameBlockZone(pick);
    map->commitGame();
}

void StoryStageRun::expectContinued(KVRegionMapScene* map, const std::string& home, const std::string& shot,
                                    const std::vector<SavedFact>& facts) {
    // The game about to run reads the save, so changes still pending must be committed before the
    // hand-over.
    map->commitGame();
    GameRun game;
    ASSERT_TRUE(handOverHome(map, home, game));
    ASSERT_EQ(game.play("continue.txt", GameRun::continueCaptainSteps(shot), "21", 300), 0) << game.output();
    game.keepScreenshot(shot, shotPrefix());
    CppSQLite3DB save;
    game.openSave(save);
    for (const SavedFact& fact : facts) {
        // The -99 is the fallback for a query that finds no value. A fact that differs does not
        // stop the check of those after it.
        EXPECT_EQ(save.queryInt(fact.sql.c_str(), -99), fact.expected) << fact.what;
    }
}

void StoryStageRun::knowContact(KVRegionMapScene* map, int gameContactId) {
    // Takes the row's _id, as storyContact returns it, not the story id; the contact must exist.
    KVEGameContactModel* known = map->getGameDb()->readGameContact(gameContactId);
    known->setCharacterKnows(1);
    map->getGameDb()->updateGameContact(known);
    map->commitGame();
}

KVZoneContactDetails* StoryStageRun::meetContact(KVZone* hub, int contactId) {
    engine::CCNode* tile = engine::CCNode::create();
    tile->setUserObject(engine::CCInteger::create(contactId));
    // The tap handler is called directly with a bare node that carries the id, so the real tile
    // need not be in view.
    hub->onContactTapped(tile);
    return awaitContact(contactId);
}

KVZoneContactDetails* StoryStageRun::meetContactUnlessRiskAsked(KVZone* hub, int contactId, bool& declined) {
    engine::CCNode* tile = engine::CCNode::create();
    tile->setUserObject(engine::CCInteger::create(contactId));
    hub->onContactTapped(tile);
    // Gives the question time to appear; without one, the wait for the contact's screen goes on as
    // in meetContact.
    advance(0.5f);
    engine::CCNode* question = hub->getDialogNode();
    declined = question != nullptr && showsLabelText(question, kUnrestQuestion);
    if (!declined) return awaitContact(contactId);
    tapAs(
        menuItemShowingFrame(question, "btn_no_normal.png"), "the question's No",
        [hub] { return hub->getDialogNode() == nullptr && hub->getPendingUnrestContact() == -1; },
        [hub] { hub->onDialogNo(nullptr); });
    return nullptr;
}

KVZoneContactDetails* StoryStageRun::awaitContact(int contactId) {
    // Waits up to 30 seconds of game time. The first contact screen to come up is taken; contactId
    // serves the picture's name and the message, and is not compared with the screen.
    for (int wait = 0; wait < 60; ++wait) {
        advance(0.5f);
        if (auto* details = runningScreen<KVZoneContactDetails>()) {
            advance(1.0f);  // its first-entry story runs once it is up
            return details;
        }
    }
    keepScreenshot("contact-" + std::to_string(contactId) + "-unopened");
    ADD_FAILURE() << "the screen of contact " << contactId << " did not open";
    return nullptr;
}

void StoryStageRun::openContactStory(KVZoneContactDetails* details) {
    details->showServicePanel(KVContactServiceStory);
    advance(0.6f);
}

KVZoneContactDetails* StoryStageRun::hearContactStory(KVZone* hub, int contactId, const std::string& shot) {
    KVZoneContactDetails* details = meetContact(hub, contactId);
    if (details == nullptr) return nullptr;
    // Taken before the story opens, so the picture shows the contact's own screen. The story is
    // left playing for the caller to read through.
    if (!shot.empty()) keepScreenshot(shot);
    openContactStory(details);
    return details;
}

int StoryStageRun::storyContact(int storyId) const {
    return saved("SELECT _id FROM GameContact WHERE storyContactId = " + std::to_string(storyId) + ";");
}

int StoryStageRun::contactZone(int gameContactId) const {
    return saved("SELECT mapZoneId FROM GameContact WHERE _id = " + std::to_string(gameContactId) + ";");
}

int StoryStageRun::flag(int type) const {
    // A flag stored as 0 gives 0 and one never stored gives -99, so a test can tell the two apart.
    return saved("SELECT stateStatus FROM GameState WHERE stateType = " + std::to_string(type) + ";");
}
