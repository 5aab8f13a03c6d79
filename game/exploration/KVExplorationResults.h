// The results of a drawn exploration card by its code: what the card
// yields, costs or starts (stashes, records, fights, crew harm and boons,
// gear, missions), written as result lines and save rows before the draw's
// common closing. Also sets the closing's report switches for the card.
#pragma once

class KVExplorationDraw;
class KVZoneExplore;

class KVExplorationResults {
public:
    // Resolves draw.card on the screen, filling draw.outcome.
    static void resolve(KVZoneExplore& screen, KVExplorationDraw& draw);
    // Whether a code closes with the reward ending, and with the dig lines.
    static bool hasRewardEnding(int code);
    static bool digsForReward(int code);
};
