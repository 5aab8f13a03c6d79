// What the captain profile screen offers the screens it opens over itself:
// the map list and the new-galaxy screen choose a map and ask for a fresh
// list after a galaxy was made, the faction list hands back a faction, the
// difficulty picker hands back a difficulty record, and each closes itself
// through it. It also keeps the captain's name and the chosen difficulty,
// which the launch reads.
#pragma once

#include <string>

class KVNewGameDifficultyModel;

class KVNewGameProfileDelegate {
public:
    KVNewGameProfileDelegate() = default;
    KVNewGameProfileDelegate(const KVNewGameProfileDelegate&) = delete;
    KVNewGameProfileDelegate& operator=(const KVNewGameProfileDelegate&) = delete;
    virtual ~KVNewGameProfileDelegate();

    // The name the launch gives the captain; empty at first.
    virtual std::string getCaptainName();
    virtual void setCaptainName(const std::string& name);
    // The current difficulty (retained); null until the screen sets one.
    virtual KVNewGameDifficultyModel* getDifficulty();
    virtual void setDifficulty(KVNewGameDifficultyModel* difficulty);

    // Changes the sub-screens report.
    virtual void setFaction(int factionId) = 0;
    virtual void selectMap(int mapId) = 0;
    virtual void applyDifficulty(KVNewGameDifficultyModel* difficulty) = 0;
    // Removes the open sub-screen from the profile screen.
    virtual void closeSubScreen() = 0;
    // Replaces the open map list with a new one that shows the current rows.
    virtual void reopenMapList() = 0;

private:
    std::string m_captainName;                         // empty = not named yet
    KVNewGameDifficultyModel* m_difficulty = nullptr;  // retained; null = none
};
