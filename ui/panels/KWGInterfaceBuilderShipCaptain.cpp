// The ship screens' bonus and captain columns of the panel builder: the
// ship-combat bonuses the ship's active effects grant, and the captain with
// the game's difficulty, date and turn. Each row is one label with a hover
// that explains it.
#include "ui/builder/KWGInterfaceBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameFormat.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

// Fills two columns of the ship screens with one-line labels, each given its hover through addRow.
// Both builder methods take a linear layer from rowColumn, push rows into it, put a background
// from frame on the parent, then place the column and set the parent's content size. The bonus
// column shows the effect totals that reach 1, so its frame height is counted along with the rows.
// The captain column has fixed rows and a fixed frame, and its difficulty hover comes from preset
// texts or, for difficulty 0, from the game's own scales.
constexpr int kRowHeight = 30;
// A body line is 25 points: 5 between two lines makes the 30 of a row, so
// the rows stay inside the frames sized by it.
constexpr int kRowSpacing = kRowHeight - 25;
constexpr int kEmptyBonusHeight = 10;
// The encounter-rate bonus stops counting here.
constexpr int kMostCloak = 60;
// Taken off the stored turn for the turn counter alone: stored turn 35 reads "0 Turns" and 135
// reads "100 Turns". The date row passes the stored turn unchanged.
constexpr int kFirstTurn = 35;
// The captain's rows start 10 points into their 220-point frame and keep
// as far from its right side.
constexpr float kCaptainRowFit = 200;

struct BonusRow {
    int value;
    const char* format;
    const char* hoverTitle;
    // Goes to the hover without passing through formatted, so a percent sign in it is written
    // once, as in the 60% of the encounter row.
    const char* hoverText;
    std::string subheader;
};

// Copies the characters into a std::string, so callers don't depend on how long the CCString
// lives. The format must hold one integer placeholder and no other; a percent sign to be printed
// is written as %%.
std::string formatted(const char* format, int first) {
    return CCString::createWithFormat(format, first)->getCString();
}

// A row wider than fit (when given) shrinks to it: a long difficulty or
// profession name stays inside its frame.
void addRow(KWGInterfaceBuilder& builder, KVELinearLayer* column, KVXHoverLayer* hoverLayer, const std::string& text,
            const std::string& hoverTitle, const std::string& hoverText, const std::string& subheader, float fit = 0) {
    // The label is measured unscaled: getContentSize leaves the scale out, so fit / width is the
    // whole factor. A 250-point text with a fit of 200 gets 0.8, while a 150-point one keeps its
    // size, as rows are not enlarged. The default fit of 0 turns the limit off.
    CCLabelBMFont* made = builder.label(text.c_str(), -1, kKWGFontBody, 0);
    const float width = made->getContentSize().width;
    if (fit > 0 && width > fit) made->setScale(fit / width);
    column->addNode(made);
    hoverLayer->addHover(made, KVHover::create(hoverTitle, hoverText, "", 0, subheader));
}

KVELinearLayer* rowColumn() {
    KVELinearLayer* column = KVELinearLayer::create();
    column->setSpacing(kRowSpacing);
    return column;
}

// Anchored at its top left corner, so top is the y of the upper edge and a taller frame grows
// downward: top 295 with height 100 ends at 195.
CCScale9Sprite* frame(float width, float height, float top) {
    CCScale9Sprite* made = CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    made->setContentSize(CCSize(width, height));
    made->setAnchorPoint(CCPoint(0, 1));
    made->setPosition(CCPoint(0, top));
    return made;
}

// Integer part, toward zero, of a percentage of a scale.
int percentOf(double scale) {
    return static_cast<int>(scale * 100);
}
// Drops the fraction after subtracting, unlike percentOf(scale) - 100, which drops it before. The
// two agree from 1 up, but for 0.855 this gives -14 (from -14.5) and the other 85 - 100 = -15.
int percentChange(double scale) {
    return static_cast<int>(scale * 100 - 100);
}

// A scale below 1 weakens that side's combat: say so instead of calling
// its size a boost.
const char* boostWord(int change) {
    return change < 0 ? "Penalty" : "Boost";
}

// Picks the sentence by defeat mode and puts deathChance in as the percentage. A mode outside 0 to
// 2 gives an empty string, which leaves the first line of customDifficultyText blank.
std::string deathSaveLine(int defeatMode, int deathChance) {
    switch (defeatMode) {
    case 0:
        return formatted(
            "Captain and Officers never die. Crew get a Death Save (%d%% + Resilience Attribute) chance to survive a "
            "fatality",
            deathChance);
    case 1:
        return formatted(
            "Captain never dies. Officer and Crew get a Death Save (%d%% + Resilience Attribute) chance to survive a "
            "fatality",
            deathChance);
    case 2:
        return formatted(
            "Captain can permanently die. All characters get a Death Save (%d%% + Resilience Attribute) chance to "
            "survive a fatality",
            deathChance);
    default:
        return "";
    }
}

// Three lines from the game's current settings: death save, rewards, enemies. Enemy level and
// challenge are shown as full percentages (1.25 reads 125%), the other scales as their distance
// from 100% (1.25 reads 25%).
std::string customDifficultyText(KVXGameDataModel* gameData) {
    const std::string deathSave = deathSaveLine(gameData->getDefeatMode(), gameData->getBaseDeathChance());
    const std::string profits =
        CCString::createWithFormat("%d%% Bonus Profits + %d%% Bonus XP", percentOf(gameData->getGoldScale()) - 100,
                                   percentChange(gameData->getXpScale()))
            ->getCString();
    // Kept signed until printing: the sign picks the word and std::abs supplies the figure, so a
    // scale of 0.75 becomes -25 and reads "25% Crew Combat Penalty" without a minus.
    const int crewChange = percentChange(gameData->getCrewCombatScale());
    const int shipChange = percentChange(gameData->getCombatScale());
    const std::string enemies =
        CCString::createWithFormat("Enemies at %d%% + Challenge %d%% \n%d%% Crew Combat %s + %d%% Ship Combat %s",
                                   percentOf(gameData->getLvlScale()), percentOf(gameData->getHostileIndex()),
                                   std::abs(crewChange), boostWord(crewChange), std::abs(shipChange),
                                   boostWord(shipChange))
            ->getCString();
    return CCString::createWithFormat("%s\n%s\n%s", deathSave.c_str(), profits.c_str(), enemies.c_str())->getCString();
}

std::string difficultyText(KVXGameDataModel* gameData) {
    const int difficulty = gameData->getDifficult();
    // 0 is the custom difficulty, described from the game's own values; other numbers are looked
    // up in the preset texts. Both ways give three parts joined by line breaks, so the hover keeps
    // one shape.
    if (difficulty == 0) {
        return customDifficultyText(gameData);
    }
    return CCString::createWithFormat("%s\n%s\n%s", difficultyRulesText(difficulty), difficultyBonusText(difficulty),
                                      difficultyChallengeText(difficulty))
        ->getCString();
}

}  // namespace

// Returns the height of the frame: 10 plus 30 for each row shown, so three rows give 100. The
// parent's content size is 235 by 300 whatever the number of rows, so the returned height is what
// tells a caller how far down the frame reaches. The last argument is ignored.
int KWGInterfaceBuilder::shipCombatBonusPanel(CCNode* parent, KVMapShipSpriteBase* ship, KVXHoverLayer* hoverLayer,
                                              int /*unused*/) {
    KVEShipEffectModel* effects = ship->getEffectTotals();
    // Quoted in the craft evade hover as the hull's limit. No cap is applied here: the row prints
    // ship->craftDefense() as it comes.
    const int hullEvasion = ship->getShipType()->getMaxCraftDefense();
    const BonusRow rows[] = {
        {effects->getBoardingBonus(), "+%d Boarding", "Ship Combat: Boarding",
         "This bonus is applied when attempting to Board from Range 1 or 2.", ""},
        {effects->getRangedAttackBonus(), "+%d%% Accuracy", "Ship Combat: Attack Accuracy",
         "This bonus accuracy increases dice from any source while making attacks with the ship's weapons.", ""},
        {effects->getDamageBonus(), "+%d%% Damage", "Ship Combat: Standard Damage",
         "This bonus standard damage is added to all attacks made with the ship's weapons.", ""},
        {effects->getRadBonus(), "+%d%% Radiation Damage", "Ship Combat: Radiation Damage",
         "This bonus is added to all attacks made with the ship's weapons that cause Radiation Damage.", ""},
        {effects->getVoidBonus(), "+%d%% Void Damage", "Ship Combat: Void Damage",
         "This bonus is added to all attacks made with the ship's weapons that cause Void Damage.", ""},
        {effects->getCritBonus(), "+%d%% Critical", "Ship Combat: Critical Strike Chance",
         "Critical strikes can cripple enemy ships by hitting crucial components like the engine.", ""},
        {effects->getDefensiveBonus(), "+%d%% Defense", "Ship Combat: Defense",
         "This dodge bonus helps the ship avoid enemy attacks completely.", ""},
        {effects->getArmorBonus(), "+%d%% Armor", "Ship Combat: Armor",
         "Ship armor reduces damage from enemy ship weapons.", ""},
        {effects->getDeflectionBonus(), "+%d%% Shield", "Ship Combat: Shield",
         "Ship shielding reduces damage to Crew and Components.", ""},
        {effects->getMoveBonus(), "+%d Range Change", "Ship Combat: Range Change",
         "This bonus is applied when attempting to Retreat or Advance at any Range.", ""},
        {std::min(effects->getCloakBonus(), kMostCloak), "-%d%% Ship Encounters", "Encounter Rate",
         "This reduces the frequency of encounter other ships while traveling the void, up to a maximum of 60%.", ""},
        {effects->getEscapeBonus(), "+%d Escape", "Ship Combat: Escape",
         "This bonus is applied when attempting to Retreat from Range 4 or 5.", ""},
        {effects->getRadDamage(), "+%d Radiation", "Ship Combat: Radiation Damage",
         "This bonus damage is added to all attacks made with the ship's weapons.", ""},
        {effects->getVoidDamage(), "+%d Void", "Ship Combat: Void Damage",
         "This bonus damage is added to all attacks made with the ship's weapons.", ""},
        {effects->getRadRes(), "+%d Radiation Resist", "Ship Combat: Radiation Resist",
         "This resistance directly reduces Radiation damage during ship combat. Does not reduce damage over time "
         "effects.",
         ""},
        {effects->getVoidRes(), "+%d Void Resist", "Ship Combat: Void Resist",
         "This resistance directly reduces Void damage during ship combat. Does not reduce damage over time effects.",
         ""},
        {effects->getInitBonus(), "+%d Initiative", "Ship Combat: Initiative",
         "This bonus initiative increases targeting and firing speed for the ship's weapons.", ""},
    };
    KVELinearLayer* column = rowColumn();
    int height = kEmptyBonusHeight;
    for (const BonusRow& row : rows) {
        // Zero and negative totals get no row, so the signs written into the formats stand before
        // a positive number. A cloak bonus of 75 was already cut to 60 in the table.
        if (row.value >= 1) {
            addRow(*this, column, hoverLayer, formatted(row.format, row.value), row.hoverTitle, row.hoverText,
                   row.subheader);
            // Must go up once for each row added, here and below, or the frame no longer matches
            // the rows it surrounds.
            height += kRowHeight;
        }
    }
    // Whether the row shows is the effects' call; what it shows is capped
    // by the hull.
    if (effects->getCraftDefenseBonus() >= 1) {
        addRow(*this, column, hoverLayer, formatted("%d%% Craft Evade", ship->craftDefense()),
               "Ship Combat: Craft Evade", "This bonus increases the chance to evade attacks from small craft.",
               formatted("This ship hull's maximum Craft Evasion is %d%%.", hullEvasion));
        height += kRowHeight;
    }
    parent->addChildKeepZ(frame(235, static_cast<float>(height), 295));
    column->setPosition(CCPoint(10, 300));
    parent->setContentSize(CCSize(235, 300));
    parent->addChildKeepZ(column);
    return height;
}

// Adds the same four rows each time, so the frame height is fixed: 10 + 4 * 30 = 130. Another row
// needs 30 more. Each row passes kCaptainRowFit, so a long profession or difficulty name shrinks
// to stay inside the 220-point frame.
void KWGInterfaceBuilder::captainPanel(CCNode* parent, KVMapShipSpriteBase* ship, KVXGameDataModel* gameData,
                                       KVXHoverLayer* hoverLayer, const std::string& professionName) {
    parent->addChildKeepZ(frame(220, 130, 265));
    KVELinearLayer* column = rowColumn();
    const int level = ship->getCaptain()->getLevel();
    addRow(*this, column, hoverLayer,
           CCString::createWithFormat("Level %d %s", level, professionName.c_str())->getCString(), "Your Captain",
           CCString::createWithFormat("This ship is commanded by a Level %d %s, a fully chartered Kelvari and legal "
                                      "holder of the rights of 'Captain.'",
                                      level, professionName.c_str())
               ->getCString(),
           "", kCaptainRowFit);
    const int difficulty = gameData->getDifficult();
    addRow(*this, column, hoverLayer,
           CCString::createWithFormat("%s Difficulty", difficultyName(difficulty))->getCString(),
           difficultyTagline(difficulty), difficultyText(gameData), "", kCaptainRowFit);
    addRow(*this, column, hoverLayer,
           CCString::createWithFormat("Date %s", formatGameDate(gameData->getTurn()))->getCString(), "Stellar Date",
           "The stellar date is written as Year.Date. There are 52 weeks in a stellar year. Each week is 10 Game "
           "Turns.",
           "", kCaptainRowFit);
    addRow(*this, column, hoverLayer, formatted("%d Turns", gameData->getTurn() - kFirstTurn), "Game Turn",
           "One turn is approximately 16 hours. A day is 1.4 Turns, a week is 10 Turns, and a year is 520 Turns.", "",
           kCaptainRowFit);
    // Starts 5 points above the frame's upper edge at 265, the same offset the bonus column uses
    // (300 over 295), so moving a frame means moving its column with it.
    column->setPosition(CCPoint(10, 270));
    parent->setContentSize(CCSize(235, 270));
    parent->addChildKeepZ(column);
}
