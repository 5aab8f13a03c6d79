// The ship's arrival at a landing zone, processed once when the zone hub is
// created: crew exposed to an epidemic, crew who desert and the officers'
// traits and talents that hold them back, the crew talents that work on
// arrival (repairs, discovered traits, rumors, contacts, goodwill, intel),
// and the automatic refuelling. Everything it logs goes to the zone's
// event list through the zone delegate. Draws from the shared generator in
// the order: epidemic, trait events, desertion chances in crew order,
// Magnetic and Loyal rolls in trait order, then the talents in their order.
#pragma once

#include <string>

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KVETalentModel;
class KVMapGameActivity;
class KVRegionMap;
class KVZoneDelegate;

class KVZoneArrival {
public:
    // activity learns rumors and meets contacts for the crew (the hub).
    KVZoneArrival(KVZoneDelegate& zone, KVRegionMap& regionMap, KVMapGameActivity& activity);

    // Step 1 of a new arrival: a crew member may catch the zone's epidemic.
    void exposeToEpidemic();
    // The rest of a new arrival (after the info panel): trait events,
    // desertion, arrival talents. True when the desertion advice is due
    // (the first desertion of the game).
    bool processNewArrival();
    // On every arrival: fills the tanks when the captain has automatic
    // refuelling on and the starport works.
    void autoRefuel();

    // Parts, for the hub and tests.
    // Members who desert this arrival; answers how many left.
    int runDesertion();
    // The first arrival talent that works; its result type, or -1.
    int runArrivalTalents();

private:
    int currentTurn() const;
    int shipId() const;
    bool desertionPossible();
    // The members at risk who roll to leave, and the lowest plain crewman.
    engine::CCArray* rollDeserters(KVEGameCharacterModel*& lowest);
    // The officers' Magnetic and Loyal traits; true when Magnetic fired.
    bool applyOfficerTraits(engine::CCArray* deserters, std::string& message);
    void desert(KVEGameCharacterModel* member);
    void giveRaise(KVEGameCharacterModel* member, engine::CCArray* raises);
    void countDeserters(int deserted);
    std::string jobName(int jobType) const;
    void postTalent(const std::string& title, KVETalentModel* talent, const std::string& detail);
    // One talent by its result type; true when it worked.
    bool applyTalent(KVETalentModel* talent);
    bool repairSpread(KVETalentModel* talent);
    bool repairCompartments(KVETalentModel* talent);
    bool discoverTrait(KVETalentModel* talent);
    bool learnRumor(KVETalentModel* talent);
    bool meetContact(KVETalentModel* talent);
    bool freeMedicalCare(KVETalentModel* talent);
    bool uncoverIntel(KVETalentModel* talent);
    bool uncoverScience(KVETalentModel* talent);
    int holderSkill(KVETalentModel* talent) const;
    void startCooldown(KVETalentModel* talent);

    KVZoneDelegate& zone;
    KVRegionMap& map;
    KVMapGameActivity& activity;
};
