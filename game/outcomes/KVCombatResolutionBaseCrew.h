// The base of the two result screens of a crew fight (victory and defeat):
// each plays its own story block when it is first shown, and leaving takes
// a ground fight's raiders with the row.
#pragma once

#include "game/outcomes/KVCombatResoBase.h"

class KVCombatResolutionBaseCrew : public KVCombatResoBase {
public:
    void depart() override;
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;

protected:
    KVCombatResolutionBaseCrew() = default;
    // The layer and the result's opening on the fight's row (the boarded
    // ship's id, 0 for a fight without one); false when either fails.
    bool openCrewResult(int fightId, KVRegionMap* map, const char* analyticsEvent);
    // The pending row's block this result plays (the loss or the win block).
    virtual int resultBlockId() = 0;
    void playBlockNow() override;
};
