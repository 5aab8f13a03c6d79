// The fit-out of an enemy ship: for each compartment, its default component
// or, while the upgrade budget lasts, a better one of the same kind rolled
// with weights that grow with the challenge level. Used by the ship
// generator once per compartment of the ship type.
#pragma once

class KVEShipConfigurationModel;
class KVEShipDataCompartmentModel;
class KVEShipDeckCompartmentModel;

class KVOpponentFitOut {
public:
    // Sets the compartment's shipComponentId; an upgrade lowers the budget.
    static void rollCompartmentComponent(KVEShipDeckCompartmentModel* compartment,
                                         KVEShipDataCompartmentModel* dataCompartment,
                                         KVEShipConfigurationModel* config);
    // The component a default becomes at a level with a captain kind mark
    // and an upgrade budget (one draw unless the budget is spent).
    static int rollComponent(int defaultComponent, int challengeLevel, int captainMark, int budget);
    // The weight of the default (tier 0) or of a candidate of tier 1 to 4.
    static int tierWeight(int tier, int challengeLevel);
};
