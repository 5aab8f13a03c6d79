// A boarding as rules (code 34): the crew fight's row written over the ship
// fight's, with the deck it starts on and the enemy's party of up to four,
// the boarding counted, and the ship fight handed over until the boarding
// is fought; too few of the enemy left to stand and the ship is simply won.
#include <algorithm>
#include <iterator>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/KVShipFightReactions.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameValues.h"

namespace {

constexpr int kTooFewToStandReason = 5;
constexpr int kBoardingsScore = 19;
constexpr int kXenoBoardingsScore = 31;
constexpr int kBoardingCandidateStatus = 2;
constexpr int kPartySize = 4;

// A crew member waiting for a seat. The slot indexes the four-entry party array directly, so it
// has to lie in 0 to 3.
struct Boarder {
    KVEGameCharacterModel* member;
    int slot;  // its optimal slot
};

}  // namespace

// The ship boarded may be either side's: it gives the crew fight its ship id and its deck, while
// the faction, the party and the head count are read from the enemy whichever ship is boarded.
void KVShipFight::board(const KVShipCombatAction& action) {
    pending->changeHostility(-2);
    gameDb->updateGameCombatPending(pending);
    KVFightShip* boarded = action.targetShip != nullptr ? action.targetShip : enemy;
    KVEGameCombatPendingModel* crewRow = KVEGameCombatPendingModel::create();
    crewRow->setCombatTurn(1);
    crewRow->setCombatType(KVCombatTypeCrew);
    crewRow->setCombatRange(pending->getCombatRange());
    crewRow->setCombatShipId(boarded->getShip()->getId());
    crewRow->setCombatFactionId(enemy->getShip()->getFactionId());
    engine::CCArray* decks = boarded->getCompartments();
    auto* deck = decks != nullptr ? static_cast<KVEShipDeckCompartmentModel*>(decks->randomObject()) : nullptr;
    // With no compartment list, or no pick from it, the deck is stored as 0.
    crewRow->setCompartmentId(deck != nullptr ? deck->getId() : 0);
    // Inserted before the head count because the party's rows need this id; the early return below
    // has to delete the row again.
    const int crewId = static_cast<int>(gameDb->insertGameCombatPending(crewRow));
    // The whole crew counts here, whatever each member's status: 7 aboard end the fight at once, 8
    // are boarded.
    if (enemy->getCrew() == nullptr || enemy->getCrew()->count() < kShipFightFewestBoarders) {
        gameDb->deleteGameCombatPending(crewId);
        // Returning here leaves the queues uncleared, so the ending just queued still gets its
        // turn to run.
        queueEnding(KVShipActionVictory, kTooFewToStandReason);
        return;
    }
    fillBoardingParty(crewId, enemy->getShip()->getId());
    countScore(kBoardingsScore);
    KVEGameCharacterModel* captain = enemy->getCaptain();
    // Counted on top of the general boarding score, so one such boarding raises both.
    if (captain != nullptr && isXenoFaction(captain->getFactionId())) {
        countScore(kXenoBoardingsScore);
    }
    pending->setCombatTurn(pending->getCombatTurn() + 1);
    gameDb->updateGameCombatPending(pending);
    gameDb->purgeShipEffects(1);
    gameDb->purgeSmallCraftEffects(1);
    // The hold taken when the fight opened is let go only after both fights' rows are written, and
    // the commit follows. The screen hears of the boarding last, with the turn's remaining actions
    // already dropped.
    game->holdSave(false);
    game->commit();
    queues.clear();
    reactions->boardingStarted(crewId);
}

// Up to four enemy fighters, each in a slot of its own: first where each
// fights best, then beside it, then the rest, then anyone not flying.
void KVShipFight::fillBoardingParty(int pendingId, int enemyShipId) {
    std::vector<Boarder> candidates;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(enemy->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getStatus() != kBoardingCandidateStatus) {
            continue;
        }
        // Talents are loaded only for the slot computation and taken off again straight after.
        member->setTalents(gameDb->readTalentsCombat(member->getId()));
        const int slot = member->computeOptimalSlot();
        member->setTalents(nullptr);
        candidates.push_back({member, slot});
    }
    // Ascending, with ties in crew order. The passes below walk from the back, so the highest
    // slots are served first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Boarder& a, const Boarder& b) { return a.slot < b.slot; });
    KVEGameCharacterModel* party[kPartySize] = {nullptr, nullptr, nullptr, nullptr};
    // Seats a candidate and writes the fighter's row. The last candidate moves into the gap, so
    // indexes change: callers walk downwards, where the one moved in has already been looked at.
    auto seat = [&](size_t i, int slot) {
        party[slot] = candidates[i].member;
        KVEGameCombatCharacterModel* fighter = KVEGameCombatCharacterModel::create();
        fighter->setGameCombatPendingId(pendingId);
        fighter->setCombatType(KVCombatTypeCrew);
        fighter->setGameCharacterId(candidates[i].member->getGameCharacterId());
        fighter->setSlot(slot);
        fighter->setCharacterPlayerId(1);
        fighter->setFromCombatShipId(enemyShipId);
        fighter->setInitScore(-1);
        gameDb->insertGameCombatCharacter(fighter);
        candidates[i] = candidates.back();
        candidates.pop_back();
    };
    // Slots 0, 1, 1, 3 seat the 3, the later 1 and the 0; the other 1 stays over.
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) < candidates.size() && party[candidates[i].slot] == nullptr) {
            seat(i, candidates[i].slot);
        }
    }
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= candidates.size()) {
            continue;
        }
        // Slots 0 and 1 form one pair, 2 and 3 the other. A leftover tries 1 before 0, or 3 before
        // 2, and stays unseated when its pair is full.
        const bool front = candidates[i].slot <= 1;
        const int near = front ? 1 : 3;
        const int far = front ? 0 : 2;
        if (party[near] == nullptr) {
            seat(i, near);
        } else if (party[far] == nullptr) {
            seat(i, far);
        }
    }
    // Leftovers now cross to the other pair: in the example above, the spare 1 gets slot 2. The
    // highest optimal slot goes first, and a tie goes to the one nearest the back.
    for (int slot = 0; slot < kPartySize && !candidates.empty(); ++slot) {
        if (party[slot] != nullptr) {
            continue;
        }
        size_t best = candidates.size() - 1;
        for (size_t i = candidates.size(); i-- > 0;) {
            if (candidates[i].slot > candidates[best].slot) {
                best = i;
            }
        }
        seat(best, slot);
    }
    // A slot still open here means the candidates ran out. The rest of the crew is now considered
    // whatever their status, except pilots of launched craft.
    const int fillOrder[kPartySize] = {1, 2, 3, 0};
    for (int slot : fillOrder) {
        if (party[slot] != nullptr) {
            continue;
        }
        std::vector<KVEGameCharacterModel*> free;
        CCDICT_FOREACH(enemy->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            const bool seated = std::find(std::begin(party), std::end(party), member) != std::end(party);
            if (!seated && !fliesLaunchedCraft(enemy, member)) {
                free.push_back(member);
            }
        }
        // Nobody left for this slot means nobody for the later ones, so the party may stay below
        // four.
        if (free.empty()) {
            break;
        }
        // The engine's own pick among those left, as for any random member.
        engine::CCArray* pool = engine::CCArray::create();
        for (KVEGameCharacterModel* member : free) {
            pool->addObject(member);
        }
        // Pushed as a candidate only so that seat can write the row and remove it again.
        candidates.push_back({static_cast<KVEGameCharacterModel*>(pool->randomObject()), slot});
        seat(candidates.size() - 1, slot);
    }
}
