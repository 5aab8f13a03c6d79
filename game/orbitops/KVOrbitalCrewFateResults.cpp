/*
 * Settles the cards that change the crew members themselves: experience, accidents, a trait gained
 * or a trait lost. Three codes have a handler of their own, while the codes in a table share
 * afflictTrait, which takes its traits, texts and closing from the matching row. The handlers
 * change the crew through the map, the database or the shared card procedures and word their
 * result lines from what comes back. Each path closes the draw exactly once, as its last step.
 */
#include "game/orbitops/KVOrbitalCrewFateResults.h"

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
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "rules/CrewTraitNames.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kCrewFateItalic = kKVFontBodyItalics;
constexpr const char* kCrewFateRed = kKVFontBodyRed;
constexpr const char* kCrewFateTraitIcon = "icon_prop_trait.png";
constexpr const char* kCrewFateAcumen =
    "An unexpected revelation while in orbit has increased the crew's acumen. %d Experience has been gained among %d "
    "crew members.";

// A trait card: its table, the line of a crew that came through unharmed
// (font; crew experience with it) and the line of a member who now bears
// the rolled trait.
struct CrewFateTraitCard {
    int code;
    // Seven slots fit the longest table; a row with six traits pads the last slot with 0 and
    // leaves it out through sides. A trait listed twice holds two slots: 180 fills two of the six
    // in card 93, and 91 and 95 fill two of the seven each in card 101.
    int table[7];
    int sides;
    const char* sparedLine;
    const char* sparedFont;
    bool sparedCrewXp;
    const char* bearsLine;
};
const CrewFateTraitCard kCrewFateTraitCards[] = {
    {87,
     {146, 36, 27, 78, 180, 29, 0},
     6,
     "The crew say very little when they return from the orbital sweep. There is a deep tension and secretive "
     "whispers -- whatever happened was a close call but your crew dodged a disaster.",
     kCrewFateRed,
     false,
     "The crew say very little when they return from the orbital sweep. There is a deep tension and secretive "
     "whispers, but no one is talking about what happened. %s now bears the %s Trait."},
    {93,
     {92, 145, 94, 146, 180, 180, 0},
     6,
     "The crew say very little when they return from the orbital sweep. There is a deep tension and secretive "
     "whispers -- whatever happened was a close call but no one is worse for wear.",
     kCrewFateRed,
     false,
     "The crew say very little when they return from the orbital sweep. There is a deep tension and secretive "
     "whispers, but no one is talking about what happened. %s now bears the %s Trait."},
    {101,
     {181, 91, 95, 86, 95, 68, 91},
     7,
     "This cycle we managed to avoid whatever unlucky disaster awaited our visit.",
     kKVFontBodySmallGold,
     true,
     "The crew say very little when they return from the orbital sweep. There is a deep tension and secretive "
     "whispers, but no one is talking about what happened. %s has the the %s Trait."},
};

const CrewFateTraitCard& crewFateTraitCard(int code) {
    for (const CrewFateTraitCard& card : kCrewFateTraitCards) {
        if (card.code == code) {
            return card;
        }
    }
    // The handlers set in install pass only codes that have a row, so this fallback to card 87
    // just keeps the reference valid for other input.
    return kCrewFateTraitCards[0];
}

}  // namespace

void KVOrbitalCrewFateResults::install() {
    KVOrbitalCardHandlers::setHandler(80, &astoundingDiscovery);
    KVOrbitalCardHandlers::setHandler(88, &doubleFatality);
    KVOrbitalCardHandlers::setHandler(89, &traitRepair);
    for (const CrewFateTraitCard& card : kCrewFateTraitCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &afflictTrait);
    }
}

void KVOrbitalCrewFateResults::astoundingDiscovery(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVRegionMap* map = screen.getOpsMap();
    map->checkCrewTraits(nullptr, 102, true);
    const int shared = halfPlusRandomHalf(48);
    const int xp = map->giveXpToRandomCrew(shared, 10);
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(10));
    // The text reports the amount giveXpToRandomCrew returned, not the rolled one. The 10 is
    // written both there and here, so the two have to be changed together.
    screen.addResultLine(rowFormat(kCrewFateAcumen, xp, 10), "icon_prop_xp.png", kCrewFateItalic);
    screen.getDraw()->closeStandard();
}

void KVOrbitalCrewFateResults::doubleFatality(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalCardProcedures::onboardAccident(screen);
    // The second accident is a separate call, played out on the crew as the first one left it.
    KVOrbitalCardProcedures::onboardAccident(screen);
    screen.getDraw()->closeStandard();
}

// The crew's silence is told with the trait a member came away with; a
// member who already bore the rolled trait came through no worse, which
// the spared line says.
void KVOrbitalCrewFateResults::afflictTrait(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const CrewFateTraitCard& fate = crewFateTraitCard(card->getCardCode());
    // Both are filled in by afflictCrewTrait. As member starts out null, it is dereferenced only
    // when the outcome is Added.
    KVEGameCharacterModel* member = nullptr;
    int trait = 0;
    const KVOrbitalTraitOutcome outcome =
        KVOrbitalCardProcedures::afflictCrewTrait(screen, fate.table, fate.sides, member, trait);
    KVOrbitalDraw* draw = screen.getDraw();
    if (outcome == KVOrbitalTraitOutcome::Added) {
        screen.addResultLine(rowFormat(fate.bearsLine, member->getDisplayName().c_str(), crewTraitName(trait)),
                             kCrewFateTraitIcon, kCrewFateRed);
        // Only card 87 has the crew checked for 19 and 49 as well, after the new trait was added
        // and before the draw closes.
        if (fate.code == 87) {
            screen.getOpsMap()->checkCrewTraits(nullptr, 19, false);
            screen.getOpsMap()->checkCrewTraits(nullptr, 49, false);
        }
        draw->closeStandard();
        return;
    }
    screen.addResultLine(fate.sparedLine, kCrewFateTraitIcon, fate.sparedFont);
    // Only card 101 sets sparedCrewXp, and only the Spared outcome earns it: a member who already
    // bore the trait gets the same text but the standard closing.
    if (outcome == KVOrbitalTraitOutcome::Spared && fate.sparedCrewXp) {
        draw->closeWithCrewXp();
    } else {
        draw->closeStandard();
    }
}

void KVOrbitalCrewFateResults::traitRepair(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVRegionMap* map = screen.getOpsMap();
    KVMapShipSprite* ship = map->getShipSprite();
    engine::CCArray* known = screen.getGameDb()->readGameCharacterTraitsKnownSetA(ship->getShip()->getId());
    // A null list, an empty one and a first entry of another type all leave this null and lead to
    // the experience reward instead.
    auto* first = known != nullptr && known->count() > 0
                      ? dynamic_cast<KVEGameCharacterTraitModel*>(known->objectAtIndex(0))
                      : nullptr;
    if (first == nullptr) {
        // This substitute is smaller than an astounding discovery: a roll on 24 for 4 crew members
        // instead of one on 48 for 10.
        const int shared = halfPlusRandomHalf(24);
        const int xp = map->giveXpToRandomCrew(shared, 4);
        KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(10));
        screen.addResultLine(rowFormat(kCrewFateAcumen, xp, 4), "icon_prop_xp.png", kCrewFateItalic);
        screen.getDraw()->closeStandard();
        return;
    }
    // One trait is removed per card, the first listed. The row object is still read below for the
    // member and the trait's name, and the reload has to come after this delete, since an earlier
    // one would still find the trait stored.
    screen.getGameDb()->deleteGameCharacterTrait(first->getId());
    KVEGameCharacterModel* member = ship->findCrewMember(first->getGameCharacterId());
    const std::string name = member != nullptr ? member->getDisplayName() : std::string();
    // A row without a stored trait name gets the name looked up by its trait id.
    const std::string trait =
        first->getTraitName().empty() ? crewTraitName(first->getTraitId()) : first->getTraitName();
    screen.addResultLine(rowFormat("The crew say nothing when they return from the orbital sweep. There are whispers "
                                   "about a Gestalt device, but whatever happened, %s no longer bears the %s Trait.",
                                   name.c_str(), trait.c_str()),
                         kCrewFateTraitIcon, kKVFontBodySmallGold);
    // The bearer may not be found among this ship's crew. The stored trait is gone either way, and
    // only a member who was found has traits to reload.
    if (member != nullptr) {
        KVOrbitalCardProcedures::reloadCrewTraits(screen, member);
    }
    screen.getDraw()->closeWithCrewXp();
}
