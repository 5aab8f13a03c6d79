// The screen after a lost crew fight: a boarding party beaten aboard an
// enemy ship, a defence of our own ship that failed, or a lost fight on the
// ground. As it opens it counts the defeat, and when boarders beat us on our
// own ship applies what they did (a sabotaged compartment, crippling dread,
// a stolen hold). Three tabs: the results with the single order Depart, the
// crew combat log and the crew report. The combat router opens it for a
// crew fight in state 1. What the defeat costs is the crew defeat's rules
// (KVCrewDefeatOutcome); the screen shows the rows they report.
#pragma once

#include <string>

#include "game/outcomes/KVCombatResolutionBaseCrew.h"
#include "game/outcomes/KVCrewDefeatOutcome.h"
#include "game/combat/KVOutcomeReports.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVRegionMap;

// Tag of the orders pane's summary text.
constexpr int kCrewDefeatTextTag = 6640;

class KVCombatResolutionDefeatCrew : public KVCombatResolutionBaseCrew, public KVOutcomeReports {
public:
    // ---- Creation
    static KVCombatResolutionDefeatCrew* create(int fightId, KVRegionMap* map);
    virtual bool initWithCombat(int fightId, KVRegionMap* map);
    ~KVCombatResolutionDefeatCrew() override;

    // ---- The result rows (retained; listed under Depart)
    virtual engine::CCArray* getResultRows() { return resultRows; }
    virtual void setResultRows(engine::CCArray* rows);
    // The sentence above the rows.
    std::string summaryText();
    // A result row the rules report, listed under Depart.
    void addReport(const std::string& title, const std::string& text, const std::string& icon) override;

    // ---- The command list's hooks
    void buildTabPane(int mode) override;
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;

protected:
    KVCombatResolutionDefeatCrew() = default;
    int resultBlockId() override;

private:
    // The defeat's rules over this screen's fight.
    KVCrewDefeatOutcome defeatRules();

    engine::CCArray* resultRows = nullptr;  // retained; null before the init
};
