// What a ship fight asks of the running game around it, beyond the fight's
// rows: the crew's experience, death saves, gear and traits, the story's
// part in a death, the awards a score reaches, the captain's standing with
// a faction, the region on screen, a story's win block, and writing the
// save and keeping its files locked while the fight goes on. The ship combat screen answers from the region map; a fight run on
// its rules alone from a stand-in.
#pragma once

class KVEBlock2Model;
class KVEGameCharacterModel;
class KVEGameScoreModel;

class KVShipFightGame {
public:
    virtual ~KVShipFightGame() = default;

    // A few crew members picked at random gain experience.
    virtual void giveXpToRandomCrew(int amount, int picks) = 0;
    // A crew member (by crew member id) gains experience.
    virtual void giveCrewXp(int characterId, int amount) = 0;
    // Our member's death save in percent.
    virtual int deathSaveChance(KVEGameCharacterModel* member) = 0;
    // A dead member's gear goes to the ship's store.
    virtual void recoverGear(int characterId) = 0;
    // A story character died: the story rows its death writes.
    virtual void storyCharacterDied(KVEGameCharacterModel* member) = 0;
    // A member survived a fatal wound: the traits surviving earns.
    virtual void memberSurvived(KVEGameCharacterModel* member) = 0;
    // A score grew: the awards it reaches.
    virtual void scoreRaised(KVEGameScoreModel* score) = 0;
    // The captain's standing with a faction (0 when none is kept).
    virtual int factionStanding(int factionId) = 0;
    // Whether a story block's requirements hold against the enemy's faction.
    virtual bool blockHolds(KVEBlock2Model* block, int factionId) = 0;
    // The Region row's id on screen (0 none).
    virtual int regionId() = 0;
    // Writes the save.
    virtual void commit() = 0;
    // A fight commits at every turn's start: while it goes on, the save
    // keeps its files locked from one commit to the next. The fight lets
    // them go when it ends or its ship is boarded, before that commit, as
    // the screens after it may open the save again.
    virtual void holdSave(bool held) = 0;
};
