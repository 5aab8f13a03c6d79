// The people a new captain starts with: the captain, the fixed officers, the
// crew that the starting ship's stations and berths call for, and the pilots
// of a ship with two craft bays, each with traits, a job and (unless the
// player assigns them by hand) default talents. One step of the launch,
// run inside its transaction.
#pragma once

#include <vector>

class KVEMapZoneModel;
class KVEGameCharacterModel;
class KWGGameDb;
struct KVNewGameSeed;

class KVNewGameStartingCrew {
public:
    explicit KVNewGameStartingCrew(KVNewGameSeed& seed);
    ~KVNewGameStartingCrew();

    void make();

    // Rolls a new character's three starting traits as someone who grew up
    // at home and stores them: the first two known, unless trait 50 is among
    // them, which then is the only one known. Every person the launch makes
    // and the captain profile screen get their traits here.
    static void writeStartingTraits(KWGGameDb& save, int characterId, KVEMapZoneModel& home);

    // Where the crew grew up, by the profession's home kind (its option4):
    // the econ, military, government and danger ratings and the zone type
    // of the home their traits are rolled for. A kind no row names takes
    // the plain home.
    struct HomeRatings {
        int econ, military, gov, danger, zoneType;
    };
    static HomeRatings homeRatings(int kind);

    // Station demands the crew fill works down, in the fill's order of
    // preference.
    enum Station { Pilot, Navigation, Electronics, Gunnery, ShipOps, StationCount };

    // Which station the next member of the fill serves; -1 when no station
    // asks for anyone. pass counts from 0.
    static int chooseStation(const int demands[StationCount], int pass);

private:
    struct Person;

    void makeCaptain();
    void upgradeHyperwarp();
    void makeFixedOfficers();
    bool makeCraftPilots();
    void stationCraft(int firstPilotId, int laterPilotId);
    void fillCrew(int berths);
    void makeStationMember(int station, bool officer);
    void makeExtraMember(int jobType);
    int makePerson(const Person& person);
    void writeTalents(int characterId, const std::vector<int>& talents);
    bool talentsOn() const;

    KVNewGameSeed& m_seed;
    KVEMapZoneModel* m_home = nullptr;  // retained home template; never stored
    int m_craftBays = 0;
    int m_officerBerths = 0;
    int m_demands[StationCount] = {};
    int m_stationOffsets[StationCount] = {};  // talent cycle offsets
    int m_firstTalentsGiven[StationCount] = {};
    bool m_stationHasOfficer[StationCount] = {};
};
