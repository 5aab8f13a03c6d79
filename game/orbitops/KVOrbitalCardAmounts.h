// The working amounts a drawn orbital card carries through its result: the
// turns and fuel the operation takes, and the rewards and harms that the
// ship's components may bend before they are paid out or inflicted. They
// live in the card's spare values; a new card takes 1 turn and 0 of the rest.
#pragma once

class KVEExplorerResultModel;

class KVOrbitalCardAmounts {
public:
    enum Kind {
        TurnsSpent,
        FuelSpent,
        CreditReward,
        CrewDamage,
        CrewHurtCount,
        ComponentDamage,
        ComponentCount,
        IntelRecords,
        CargoCount,
    };
    static int get(const KVEExplorerResultModel* card, Kind kind);
    static void set(KVEExplorerResultModel* card, Kind kind, int value);
    static void add(KVEExplorerResultModel* card, Kind kind, int delta);
};
