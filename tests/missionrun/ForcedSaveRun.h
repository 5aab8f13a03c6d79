// A mission run whose skill save answers as the test says: it still rolls
// (so the save's lines and the test a failure entry names are the real
// ones), records what each save was asked and the outcome as it stood at
// that moment, and then passes or fails as told.
#pragma once

#include <vector>

#include "game/missionrun/KVZoneMissionRun.h"

class ForcedSaveRun : public KVZoneMissionRun {
public:
    struct Save {
        int skill;
        int attribute;
        int opposition;
        int bonus;
        KVMissionOutcome before;  // the outcome when the save was rolled
    };

    static ForcedSaveRun* create(int zoneId, int stepId, KVRegionMap* map) {
        auto* run = new ForcedSaveRun();
        if (!run->init(zoneId, stepId, map)) {
            delete run;
            return nullptr;
        }
        run->autorelease();
        return run;
    }

    bool rollSkillSave(int skillId, int attributeId, int oppositionDice, int bonusDice) override {
        saves.push_back({skillId, attributeId, oppositionDice, bonusDice, getOutcome()});
        KVZoneMissionRun::rollSkillSave(skillId, attributeId, oppositionDice, bonusDice);
        return passes;
    }

    bool passes = true;
    std::vector<Save> saves;
};
