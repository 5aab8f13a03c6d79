/*
 * Resolves the hazard cards: meteor and radiation storms, a fatal accident, spacewalking accidents
 * and long delays. The two storms and the spacewalks share a pattern of adding turns, testing a
 * skill save against a rating, and dealing harm according to the outcome. Harm amounts are set on
 * the card first, then passed through the component bonus, and only then read back for use. A
 * passed save closes with crew experience, while a failed one closes the standard way. The three
 * spacewalk grades share one handler driven by a table.
 */
#include "game/orbitops/KVOrbitalStormResults.h"

#include <algorithm>

#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "ui/base/KVStyle.h"

namespace {

using StormSaves = KVOrbitalSkillSaveRow[9];
using StormAmount = KVOrbitalCardAmounts;

constexpr const char* kStormItalic = kKVFontBodyItalics;
constexpr const char* kStormRed = kKVFontBodyRed;
constexpr const char* kStormGood = "icon_event_good.png";
constexpr const char* kStormWarning = "icon_event_warning.png";

// Skills: 5 Tactics, 7 Pilot, 8 Ship Ops, 10 Repair, 11 Electronics,
// 12 Navigation; attributes: 2 Quickness, 3 Fortitude, 4 Wisdom, 6 Resilience.
const StormSaves kMeteorSaves = {{12, 6}, {12, 6}, {12, 3}, {12, 3}, {11, 6}, {11, 6}, {7, 2}, {7, 2}, {7, 2}};
// Each pair is a skill followed by an attribute, so {10, 6} is Repair with Resilience. The type
// fixes the number of pairs at nine.
const StormSaves kRadiationSaves = {{10, 6}, {8, 6}, {8, 6}, {12, 6}, {12, 6}, {12, 6}, {7, 6}, {7, 6}, {7, 6}};
// Used by the mildest grade, code 62. Codes 63 and 64 share the next table instead.
const StormSaves kSpacewalkSaves = {{7, 2}, {7, 2}, {12, 4}, {12, 4}, {12, 4}, {7, 2}, {8, 6}, {8, 6}, {8, 6}};
const StormSaves kHullWalkSaves = {{11, 2}, {11, 2}, {10, 4}, {10, 4}, {10, 4}, {11, 2}, {5, 4}, {8, 6}, {8, 6}};

// A grade of Spacewalking Danger: the spread of its extra turns and fuel,
// its saves and the factor of the risk rating they face, the crew harm,
// whether each pick takes a random part of the damage, and whether the
// crew's traits are checked after the wounds.
struct StormWalk {
    int code;
    int spread;
    // Points to the whole nine-row array. The handler dereferences it, which passes on an array of
    // known size and not a bare row pointer.
    const StormSaves* saves;
    // Multiplied by the draw's risk rating, so a higher factor makes a stronger opposition for the
    // same rating.
    float opposition;
    int crewDamage;
    int hurtCount;
    bool randomPart;
    bool traitCheck;
};
// Opposition and crew damage rise from row to row. Only 63 takes random parts of the damage, and
// only 62 goes without the trait check.
const StormWalk kSpacewalks[] = {
    {62, 10, &kSpacewalkSaves, 3.5f, 30, 6, false, false},
    {63, 10, &kHullWalkSaves, 5.5f, 40, 6, true, true},
    {64, 20, &kHullWalkSaves, 12.5f, 60, 8, false, true},
};

// A code that is not in the table gets the first row, the settings of code 62, so the reference is
// valid in that case too.
const StormWalk& spacewalkFor(int code) {
    for (const StormWalk& walk : kSpacewalks) {
        if (walk.code == code) {
            return walk;
        }
    }
    return kSpacewalks[0];
}

// The fraction is cut off, not rounded: a rating of 3 with a factor of 3.5 gives 10.5 and so 10.
int stormOpposition(int rating, float factor) {
    return static_cast<int>(static_cast<float>(rating) * factor);
}

}  // namespace

void KVOrbitalStormResults::install() {
    KVOrbitalCardHandlers::setHandler(40, &meteorStorm);
    KVOrbitalCardHandlers::setHandler(41, &radiationStorm);
    KVOrbitalCardHandlers::setHandler(61, &unavoidableFatality);
    for (const StormWalk& walk : kSpacewalks) {
        KVOrbitalCardHandlers::setHandler(walk.code, &spacewalkingDanger);
    }
    KVOrbitalCardHandlers::setHandler(65, &orbitalDelays);
}

// Damages two components whether the save is passed or not. Failure adds the alarm sound and
// wounds to the crew.
void KVOrbitalStormResults::meteorStorm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Proc = KVOrbitalCardProcedures;
    KVOrbitalDraw* draw = screen.getDraw();
    // Added before the save, so the storm costs time on both outcomes.
    StormAmount::add(card, StormAmount::TurnsSpent, randomFrom1(6));
    if (Proc::tableSkillSave(screen, kMeteorSaves, stormOpposition(draw->riskRating, 4.5f))) {
        StormAmount::set(card, StormAmount::ComponentDamage, halfPlusRandomHalf(20));
        // Must run between setting the amount and reading it back, or the damage dealt and shown
        // would miss the adjustment.
        screen.applyComponentBonus(card);
        const int damage = StormAmount::get(card, StormAmount::ComponentDamage);
        // The count of 2 is also written into the text below, so the two have to be changed
        // together.
        Proc::damageComponents(screen, 2, damage);
        screen.addResultLine(rowFormat("While %s, a shower of tiny meteors crashed into the ship's hull. The crew's "
                                       "immediate response and quick lockdown of damaged sections prevent any deaths. "
                                       "However, 2 ship components suffered %d%% Damage.",
                                       screen.opActionWord(), damage),
                             kStormGood, kStormItalic);
        draw->closeWithCrewXp();
        return;
    }
    playSfx38Alt();
    StormAmount::set(card, StormAmount::ComponentDamage, halfPlusRandomHalf(20));
    StormAmount::set(card, StormAmount::ComponentCount, halfPlusRandomHalf(4));
    StormAmount::set(card, StormAmount::CrewDamage, halfPlusRandomHalf(40));
    StormAmount::set(card, StormAmount::CrewHurtCount, halfPlusRandomHalf(16));
    // All the amounts are on the card by now, so one call covers component damage and crew harm
    // alike.
    screen.applyComponentBonus(card);
    const int damage = StormAmount::get(card, StormAmount::ComponentDamage);
    Proc::damageComponents(screen, 2, damage);
    // Takes its amounts from the card, so it has to follow the bonus. Its return value is the
    // number of crew named in the line.
    const int hurt = Proc::woundCrew(screen, card);
    screen.addResultLine(
        rowFormat("While %s, a shower of tiny meteors penetrated the ship's hull and ripped through "
                  "internal compartments caused %d%% Damage to 2 components. %d crew suffered %d "
                  "damage in the incident.",
                  screen.opActionWord(), damage, hurt, StormAmount::get(card, StormAmount::CrewDamage)),
        kStormWarning, kStormRed);
    draw->closeStandard();
}

// Both outcomes share the damage roll, which is why the save's result is kept and tested twice:
// once for the opening line and again when the damage is dealt.
void KVOrbitalStormResults::radiationStorm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Proc = KVOrbitalCardProcedures;
    KVOrbitalDraw* draw = screen.getDraw();
    KVRegionMap* map = screen.getOpsMap();
    const char* verb = screen.opActionWord();
    // Runs before the save, so the crew's traits are checked whether or not the storm is avoided.
    map->checkCrewTraits(nullptr, 20, false);
    // Uses the difficulty rating, unlike the other saves here, which use the risk rating. A
    // difficulty of 4 gives an opposition of 52.
    const bool passed = Proc::tableSkillSave(screen, kRadiationSaves, draw->difficultyRating * 13);
    if (passed) {
        screen.addResultLine(rowFormat("While %s, our ship was caught in a nightmarish radiation storm. Only my shrewd "
                                       "judgment and the crew's resolve kept us from severe harm.",
                                       verb),
                             kStormGood, kStormItalic);
    }
    StormAmount::add(card, StormAmount::TurnsSpent, randomFrom1(4));
    // Gives 20 to 49 before the component bonus is applied.
    StormAmount::set(card, StormAmount::ComponentDamage, randomBelow(30) + 20);
    screen.applyComponentBonus(card);
    int damage = StormAmount::get(card, StormAmount::ComponentDamage);
    if (passed) {
        Proc::damageComponents(screen, 1, damage);
        screen.addResultLine(
            rowFormat("While %s, we avoided the heart of a nightmarish radiation storm and avoided the "
                      "worst damage. Only one of the ship's components has suffered %d%% Dmg.",
                      verb, damage),
            kStormWarning, kStormRed);
        draw->closeWithCrewXp();
        return;
    }
    KVEShipEffectModel* effects = map->getShipSprite()->getEffectTotals();
    // Ships without effect totals count as having no radiation resistance.
    const int resistance = effects != nullptr ? effects->getRadRes() : 0;
    // Resistance helps only after a failed save, since the passed branch has returned by now. The
    // floor keeps strong resistance from making damage negative: 25 less a roll of 30 becomes 0,
    // not -5.
    damage = std::max(damage - halfPlusRandomHalf(resistance), 0);
    // Written back so that the amount on the card agrees with the damage dealt and shown.
    StormAmount::set(card, StormAmount::ComponentDamage, damage);
    Proc::damageComponents(screen, 4, damage);
    screen.addResultLine(rowFormat("While %s, we were caught in a nightmarish radiation storm and severely battered. "
                                   "Four of the ship's components have suffered %d%% Dmg.",
                                   verb, damage),
                         kStormWarning, kStormRed);
    draw->closeStandard();
}

// There is no save here. If no crew member can be picked, the card closes without an accident.
void KVOrbitalStormResults::unavoidableFatality(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVEGameCharacterModel* victim = screen.getOpsMap()->getShipSprite()->pickRandomCrew(true);
    if (victim != nullptr) {
        KVOrbitalCardProcedures::fatalAccident(screen, victim, true);
    }
    screen.getDraw()->closeStandard();
}

// Handles the three grades with one flow, taking all the differing numbers from the row for the
// card's code.
void KVOrbitalStormResults::spacewalkingDanger(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    KVRegionMap* map = screen.getOpsMap();
    const StormWalk& walk = spacewalkFor(card->getCardCode());
    // Turns and fuel are rolled separately from the same spread, so they can differ. Both are
    // spent even if the save is passed.
    StormAmount::add(card, StormAmount::TurnsSpent, randomFrom1(walk.spread));
    StormAmount::add(card, StormAmount::FuelSpent, randomFrom1(walk.spread));
    if (KVOrbitalCardProcedures::tableSkillSave(screen, *walk.saves,
                                                stormOpposition(draw->riskRating, walk.opposition))) {
        screen.addResultLine(rowFormat("While %s, an on board accident nearly proved fatal. However, the regimented "
                                       "discipline of the crew prevented its escalation, as well as any harm.",
                                       screen.opActionWord()),
                             kStormGood, kStormItalic);
        draw->closeWithCrewXp();
        return;
    }
    // Shown before the harm is rolled, which is why the line gives no figures.
    screen.addResultLine(rowFormat("While %s, some of our crew members have been moderately wounded in a spacing "
                                   "accident.",
                                   screen.opActionWord()),
                         kStormWarning, kStormRed);
    StormAmount::set(card, StormAmount::CrewDamage, halfPlusRandomHalf(walk.crewDamage));
    StormAmount::set(card, StormAmount::CrewHurtCount, halfPlusRandomHalf(walk.hurtCount));
    screen.applyComponentBonus(card);
    // Both amounts are read from the card after the bonus: first how many crew are hit, then the
    // damage.
    map->woundRandomCrew(StormAmount::get(card, StormAmount::CrewHurtCount),
                         StormAmount::get(card, StormAmount::CrewDamage), walk.randomPart);
    // Follows the wounding, so the traits are checked on a crew that has already been hurt.
    if (walk.traitCheck) {
        map->checkCrewTraits(nullptr, 49, false);
    }
    draw->closeStandard();
}

void KVOrbitalStormResults::orbitalDelays(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    screen.addResultLine(
        "Cycle after cycle, hours stretch into days. Strange effects plague the team and our salvage operators are "
        "trapped aboard the derelict for what seems like an endless duration.",
        kStormWarning, kStormItalic);
    // The difficulty is doubled to make the spread, and 30 is added after the draw. With a
    // difficulty of 4 the spread is 8, and a draw of 5 costs 35 turns.
    StormAmount::add(card, StormAmount::TurnsSpent, randomFrom1(2 * draw->difficultyRating) + 30);
    // Fuel takes its spread from the risk rating, not doubled, on top of the same base of 30.
    StormAmount::add(card, StormAmount::FuelSpent, randomFrom1(draw->riskRating) + 30);
    draw->closeStandard();
}
