/*
 * Resolves two cards that damage the ship's components: a radiation storm, softened by a skill
 * save or by the ship's resistance, and a mine that allows no save. In both, the damage percentage
 * travels through the card: it is stored there, adjusted by applyComponentBonus, then read back
 * for the components and the text. That order has to be kept, or the bonus would miss the damage
 * dealt. Turns are booked on the card as well, and the draw is closed last.
 */
#include "game/orbitops/KVOrbitalHazardResults.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "models/KVEShipEffectModel.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kHazardItalic = kKVFontBodyItalics;
constexpr const char* kHazardRed = kKVFontBodyRed;
constexpr const char* kHazardWarning = "icon_event_warning.png";

// These rows are used with the storm's own opposition, which rises by 26 per point of difficulty:
// a rating of 3 gives 78.
const KVOrbitalSkillSaveRow kHazardStormSaves[9] = {{10, 6}, {8, 6}, {8, 6}, {12, 6}, {12, 6},
                                                    {12, 6}, {7, 6}, {7, 6}, {7, 6}};

}  // namespace

void KVOrbitalHazardResults::install() {
    KVOrbitalCardHandlers::setHandler(210, &horrificStorm);
    KVOrbitalCardHandlers::setHandler(215, &antiShipMine);
}

void KVOrbitalHazardResults::horrificStorm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    KVRegionMap* map = screen.getOpsMap();
    // Two separate trait checks run before the save, so the crew goes through both whether or not
    // the ship gets off lightly.
    map->checkCrewTraits(nullptr, 20, false);
    map->checkCrewTraits(nullptr, 20, false);
    const char* verb = screen.opActionWord();
    KVOrbitalDraw* draw = screen.getDraw();
    // A successful save limits the harm but does not prevent it: two components are still hit and
    // the handler returns early. Failure continues below with four components and a higher base.
    if (KVOrbitalCardProcedures::tableSkillSave(screen, kHazardStormSaves, draw->difficultyRating * 26)) {
        screen.addResultLine(rowFormat("While %s, our ship was caught in a nightmarish radiation storm. Only my shrewd "
                                       "judgment and the crew's resolve kept us from severe harm.",
                                       verb),
                             "icon_event_good.png", kHazardItalic);
        Amount::add(card, Amount::TurnsSpent, randomFrom1(4));
        // A roll of 15 stores 75 before the bonus; ship resistance plays no part on this path.
        Amount::set(card, Amount::ComponentDamage, randomBelow(40) + 60);
        screen.applyComponentBonus(card);
        KVOrbitalCardProcedures::damageComponents(screen, 2, Amount::get(card, Amount::ComponentDamage));
        screen.addResultLine(rowFormat("While %s, our ship was thrown into the very heart of a nightmarish radiation "
                                       "storm and suffered unimaginable horrors. Two of the ship's components has "
                                       "suffered %d%% Dmg.",
                                       verb, Amount::get(card, Amount::ComponentDamage)),
                             kHazardWarning, kHazardRed);
        draw->closeWithCrewXp();
        return;
    }
    Amount::add(card, Amount::TurnsSpent, randomFrom1(4));
    // The base starts at 80 here, so a roll of 12 stores 92.
    Amount::set(card, Amount::ComponentDamage, randomBelow(20) + 80);
    screen.applyComponentBonus(card);
    KVEShipEffectModel* effects = map->getShipSprite()->getEffectTotals();
    // A ship without effect totals counts as having no resistance, and the storm hits in full
    // apart from the random part of the roll.
    const int resistance = effects != nullptr ? effects->getRadRes() : 0;
    // Resistance is taken off after the component bonus, and only a rolled share of it counts.
    // With 92 on the card and a resistance roll of 30, 62 remains; a resistance roll of 100 would
    // give -8, which is held at 0 so that damage never turns negative.
    const int damage = std::max(0, Amount::get(card, Amount::ComponentDamage) - halfPlusRandomHalf(resistance));
    // The reduced value is written back so that the card agrees with the damage dealt and the
    // figure in the text.
    Amount::set(card, Amount::ComponentDamage, damage);
    KVOrbitalCardProcedures::damageComponents(screen, 4, damage);
    screen.addResultLine(rowFormat("While %s, we tossed into the heart of a nightmarish radiation storm and savagely "
                                   "damaged. Four of the ship's components have suffered %d%% Dmg.",
                                   verb, damage),
                         kHazardWarning, kHazardRed);
    draw->closeStandard();
}

void KVOrbitalHazardResults::antiShipMine(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    Amount::add(card, Amount::TurnsSpent, randomFrom1(14));
    // Uses randomFrom1 where the storm uses randomBelow, so a roll of 40 stores exactly 100 before
    // the bonus.
    Amount::set(card, Amount::ComponentDamage, randomFrom1(40) + 60);
    screen.applyComponentBonus(card);
    KVOrbitalCardProcedures::damageComponents(screen, 2, Amount::get(card, Amount::ComponentDamage));
    screen.addResultLine(rowFormat("A super advanced anti-ship weapon, the Zucho automated mine, attached to one "
                                   "compartment and detonated into the next. Two of the ship's components have "
                                   "suffered %d%% Dmg.",
                                   Amount::get(card, Amount::ComponentDamage)),
                         kHazardWarning, kHazardRed);
    screen.getDraw()->closeWithCrewXp();
}
