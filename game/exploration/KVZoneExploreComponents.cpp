// What a ship component of the right kind, installed and not too worn,
// does for a drawn exploration card: more yield (mining), less crew harm
// (crew protection), less ship damage (defensive), more records (surface
// scanner). Each use wears the component.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/exploration/KVExplorationComponentAid.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/RowText.h"

namespace {

// The lookup in applyComponentBonus passes this limit along with the ship and the component type,
// so how worn a part may be is decided by that query and not tested again here.
constexpr int kComponentWearLimit = 60;
constexpr const char* kComponentPicture = "icon_event_good.png";
constexpr const char* kComponentFont = "fonts/kvx_font_body.fnt";

using ComponentKind = KVExplorationComponentAid::Kind;

// This tail is a format string in its own right: its %d takes the wear, so the wear must come last
// in the arguments of a line built with it, and %% prints a single percent sign.
const char* const kComponentRepairTail =
    " The component suffered %d%% Damage and will need to be repaired at a Starport.";

std::string componentLine(const char* head) {
    return std::string(head) + kComponentRepairTail;
}

}  // namespace

// The outcome must already hold the card's figures, because the bonuses add to them or scale them
// in place. A card without a matching kind, or a ship without a fitting part, leaves the outcome,
// the result lines and the wear untouched.
void KVZoneExplore::applyComponentBonus(KVEExplorerResultModel* card, KVExplorationOutcome& outcome) {
    const ComponentKind kind = KVExplorationComponentAid::kindOf(card->getCardCode());
    if (kind == ComponentKind::None) return;
    KVEShipComponentModel* part = getGameDb()->readShipComponentForExplorer(
        shipId(), kComponentWearLimit, KVExplorationComponentAid::componentTypeOf(kind));
    // The query can answer with null or with a model whose id is -1, and both count as no
    // component.
    if (part == nullptr || part->getId() == -1) return;
    // The part's explorer skill is its grade, and 1 to 4 index the tables below as g - 1. The
    // range tests keep other values from reading past the arrays; such a part still writes its
    // line and takes wear.
    const int g = part->getSkExplorer();
    const int y = m_zoneDelegate->getPlanet()->getDanger() + m_zoneDelegate->getZone()->getDangerRating();
    // Integer division rounds down, so a planet danger of 4 and a zone rating of 3 give y = 7 and
    // h = 3.
    const int h = y / 2;
    const std::string name = part->getComponentName();
    int wear = 0;
    std::string line;
    switch (kind) {
    case ComponentKind::Mining: {
        const int most[] = {6, 12, 16, 20};
        // The table holds the highest roll and not a fixed bonus: a grade 2 part adds a random
        // amount of up to 12.
        const int bonus = g >= 1 && g <= 4 ? randomFrom1(most[g - 1]) : 0;
        outcome.amount += bonus;
        wear = h;
        line = rowFormat(componentLine("Our %s component allowed us to increase our yield by %d.").c_str(),
                         name.c_str(), bonus, h);
        break;
    }
    case ComponentKind::CrewProtection: {
        // Factors and reductions are parallel tables, the first applied and the second printed, so
        // change them together. At grade 3, crew damage 9 becomes 6 (6.3 cut down) and a crew
        // count of 5 is halved to 2, which the line reports as 3 saved.
        const double factors[] = {0.75, 0.7, 0.7, 0.6};
        const int reductions[] = {25, 30, 30, 40};
        const int before = outcome.crewCount;
        int reduction = 1;
        if (g >= 1 && g <= 4) {
            outcome.crewDamage = static_cast<int>(factors[g - 1] * outcome.crewDamage);
            reduction = reductions[g - 1];
            if (g == 3) outcome.crewCount /= 2;
            if (g == 4) outcome.crewCount /= 3;
        }
        const int saved = before - outcome.crewCount;
        wear = y;
        line = saved >= 1 ? rowFormat(componentLine("Our %s component protected our crew from harm, outright saving %d "
                                                    "crew and reducing the remaining crew damage by %d%%.")
                                          .c_str(),
                                      name.c_str(), saved, reduction, y)
                          : rowFormat(componentLine("Our %s component protected our crew from harm, reducing crew "
                                                    "damage by %d%%.")
                                          .c_str(),
                                      name.c_str(), reduction, y);
        break;
    }
    case ComponentKind::Defensive: {
        const double factors[] = {0.8, 0.7, 0.65, 0.6};
        const int reductions[] = {20, 30, 35, 40};
        int reduction = 1;
        wear = y;
        if (g >= 1 && g <= 4) {
            outcome.shipDamage = static_cast<int>(factors[g - 1] * outcome.shipDamage);
            reduction = reductions[g - 1];
            // The shield wears by the danger plus the damage left after the reduction. With y = 5,
            // damage 51 and grade 2, the ship takes 35 and the part wears by 40.
            wear = y + outcome.shipDamage;
        }
        line = rowFormat(componentLine("Our %s component shielded our ship from damage, reducing the total damage by "
                                       "%d%%.")
                             .c_str(),
                         name.c_str(), reduction, wear);
        break;
    }
    default: {
        const float multipliers[] = {1.25f, 1.5f, 1.75f, 2.0f};
        const float m = g >= 1 && g <= 4 ? multipliers[g - 1] : 1.0f;
        // The reference lets one piece of code scale either counter in place: the Scanner kind
        // raises records, and the remaining kind raises scienceRecords. Fractions are dropped, so
        // 10 records at 1.75 become 17.
        int& records = kind == ComponentKind::Scanner ? outcome.records : outcome.scienceRecords;
        records = static_cast<int>(m * static_cast<float>(records));
        wear = h;
        line = rowFormat(componentLine("Our %s component helped us dig up %d%% additional Records.").c_str(),
                         name.c_str(), static_cast<int>(m * 100.0f), h);
        break;
    }
    }
    addResultLine(line, kComponentPicture, kComponentFont);
    // The compartment in memory takes the wear first, then its new total goes to the database.
    // Passing the wear itself to the update would lose earlier damage.
    if (KVEShipDeckCompartmentModel* compartment = getRollerMap()->findCompartment(part->getId())) {
        compartment->addDamage(wear);
        getGameDb()->updateShipDeckCompartmentDamage(part->getId(), compartment->getComponentDamage());
    }
}
