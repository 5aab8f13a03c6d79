// What the two result screens of a crew fight share: the experience a
// fight's length is worth and the Crew Combat Log and Crew Report tabs
// (the faction a result block plays for is KVCrewResultRules').
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCNode;
}  // namespace engine

class KVEGameCharacterModel;
class KVELinearLayer;
class KVLayer;
class KVLayerCommandList;
class KVMapGameActivity;
class KVMapShipSprite;
class KVRegionMap;

class KVCrewResoReport {
public:
    // Experience for a fight of turns combat turns: 35, 33, 31, 29, 25,
    // 21, 19, 13, 9 for 1 to 9, else 5.
    static int crewCombatExperience(int turns);

    // The Crew Combat Log tab: every line in the font of its style.
    static KVELinearLayer* combatLog(KVLayer& screen, KVRegionMap* map, float width);

    // One card of the Crew Report: the member's portrait, name and role,
    // health, morale and the experience gained, and a note when a level
    // waits at the spice hall (only below maxLevel; 0 = no cap).
    static engine::CCNode* crewCard(KVLayer& screen, KVMapGameActivity& game, KVEGameCharacterModel* member,
                                    int gainedXp, int maxLevel, float width);
    // The Crew Report: the captain's log of this turn (or emptyText), then
    // under cardsTitle one card per fighter of ours still aboard;
    // gainedXp holds each card's amount in the fighters' order (the last one
    // repeats when it runs short).
    static KVELinearLayer* crewReport(KVLayer& screen, KVMapGameActivity& game, KVMapShipSprite* ship,
                                      engine::CCArray* fighters, const std::string& emptyText,
                                      const std::string& cardsTitle, const std::vector<int>& gainedXp, int maxLevel,
                                      float width);

    // Shows a report tab: the text area frame in the tab pane and the
    // column in the screen's scrolling info view.
    static void showReportTab(KVLayerCommandList& screen, KVELinearLayer* column);
};
