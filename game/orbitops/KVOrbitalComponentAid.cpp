/*
 * Finds the help for a card in three independent lookups: card code to kind, kind to component
 * type, and component level to crew factors. Everything rests on constant tables, so no call
 * changes any state, and a key without a row gets a default rather than an error.
 */
#include "game/orbitops/KVOrbitalComponentAid.h"
#include "rules/TableRow.h"

#include <vector>

namespace {

using Kind = KVOrbitalComponentAid::Kind;
using CrewFactors = KVOrbitalComponentAid::CrewFactors;

struct CardKinds {
    std::vector<int> cardCodes;
    Kind kind;
};
const CardKinds kCardKinds[] = {
    {{10, 11, 12}, Kind::CrewProtection},    {{13, 14, 15}, Kind::ShipDefense},
    {{24, 25, 26, 56, 57, 94}, Kind::Intel}, {{58, 59, 60, 116}, Kind::SalvageCredits},
    {{62, 63, 64}, Kind::Spacewalk},
};

struct KindComponent {
    Kind kind;
    int componentType;
};
const KindComponent kKindComponents[] = {
    {Kind::CrewProtection, 20},
    {Kind::ShipDefense, 21},
    {Kind::Intel, 22},
    {Kind::SalvageCredits, 24},
};
// The spacewalk module and the turn savers.
constexpr int kOtherComponentType = 23;

// By level from 1.
const CrewFactors kProtectorFactors[] = {{0.8, 1.0, 20}, {0.75, 1.0, 25}, {0.66, 0.8, 33}};
const CrewFactors kSpacewalkModuleTopFactors = {0.55, 0.7, 45};
constexpr int kSpacewalkModuleTopLevel = 4;
const CrewFactors kNoProtection = {1.0, 1.0, 1};

}  // namespace

KVOrbitalComponentAid::Kind KVOrbitalComponentAid::kindOf(int cardCode) {
    const CardKinds* row = rowNaming(kCardKinds, &CardKinds::cardCodes, cardCode);
    return row != nullptr ? row->kind : Kind::TurnSaving;
}

int KVOrbitalComponentAid::componentTypeOf(Kind kind) {
    for (const KindComponent& row : kKindComponents) {
        if (row.kind == kind) return row.componentType;
    }
    // Spacewalk and TurnSaving have no row above, so both end here with 23; a new kind left out of
    // the table would do the same without notice.
    return kOtherComponentType;
}

KVOrbitalComponentAid::CrewFactors KVOrbitalComponentAid::crewFactors(int level, bool spacewalkModule) {
    // Level 2 reads index 1, giving damage 0.75, hurt 1.0 and 25 percent; the module flag matters
    // only at level 4.
    if (level >= 1 && level <= 3) return kProtectorFactors[level - 1];
    if (level == kSpacewalkModuleTopLevel && spacewalkModule) return kSpacewalkModuleTopFactors;
    return kNoProtection;
}
