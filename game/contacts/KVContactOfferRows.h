// What the mission offers screen lists: a contact's offered missions read
// from the save, stale ones withdrawn first, each with its payment at the
// current turn and the length of its route (jumps, or the distance in AU
// while no jump is needed), sorted the way the captain picked. Also the
// texts of an offer row. Used by the offers screen and the contact details
// screen (which withdraws stale offers on entry).
#pragma once

#include <string>

#include "engine/CCGeometry.h"

namespace engine {
class CCArray;
}

class KVEGameMissionModel;
class KWGGameDb;

// A route whose quadrant no gate route reaches: its jump count is unknown.
constexpr int kKVOfferNoRoute = 1 << 30;
// Offers of this type and above are story offers: never withdrawn here.
constexpr int kKVStoryOfferType = 1000;

// The sorts of the offers list.
enum KVOfferSort : int {
    KVOfferSortPayment = 1,
    KVOfferSortTitle = 2,
    KVOfferSortDeadline = 4,
    KVOfferSortDistance = 5,
};

class KVContactOfferRows {
public:
    // Where the ship is: the quadrant and its tile on the region map.
    struct Position {
        int quadrantId = 0;
        engine::CCPoint shipTile;
        int turn = 0;
    };

    // ---- Reading
    // Deletes the contact's offers past 40 % of their time (last first),
    // with their items; story offers stay.
    static void withdrawStale(KWGGameDb* gameDb, int contactId, int turn);
    // The contact's offers left after withdrawal, each with its payment and
    // route filled, sorted by sortValue (another value keeps their order).
    static engine::CCArray* read(KWGGameDb* gameDb, int contactId, const Position& at, int sortValue);
    // Fills one offer's payment, route and first leg from the steps of
    // every mission (as readGameMissionStepsByStatus(-3) answers them).
    static void fillRoute(KWGGameDb* gameDb, KVEGameMissionModel* offer, engine::CCArray* allSteps, const Position& at);
    // Whether a comes before b in the sort: a strict order, so equal rows
    // keep the order they were read in.
    static bool comesBefore(const KVEGameMissionModel& a, const KVEGameMissionModel& b, int sortValue);

    // ---- Texts of an offer row
    static std::string routeLine(const KVEGameMissionModel& offer);
    static std::string firstLegLine(const KVEGameMissionModel& offer);
    // The title cut to 28 characters and "..." when longer.
    static std::string shortTitle(const std::string& title);
};
