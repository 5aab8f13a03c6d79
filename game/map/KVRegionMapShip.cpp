// The region map's loading of the player's ship into its sprite.
#include "game/map/KVRegionMap.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCTMXTiledMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spEventData.h"

using engine::CCArray;
using engine::CCDictElement;
using engine::CCPoint;

namespace {

// Loads the active ship from the game and data databases into a new map sprite, then dresses and
// places that sprite on the region map. The ship's rows come first, because the compartment
// counts, totals, skeleton and crew all look things up through them. Crew loading then sums skills
// and morale counts, and the captain's traits add ship effects on top of those from intact
// compartments. The sprite is the shared state: each step reads what earlier ones stored on it, so
// their order matters. Two small entry points rename the captain or ship on the loaded models.
const char* const kShipSkeletonJson = "sprites/ship_carrier.json";
const char* const kShipSkeletonAtlas = "sprites/ship_carrier.txt";
// The highest damage at which a compartment still counts as intact. The component summary query
// and the compartment loop both take it, so the two agree on what is damaged.
constexpr int kIntactDamageLimit = 60;
constexpr int kSpecialComponentType = 7;
// The captain is found by this key in the crew dictionary, not by a crew type or rank.
constexpr int kCaptainKey = 1;
constexpr int kPlainCrew = 3;
constexpr int kSteadyCaptainTrait = 167;
constexpr int kSteadyShipOpsDie = 41;
constexpr int kPassengerItem = 2;
constexpr int kPrisonerItem = 3;

// Officers' own skills add into the ship's sums; the four personal combat
// skills (1 to 4) do not count.
void addShipSkill(KVEJobModel* sums, int skill, int value) {
    // A skill number outside 5 to 17 falls to the default and leaves the sums as they are. For
    // example, skill 7 with value 3 raises a pilot sum of 4 to 7.
    switch (skill) {
    case 5:
        sums->setSkTactics(sums->getSkTactics() + value);
        break;
    case 6:
        sums->setSkStealth(sums->getSkStealth() + value);
        break;
    case 7:
        sums->setSkPilot(sums->getSkPilot() + value);
        break;
    case 8:
        sums->setSkShipOps(sums->getSkShipOps() + value);
        break;
    case 9:
        sums->setSkGunnery(sums->getSkGunnery() + value);
        break;
    case 10:
        sums->setSkRepair(sums->getSkRepair() + value);
        break;
    case 11:
        sums->setSkElectronics(sums->getSkElectronics() + value);
        break;
    case 12:
        sums->setSkNavigation(sums->getSkNavigation() + value);
        break;
    case 13:
        sums->setSkDoctor(sums->getSkDoctor() + value);
        break;
    case 14:
        sums->setSkCommand(sums->getSkCommand() + value);
        break;
    case 15:
        sums->setSkNegotiate(sums->getSkNegotiate() + value);
        break;
    case 16:
        sums->setSkIntimidate(sums->getSkIntimidate() + value);
        break;
    case 17:
        sums->setSkExplorer(sums->getSkExplorer() + value);
        break;
    default:
        break;
    }
}

void addOfficerSkills(KVEJobModel* sums, KVEGameCharacterModel* member) {
    // The bounds match the cases of addShipSkill; a skill added there must also widen this range
    // to be summed.
    for (int skill = 5; skill <= 17; ++skill) {
        addShipSkill(sums, skill, member->getStoredSkill(skill));
    }
    // Counted once per officer, outside the skill loop. Plain crew are counted on the ship's job
    // skills instead.
    sums->setMemberCount(sums->getMemberCount() + 1);
}

// A profession builds on a crew job: the rows of the jobs an officer holds
// beside that base job fill the two further job slots in the order read.
void assignJobSlots(KVEGameCharacterModel* member, CCArray* jobs, KWGDataDb* dataDb) {
    // The base type must be set before the loop, which passes it along with each job.
    member->setJobBaseType(dataDb->readJobConfigBaseType(member->getJobType()));
    for (unsigned int i = 0; i < jobs->count(); ++i) {
        const int jobType = static_cast<KVEGameJobModel*>(jobs->objectAtIndex(i))->getJobType();
        member->takeFurtherJob(jobType, member->getJobBaseType());
    }
}

}  // namespace

// Replaces any sprite already there, so it can be called again to reload the ship. There must be
// an active ship, since its row is used without a null check. With placeOnMap false the sprite is
// loaded in full, but its skeleton is not added to the tile map.
void KVRegionMap::readyPlayerSprite(bool placeOnMap) {
    if (shipSprite != nullptr) {
        if (shipSprite->getNode() != nullptr) {
            // The old skeleton is taken off its parent while the sprite can still be reached;
            // after the next step the map has no handle to it.
            shipSprite->getNode()->removeFromParent();
        }
        setShipSprite(nullptr);
        forgetMovementMarker();
    }
    KVMapShipSprite* sprite = KVMapShipSprite::create();
    loadShipRows(sprite);
    countCompartments(sprite);
    KWGGameDb* gameDb = getGameDb();
    const int shipId = sprite->getShip()->getId();
    sprite->setCargoTotal(gameDb->sumShipCargo(shipId));
    sprite->setAverageSpirit(gameDb->averageCrewSpirit(shipId));
    sprite->setUnpaidCrew(gameDb->countCrewUnpaid(shipId, getGameData()->getTurn()));
    sprite->setPassengerCount(gameDb->countGameMissionItemsByType(kPassengerItem));
    sprite->setPrisonerCount(gameDb->countGameMissionItemsByType(kPrisonerItem));
    setShipSprite(sprite);

    attachShipSkeleton(sprite);
    CCPoint tile(static_cast<float>(sprite->getShip()->getTileX()), static_cast<float>(sprite->getShip()->getTileY()));
    // A ship whose stored tile lies outside this map is shown at tile (1, 1). The corrected tile
    // goes to the sprite, while the ship model keeps its own values here.
    if (!isTileWithinMap(tile)) {
        tile = CCPoint(1, 1);
    }
    sprite->setTileX(static_cast<int>(tile.x));
    sprite->setTileY(static_cast<int>(tile.y));
    sprite->setMap(this);

    // The crew must be loaded before the trait effects, which walk the crew dictionary and use the
    // captain set here.
    loadCrew(sprite);
    applyCaptainTraitEffects(sprite);
    KVEGameCharacterModel* captain = sprite->getCaptain();
    // Asked after applyCaptainTraitEffects, which has by then given the captain his trait rows.
    if (captain != nullptr && captain->hasTrait(kSteadyCaptainTrait)) {
        setShipOpsDieSize(kSteadyShipOpsDie);
    }

    spine::SkeletonAnimation* skeleton = sprite->getNode();
    // The node is missing when the skeleton could not be loaded; the sprite then keeps its data
    // and nothing is drawn for it here.
    if (skeleton != nullptr) {
        skeleton->setAnchorPoint(CCPoint(0, 0));
        skeleton->setRotation(static_cast<float>(sprite->getShip()->getFacingDir()));
        if (placeOnMap && getTileMap() != nullptr) {
            getTileMap()->addChildWithZ(skeleton, 21);
            skeleton->setPosition(tileToPosition(tile));
        }
    }
}

// Fills the sprite with the rows the later steps read. The ship row comes first because its id and
// type id select the others, and the component summary must precede the engine, whose id it
// supplies.
void KVRegionMap::loadShipRows(KVMapShipSprite* sprite) {
    KWGGameDb* gameDb = getGameDb();
    KWGDataDb* dataDb = getDataDb();
    sprite->setShip(gameDb->readGameShipActive());
    const int shipId = sprite->getShip()->getId();
    sprite->setShipType(dataDb->readShipType(sprite->getShip()->getShipTypeId()));
    sprite->setComponentSummary(gameDb->readShipComponentSummary(shipId, kIntactDamageLimit));
    sprite->setShipJobSkills(gameDb->readShipJobSkillBonus(shipId));
    // A new model for each load. loadCrew adds to these sums without clearing them, so running it
    // twice on one sprite would count each officer twice.
    sprite->setOfficerSkills(KVEJobModel::create());
    sprite->setEngine(dataDb->readShipEngine(sprite->getComponentSummary()->getShipEngineId()));
    sprite->setCompartments(gameDb->readShipDeckCompartments(shipId));
    sprite->setSmallCraft(gameDb->readGameSmallCrafts(shipId));
}

// Damaged compartments (61 and up) count for repair; intact ones lend their
// effects, and intact special compartments are counted.
void KVRegionMap::countCompartments(KVMapShipSprite* sprite) {
    sprite->setDamagedCompartments(0);
    sprite->setCompartmentsToRepair(0);
    sprite->setSpriteId(sprite->getShip()->getId());
    sprite->refreshHook();
    sprite->applyShipLimits();
    // The reset stands before the loop because the loop adds effects. The captain's trait effects
    // are added later still, so this method must not run after them.
    sprite->resetShipEffects();
    sprite->resetActionPoints();
    sprite->setWorkingSpecialCompartments(0);
    CCArray* compartments = sprite->getCompartments();
    // A missing compartment list counts as empty and leaves the counters at zero.
    const unsigned int count = compartments != nullptr ? compartments->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() > kIntactDamageLimit) {
            sprite->setDamagedCompartments(sprite->getDamagedCompartments() + 1);
            sprite->setCompartmentsToRepair(sprite->getCompartmentsToRepair() + 1);
            // A damaged compartment stops here, so it lends no ship effect and is not counted as a
            // working special one.
            continue;
        }
        // An effect id of zero or less means no effect to look up.
        if (compartment->getShipEffectId() > 0) {
            sprite->addShipEffect(getDataDb()->readShipEffect(compartment->getShipEffectId()));
        }
        if (compartment->getComponentType() == kSpecialComponentType) {
            sprite->setWorkingSpecialCompartments(sprite->getWorkingSpecialCompartments() + 1);
        }
    }
}

// Every ship wears the carrier skeleton in its type's skin. The animation
// name comes from the game data, so it is put together, not formatted.
void KVRegionMap::attachShipSkeleton(KVMapShipSprite* sprite) {
    spine::SkeletonAnimation* skeleton = loadSkeleton(kShipSkeletonJson, kShipSkeletonAtlas);
    if (skeleton == nullptr) {
        return;
    }
    const std::string skin = sprite->getShipType()->getSkinName();
    skeleton->setScale(0.6f);
    skeleton->setSkin(skin.c_str());
    // Changing a Spine skin does not by itself refresh the attachments shown, so the slots go back
    // to the setup pose to pick up those of the new skin.
    skeleton->setSlotsToSetupPose();
    // Plays once on track 0 without looping. A skin called "Scout" would need an animation called
    // "Setup Scout" in the skeleton data.
    skeleton->setAnimation(0, ("Setup " + skin).c_str(), false);
    // The listener holds plain pointers to the map and the skeleton, so the map must still exist
    // whenever the skeleton fires an event. Events with other names are ignored.
    skeleton->setEventListener([this, skeleton](int, spine::spEvent* event) {
        if (event != nullptr && event->data != nullptr && event->data->name == "Setup Complete") {
            onShipSetupComplete(skeleton);
        }
    });
    sprite->setNode(skeleton);
}

// Stores the name as the game's title, in memory and in the database, and then on the loaded
// captain if there is one. The HUD is refreshed last so that it can show the new name.
void KVRegionMap::nameCaptain(const std::string& name) {
    getGameData()->setGameTitle(name);
    getGameDb()->updateGameDataTitle(getGameData()->getId(), name.c_str());
    KVMapShipSprite* ship = getShipSprite();
    if (ship != nullptr && ship->getCaptain() != nullptr) {
        ship->getCaptain()->setDisplayName(name);
    }
    refreshHud();
}

void KVRegionMap::nameShip(const std::string& name) {
    KVMapShipSprite* ship = getShipSprite();
    // With no ship loaded the name is dropped, but the HUD is still refreshed.
    if (ship != nullptr && ship->getShip() != nullptr) {
        ship->getShip()->setDisplayName(name);
    }
    refreshHud();
}

// Loads the crew dictionary, completes each member from both databases, and gathers the skill sums
// and crew counts in the same pass. The ship rows must already be on the sprite, because the sums
// build on the job skills read there.
void KVRegionMap::loadCrew(KVMapShipSprite* sprite) {
    KWGGameDb* gameDb = getGameDb();
    KWGDataDb* dataDb = getDataDb();
    const int shipId = sprite->getShip()->getId();
    sprite->setCrew(gameDb->readGameCharactersByShipDict(shipId));
    auto* captain = static_cast<KVEGameCharacterModel*>(sprite->getCrew()->objectForIntKey(kCaptainKey));
    // This is the same object the dictionary holds, so whatever the loop below sets on that member
    // is also seen through getCaptain.
    sprite->setCaptain(captain);
    if (captain != nullptr) {
        captain->setCharacterType(dataDb->readCharacterType(captain->getCharacterId()));
    }
    // Read once and shared by all members with character id 2, so a change made to this model
    // through one of them shows on the others.
    KVECharacterTypeModel* officerType = dataDb->readCharacterType(2);
    sprite->setCrewWounded(0);
    sprite->setCrewLowSpirit(0);
    sprite->setCrewUneasy(0);
    sprite->setCrewWithUnspentPoints(0);
    const bool firstTurn = getGameData()->getTurn() == 35;
    // The crew's job bonuses in one read rather than one per member.
    CCDictionary* jobBonuses = gameDb->readGameJobSkillBonusesByShip(shipId);

    CCDictElement* element = nullptr;
    CCDICT_FOREACH(sprite->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Jobs, talents and trait effects hang on the GameCharacter row.
        const int id = member->getId();
        if (member->getCharacterId() == 2) {
            member->setCharacterType(officerType);
        } else if (member->getCharacterId() == 7) {
            member->setCharacterType(dataDb->readCharacterType(7));
        }
        auto* jobBonus = static_cast<KVEJobModel*>(jobBonuses->objectForIntKey(id));
        // A member without an entry in the ship-wide read gets a read of its own.
        member->setJobBonus(jobBonus != nullptr ? jobBonus : gameDb->readGameJobSkillBonus(id));
        member->setJobTitle(dataDb->readJobConfigName(member->getJobType(), true));
        member->loadDataModels(*dataDb);
        member->rebuildEffects(*dataDb);
        member->setTalentCount(gameDb->countGameTalents(id));
        member->setJobLevelTotal(gameDb->sumGameJobLevels(id));
        CCArray* effects = gameDb->readTraitEffects(id);
        for (unsigned int i = 0; i < effects->count(); ++i) {
            member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
        }
        // Done after the member's effects are added and before the counts below, so those counts
        // see the refilled health and spirit. The new values are also written to the database.
        if (firstTurn) {
            member->setHealth(member->getMaxHealth());
            member->setSpirit(member->getMaxSpirit());
            gameDb->updateCharacterHealthSpirit(member);
        }
        // Plain crew only raise the head count here. Everyone else, the captain included if his
        // crew type differs, adds personal skills and gets job slots.
        if (member->getCrewTypeId() == kPlainCrew) {
            sprite->getShipJobSkills()->setMemberCount(sprite->getShipJobSkills()->getMemberCount() + 1);
        } else {
            addOfficerSkills(sprite->getOfficerSkills(), member);
            assignJobSlots(member, gameDb->readGameJobs(id), dataDb);
        }
        KVECharacterLevelModel* level = member->getCurrentLevel();
        // A member counts once even when both talents and job levels are open. With a level
        // granting 3 talents and 5 job levels, a member holding 2 and 5 is counted, one holding 3
        // and 5 is not.
        if (level != nullptr &&
            (member->getTalentCount() < level->getTalent() || member->getJobLevelTotal() < level->getJob())) {
            sprite->setCrewWithUnspentPoints(sprite->getCrewWithUnspentPoints() + 1);
        }
        sprite->setCrewWounded(sprite->getCrewWounded() + (member->getHealth() <= 50 ? 1 : 0));
        sprite->setCrewLowSpirit(sprite->getCrewLowSpirit() + (member->getSpirit() <= 50 ? 1 : 0));
        // The spirit counts overlap: a spirit of 50 is both low and uneasy, 60 is only uneasy, and
        // 71 is neither.
        sprite->setCrewUneasy(sprite->getCrewUneasy() + (member->getSpirit() <= 70 ? 1 : 0));
    }
    KVEJobModel* shipSkills = sprite->getShipJobSkills();
    KVEJobModel* officers = sprite->getOfficerSkills();
    // Must follow the loop, when the officer sums are complete. Only these four skills are folded
    // into the ship's own: a ship pilot value of 4 and officers' 6 give 10. The rest stay in the
    // officer sums.
    shipSkills->setSkPilot(shipSkills->getSkPilot() + officers->getSkPilot());
    shipSkills->setSkNavigation(shipSkills->getSkNavigation() + officers->getSkNavigation());
    shipSkills->setSkElectronics(shipSkills->getSkElectronics() + officers->getSkElectronics());
    shipSkills->setSkGunnery(shipSkills->getSkGunnery() + officers->getSkGunnery());
}

// Each member gets its trait rows; the captain's traits with a negative
// effect id name a ship effect (its absolute value).
void KVRegionMap::applyCaptainTraitEffects(KVMapShipSprite* sprite) {
    // One read fetches the traits of the whole ship, and the loop below sorts them to their owners
    // in memory instead of querying per member.
    CCArray* traits = getGameDb()->populateGameCharacterTraits(sprite->getShip()->getId());
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(sprite->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        CCArray* own = CCArray::create();
        for (unsigned int i = 0; i < traits->count(); ++i) {
            auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
            if (trait->getGameCharacterId() == member->getGameCharacterId()) {
                own->addObject(trait);
            }
        }
        // A member without traits gets an empty array, not null.
        member->setTraits(own);
    }
    KVEGameCharacterModel* captain = sprite->getCaptain();
    // Read only after the loop, which has just set the captain's array along with the others.
    CCArray* captainTraits = captain != nullptr ? captain->getTraits() : nullptr;
    const unsigned int count = captainTraits != nullptr ? captainTraits->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(captainTraits->objectAtIndex(i));
        if (trait->getCharacterEffectId() < 0) {
            // The sign is turned for the lookup: a trait with effect id -12 adds ship effect 12.
            // Ids of zero or more add nothing to the ship here.
            sprite->addShipEffect(getDataDb()->readShipEffect(-trait->getCharacterEffectId()));
        }
    }
}
