// The game around a crew fight, answered by the running game's region map:
// the fight's row, the configured values, our crew, captain and ship, our
// standing with a faction, the story's opening block, and what a fallen
// fighter's fate asks of the crew, the story, the awards and the captain's
// death. Whoever shows the fight adds what its screens do: leaving when our
// captain dies, and playing a story block over the fight. The crew combat
// screen owns one; a fight played without a screen (the rules tests, the
// benchmark) uses one over a region map controller of its own.
#pragma once

#include <functional>

#include "game/crewcombat/KVCrewFightGame.h"

class KVRegionMap;

class KVCrewFightMapGame : public KVCrewFightGame {
public:
    // The map is not retained and outlives the game.
    explicit KVCrewFightMapGame(KVRegionMap& map) : map(map) {}
    ~KVCrewFightMapGame() override;
    KVCrewFightMapGame(const KVCrewFightMapGame&) = delete;
    KVCrewFightMapGame& operator=(const KVCrewFightMapGame&) = delete;

    // The fight's row; retained.
    void setFightRow(KVEGameCombatPendingModel* row);
    // What the screens do after the game ended with our captain's death.
    void setCaptainDiedHook(std::function<void()> hook) { afterCaptainDied = std::move(hook); }
    // Plays a story block (not an "Event") over the fight; unset: it does not play.
    void setBlockPlayer(std::function<void(int blockId, KVECharacterRankModel* rank)> player) {
        playBlock = std::move(player);
    }

    KVEGameCombatPendingModel* fightRow() override { return row; }
    int configValue(int configId) override;
    KVEGameCharacterModel* crewMember(int gameCharacterId) override;
    KVEGameCharacterModel* captain() override;
    int shipId() override;
    int hostilityLevel() override;
    KVECharacterRankModel* rankWith(int factionId) override;
    void playOpeningBlock(int blockId) override;
    int deathSave(KVEGameCharacterModel* member) override;
    void storyCharacterFell(KVEGameCharacterModel* member) override;
    void captainDied() override;
    void recoverGear(KVEGameCharacterModel* member) override;
    void leaveCrew(KVEGameCharacterModel* member) override;
    void scoreRaised(KVEGameScoreModel* score) override;
    void memberSurvived(KVEGameCharacterModel* member) override;
    int medicalRating() override;
    int regionId() override;
    void commit() override;

private:
    KVRegionMap& map;
    KVEGameCombatPendingModel* row = nullptr;  // retained; null before set
    std::function<void()> afterCaptainDied;
    std::function<void(int, KVECharacterRankModel*)> playBlock;
};
