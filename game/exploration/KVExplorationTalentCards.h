// What a crew talent used on a risk card of a surface expedition makes of
// the card: another card, the Empty card (the card is removed from the
// draw), or the hand given up. The random rolls come from the shared
// generator in the order the rule gives them; a talent that draws from the
// decks is handed the two draws of the screen, which also rewrite the odds
// lines.
#pragma once

#include <functional>
#include <string>

struct KVExplorationTalentUse {
    int resultType = 0;
    std::string skillType;  // "SKILLS_EXPLORER" ...
    int talentType = 0;
    int dangerRating = 0;  // the zone's
    bool era4Occurred = false;
    int currentCode = 0;  // the card's code now
};

class KVExplorationTalentCards {
public:
    // The hand is given up; no card changes.
    static constexpr int kGiveUp = -2;
    // The card stays as it is.
    static constexpr int kUnchanged = -1;
    // The re-deal of resultType 11 tries this often for a new code before
    // it leaves the card as it was.
    static constexpr int kRedealTries = 200;

    using Draw = std::function<int()>;
    // The new code for the card (0 Empty for a removal), kGiveUp or
    // kUnchanged.
    static int codeForTalent(const KVExplorationTalentUse& use, const Draw& drawReward, const Draw& drawRisk);

private:
    static int codeForSkill(const KVExplorationTalentUse& use);
};
