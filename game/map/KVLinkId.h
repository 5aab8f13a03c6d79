// The ids of the game's links and their keyboard shortcuts: the HUD's links,
// the orbit's and the zone hub's shortcut buttons, the galactic map's lists
// and the key table all name their links by these (the shortcut option ids).
#pragma once

#include "game/map/KVScreenId.h"

enum KVLinkId : int {
    kLinkTravel = 6001,         // travel to the waypoint
    kLinkMissions = 6002,       // current missions
    kLinkFactions = 6003,       // faction politics
    kLinkContacts = 6004,       // known contacts
    kLinkRumors = 6005,         // era and known rumors
    kLinkAtlas = 6006,          // star atlas
    kLinkGalacticMap = 6007,    // galactic map
    kLinkCrewManifest = 6008,   // crew manifest
    kLinkCargo = 6009,          // cargo list
    kLinkBookmark = 6010,       // cycle the zone's bookmark marker
    kLinkShipStatus = 6011,     // ship status
    kLinkCaptainsLog = 6012,    // captain's log (ship status)
    kLinkPatrol = 6013,         // patrol
    kLinkBlockade = 6014,       // blockade
    kLinkCovertOps = 6015,      // covert operations
    kLinkRefuel = 6016,         // refuel at the starport
    kLinkSpiceLeave = 6017,     // spice leave for the crew
    kLinkExchange = 6018,       // the exchange
    kLinkStash = 6019,          // the wilderness stash
    kLinkExpedition = 6020,     // a surface expedition
    kLinkWages = 6037,          // pay the crew's wages
    kLinkMedic = 6038,          // the clinic's doctor
    kLinkRepair = 6039,         // repair at the starport
    kLinkAllTasks = 6040,       // every landing task at once
    kLinkLandSecondary = 6042,  // land on the orbit's second zone
    kLinkLandPrimary = 6043,    // land on the orbit's first zone
    kLinkMap = 6044,            // back to the region map
};

// The list a link opens over the screen that has it (missions, factions,
// contacts, rumors, the star atlas); Count for a link that opens no list.
inline KVScreenId listScreenOfLink(int linkId) {
    switch (linkId) {
    case kLinkMissions:
        return KVScreenId::MissionList;
    case kLinkFactions:
        return KVScreenId::RankList;
    case kLinkContacts:
        return KVScreenId::ContactList;
    case kLinkRumors:
        return KVScreenId::RumorList;
    case kLinkAtlas:
        return KVScreenId::WorldList;
    default:
        return KVScreenId::Count;
    }
}
