// Accepting one offered mission of a contact: every requirement is checked
// first (a mission picked, the contact's limit of missions at once, cabins,
// cells, a story officer aboard, edict and rank), and only then is anything
// written: the HUD event, the accepted state and known steps, the route to
// the first step, the score, the mission item (with interrogation or comfort
// bonuses), the crew's talents and the story effects of special types. The
// mission offers screen runs it and shows its lines in its results panel.
#pragma once

#include <string>
#include <vector>

class KVEGameContactModel;
class KVEGameMissionModel;
class KVRegionMap;
class KVZoneDelegate;
class KWGGameDb;

class KVContactOfferAcceptance {
public:
    // One line of the results panel.
    struct Line {
        std::string text;
        std::string icon;
        const char* font;
    };
    // What the offers screen knows of the offer and of the contact's count.
    struct Offer {
        KVEGameMissionModel* mission = nullptr;  // null: nothing selected
        bool setWaypoint = false;
        int missionLimit = 1;
        int committedMissions = 0;
        std::string firstSegmentDesc;  // names the mission item
        bool hasXenoHuntingStep = false;
        int routeJumps = 0;  // the step list's total of hyperwarp jumps
    };
    struct Outcome {
        bool accepted = false;
        std::string toast;  // the refusal, or the route plotted; empty none
        std::vector<Line> lines;
        bool closesScreen = false;  // a story type that ends the visit
    };

    KVContactOfferAcceptance(KVRegionMap* map, KVZoneDelegate* zoneDelegate, KVEGameContactModel* contact);
    // Checks, then writes; the game is committed by the caller.
    Outcome accept(const Offer& offer);
    // Why the offer cannot be accepted; empty when it can. Writes nothing.
    std::string refusal(const Offer& offer);

private:
    int turn() const;
    int freeBerths(int itemType, int capacity) const;
    void plotRoute(KVEGameMissionModel* mission, Outcome& out);
    void addItemLines(const Offer& offer, Outcome& out, bool& prisonerAboard, bool& passengerAboard);
    void addReminders(KVEGameMissionModel* mission, Outcome& out, bool prisonerAboard, bool passengerAboard);
    void applyTalents(const Offer& offer, Outcome& out);
    // Accommodation compartments: capacity for passengers (luxury only when
    // asked) or prisoners.
    int berthCapacity(bool prisoners, bool luxuryOnly) const;

    KVRegionMap* m_map;
    KVZoneDelegate* m_zoneDelegate;  // null: no HUD event
    KVEGameContactModel* m_contact;
    KWGGameDb* m_db;
};
