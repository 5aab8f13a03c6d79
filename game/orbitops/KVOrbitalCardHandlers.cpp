/*
 * Maps each drawable card code to the function that carries out its result. The table is built on
 * first use with the codes of the ranges pointing at the placeholder, and setHandler() then
 * replaces entries one code at a time. That first fill fixes the set of codes: lookups and
 * installs both go through find(), so neither can add one. The whole program shares this one
 * table.
 */
#include "game/orbitops/KVOrbitalCardHandlers.h"

#include <map>

#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEExplorerResultModel.h"
#include "platform/base/CCLog.h"
#include "ui/base/KVStyle.h"

namespace {

// The codes a drawn card can carry, in ranges: every card but the empty
// position (0); Influence Conflict (5) and its twin (43) share a result.
struct OrbitalCodeRange {
    int first;
    int last;
};
// Both ends belong to a range, so {1, 47} followed by {49, 123} leaves out 48.
const OrbitalCodeRange kDrawableCodes[] = {{1, 47}, {49, 123}, {200, 215}, {217, 219}, {4220, 4220}};

std::map<int, KVOrbitalCardHandler>& orbitalHandlerTable() {
    static std::map<int, KVOrbitalCardHandler> table = [] {
        std::map<int, KVOrbitalCardHandler> made;
        for (const OrbitalCodeRange& range : kDrawableCodes) {
            for (int code = range.first; code <= range.last; ++code) {
                made[code] = &KVOrbitalCardHandlers::resultNotBuilt;
            }
        }
        return made;
    }();
    return table;
}

}  // namespace

KVOrbitalCardHandler KVOrbitalCardHandlers::handlerFor(int code) {
    const auto& table = orbitalHandlerTable();
    const auto found = table.find(code);
    return found == table.end() ? nullptr : found->second;
}

bool KVOrbitalCardHandlers::setHandler(int code, KVOrbitalCardHandler handler) {
    auto& table = orbitalHandlerTable();
    const auto found = table.find(code);
    // A null handler is refused as well, so handlerFor() returns null only for codes outside the
    // ranges.
    if (found == table.end() || handler == nullptr) {
        return false;
    }
    found->second = handler;
    return true;
}

void KVOrbitalCardHandlers::resultNotBuilt(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    engine::CCLog("orbital operations: the result of card %d is not part of this build yet",
                  card == nullptr ? -1 : card->getCardCode());
    screen.addResultLine("The operation turned up nothing worth reporting.", "icon_event_warning.png", kKVFontBody);
}
