// What a crew fight asks of the running game around it: the fight's row
// and the game's configured values, our crew, captain and ship when the
// fighters are loaded, the standing with a faction and the story's opening
// block, and when a fighter falls the parts that lie outside the fight's
// rows (the ship's crew and store, the story, the captain's death, awards
// and the crew's traits).
// `KVCrewFightMapGame` answers from the running game's region map (the
// crew combat screen, the fight tests and the benchmark use it); the rules
// tests answer with a stand-in.
#pragma once

class KVECharacterRankModel;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEGameScoreModel;

class KVCrewFightGame {
public:
    virtual ~KVCrewFightGame() = default;

    // The fight's GameCombatPending row; null once the fight's screens went.
    virtual KVEGameCombatPendingModel* fightRow() = 0;
    // A configured value of the game (GameConfig by id).
    virtual int configValue(int configId) = 0;

    // ---- Setting the fight up
    // Our member aboard with that character id; null once it left the ship.
    virtual KVEGameCharacterModel* crewMember(int gameCharacterId) = 0;
    // Our captain (null none) and our ship's GameShip id.
    virtual KVEGameCharacterModel* captain() = 0;
    virtual int shipId() = 0;
    // How hostile the galaxy has grown (1 and up).
    virtual int hostilityLevel() = 0;
    // Our standing with a faction; null none.
    virtual KVECharacterRankModel* rankWith(int factionId) = 0;
    // The story block a fight opens with, when its conditions hold: an
    // "Event" block takes effect at once, any other plays over the fight.
    virtual void playOpeningBlock(int blockId) = 0;

    // Our member's death save in percent, met now (it may use up luck).
    virtual int deathSave(KVEGameCharacterModel* member) = 0;
    // A story character fell: the story rows its departure writes.
    virtual void storyCharacterFell(KVEGameCharacterModel* member) = 0;
    // Our captain died: the game ends with the save written, and the
    // fight's screens go.
    virtual void captainDied() = 0;
    // A dead member's gear goes to the ship's store.
    virtual void recoverGear(KVEGameCharacterModel* member) = 0;
    // A dead member other than the captain leaves the ship's crew.
    virtual void leaveCrew(KVEGameCharacterModel* member) = 0;
    // A score grew: the awards it reaches.
    virtual void scoreRaised(KVEGameScoreModel* score) = 0;
    // A member who survived its fall: the traits surviving earns.
    virtual void memberSurvived(KVEGameCharacterModel* member) = 0;
    // The ship's medical rating, and the Region row's id on screen (0 none).
    virtual int medicalRating() = 0;
    virtual int regionId() = 0;
    // Writes the save.
    virtual void commit() = 0;
};
