// The rumor a crew talent earns after a fight: a random rumor not yet known
// becomes known (its kind drawn as the map's activity draws it) and an
// entry goes to the ship's log, marked with the talent's holder. The rows
// and entries come from the installed activity reports. It includes no
// engine node and no UI header, so it runs on a launched game without a
// stage.
#pragma once

#include <string>

#include "db/KVGameContext.h"
#include "game/outcomes/KVOutcomeRumors.h"
#include "rules/activity/KVMapGameActivity.h"

class KVActivityReports;
class KVRunningGame;

class KVTalentRumorOutcome : public KVOutcomeRumors, private KVMapGameActivity {
public:
    // reports makes the learned rumor's row and log entry; without them a
    // rumor is still learned but none is told.
    KVTalentRumorOutcome(const KVGameContext& game, KVActivityReports* reports, KVRunningGame* outcomeGame);

    bool learnRumorByTalent(KVETalentModel* talent, int turn, std::string& title, std::string& kind) override;

private:
    KVActivityReports* reports;
    KVRunningGame* outcomeGame;
};
