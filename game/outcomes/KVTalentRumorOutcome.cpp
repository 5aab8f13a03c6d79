/*
 * Learns a random rumor on behalf of a crew talent and tells it. An inherited draw makes the rumor
 * known, the activity reports turn it into a row and a log entry, and the running game posts that
 * entry.
 */
#include "game/outcomes/KVTalentRumorOutcome.h"

#include "game/combat/KVRunningGame.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "rules/activity/KVActivityReports.h"

KVTalentRumorOutcome::KVTalentRumorOutcome(const KVGameContext& game, KVActivityReports* reports,
                                           KVRunningGame* outcomeGame)
    : reports(reports), outcomeGame(outcomeGame) {
    adoptGameState(game, nullptr);
}

bool KVTalentRumorOutcome::learnRumorByTalent(KVETalentModel* talent, int turn, std::string& title, std::string& kind) {
    const KVActivityReports::Rumor rumor = learnRumor(false);
    // The draw above has already run, so without reports the rumor stays learned although false is
    // returned. On false, title and kind keep the caller's values, and a refId of -1 stands for no
    // rumor.
    if (reports == nullptr || rumor.refId == -1) {
        return false;
    }
    title = rumor.title;
    kind = rumor.text;
    KVEShipsLogModel* entry =
        reports->rumorEntry(turn, reports->rumorItem(rumor), talent->getGameCharacterId(), talent->iconPath(),
                            rowFormat("Learned Rumor by Talent: %s", talent->getTalentName().c_str()));
    outcomeGame->postLogEvent(entry, true);
    return true;
}
