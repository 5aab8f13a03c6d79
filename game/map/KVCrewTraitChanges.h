// Crew members pick up personality traits from what they live through (a
// mutiny, a xeno encounter, a hyperwarp jump, a battle, a fatal wound
// survived, the crimson pox). After such an event the member concerned (or
// a random one) may gain one new trait, drawn from a weighted pool that the
// event's code selects and the member's traits, rank and job reshape. The
// region map scene forwards its trait check here.
#pragma once

class KVEGameCharacterModel;
class KVEWeightedRoller;
class KVRegionMap;

class KVCrewTraitChanges {
public:
    explicit KVCrewTraitChanges(KVRegionMap& map) : map(map) {}

    // member null: a random member. True when a trait was gained.
    bool checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable);

private:
    struct HeldFlags {
        bool block = false;
        bool hidden = false;
    };

    static KVEWeightedRoller* eventPool(int code, bool favourable);
    static HeldFlags reshapeByHeldTraits(KVEWeightedRoller* pool, const KVEGameCharacterModel* member);
    static void reshapeByRankAndJob(KVEWeightedRoller* pool, const KVEGameCharacterModel* member, HeldFlags& flags);
    void recordNewTrait(KVEGameCharacterModel* member, int traitId, int code, bool known);

    KVRegionMap& map;
};
