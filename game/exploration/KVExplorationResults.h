// The results of a drawn exploration card by its code: what the card
// yields, costs or starts (stashes, records, fights, crew harm and boons,
// gear, missions), written as result lines and save rows before the draw's
// common closing. Also sets the closing's report switches for the card.
// The cards of each kind live in their own file (resources and stashes,
// fights, dangers, ...); this class dispatches and holds what they share.
#pragma once

#include <string>

class KVExplorationDraw;
class KVZoneExplore;

// The look of a result line: its picture and font.
enum class KVExploreLineStyle {
    Narrative,
    Trouble,
    Harm,
    Combat,
    Bonus,
    Deposit,      // the resource's picture
    StashDetail,  // the resource's picture
    StashFound,
    Intel,
    Trait,
    Experience,
    Outlaw,
    Spoils,
};

class KVExplorationResults {
public:
    // Resolves draw.card on the screen, filling draw.outcome.
    static void resolve(KVZoneExplore& screen, KVExplorationDraw& draw);
    // Whether a code closes with the reward ending, and with the dig lines.
    static bool hasRewardEnding(int code);
    static bool digsForReward(int code);

    // ---- Shared by the card files
    // A line in a style; resource names the picture of the deposit styles.
    static void line(KVZoneExplore& screen, KVExploreLineStyle style, const std::string& text, int resource = 0);
    // trunc(amount x reward factor), and x dig factor too, in single precision.
    static int rewarded(const KVExplorationDraw& draw, int amount);
    static int rewardedAndDug(const KVExplorationDraw& draw, int amount);

    // ---- The card files' entries: true when the code is theirs.
    static bool resolveResourceCard(KVZoneExplore& screen, KVExplorationDraw& draw);
    static bool resolveFightCard(KVZoneExplore& screen, KVExplorationDraw& draw);
    static bool resolveDangerCard(KVZoneExplore& screen, KVExplorationDraw& draw);
    static bool resolveIntelCard(KVZoneExplore& screen, KVExplorationDraw& draw);
    static bool resolveBoonCard(KVZoneExplore& screen, KVExplorationDraw& draw);
};
