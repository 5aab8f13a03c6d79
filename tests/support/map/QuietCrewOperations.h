// The crew and voyage operations every running-game controller must offer,
// doing nothing and answering 0 or false, for test controllers that watch
// something else. Base is the controller face the test needs: the kits'
// KVRegionMapBase or the full KVRegionMap. Header only.
#pragma once

class KVEGameCharacterModel;
class KVEGameScoreModel;
class KVEShipsLogModel;

template <class Base>
class QuietCrewOperations : public Base {
public:
    void raiseCrewSpirit(int, int, bool) override {}
    void loseCrewSpirit(int, int) override {}
    void damageCrewHealth(int, int) override {}
    int giveCrewXp(int, int) override { return 0; }
    bool checkCrewTraits(KVEGameCharacterModel*, int, int) override { return false; }
    void rebuildShipJobs() override {}
    void checkAwards(KVEGameScoreModel*) override {}
    void postLogEvent(KVEShipsLogModel*, bool) override {}
    void refreshMapMarks() override {}
    int planRouteToZone(int) override { return 0; }
    void navigateToWaypoint(bool) override {}
};
