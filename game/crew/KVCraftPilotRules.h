// Who may fly the player ship's small craft: a member flies at most one
// craft, and each craft type asks for its wing job (Interdictor: Wing
// Leader, Bomber: Wing Bomber, Shuttle: Wing Commando or Saboteur). The
// craft pilot screen checks both before it assigns, and lists its crew with
// the filters and sorts here.
#pragma once

#include <string>

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameSmallCraftModel;
class KWGDataDb;
class KWGGameDb;

class KVCraftPilotRules {
public:
    // Why member may not fly craft ("" when it may).
    static std::string refusal(KWGGameDb& gameDb, int shipId, const KVEGameCharacterModel* member,
                               const KVEGameSmallCraftModel* craft);
    // Makes member the craft's pilot, or clears it (pilot 0), and writes the
    // craft row; the caller commits.
    static void setPilot(KWGGameDb& gameDb, KVEGameSmallCraftModel* craft, int characterId);

    // The pilot screen's list: its filter 1 keeps members whose status is 2;
    // the others mean what they mean on the manifest.
    static bool passesFilters(engine::CCDictionary* filterSet, const KVEGameCharacterModel* member, KWGDataDb* dataDb);
    static void filterCrew(engine::CCArray* crew, engine::CCDictionary* filterSet, KWGDataDb* dataDb);
    // Sort 1 puts the fighters first; 2 to 6 are the manifest's.
    static void sortCrew(engine::CCArray* crew, int sortId);
};
