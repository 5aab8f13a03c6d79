// What the seeding steps of a new game share while they fill the save inside
// the launch transaction: the open save, the captain's choices, the start
// location the launch found, and the lists the story and contact steps build
// for each other. Made and owned by KVNewGameLaunch; the crew, story and
// contact steps read and extend it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/CCArray.h"

class KVEGameContactModel;
class KVEGameNewCharacterModel;
class KVEJobConfigModel;
class KWGDataDb;
class KWGGameDb;

// A launch step that cannot go on; the launch undoes everything and reports
// the text.
class KVNewGameLaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The check boxes of the captain profile screen.
struct KVNewGameLaunchBoxes {
    bool starterPack = false;    // "Captain Starter Pack"
    bool hyperwarp = false;      // "Hyperwarp Upgrade"
    bool luckBooster = false;    // "Luck Booster"
    bool manualTalents = false;  // "Manually Assign Talents (advanced)"
    bool skipIntro = false;      // "Skip Intro"
};

struct KVNewGameSeed {
    KVNewGameSeed();
    ~KVNewGameSeed();
    KVNewGameSeed(const KVNewGameSeed&) = delete;
    KVNewGameSeed& operator=(const KVNewGameSeed&) = delete;

    // Adds a made contact to the links' list and to its faction's list.
    void addMadeContact(KVEGameContactModel* contact);

    KWGGameDb* save = nullptr;                    // the open save; not owned
    KWGDataDb* data = nullptr;                    // the game data; not owned
    KVEGameNewCharacterModel* captain = nullptr;  // the new-captain record; not owned
    KVEJobConfigModel* profession = nullptr;      // the profession's JobConfig row; not owned
    KVNewGameLaunchBoxes boxes;
    std::string captainName;
    int factionId = 0;
    int faceId = 0;
    int uniformId = 0;
    int accessoryId = 0;

    int startQuadrantId = -1;  // -1 until found
    int startRegionId = -1;
    int anchorZoneId = -1;
    int anchorZoneType = 0;
    int anchorPlanetId = -1;
    int startZoneId = -1;
    int startPlanetId = -1;
    int secondZoneId = -1;
    int shipId = -1;  // the starting GameShip; -1 until made

    int rivalRegionId = -1;  // -1 while no rival found
    int rivalFactionId = -1;
    int firstStoryContactId = -1;  // GameContact _id of the two story rivals
    int secondStoryContactId = -1;

    // Retained lists; see the story setup for their contents.
    engine::CCArray* factions = nullptr;           // MapFaction rows, all
    engine::CCArray* traitPools[4] = {};           // ContactTrait rows of groups 1..4
    engine::CCArray* freeZones = nullptr;          // zones without a contact, read first
    engine::CCArray* madeContacts = nullptr;       // contacts that take part in links
    engine::CCArray* contactKinds = nullptr;       // data.Contact rows in _id order
    std::map<int, engine::CCArray*> factionLists;  // faction id -> its made contacts (retained)
};
