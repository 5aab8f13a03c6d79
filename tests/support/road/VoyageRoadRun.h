// A story run (StoryStageRun) whose captain lets the turns go by as a player
// does between stories: by flying. The ship flies legs to and fro in her
// quadrant on the real region map, each step of a leg run by the map's own
// voyage step (the turns, fuel, travel events and encounters it rolls), and
// every ship met is left as a careful captain leaves her: hailed and passed
// where she lets us, fled where we can, given what she takes otherwise. Once
// the tanks run dry she drifts on, as the voyage step lets a ship drift. Story
// that comes due on the way (the map plays it when it shows again) is read
// through. Nothing of the save is written by the run itself.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "tests/support/run/StoryStageRun.h"

class KVCombatShipPreamble;
class KVZone;

class VoyageRoadRun : public StoryStageRun {
protected:
    using StoryStageRun::StoryStageRun;

    // Flies until the game's turn reaches `turn`; false (with a failure
    // naming the screen that held the run) when it never did.
    bool flyUntilTurn(KVRegionMapScene* map, int turn);

    // Lands at the town of the ship's quadrant, has All Tasks done, reads
    // through what the landing plays and takes off again, so that the map
    // plays what has come due, and answers what meets the ship as she goes;
    // false (with a failure) when there was no hub or the map never came back.
    bool putInAtTown(KVRegionMapScene* map);
    // Answers whatever screen holds the map's place (a ship met, a story
    // told) until the map is on top again; false (with a failure) when it
    // never came back.
    bool answerUntilMap(KVRegionMapScene* map);

    // Lands at the zone where the mission's step waits, opens the step from
    // the hub's mission tile and takes the approach of that title (the
    // first plain approach when it is empty), then
    // leaves the run by Continue and reads through what its end plays; the
    // money the step paid (0, with a failure, when no run opened, it offered
    // no such approach, or the approach failed or led to a fight).
    int carryOutStep(KVRegionMapScene* map, int stepId, const std::string& approach, const std::string& shot);

    // Trade at a hub's exchange as a player trades (VoyageRoadRunTrade.cpp):
    // "Buy cargo", the first good of the list tapped by its name and
    // "Purchase", which fills the free hold as far as the money goes; the
    // good's name, empty (with a failure) when nothing was bought.
    std::string buyCargo(KVZone* hub, const std::string& shot);
    // "Sell cargo", the good tapped by its name and "Sell", which sells its
    // whole consignment; false (with a failure) when nothing was sold.
    bool sellCargo(KVZone* hub, const std::string& good, const std::string& shot);
    // A zone of the ship's quadrant other than `besides` with an exchange a
    // ship can land at: neither wilderness nor orbital station; -1 when none.
    static int otherExchangeZone(KVRegionMapScene* map, int besides);

    // The ships the flights met.
    int shipsMet() const { return shipsMet_; }

private:
    // An end of the ship's legs: a tile a few tiles off `from` towards
    // `side` (+1 or -1) with no world on it or beside it; `from` when none.
    engine::CCPoint openTile(KVRegionMapScene* map, const engine::CCPoint& from, float side) const;
    // One answer to whatever screen holds the map's place; false when the
    // screen offered no way on.
    bool answerScreen(KVRegionMapScene* map);
    void leaveShipMet(KVCombatShipPreamble* preamble);
    // Taps a good's row of the exchange and the pane's button of that
    // caption, keeps the picture and leaves the exchange by the back key.
    void tradeRow(engine::CCNode* row, engine::CCNode* exchange, const std::string& button, const std::string& shot);

    int shipsMet_ = 0;
};
