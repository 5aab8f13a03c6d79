// The running game as a screen is handed it when it is made: the three open
// databases and the two loaded rows of the captain's game, in one piece. The
// region map makes it from what it owns (KVRegionMapBase::gameContext); a
// screen keeps it (KVMapGameActivity::adoptGameState), and the story block
// rules take it whole. It owns nothing: the region map keeps every handle
// alive while its screens run.
#pragma once

class KVECoreDataModel;
class KVXCoreDb;
class KVXGameDataModel;
class KWGDataDb;
class KWGGameDb;

struct KVGameContext {
    KWGGameDb* gameDb = nullptr;           // the captain's save
    KVXCoreDb* coreDb = nullptr;           // the captains' index and the settings
    KWGDataDb* dataDb = nullptr;           // the catalogues
    KVECoreDataModel* coreData = nullptr;  // the captain's summary row
    KVXGameDataModel* gameData = nullptr;  // the game's main row with its configuration
};
