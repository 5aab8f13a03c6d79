/*
 * Builds one enemy ship as rows in the save, with createCombatShip driving the helpers above it in
 * a fixed order. A story id picks a row of the encounter table, and without a match the ship type
 * is rolled from weighted rows. The context carries plan, faction, ship type, ship id and
 * component summary from step to step, so a step may rely only on fields set before it. The ship
 * row comes first because compartments, cargo and crew need its id.
 */
#include "game/opponents/KVOpponentShip.h"

#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "platform/base/CCLog.h"
#include "game/opponents/KVOpponentCaptain.h"
#include "game/opponents/KVOpponentCargo.h"
#include "game/opponents/KVOpponentCatalogue.h"
#include "game/opponents/KVOpponentComplement.h"
#include "game/opponents/KVOpponentFitOut.h"
#include "game/opponents/KVOpponentShipContext.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipConfigurationModel.h"
#include "models/KVEShipDataCompartmentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeAiRollerModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEWeightedRoller.h"
#include "rules/CharacterNames.h"

namespace {

// Stands in for a faction id and, negated, is also the contact's story id: -5004 means "the
// faction of story contact 5004".
constexpr int kStoryContactFaction = -5004;
constexpr int kIntactDamageLimit = 60;
constexpr int kGenderCoin = -1;

// A story encounter's fixed ship and captain.
struct FixedEncounter {
    int storyId;
    const char* title;
    int gender;  // kGenderCoin keeps the drawn gender
    int shipType;
    KVOpponentCaptain::Looks looks;
    int captainMark;
    bool traderCargo;
};

const FixedEncounter kFixedEncounters[] = {
    {1104, "Hunter", 1, 6, {9, 14, 3000}, 1, false},          {1105, "Hunter", 1, 18, {9, 14, 3000}, 1, false},
    {2023, "Captain", kGenderCoin, 21, {0, 0, 0}, 1, false},  {3205, "Captain", 0, 67, {116, 141, 2000}, 1, false},
    {3209, "Captain", 1, 55, {20, 28, 9000}, 1, false},       {4040, "Pirate", 1, 14, {7, 15, 2001000}, 1, true},
    {4100, "Captain", 0, 42, {107, 139, 6005000}, 1, false},  {4101, "Captain", 0, 54, {104, 142, 1000000}, 1, false},
    {4102, "Captain", 0, 15, {117, 105, 5001000}, 1, false},  {4103, "Captain", 1, 42, {9, 1, 8000000}, 1, false},
    {5303, "Commander", 1, 15, {3, 30, 1000}, 1, true},       {19997, "Captain", kGenderCoin, 77, {0, 0, 0}, 0, false},
    {19998, "Captain", kGenderCoin, 75, {0, 0, 0}, 0, false}, {19999, "Captain", kGenderCoin, 66, {0, 0, 0}, 0, false},
};

// Returns a pointer into the static table, valid for the whole run, or null for a story id without
// a fixed ship, which sends the caller to the rolled path.
const FixedEncounter* fixedEncounter(int storyId) {
    for (const FixedEncounter& encounter : kFixedEncounters) {
        if (encounter.storyId == storyId) {
            return &encounter;
        }
    }
    return nullptr;
}

// What step 6 decides: ship type, title, looks, mark and trader cargo.
struct Choice {
    int shipType = 0;
    const char* title = "Captain";
    KVOpponentCaptain::Looks looks;
};

// Replaces only the plan's mark and trader cargo; officer jobs, craft quotas and the captain's two
// jobs still come from the AI type. gender enters holding the drawn value and is overwritten
// unless the row says kGenderCoin.
Choice chooseFixed(const FixedEncounter& encounter, int& gender, KVOpponentPlan& plan) {
    Choice choice;
    choice.title = encounter.title;
    choice.looks = encounter.looks;
    choice.shipType = encounter.shipType;
    if (encounter.gender != kGenderCoin) {
        gender = encounter.gender;
    }
    // This encounter flies one of two hulls, so the 77 in its table row is just one outcome and
    // the coin can turn it into 76.
    if (encounter.storyId == 19997) {
        const bool coin = randomCoin();
        choice.shipType = coin ? 76 : 77;
    }
    plan.captainMark = encounter.captainMark;
    plan.traderCargo = encounter.traderCargo;
    return choice;
}

// The ship type id is the key in the roller, so the roll gives an id and not a row index. The
// caller checks the result before using it, as a type of 0 or less leads to the fallback hull.
int rollShipType(KWGGameDb* gameDb, int aiType, int challengeLevel, int factionId) {
    engine::CCArray* rows = gameDb->readShipTypeAiRollers(aiType, challengeLevel, factionId);
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEShipTypeAiRollerModel*>(rows->objectAtIndex(i));
        roller->setWeight(row->getShipTypeId(), row->getRollerWeight());
    }
    return roller->roll();
}

Choice chooseRolled(KVOpponentShipContext& context) {
    Choice choice;
    choice.shipType = rollShipType(context.gameDb, context.aiType, context.challengeLevel, context.factionId);
    choice.title = context.plan.title;
    // Comes after the roll on purpose of order: the ship type is drawn for the faction the caller
    // gave, while the captain's name, the ship row and the cargo use the forced one.
    if (context.plan.forcedFaction != -1) {
        context.factionId = context.plan.forcedFaction;
    }
    return choice;
}

// AI types 50 and 51 ignore the title, even one set by a fixed encounter. The family name depends
// on the faction, so the faction must be final before the call. snprintf cuts the result at 127
// characters.
std::string captainNameFor(int aiType, const char* title, int factionId) {
    const char* family = randomFamilyName(factionId);
    char name[128];
    if (aiType == 50) {
        std::snprintf(name, sizeof name, "Daruru %s", family);
    } else if (aiType == 51) {
        std::snprintf(name, sizeof name, "Roviru %s", family);
    } else {
        std::snprintf(name, sizeof name, "%s %s", title, family);
    }
    return name;
}

// The ship type row, or the fallback hull when the type is 0 or missing.
KVEShipTypeModel* readShipTypeOrFallback(KWGGameDb* gameDb, int shipType, int aiType) {
    // A missing row can show up as null or as a model with id -1, so both are tested. A type of 0
    // or less skips the query altogether.
    KVEShipTypeModel* type = shipType > 0 ? gameDb->readShipType(shipType) : nullptr;
    if (type != nullptr && type->getId() != -1) {
        return type;
    }
    engine::CCLog("opponents: no ship type %d for AI type %d; flying ship type %d instead", shipType, aiType,
                  KVOpponentShip::kFallbackShipType);
    return gameDb->readShipType(KVOpponentShip::kFallbackShipType);
}

int insertShip(KWGGameDb* gameDb, KVEShipTypeModel* type, const std::string& shipName, int factionId) {
    KVEGameShipModel* ship = KVEGameShipModel::create();
    // A given name gets a suffix, so "Iron" is stored as "Iron Ship"; an empty one falls back to
    // the ship type's own name.
    if (!shipName.empty()) {
        char name[160];
        std::snprintf(name, sizeof name, "%s Ship", shipName.c_str());
        ship->setDisplayName(name);
    } else {
        ship->setDisplayName(type->getShipTypeName());
    }
    // The fallback read can itself return a row with id -1; the ship then still records the
    // fallback number and not -1.
    ship->setShipTypeId(type->getId() != -1 ? type->getId() : KVOpponentShip::kFallbackShipType);
    ship->setFactionId(factionId);
    // The ship starts whole and fuelled by its own type, so the combat
    // screens show its hull against its own maximum.
    ship->setHull(type->getHullPoints());
    ship->setHullMax(type->getHullPoints());
    ship->setFuel(type->getBaseFuel());
    ship->setFuelMax(type->getBaseFuel());
    ship->setShipPlayerId(1);
    ship->setActive(0);
    return gameDb->insertGameShip(ship);
}

// One config serves the whole loop and an upgrade lowers its budget, so compartments read early
// have first claim on upgrades and later ones may be left with their defaults.
void fitOut(KWGGameDb* gameDb, int shipId, int shipType, KVEShipConfigurationModel* config) {
    engine::CCArray* compartments = gameDb->readShipDataCompartments(shipType);
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        auto* data = static_cast<KVEShipDataCompartmentModel*>(compartments->objectAtIndex(i));
        KVEShipDeckCompartmentModel* deck = KVEShipDeckCompartmentModel::create();
        deck->setGameShipId(shipId);
        // Fills in the component id, so it has to run before the insert that writes the row.
        KVOpponentFitOut::rollCompartmentComponent(deck, data, config);
        deck->setComponentDamage(0);
        deck->setTmxObjectId(data->getTmxId());
        deck->setTypeLocked(0);
        gameDb->insertShipDeckCompartment(deck);
    }
}

// Ordinary faction ids pass straight through without a query. The placeholder is resolved to the
// contact's present faction, and a contact that isn't in the save gives 0, so the placeholder
// itself is not stored on the ship.
int storyContactFaction(KWGGameDb* gameDb, int factionId) {
    if (factionId != kStoryContactFaction) {
        return factionId;
    }
    const int contactId = gameDb->lookupGameContactByStoryId(-kStoryContactFaction);
    KVEGameContactModel* contact = gameDb->readGameContact(contactId);
    if (contact->getId() == -1) {
        engine::CCLog("opponents: story contact %d is not in the save; the ship flies for no faction",
                      -kStoryContactFaction);
        return 0;
    }
    return contact->getFactionId();
}

}  // namespace

int KVOpponentShip::createCombatShip(KWGGameDb* gameDb, int aiType, int factionId, int challengeLevel,
                                     const std::string& shipName, std::string& captainName, int rumorEncounter,
                                     int storyId) {
    gameDb->countCall("createCombatShip");
    KVOpponentCatalogue catalogue(gameDb);
    KVOpponentShipContext context;
    context.gameDb = gameDb;
    context.catalogue = &catalogue;
    context.aiType = aiType;
    context.challengeLevel = challengeLevel;
    context.plan = KVOpponentPlan::forAiType(aiType);
    context.factionId = storyContactFaction(gameDb, factionId);
    KVEShipConfigurationModel* config = KVEShipConfigurationModel::create();
    config->setChallengeLevel(challengeLevel);
    config->setConfigId(aiType);
    // The upgrade budget grows by two per level: level 5 starts with 10 for the whole ship.
    config->setComponentBudget(2 * challengeLevel);
    // Tossed before the encounter is known, so one draw is spent here even when a fixed encounter
    // then sets the gender itself.
    const bool coin = randomCoin();
    int gender = coin ? 1 : 0;
    const FixedEncounter* fixed = fixedEncounter(storyId);
    const Choice choice = fixed != nullptr ? chooseFixed(*fixed, gender, context.plan) : chooseRolled(context);
    // Must follow the choice, because a fixed encounter may have replaced the mark that the AI
    // type gave.
    config->setLoadoutMode(context.plan.captainMark);
    // A name passed in is kept as it is; an empty one is filled in the caller's string, and the
    // same string then names the captain made below.
    if (captainName.empty()) {
        captainName = captainNameFor(aiType, choice.title, context.factionId);
    }
    context.shipType = readShipTypeOrFallback(gameDb, choice.shipType, aiType);
    context.shipId = insertShip(gameDb, context.shipType, shipName, context.factionId);
    // Uses the id of the row actually read, not choice.shipType, so after a fallback the
    // compartments match the hull that flies.
    fitOut(gameDb, context.shipId, context.shipType->getId(), config);
    // Summarises the ship's components, so it must wait until the fit-out has inserted them; the
    // cargo step below depends on its hold flag.
    context.summary = gameDb->readShipComponentSummary(context.shipId, kIntactDamageLimit);
    KVOpponentCargo::load(gameDb, {context.shipId, aiType, context.factionId, context.summary->getHoldsCargo(),
                                   context.plan.traderCargo, rumorEncounter != 0});
    // The level goes into the context before the complement is made from it; in the other order
    // the complement would see the default level 1.
    context.captainLevel = KVOpponentCaptain::make(context, gender, captainName, storyId, choice.looks);
    KVOpponentComplement::make(context);
    return context.shipId;
}
