/*
 * Resolves the cards that threaten crew or ship during an orbital operation, turning each into
 * turns spent, result lines and harm. install() ties three handlers to their card codes, and
 * crewOrShipDanger() serves every code of kDangerCards, taking its differences from the matching
 * row. A passed skill save ends in the averted line and crew experience; a failed one goes on to
 * inflictHarm(). Damage, turns and fuel are kept as amounts on the card, so later steps read them
 * back from there. Each path through a handler closes the draw once, as its last act.
 */
#include "game/orbitops/KVOrbitalDangerResults.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kDangerItalic = kKVFontBodyItalics;
constexpr const char* kDangerRed = kKVFontBodyRed;
constexpr const char* kDangerWarning = "icon_event_warning.png";

// A crew or ship danger: turns added (on a failed save only for code 15),
// the save's opposition as a factor of the rating, and the averted line.
struct DangerCard {
    // Links the row to its card: install() registers the code and dangerCardFor() searches by it,
    // so a second row with the same code would not be reached.
    int code;
    // Handed to randomFrom1() as the size of the roll, so it is not a fixed cost.
    int turns;
    // True sets the save against the draw's difficultyRating, false against its riskRating.
    bool shipRating;
    float opposition;
    // Format text that gets the operation's verb as its one argument, so a row may hold at most
    // one %s.
    const char* averted;
};
// A new row is enough to register a code and give it a save, but its harm comes from
// inflictHarm(), where a code without a case of its own gets the explosion of card 15.
const DangerCard kDangerCards[] = {
    {10, 2, false, 5.0f,
     "While %s, the challenge of navigating the system's high atmosphere nearly caused a deadly accident. Quick "
     "thinking by the crew prevented it."},
    {11, 4, false, 8.5f,
     "While %s, an onboard accident nearly proved fatal. However, the regimented discipline of the crew prevented its "
     "escalation, as well as any harm."},
    {12, 6, false, 11.5f,
     "While %s, the difficulty of the operation caused an onboard accident that nearly killed multiple crew members. "
     "Only a swift and desperate action managed to save their lives."},
    {13, 2, true, 5.0f,
     "While %s, we were caught in a dangerous debris field. The crew's fast response allowed us to get clear of it "
     "without any significant damage to the ship."},
    {14, 4, true, 9.0f,
     "During our %s attempt, ravaging atmospheric forces battered our ship and threatened destruction. Only the "
     "crew's steadfast resolve and hardened skill prevented significant damage."},
    {15, 4, true, 12.0f,
     "Quick thinking by the crew managed to contain the explosion and prevented any major damage to the ship."},
};

// Hands out a reference into the static table, so it stays valid for the whole run. A code without
// a row gets the first row, card 10, rather than an error.
const DangerCard& dangerCardFor(int code) {
    for (const DangerCard& card : kDangerCards) {
        if (card.code == code) {
            return card;
        }
    }
    return kDangerCards[0];
}

}  // namespace

void KVOrbitalDangerResults::install() {
    for (const DangerCard& card : kDangerCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &crewOrShipDanger);
    }
    // These two make no table skill save, so they have handlers of their own and no row in
    // kDangerCards.
    KVOrbitalCardHandlers::setHandler(16, &deadlyAccident);
    KVOrbitalCardHandlers::setHandler(17, &timeLost);
}

void KVOrbitalDangerResults::crewOrShipDanger(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const DangerCard& danger = dangerCardFor(card->getCardCode());
    using Amount = KVOrbitalCardAmounts;
    // Charged before the save, so these turns stand even when the danger is averted.
    if (danger.code != 15) {
        Amount::add(card, Amount::TurnsSpent, randomFrom1(danger.turns));
    }
    const int rating = danger.shipRating ? draw->difficultyRating : draw->riskRating;
    // The product is cut, not rounded: card 11 at a riskRating of 7 gives 7 * 8.5 = 59.5, an
    // opposition of 59.
    const int opposition = static_cast<int>(static_cast<float>(rating) * danger.opposition);
    // The averted path returns at once, so no damage amounts are set on the card and the draw is
    // not closed a second time below.
    if (KVOrbitalCardProcedures::tableSkillSave(screen, danger.code, opposition)) {
        screen.addResultLine(rowFormat(danger.averted, screen.opActionWord()), "icon_event_good.png", kDangerItalic);
        draw->closeWithCrewXp();
        return;
    }
    if (danger.code == 15) {
        Amount::add(card, Amount::TurnsSpent, randomFrom1(danger.turns));
    }
    // Harm comes before the close, so its result lines and amounts are in place when the draw
    // ends.
    inflictHarm(screen, card);
    draw->closeStandard();
}

// Runs only after a failed save. Each case stores its rolled amounts on the card, lets
// applyComponentBonus() work on the card, and only then deals the harm. Moving the bonus call
// after the harm would leave it without effect on what was dealt.
void KVOrbitalDangerResults::inflictHarm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    using Proc = KVOrbitalCardProcedures;
    const char* verb = screen.opActionWord();
    switch (card->getCardCode()) {
    case 10:
        screen.addResultLine(rowFormat("While %s, some of our crew members have been lightly injured in a spacing "
                                       "accident.",
                                       verb),
                             kDangerWarning, kDangerRed);
        // woundCrew() gets just the screen and the card, so the damage and the head count have to
        // be on the card before the call.
        Amount::set(card, Amount::CrewDamage, halfPlusRandomHalf(20));
        Amount::set(card, Amount::CrewHurtCount, randomFrom1(5));
        screen.applyComponentBonus(card);
        Proc::woundCrew(screen, card);
        break;
    case 11:
        screen.addResultLine(rowFormat("While %s, some of our crew members have been moderately wounded in a spacing "
                                       "accident.",
                                       verb),
                             kDangerWarning, kDangerRed);
        Amount::set(card, Amount::CrewDamage, halfPlusRandomHalf(30));
        Amount::set(card, Amount::CrewHurtCount, halfPlusRandomHalf(8));
        screen.applyComponentBonus(card);
        Proc::woundCrew(screen, card);
        break;
    case 12:
        Amount::set(card, Amount::CrewDamage, halfPlusRandomHalf(40));
        Amount::set(card, Amount::CrewHurtCount, halfPlusRandomHalf(16));
        screen.applyComponentBonus(card);
        {
            // The line is written after the wounding because it prints the count woundCrew()
            // returns, not the CrewHurtCount that was rolled. The damage is read back from the
            // card for the same reason: it is the figure left after the component bonus.
            const int hurt = Proc::woundCrew(screen, card);
            screen.addResultLine(rowFormat("While %s, a spacing accident has grievously wounded %d crew, who each "
                                           "suffered %d Damage.",
                                           verb, hurt, Amount::get(card, Amount::CrewDamage)),
                                 kDangerWarning, kDangerRed);
        }
        break;
    case 13:
        screen.addResultLine(rowFormat("While %s, we were caught in the ravages of a debris field. Our ship has "
                                       "suffered light damage.",
                                       verb),
                             kDangerWarning, kDangerRed);
        // The number added to the roll sets the base of the damage and grows with the card: 5
        // here, 10 for card 14 and 20 for card 15.
        Amount::set(card, Amount::ComponentDamage, randomBelow(15) + 5);
        screen.applyComponentBonus(card);
        Proc::damageComponents(screen, 2, Amount::get(card, Amount::ComponentDamage));
        break;
    case 14:
        Amount::set(card, Amount::ComponentDamage, randomBelow(20) + 10);
        screen.applyComponentBonus(card);
        Proc::damageComponents(screen, 2, Amount::get(card, Amount::ComponentDamage));
        // Reads the same stored amount that was passed to damageComponents(), so the percentage
        // told to the player matches the one applied.
        screen.addResultLine(rowFormat("During our %s attempt, ravaging atmospheric forces hammered our ship, causing "
                                       "%d%% damage to 2 ship components.",
                                       verb, Amount::get(card, Amount::ComponentDamage)),
                             kDangerWarning, kDangerRed);
        break;
    // Serves card 15, the one code of the table without a case label.
    default:
        Amount::set(card, Amount::ComponentDamage, randomBelow(20) + 20);
        screen.applyComponentBonus(card);
        Proc::damageComponents(screen, 2, Amount::get(card, Amount::ComponentDamage));
        screen.addResultLine(rowFormat("An internal explosion ripped through one compartment and leaked into the next. "
                                       "2 of the ship's components have suffered %d%% Dmg.",
                                       Amount::get(card, Amount::ComponentDamage)),
                             kDangerWarning, kDangerRed);
        break;
    }
}

// Picks a victim and then looks for a talent that can step in. With a talent the victim is only
// wounded and the rescue is logged; without one the accident goes to fatalAccident(). No amount on
// the card is touched, which is why the card goes unnamed.
void KVOrbitalDangerResults::deadlyAccident(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    KVRegionMap* map = screen.getOpsMap();
    KVMapShipSprite* ship = map->getShipSprite();
    const char* verb = screen.opActionWord();
    KVEGameCharacterModel* victim = ship->pickRandomCrew(true);
    const int turn = screen.getGameData()->getTurn();
    KVETalentModel* talent = screen.getGameDb()->readTalentUsableRandom(turn, 49, ship->getShip()->getId());
    if (victim == nullptr) {
        // Nobody aboard to come to harm.
        draw->closeStandard();
        return;
    }
    const std::string job = screen.getDataDb()->readJobConfigName(victim->getJobType(), false);
    const std::string name = victim->getDisplayName();
    // Both a null pointer and a record with id -1 count as no talent.
    if (talent != nullptr && talent->getId() != -1) {
        KVEGameCharacterModel* healer = ship->findCrewMember(talent->getGameCharacterId());
        // The talent's owner may not be found among the crew; the name is then left empty and the
        // skill counts as 0, and the rescue still goes ahead.
        const std::string healerName = healer != nullptr ? healer->getDisplayName() : std::string();
        const int skill = healer != nullptr ? healer->getSkillByKey("SKILLS_DOCTOR") : 0;
        KVEShipComponentModel* summary = ship->getComponentSummary();
        const int medical = summary != nullptr ? summary->getMedicalRating() : 0;
        // Good care lowers the wound: health 100, medical rating 5 and doctor skill 10 give 100 -
        // 15 - 10 - 20 = 55 damage, leaving 45 health. A result below zero is replaced by 1, so
        // the accident does not turn into healing.
        int damage = victim->getHealth() - 3 * medical - skill - 20;
        if (damage < 0) {
            damage = 1;
        }
        map->damageCrewHealth(victim->getGameCharacterId(), damage);
        screen.addResultLine(
            rowFormat("An onboard accident nearly turned fatal. Without the life-saving talents of %s, "
                      "there would have been a death aboard our ship today during our %s run. ",
                      healerName.c_str(), verb),
            "icon_event_good.png", kDangerItalic);
        screen.addResultLine(rowFormat("%s's %s Talent saved %s %s's life.", healerName.c_str(),
                                       talent->getTalentName().c_str(), job.c_str(), name.c_str()),
                             talent->iconPath(), kDangerRed);
        // Stores this turn as the talent's last use. It happens only on the rescue path, so a
        // talent that was not needed is not spent.
        screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
        KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
        entry->setGameTurn(turn);
        entry->setLogEntry(rowFormat("%s's %s Talent saved %s from imminent death during orbital operations.",
                                     healerName.c_str(), talent->getTalentName().c_str(), name.c_str()));
        entry->setEntryTypeId(15);
        // Region 0 is logged when the map has no current region.
        entry->setRegionId(map->getCurrentRegion() != nullptr ? map->getCurrentRegion()->getId() : 0);
        screen.getGameDb()->insertCaptainsLog(entry);
        draw->closeStandard();
        return;
    }
    // Reached only with a victim and no usable talent.
    KVOrbitalCardProcedures::fatalAccident(screen, victim, false);
    draw->closeStandard();
}

void KVOrbitalDangerResults::timeLost(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    screen.addResultLine(
        "Hours stretch into days. A number of false leads and dead ends keep us plying the system's "
        "orbit, but we are unable to turn up anything useful.",
        kDangerWarning, kDangerItalic);
    // Both costs are added to what the card already holds, and the fixed 10 applies whatever the
    // ratings are. Turns follow the difficulty rating, fuel the risk rating.
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(draw->difficultyRating) + 10);
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::FuelSpent, randomFrom1(draw->riskRating) + 10);
    draw->closeStandard();
}
