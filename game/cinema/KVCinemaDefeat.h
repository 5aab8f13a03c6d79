// The pattern of the defeats at the bounty hunters' hands (4106, 4107,
// 4109): a location-title scene whose script ends with the outcome. The
// defeat is recorded against the captain's core row whatever the outcome;
// when the game's defeat mode says so the captain dies while the script is
// built, and leaving the scene then commits the game and returns straight to
// the region map, which opens game over. Otherwise the closing announcement
// tells that the difficulty spared the captain, and the scene pops back as
// usual.
#pragma once

#include "game/cinema/KVCinemaLocationTitle.h"

class KVCinemaDefeat : public KVCinemaLocationTitle {
public:
    virtual bool isCaptainKilled() { return m_captainKilled; }
    virtual void setCaptainKilled(bool killed) { m_captainKilled = killed; }

    // The defeat scenes all play in the spice hall's aftermath or the void.
    void buildScript() override;

protected:
    KVCinemaDefeat();
    // What the scene shows before the outcome.
    virtual const char* backdropFile() = 0;
    virtual void queueDefeatLines() = 0;
    // One line naming the killer, for the captain's log.
    virtual std::string causeOfDeath() = 0;
    void leaveScene(bool skipped) override;

private:
    // Records the defeat and appends the closing announcement.
    void applyDefeatOutcome();

    bool m_captainKilled = false;  // the script killed the captain
};
