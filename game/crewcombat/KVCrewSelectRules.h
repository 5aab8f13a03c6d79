// The rules of choosing a crew fight's combat team: who may be offered,
// what the filter buttons keep, where a newly chosen member stands, which
// slot a random fill-in takes, and who is drawn to fill an understaffed
// team. The crew selection screen asks these; tests hold them to tables.
#pragma once

#include <string>

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEGameCharacterModel;
class KWGDataDb;

class KVCrewSelectRules {
public:
    // Slots of a combat team (slot index 0 is the front).
    static constexpr int kTeamSize = 4;
    // Character type of the fighter who may never leave the team.
    static constexpr int kSteadfastCharacterType = 7;

    // ---- Who is offered
    // launchedCraft: the launched small craft the member flies. Character
    // type 7 always; plain crew only with a weapon job bonus; a pilot out in
    // a launched craft only when a wing commando or saboteur.
    static bool isCandidate(const KVEGameCharacterModel* member, int launchedCraft);
    static bool isSteadfast(const KVEGameCharacterModel* member);
    // Own Pistols, Rifles and Blades all below 1.
    static bool lacksWeaponSkills(const KVEGameCharacterModel* member);

    // ---- The list's filters and sorts
    // One filter id (the table of the filter buttons; star ids and unknown
    // ids pass here, the star group is tested apart).
    static bool passesFilter(int filterId, const KVEGameCharacterModel* member, KWGDataDb* dataDb);
    static bool passesFilters(engine::CCDictionary* filterSet, const KVEGameCharacterModel* member, KWGDataDb* dataDb);
    // Drops, from the last row to the first, every member that fails.
    static void filterRows(engine::CCArray* rows, engine::CCDictionary* filterSet, KWGDataDb* dataDb);
    // Sort 1 (fighters first) for any id but 2 to 6.
    static void sortRows(engine::CCArray* rows, int sortId);

    // ---- Slots. team: slot index -> member (int keys 0 to 3).
    // A newly chosen member's slot: the one it prefers, else its partner
    // (0 and 1, 2 and 3), else the first free of 1, 2, 3, 0; -1 when full.
    static int slotForChosen(engine::CCDictionary* team, int preferred);
    // The slot a random fill-in takes: the first free of 1, 2, 3, 0.
    static int slotForFillIn(engine::CCDictionary* team);
    static bool isSlotTaken(engine::CCDictionary* team, int slot);

    // ---- The fill of an understaffed team
    // A crew member without a slot, drawn uniformly from the crew
    // dictionary by its own random pick and drawn again while the pick
    // already has a slot; null, without drawing, when every member has one.
    static KVEGameCharacterModel* drawFillIn(engine::CCDictionary* crew);
    // Whether the team or a crew member without a slot could fight; draws nothing.
    static bool anyoneToSend(engine::CCDictionary* team, engine::CCDictionary* crew);

    // ---- Texts
    // "Prefers Slot %d; %s" with the jobs' names (two spacings, see the .cpp).
    static std::string rowSubtitle(const KVEGameCharacterModel* member, const std::string& primaryJob,
                                   const std::string& secondJob, const std::string& thirdJob);
};
