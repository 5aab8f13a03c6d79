// Builds the sprite of an encountered ship from the save: its rows, engine,
// compartments with their weapons, cargo, morale, crew and captain. The
// encounter preamble and the ship combat screen both meet the enemy through
// it.
#pragma once

class KVEGameCombatPendingModel;
class KVMapShipSprite;
class KWGDataDb;
class KWGGameDb;

class KVCombatShipLoader {
public:
    // The enemy ship of the GameShip row shipId (an empty sprite's rows when
    // the row is gone); autoreleased.
    static KVMapShipSprite* loadEnemy(KWGGameDb* gameDb, KWGDataDb* dataDb, int shipId);
    // The enemy of a ship fight's row, with our ship made ready to meet it:
    // our weapons hung, on a first showing every enemy member whole, and
    // both ships' weapon lists gathered from their compartments;
    // autoreleased.
    static KVMapShipSprite* loadFight(KWGGameDb* gameDb, KWGDataDb* dataDb, KVEGameCombatPendingModel* row,
                                      KVMapShipSprite* ours);
    // Hangs the weapon rows on the sprite's armed compartments.
    static void attachWeapons(KVMapShipSprite* ship, KWGDataDb* dataDb);

    // The ship's job bonus read again, with the officers' own ship skills
    // added as the crew that mans the stations.
    static void readJobSkills(KVMapShipSprite* ship, KWGGameDb* gameDb);

private:
    static void healCrew(KVMapShipSprite* ship, KWGGameDb* gameDb, KWGDataDb* dataDb);
    static void gatherWeapons(KVMapShipSprite* ship);
    static void addOfficerSkills(KVMapShipSprite* ship);
    static void loadCaptain(KVMapShipSprite* ship, KWGGameDb* gameDb, KWGDataDb* dataDb);
};
