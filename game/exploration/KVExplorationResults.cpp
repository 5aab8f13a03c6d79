/*
 * Hands a drawn card to the family of results that knows its code and then sets the switches its
 * ending reads. The families are tried in a fixed order, and the first one to answer true ends the
 * search. While they run, they come back here to scale amounts by the draw's factors and to print
 * lines in a named style. The ending depends on the card code alone, through two lists kept by
 * hand.
 */
#include "game/exploration/KVExplorationResults.h"

#include <algorithm>
#include <iterator>

#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVZoneExplore.h"
#include "models/KVEExplorerResultModel.h"
#include "rules/GameLabels.h"

namespace {

// Reward endings that report the Diggermind lines too, and those that do not.
constexpr int kResultsDiggingRewards[] = {1, 2, 21, 24, 25, 26, 29, 33, 37, 38, 41, 42, 45};
// These codes get the reward ending and the scrounger lines but no Diggermind lines. A code put in
// both lists would count as digging.
constexpr int kResultsOtherRewards[] = {3, 4, 16, 17, 18, 22, 39, 49, 50, 51};

template <size_t N>
bool resultsListed(const int (&codes)[N], int code) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

struct ResultsStyle {
    // A style with a null picture needs a resource passed to line, or the icon will not match the
    // cargo.
    const char* picture;  // null: the resource's
    const char* font;
};

ResultsStyle resultsStyle(KVExploreLineStyle style) {
    switch (style) {
    case KVExploreLineStyle::Narrative:
        return {"icon_event_good.png", "fonts/kvx_font_body_italics.fnt"};
    case KVExploreLineStyle::Trouble:
        return {"icon_event_warning.png", "fonts/kvx_font_body_italics.fnt"};
    case KVExploreLineStyle::Harm:
        return {"icon_event_warning.png", "fonts/font_body_red.fnt"};
    case KVExploreLineStyle::Combat:
        return {"icon_prop_battle.png", "fonts/font_body_red.fnt"};
    case KVExploreLineStyle::Bonus:
        return {"icon_event_good.png", "fonts/font_kvx_body_small_gold.fnt"};
    case KVExploreLineStyle::Deposit:
        return {nullptr, "fonts/font_kvx_body_small_gold.fnt"};
    case KVExploreLineStyle::StashDetail:
        return {nullptr, "fonts/kvx_font_body.fnt"};
    case KVExploreLineStyle::StashFound:
        return {"icon_prop_stash.png", "fonts/font_kvx_body_small_gold.fnt"};
    case KVExploreLineStyle::Intel:
        return {"icon_event_rumor.png", "fonts/font_kvx_body_small_gold.fnt"};
    case KVExploreLineStyle::Trait:
        return {"icon_prop_trait.png", "fonts/kvx_body_small_blue.fnt"};
    case KVExploreLineStyle::Experience:
        return {"icon_prop_xp.png", "fonts/kvx_font_body_italics.fnt"};
    case KVExploreLineStyle::Outlaw:
        return {"icon_prop_explorer.png", "fonts/kvx_body_small_white.fnt"};
    case KVExploreLineStyle::Spoils:
    // Shares the Spoils look, so a style added without a case still gets a picture and a font.
    default:
        return {"icon_prop_icon_contact_utr.png", "fonts/kvx_body_small_white.fnt"};
    }
}

}  // namespace

bool KVExplorationResults::digsForReward(int code) {
    return resultsListed(kResultsDiggingRewards, code);
}

bool KVExplorationResults::hasRewardEnding(int code) {
    return digsForReward(code) || resultsListed(kResultsOtherRewards, code);
}

void KVExplorationResults::line(KVZoneExplore& screen, KVExploreLineStyle style, const std::string& text,
                                int resource) {
    const ResultsStyle look = resultsStyle(style);
    screen.addResultLine(text, look.picture != nullptr ? look.picture : resourceIcon(resource), look.font);
}

int KVExplorationResults::rewarded(const KVExplorationDraw& draw, int amount) {
    // The cast cuts the fraction off: 10 units at a factor of 1.25 make 12.
    return static_cast<int>(static_cast<float>(amount) * draw.rewardFactor);
}

int KVExplorationResults::rewardedAndDug(const KVExplorationDraw& draw, int amount) {
    // Cuts once, after both factors. With 5 units and both at 1.5 that is 11.25, so 11; cutting in
    // between would give 10.
    return static_cast<int>(static_cast<float>(amount) * draw.rewardFactor * draw.digFactor);
}

void KVExplorationResults::resolve(KVZoneExplore& screen, KVExplorationDraw& draw) {
    const int code = draw.card->getCardCode();
    // Every card's own steps, then the switches its ending reads.
    using Resolver = bool (*)(KVZoneExplore&, KVExplorationDraw&);
    const Resolver resolvers[] = {&resolveResourceCard, &resolveFightCard, &resolveDangerCard, &resolveIntelCard,
                                  &resolveBoonCard};
    // Stops at the first resolver that takes the card, so a code claimed by two families would
    // only ever run the earlier one.
    for (Resolver resolver : resolvers) {
        if (resolver(screen, draw)) break;
    }
    // Set after the resolvers and from the code alone, so a value a resolver had put in these
    // three switches would be overwritten.
    draw.rewardEnding = hasRewardEnding(code);
    draw.scroungerLines = draw.rewardEnding;
    draw.diggermindLines = digsForReward(code);
}
