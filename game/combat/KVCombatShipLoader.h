// Builds the sprite of an encountered ship from the save: its rows, engine,
// compartments with their weapons, cargo, morale, crew and captain. The
// encounter preamble and the ship combat screen both meet the enemy through
// it.
#pragma once

class KVMapShipSprite;
class KWGDataDb;
class KWGGameDb;

class KVCombatShipLoader {
public:
    // The enemy ship of the GameShip row shipId (an empty sprite's rows when
    // the row is gone); autoreleased.
    static KVMapShipSprite* loadEnemy(KWGGameDb* gameDb, KWGDataDb* dataDb, int shipId);
    // Hangs the weapon rows on the sprite's armed compartments.
    static void attachWeapons(KVMapShipSprite* ship, KWGDataDb* dataDb);

    // The ship's job bonus read again, with the officers' own ship skills
    // added as the crew that mans the stations.
    static void readJobSkills(KVMapShipSprite* ship, KWGGameDb* gameDb);

private:
    static void addOfficerSkills(KVMapShipSprite* ship);
    static void loadCaptain(KVMapShipSprite* ship, KWGGameDb* gameDb, KWGDataDb* dataDb);
};
