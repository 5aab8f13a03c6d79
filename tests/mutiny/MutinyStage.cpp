/*
 * Opens a game with a crew of a chosen size, sets its morale, pay, traits, talents and money, and
 * plays the mutiny screen through its rows. Everything works on the running `map` and its
 * database. openMutinyGame comes first, then the setters, then openMutiny, whose `pendingId`
 * closeMutiny uses to delete the same row. growCrew opens a new controller, so member pointers are
 * fetched again with crew() after it.
 */
#include "MutinyStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatRouter.h"
#include "game/map/KVScreens.h"
#include "game/mutiny/KVShipMutiny.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kMutinyType = 3;

// Copies of the ship's first plain crewman (with its character row) until
// the ship holds `size` members, named "Hand 1", "Hand 2" ...; a copy's two
// row ids are equal, as a generated member's are.
std::string growCrewSql(int shipId, int size) {
    // The script counts the missing members, numbers them in Seq, and joins the model rows with
    // Seq to get one copy for each number. With 7 members and a size of 10, Seq holds 1, 2, 3; if
    // the highest id in both tables is 120, the copies get 121 to 123. The recursive query yields
    // 1 even when nothing is missing, so the outer WHERE keeps Seq empty then. Column k is dropped
    // so that SELECT * matches the real table, and the temporary tables are dropped so that the
    // script can run again.
    return rowFormat(
        "CREATE TEMP TABLE Need AS SELECT %d - COUNT(*) AS n FROM GameCharacter WHERE gameShipId = %d;"
        "CREATE TEMP TABLE Seq(k INTEGER);"
        "WITH RECURSIVE c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c WHERE k < (SELECT n FROM Need)) "
        "INSERT INTO Seq SELECT k FROM c WHERE (SELECT n FROM Need) > 0;"
        "CREATE TEMP TABLE Base AS SELECT MAX((SELECT MAX(_id) FROM Character), "
        "(SELECT MAX(_id) FROM GameCharacter)) AS b;"
        "CREATE TEMP TABLE Model AS SELECT * FROM GameCharacter WHERE gameShipId = %d AND crewTypeId = 3 "
        "ORDER BY _id LIMIT 1;"
        "CREATE TEMP TABLE ModelChar AS SELECT * FROM Character WHERE _id = (SELECT gameCharacterId FROM Model);"
        "CREATE TEMP TABLE NewChar AS SELECT * FROM ModelChar, Seq;"
        "UPDATE NewChar SET _id = (SELECT b FROM Base) + k;"
        "ALTER TABLE NewChar DROP COLUMN k;"
        "INSERT INTO Character SELECT * FROM NewChar;"
        "CREATE TEMP TABLE NewCrew AS SELECT * FROM Model, Seq;"
        "UPDATE NewCrew SET _id = (SELECT b FROM Base) + k, gameCharacterId = (SELECT b FROM Base) + k, "
        "storyCharacterId = 0, displayName = 'Hand ' || k;"
        "ALTER TABLE NewCrew DROP COLUMN k;"
        "INSERT INTO GameCharacter SELECT * FROM NewCrew;"
        "DROP TABLE Need; DROP TABLE Seq; DROP TABLE Base; DROP TABLE Model; DROP TABLE ModelChar;"
        "DROP TABLE NewChar; DROP TABLE NewCrew;",
        size, shipId, shipId);
}

}  // namespace

// The installed maker is not tied to this fixture object, so it is taken out here before the game
// under it is torn down.
void MutinyStage::TearDown() {
    KVScreens::uninstallAll();
    LaunchedGameStage<CrewServicesRegionMap>::TearDown();
}

void MutinyStage::openMutinyGame(float width, float height, const char* deviceName, int crewSize) {
    ASSERT_NO_FATAL_FAILURE(openGame(width, height, deviceName));
    ASSERT_NO_FATAL_FAILURE(growCrew(crewSize));
    // The logs start as empty arrays, set after growCrew because it opens the game again.
    map->setShipCombatLog(engine::CCArray::create());
    map->setShipCombatLogStyles(engine::CCArray::create());
    map->setCrewCombatLog(engine::CCArray::create());
    map->setCrewCombatLogStyles(engine::CCArray::create());
    // The mutiny screen's maker as the game installs it: made with the
    // router's combat delegate over the running map.
    KVScreens::install(KVScreenId::Mutiny, [](const KVScreenArgs& args) -> engine::CCNode* {
        // Both the delegate and the map are needed; if the caller is not a combat delegate, or is
        // null, the cast gives null and no screen is made.
        auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
        return delegate != nullptr && args.regionMap != nullptr ? KVShipMutiny::create(delegate, args.regionMap)
                                                                : nullptr;
    });
}

void MutinyStage::growCrew(int crewSize) {
    // The copies are written to the save alone, so the controller has to be opened again before
    // crew() can list them. The ship's id is read from the game still running.
    changeSave(growCrewSql(map->getShipSprite()->getShip()->getId(), crewSize));
    ASSERT_NO_FATAL_FAILURE(openController());
}

// The pointers are borrowed from the ship's crew dictionary. A list taken before a death or a
// reopening no longer matches the crew.
std::vector<KVEGameCharacterModel*> MutinyStage::crew() {
    std::vector<KVEGameCharacterModel*> members;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
    }
    return members;
}

void MutinyStage::setCrew(const std::vector<int>& spirits, int pay) {
    const std::vector<KVEGameCharacterModel*> members = crew();
    // The crew bounds the loop, so surplus spirits are ignored. Model and database get the same
    // value, which keeps the running game and the save in step.
    for (size_t i = 0; i < members.size(); ++i) {
        if (i < spirits.size()) {
            members[i]->setSpirit(spirits[i]);
            map->getGameDb()->updateCharacterSpirit(members[i]->getGameCharacterId(), spirits[i]);
        }
        if (pay >= 0) {
            members[i]->setPayRate(pay);
            map->getGameDb()->updateCharacterPayRate(members[i]->getGameCharacterId(), pay);
        }
    }
}

// No row is written, so the trait lasts only as long as the running model. Repeated calls add up,
// and a test that needs a known set gives the member an empty array first.
void MutinyStage::giveTrait(KVEGameCharacterModel* member, int traitId) {
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->setGameCharacterId(member->getGameCharacterId());
    trait->setTraitId(traitId);
    if (member->getTraits() == nullptr) {
        member->setTraits(engine::CCArray::create());
    }
    member->getTraits()->addObject(trait);
}

// Unlike a trait, the talent goes only to the database, so it is given before openMutiny. It is
// tied to the member by getId(); for a grown copy both row ids are equal.
int MutinyStage::giveTalent(KVEGameCharacterModel* member, int talentType) {
    KVEGameTalentModel* talent = KVEGameTalentModel::create();
    talent->setGameCharacterId(member->getId());
    talent->setTalentType(talentType);
    talent->setTalentLevel(1);
    return static_cast<int>(map->getGameDb()->insertGameTalent(talent));
}

void MutinyStage::setMoney(int money) {
    map->getGameData()->setMoney(money);
    map->getGameDb()->updateGameDataPosition(map->getGameData());
}

KVShipMutiny* MutinyStage::openMutiny() {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(kMutinyType);
    pending->setCombatState(0);
    // The router is handed only the map, not this row, so the row is inserted and committed before
    // the router is pushed. State 0 marks the mutiny as still open.
    pendingId = static_cast<int>(map->getGameDb()->insertGameCombatPending(pending));
    map->commitGame();
    engine::CCDirector::sharedDirector()->pushScene(KVCombatRouter::createScene(nullptr, map.get()));
    advance(1.0f);
    return dynamic_cast<KVShipMutiny*>(topScreen());
}

void MutinyStage::closeMutiny() {
    engine::CCDirector::sharedDirector()->popToRootScene();
    // Two frames let the scene change take effect before the row is deleted. After a mutiny that
    // has already removed its row, the delete matches nothing.
    frames(2);
    map->getGameDb()->deleteGameCombatPending(pendingId);
    map->commitGame();
}

std::vector<std::string> MutinyStage::rowTitles(KVShipMutiny* screen) {
    std::vector<std::string> titles;
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        titles.push_back(static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i))->getTitle());
    }
    return titles;
}

// As a tap on the row: an order goes to chooseCommand, a talent row to
// useTalent with the talent it names; a disabled row does nothing.
bool MutinyStage::tapRow(KVShipMutiny* screen, const std::string& title) {
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row->getTitle() != title) {
            continue;
        }
        // True means that the title was found, not that anything ran, so a caller must check the
        // outcome separately.
        if (row->getDisabled() != 0) {
            return true;
        }
        // Item id 1 marks a row handled by chooseCommand. In other rows the ref id is an index
        // into getTalents(), while `i` stays the index of the row itself.
        if (row->getItemId() == 1) {
            screen->chooseCommand(static_cast<int>(i));
        } else {
            auto* talent = static_cast<KVETalentModel*>(
                screen->getTalents()->objectAtIndex(static_cast<unsigned int>(row->getRefId())));
            screen->useTalent(static_cast<int>(i), talent);
        }
        return true;
    }
    return false;
}

engine::CCNode* MutinyStage::topScreen() {
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    if (running == nullptr || running->getChildren() == nullptr || running->getChildren()->count() == 0) {
        return nullptr;
    }
    return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
}
