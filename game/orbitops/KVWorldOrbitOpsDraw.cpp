// Drawing a card of an orbital operation: the position, the crew's trait
// and talent bonuses, the ratings of the place, the time and fuel the
// operation takes, and the drawn card's result. The closing that follows
// every result is in KVWorldOrbitOpsClosing.cpp.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVOrbitalResults.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/roller/KVZoneBaseRoller.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"

namespace {

// Positions in the hand run from 1 to 5, while the hand's array is indexed from 0. The value 0 is
// kept free to mean that there is no position to draw.
constexpr int kDrawHandSize = 5;
// Re-draws of an empty position before the first position with a card is
// taken: the random pick ends long before this on any real hand.
constexpr int kDrawSlotRetries = 1000;
// What one firing trait adds to a bonus.
constexpr float kDrawTraitStep = 0.1f;
// The ceiling holds for the bonuses raised through drawRaisedBonus; the reputation bonus and the
// talent bonuses are added to directly and do not pass it.
constexpr float kDrawTraitCap = 1.3f;

// Adds one step without passing the ceiling: 1.0 becomes 1.1, and 1.25 becomes 1.3 rather than
// 1.35. Several crew members with the same trait therefore stack up to the ceiling and no further.
float drawRaisedBonus(float bonus) {
    return std::min(bonus + kDrawTraitStep, kDrawTraitCap);
}

}  // namespace

// Lines are kept in the order they are added. drawCard empties the list at the start of a draw, so
// a line added before that point is lost.
void KVWorldOrbitOps::addLogEntry(const std::string& text, const std::string& iconFrame, const std::string& font) {
    m_resultLines.push_back({text, iconFrame, font});
}

const char* KVWorldOrbitOps::opActionWord(int opType) {
    return KVOrbitOpsRules::actionWord(opType);
}

// ---- The draw

void KVWorldOrbitOps::drawCard(engine::CCObject* /*sender*/) {
    // A second press after a card is drawn does nothing, and neither does a press with no pending
    // hand, so one hand gives one result.
    if (isCardDrawn() || m_pendingHand == nullptr) {
        return;
    }
    // Done ahead of the handler lookup in resolveDrawnCard, which goes by the card's code.
    KVOrbitalResults::installAll();
    playSfx1();
    playSfx27();
    setInputEnabled(false);
    KVOrbitalDraw draw;
    // Chosen before any state changes, so that the empty hand below can be left by simply giving
    // the input back.
    draw.drawnSlot = chooseDrawnSlot();
    if (draw.drawnSlot == 0) {
        // Nothing left to draw: the hand is spent, so the screen stays as it is.
        engine::CCLog("orbital operations: hand %d holds no card to draw", m_pendingHand->getId());
        setInputEnabled(true);
        return;
    }
    setCardDrawn(true);
    getDrawButton()->setVisible(false);
    setRiskCardSelectors(false);
    // The draw is a local of this method. Card handlers receive the screen and the card but not
    // the draw, so this pointer is how code reached through the screen gets at it while the draw
    // runs.
    m_draw = &draw;
    m_resultLines.clear();
    for (int position = 1; position <= kDrawHandSize; ++position) {
        if (position != draw.drawnSlot) {
            // Clears the code of each position but the drawn one. chooseDrawnSlot treats code 0 as
            // empty, so from here on the drawn position is the single one it could still pick.
            storeCode(position, 0);
        }
    }
    // Both passes below look up their traits and talents by this action, so it has to be set
    // before they run.
    draw.traitActionType = KVOrbitOpsRules::traitAction(m_pendingHand->getPendingType());
    runTraitPass(draw);
    runTalentPass(draw);
    rateOperation(draw);
    countOperation();
    draw.setDrawnCard(
        dynamic_cast<KVEExplorerResultModel*>(getHand()->objectAtIndex(static_cast<unsigned>(draw.drawnSlot - 1))));
    // The card's time and fuel must be settled before the handler sees the card in
    // resolveDrawnCard. The rumours that change the fuel are read here too, ahead of the rumour
    // lifecycle on the next line.
    prepareDrawnCard(draw);
    getOpsMap()->runRumorLifecycle();
    resolveDrawnCard(draw);
    closeDraw(draw);
    // The draw ends with this method, so the pointer must not outlive it.
    m_draw = nullptr;
}

// Picks a random position, lets a waiting mission step steer the pick to its success card, then
// makes sure the position holds a card. Returns 1 to 5, or 0 when no position has a code.
int KVWorldOrbitOps::chooseDrawnSlot() {
    int slot = randomFrom1(kDrawHandSize);
    // The mission chance is rolled only while a step is waiting. When the roll fails, the plain
    // random position stands, which may still turn out to be the mission card.
    if (isMissionStepWaiting() && randomFrom1(100) < getMissionCardChance() && getHand()->count() > 0) {
        for (unsigned i = 0; i < getHand()->count(); ++i) {
            auto* card = dynamic_cast<KVEExplorerResultModel*>(getHand()->objectAtIndex(i));
            if (card != nullptr && card->getCardCode() == KVOrbitalCardCatalogue::kMissionSuccessCode) {
                // With more than one success card in the hand, the last one found wins.
                slot = card->getHandSlot();
            }
        }
    }
    int firstHeld = 0;
    // Counting down leaves the lowest filled position in firstHeld: with cards in 2 and 4, it is
    // first 4 and then 2.
    for (int position = kDrawHandSize; position >= 1; --position) {
        if (storedCode(position) != 0) {
            firstHeld = position;
        }
    }
    if (firstHeld == 0) {
        return 0;
    }
    // The steered position goes through this check as well, so a success card whose position has
    // been emptied is not drawn. It cannot run forever, because firstHeld is known to hold a card.
    for (int tries = 0; storedCode(slot) == 0; ++tries) {
        slot = tries < kDrawSlotRetries ? randomFrom1(kDrawHandSize) : firstHeld;
    }
    return slot;
}

// Collects the crew traits that fire for this action. Each one is recorded on the draw, and some
// also raise a bonus that the result can use later.
void KVWorldOrbitOps::runTraitPass(KVOrbitalDraw& draw) {
    KVMapShipSprite* ship = getOpsMap()->getShipSprite();
    const int shipId = ship->getShip()->getId();
    engine::CCArray* traits = getGameDb()->readGameCharacterTraitsByAction(draw.traitActionType, shipId);
    for (unsigned i = 0; i < traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait == nullptr) {
            break;
        }
        KVEGameCharacterModel* member = ship->findCrewMember(trait->getGameCharacterId());
        switch (trait->getTraitId()) {
        // This trait and the next two fire without a roll and without needing the crew member. The
        // bonus stops at its ceiling, but the count goes on rising with each holder.
        case 54:
            draw.addFiredTrait(trait);
            draw.intelTraitBonus = drawRaisedBonus(draw.intelTraitBonus);
            ++draw.slyCount;
            break;
        case 84:
            draw.addFiredTrait(trait);
            draw.creditBonus = drawRaisedBonus(draw.creditBonus);
            ++draw.terrifyingCount;
            break;
        case 185:
            draw.addFiredTrait(trait);
            draw.cargoHaulBonus = drawRaisedBonus(draw.cargoHaulBonus);
            ++draw.craftyCount;
            break;
        case 102:
            // The roll is against the holder's own attribute, so a holder who is not found among
            // the crew cannot fire the trait. Two holders who both succeed add 0.5 in all.
            if (member != nullptr && randomFrom1(100) < member->getAttribute(5)) {
                draw.addFiredTrait(trait);
                draw.reputationBonus += 0.25f;
            }
            break;
        case 58:
            // Fires only for a member with spirit left to regain. No bonus changes here: the trait
            // is just recorded on the draw. Trait 184 below works the same way with attribute 6.
            if (member != nullptr && randomFrom1(100) < member->getAttribute(4) &&
                member->getSpirit() < member->getMaxSpirit()) {
                draw.addFiredTrait(trait);
            }
            break;
        case 184:
            if (member != nullptr && randomFrom1(100) < member->getAttribute(6) &&
                member->getSpirit() < member->getMaxSpirit()) {
                draw.addFiredTrait(trait);
            }
            break;
        default:
            break;
        }
    }
    // Operation type 6 gets no second lookup, so trait 70 cannot fire through it there.
    if (m_pendingHand->getPendingType() == 6) {
        return;
    }
    engine::CCArray* vultures = getGameDb()->readGameCharacterTraitsByAction(75, shipId);
    for (unsigned i = 0; i < vultures->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(vultures->objectAtIndex(i));
        if (trait == nullptr) {
            break;
        }
        if (trait->getTraitId() == 70) {
            draw.addFiredTrait(trait);
        }
    }
}

// Uses at most one talent a draw: the first in the database's order whose effect applies. A talent
// that fails its roll or lacks its craft is passed over, and the next one is tried.
void KVWorldOrbitOps::runTalentPass(KVOrbitalDraw& draw) {
    const int shipId = getOpsMap()->getShipSprite()->getShip()->getId();
    engine::CCArray* talents =
        getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), draw.traitActionType, shipId);
    for (unsigned i = 0; i < talents->count(); ++i) {
        auto* talent = dynamic_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent == nullptr) {
            break;
        }
        if (talent->getId() == -1 || !applyTalent(draw, talent)) {
            continue;
        }
        draw.setUsedTalent(talent);
        // Experience goes to the talent's owner only when the talent took effect.
        const int xp = randomFrom1(5);
        getOpsMap()->giveCrewXp(talent->getGameCharacterId(), xp);
        return;
    }
}

// Adds the talent's effect to the draw and returns true, or returns false with the draw unchanged
// so that runTalentPass can try the next one.
bool KVWorldOrbitOps::applyTalent(KVOrbitalDraw& draw, KVETalentModel* talent) {
    KVMapShipSprite* ship = getOpsMap()->getShipSprite();
    KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
    if (member == nullptr) {
        return false;
    }
    // Two different measures are used below: skill is the member's value for this talent, and
    // keyed is the value of the single skill the talent names.
    const float skill = static_cast<float>(member->skillForTalent(talent));
    const int keyed = member->getSkillByKey(talent->getSkillType());
    const int action = talent->getActionType();
    const int craft = talent->getReqCraftType();
    auto pilotsCraft = [&]() {
        // A talent that needs no craft gives false here without a database read, so a caller for
        // which no craft is acceptable has to test for 0 itself.
        return craft != 0 && craft == getGameDb()->readGameSmallCraftTypeByPilot(ship->getShip()->getId(),
                                                                                 talent->getGameCharacterId());
    };
    switch (talent->getResultType()) {
    case 0:
        // A skill of 25 adds 0.25 + 0.1 = 0.35.
        draw.cargoDiscoveryBonus += skill / 100 + 0.1f;
        return true;
    case 1:
        if (action == KVTalentIds::kSalvageOrbitAction) {
            draw.salvageCargoBonus += skill / 100 + 0.2f;
            return true;
        }
        if (action == 58) {
            if (!pilotsCraft()) {
                return false;
            }
            draw.creditBonus += static_cast<float>(keyed + 20) / 100;
            return true;
        } else {
            float share = 0;
            if (craft == 0) {
                // With a keyed skill of 15, a talent that needs no craft gives 0.25, and one whose
                // pilot has the right craft gives 0.35.
                share = static_cast<float>(keyed + 10) / 100;
            } else if (pilotsCraft()) {
                share = static_cast<float>(keyed + 20) / 100;
            } else {
                return false;
            }
            // The share keeps this talent's own part, while the bonus adds it to whatever is
            // already there.
            draw.talentRewardShare = share;
            draw.talentRewardBonus += share;
            return true;
        }
    case 3:
        // The chance is twice the skill but at least 20: a skill of 5 gives 20, and a skill of 30
        // gives 60.
        if (randomFrom1(100) < std::max(2 * keyed, 20)) {
            draw.rumorTalentReady = true;
            return true;
        }
        return false;
    case 5:
        draw.rumorTalentReady = true;
        draw.rumorForecastTalent = true;
        return true;
    case 8:
        if (action == KVTalentIds::kSalvageOrbitAction) {
            draw.salvageRewardBonus += skill / 100 + 0.1f;
        } else {
            draw.intelTalentBonus += skill / 100 + 0.3f;
        }
        return true;
    case 9:
        draw.reputationTalentBonus += skill / 100 + 0.1f;
        return true;
    default:
        return false;
    }
}

// Chooses which rating of the zone or planet stands for risk and which for difficulty, and decides
// whether this draw has rolled crew experience.
void KVWorldOrbitOps::rateOperation(KVOrbitalDraw& draw) {
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    switch (getOpType()) {
    case 1:
        draw.riskRating = m_orbitZone->getStarportRating();
        break;
    case 2:
        draw.riskRating = m_orbitZone->getGovRating();
        break;
    case 6:
        draw.riskRating = planet->getDanger();
        break;
    default:
        draw.riskRating = m_orbitZone->getMilitaryRating();
        break;
    }
    draw.difficultyRating = getOpType() == 1 ? planet->getSize() : planet->getAtmosphere();
    // The coin is tossed only when four times the risk exceeds the captain's level. At risk 3 a
    // captain of level 11 can still get it, and one of level 12 cannot.
    const bool rolled = 4 * draw.riskRating > getOpsMap()->getShipSprite()->getCaptain()->getLevel() && randomCoin();
    draw.setRolledCrewXp(rolled);
}

void KVWorldOrbitOps::countOperation() {
    // Types 1, 2 and 3 use scores 12, 13 and 14. Type 6 has its own number, since the sum would
    // give 17.
    KVEGameScoreModel* score = getGameDb()->readGameScore(getOpType() == 6 ? 36 : getOpType() + 11);
    score->setScoreValue(score->getScoreValue() + 1);
    // Saved before the awards are checked. The operation counts as soon as it is drawn, whatever
    // the card brings.
    getGameDb()->updateGameScore(score);
    getOpsMap()->checkAwards(score);
}

// Fills in the card's time and fuel from the planet, the engine and the rumours, on top of any
// turns the card already carries.
void KVWorldOrbitOps::prepareDrawnCard(KVOrbitalDraw& draw) {
    KVEExplorerResultModel* card = draw.getDrawnCard();
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    const int fuelCost = getOpsMap()->getShipSprite()->getEngine()->getMapFuelCost();
    using Amount = KVOrbitalCardAmounts;
    Amount::add(card, Amount::TurnsSpent, randomFrom1(planet->getSize()) + 1);
    // This replaces the fuel amount while the later steps add to it, so it must stay ahead of
    // them.
    Amount::set(card, Amount::FuelSpent, fuelCost + randomBelow(fuelCost));
    if (planet->getAtmosphere() >= 4) {
        // Whole division: atmosphere 5 adds 2 fuel.
        Amount::add(card, Amount::FuelSpent, planet->getAtmosphere() / 2);
    }
    if (planet->getSize() >= 4) {
        Amount::add(card, Amount::TurnsSpent, planet->getAtmosphere() / 2);
    }
    const int value = card->getGradeValue();
    // Only strong results touch the crew's traits: a grade of 5 counts as good and -5 as bad,
    // while 4 and -4 do nothing.
    if (value > 4 || value < -4) {
        getOpsMap()->checkCrewTraits(nullptr, draw.traitActionType, value > 4);
    }
    if (getOpsMap()->getQuadrantRumorType() == 6) {
        Amount::add(card, Amount::FuelSpent, fuelCost + 3);
    }
    // A rumour with id -1 counts as no rumour.
    const int rumorType = m_planetRumor != nullptr && m_planetRumor->getId() != -1 ? m_planetRumor->getRumorType() : 0;
    if (rumorType == 2) {
        // Planet and quadrant rumours add up. With an engine cost of 10, quadrant type 6 adds 13
        // and planet type 2 adds another 11.
        Amount::add(card, Amount::FuelSpent, fuelCost + 1);
    } else if (rumorType == 11) {
        Amount::add(card, Amount::FuelSpent, fuelCost);
    } else if (rumorType == 6) {
        Amount::add(card, Amount::FuelSpent, fuelCost + 2);
    }
}

void KVWorldOrbitOps::resolveDrawnCard(KVOrbitalDraw& draw) {
    // Set before the handler lookup, so a card without a handler has its standard closing too.
    draw.closeStandard();
    KVEExplorerResultModel* card = draw.getDrawnCard();
    // A missing card or a code with no handler simply brings no result of its own, and drawCard
    // goes on to closeDraw.
    KVOrbitalCardHandler handler = card == nullptr ? nullptr : KVOrbitalCardHandlers::handlerFor(card->getCardCode());
    if (handler != nullptr) {
        handler(*this, card);
    }
}
