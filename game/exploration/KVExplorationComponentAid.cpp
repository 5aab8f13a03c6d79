/*
 * Maps a card code to a kind of help, and that kind to a component type, through constant tables
 * with fallbacks for what they do not name.
 */
#include "game/exploration/KVExplorationComponentAid.h"
#include "rules/TableRow.h"

#include <vector>

namespace {

using Kind = KVExplorationComponentAid::Kind;

struct CardKinds {
    std::vector<int> cardCodes;
    Kind kind;
};
// Each code stands in one row only, so the order of the rows does not matter.
const CardKinds kCardKinds[] = {
    {{1, 2, 3, 4, 21, 22, 24, 25, 26, 29, 33, 41, 45}, Kind::Mining},
    {{8, 9, 10}, Kind::CrewProtection},
    {{11, 12, 13}, Kind::Defensive},
    {{17, 18}, Kind::Scanner},
    {{49, 50}, Kind::ScienceScanner},
};

struct KindComponent {
    Kind kind;
    int componentType;
};
const KindComponent kKindComponents[] = {{Kind::Mining, 15}, {Kind::CrewProtection, 16}, {Kind::Defensive, 17}};
// The scanners.
constexpr int kScannerComponentType = 18;

}  // namespace

KVExplorationComponentAid::Kind KVExplorationComponentAid::kindOf(int cardCode) {
    const CardKinds* row = rowNaming(kCardKinds, &CardKinds::cardCodes, cardCode);
    return row != nullptr ? row->kind : Kind::None;
}

int KVExplorationComponentAid::componentTypeOf(Kind kind) {
    for (const KindComponent& row : kKindComponents) {
        if (row.kind == kind) return row.componentType;
    }
    // Reached by Scanner and ScienceScanner but also by None, so this type alone does not show
    // that a card takes help; test the kind first.
    return kScannerComponentType;
}
