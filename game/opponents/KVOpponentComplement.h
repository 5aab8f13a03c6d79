// The people of an enemy ship besides its captain: the officers of its AI
// type's plan, a pilot for each small craft, and a crew sized to the ship's
// quarters and to the skills its components call for, with specialists and
// extras. Used by the ship generator once the captain is stored.
#pragma once

#include <string>
#include <vector>

struct KVOpponentShipContext;
class KVECharacterLevelModel;
class KVEGameCharacterModel;
class KVEJobModel;
class KVESmallCraftModel;

class KVOpponentComplement {
public:
    static void make(KVOpponentShipContext& context);

    // The kinds of member, each with its own look job, slot and talents.
    enum class Kind {
        Officer,
        CraftPilot,
        Pilot,
        Navigator,
        Electronics,
        ShipOps,
        Gunner,
        Specialist,
        PirateExtra,
        Extra
    };

    // The talents an officer may be granted by its look job (none for a job
    // no row names), and a craft pilot by its craft type (1, 2, else 3).
    static const std::vector<int>& officerTalents(int lookJob);
    static const std::vector<int>& craftPilotTalents(int craftType);

    // The most rounds the crew loop runs, whatever the game data says.
    static constexpr int kMaxCrewRounds = 200;

private:
    struct Member {
        Kind kind = Kind::Extra;
        bool officer = false;
        int lookJob = 0;    // J: looks, and the job of most rows
        int storedJob = 0;  // the GameCharacter jobType
        int gameJob = 0;    // the GameJob jobType
        int craftType = 0;  // craft pilots: 1, 2 or 3
        int payRate = 0;
        // Results
        int id = -1;
        int levelJob = 0;  // the level row's job, not capped
        int jobLevel = 0;  // capped
        int talents = 0;
    };

    explicit KVOpponentComplement(KVOpponentShipContext& context);

    void makeOfficers();
    void makeSmallCraft();
    void makeCrew();
    bool crewRound();

    // The member template; answers the member id.
    int makeMember(Member& member);
    int insertCharacter(Member& member, KVECharacterLevelModel*& levelRow);
    void fillRecord(Member& member, KVEGameCharacterModel* record);
    std::string memberName(const Member& member, int gender);
    void grantTalents(Member& member);
    bool namedByFamilyOnly(const Member& member) const;

    // Crew-loop members and what they cover.
    Member stationMember(Kind kind);
    Member specialist(int job);
    Member extra(int job);
    bool lowerNeeds(const Member& member);
    Kind mainKind() const;
    int chooseExtra();

    // Stage 2
    std::vector<KVESmallCraftModel*> craftPicks();
    int chooseCraftType(const std::vector<KVESmallCraftModel*>& picks);

    KVOpponentShipContext& m_context;
    int m_officerSlots;
    int m_crewSlots;
    int m_craftSlots;
    int m_pilotNeed, m_opsNeed, m_gunneryNeed, m_electronicsNeed, m_navigationNeed;
    int m_pilotNeedWide, m_navigationNeedWide;  // P' and N'
    int m_specialists[5];                       // jobs 5, 7, 11, 6, 8 still to add
    bool m_officerPilot = false, m_officerGunner = false, m_officerNavigator = false;
    int m_craftQuota[3];
};
