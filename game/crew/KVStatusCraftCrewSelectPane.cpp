// The detail pane of the craft crew screen: the selected member's ship
// combat, flight-plan and boarding talents with their cooldowns and range
// bands, then its level, health and morale, attributes, skills, crew-combat
// place and initiative, weapons, armor and traits.
#include <cstdio>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// These values are compared with getActionType(). All four get a card in the pane through
// isPaneTalent, but talentCard treats the ship-combat and flight-plan values apart: their cards
// show range pips and leave the title blank, while the other two show a title and hide the pips.
constexpr int kShipCombatTalent = -2;
constexpr int kBoardingTalent = 77;
constexpr int kFlightPlanTalent = 113;
constexpr int kFurtherTalent = 121;
// Tags handed to progressRowNode for the two bars that addFigures builds; they differ so that the
// health row and the morale row can be told apart.
constexpr int kPaneHpTag = 20000;
constexpr int kPaneMoraleTag = 21000;

struct PaneSkill {
    int skill;  // crew numbering 1-17
    const char* name;
    bool trailingSpace;  // the long form ends with a space
};

// The order here is the order on screen, not the skill numbering: skillTexts walks the table from
// the top, so moving an entry also shifts the column of the skills listed after it.
const PaneSkill kPaneSkills[] = {
    {8, "Ship Ops", false},    {7, "Pilot", true},       {12, "Navigation", true},  {10, "Repair", true},
    {11, "Electronics", true}, {9, "Gunnery", true},     {1, "Pistols", false},     {2, "Rifles", false},
    {3, "Blades", false},      {4, "Evasion", false},    {5, "Tactics", false},     {13, "Doctor", false},
    {14, "Command", false},    {15, "Negotiate", false}, {16, "Intimidate", false}, {17, "Explore", false},
    {6, "Stealth", false},
};

bool isPaneTalent(int actionType) {
    return actionType == kShipCombatTalent || actionType == kBoardingTalent || actionType == kFlightPlanTalent ||
           actionType == kFurtherTalent;
}

// Picks the sprite frame for a pip inside the talent's range band. The flight-plan check comes
// first, so such a talent is blue whatever its target type; otherwise own and friendly targets are
// blue, enemy ones red, and any other target type falls back to the plain frame without "ship" in
// its name.
std::string rangeColour(const KVETalentModel* talent) {
    if (talent->getActionType() == kFlightPlanTalent) {
        return "ui_combat_rangefinder_ship_blue.png";
    }
    const std::string target = talent->getTargetType();
    if (target == "SELF_SHIP" || target == "FRIEND_CRAFT") {
        return "ui_combat_rangefinder_ship_blue.png";
    }
    if (target == "ENEMY_SHIP" || target == "ENEMY_CRAFT") {
        return "ui_combat_rangefinder_ship_red.png";
    }
    return "ui_combat_rangefinder_blue.png";
}

// Formats up to two numbers. Callers with a single number pass 0 as the second, which printf
// formatting ignores when the format has no place for it. The text is cut at 127 characters, so
// this suits short fixed formats only, and names are appended by the caller.
std::string paneFormat(const char* format, int a, int b) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

// Texts ------------------------------------------------------------------------------

std::string KVStatusCraftCrewSelect::cooldownLine(const KVETalentModel* talent, int turn) {
    const int cooldown = talent->getCooldown();
    // A talent rests while fewer than cooldown turns have passed since its use. Used on turn 10
    // with a cooldown of 5, on turn 12 the test is 7 < 10 and 10 + 5 - 12 = 3 remain; on turn 15
    // it is 10 < 10, so the talent is ready again and the remainder never shows as 0.
    if (turn - cooldown < talent->getTalentUsedTurn()) {
        return std::string("On Cooldown (") + formatDuration(talent->getTalentUsedTurn() + cooldown - turn, false) +
               " remaining)";
    }
    if (cooldown != 0) {
        return std::string("Ready! (") + formatDuration(cooldown, false) + " Cooldown)";
    }
    return "Ready! (No Cooldown)";
}

// Fills the two columns of the skills section. Both strings are emptied first, so whatever the
// caller had in them is lost; a member with no skill above zero leaves both empty.
void KVStatusCraftCrewSelect::skillTexts(const KVEGameCharacterModel* member, std::string& left, std::string& right) {
    left.clear();
    right.clear();
    const KVEJobModel* bonusModel = member->getJobBonus();
    bool toLeft = true;
    for (const PaneSkill& skill : kPaneSkills) {
        const int own = member->getStoredSkill(skill.skill);
        // A member without a bonus model counts as having no bonus, so the stored skill alone
        // decides whether the line is listed.
        const int bonus = bonusModel != nullptr ? bonusModel->skillBonus(skill.skill) : 0;
        if (own + bonus <= 0) {
            continue;
        }
        std::string line =
            own < 1 ? paneFormat("%2d ", bonus, 0) + skill.name
                    : paneFormat("%2d (%d) ", bonus, own + bonus) + skill.name + (skill.trailingSpace ? " " : "");
        (toLeft ? left : right) += line + "\n";
        // The side flips only after a line was written; skipped skills do not use up a place. If
        // Ship Ops and Navigation are listed but Pilot is not, Ship Ops goes left and Navigation
        // right, and the columns never differ by more than one line.
        toLeft = !toLeft;
    }
}

std::string KVStatusCraftCrewSelect::unknownTraitsText(const KVEGameCharacterModel* member, int unknown) {
    if (unknown < 1) {
        return "";
    }
    // Face ids above 100 select the female wording. addFigures makes the same split with < 101 for
    // "his" and "her", so the two tests have to change together.
    const char* word = member->getFaceId() > 100 ? "woman" : "man";
    if (unknown == 1) {
        return member->getDisplayName() + " has 1 Trait that is currently unknown. A " + word + " of intrigue.";
    }
    return member->getDisplayName() + " has " + std::to_string(unknown) + " Traits that are currently unknown. A " +
           word + " of intrigue.";
}

// The pane ---------------------------------------------------------------------------

CCNode* KVStatusCraftCrewSelect::headerLabel(const std::string& text, float width) {
    // Section headers are 50 narrower than the pane, the same inset that the talent cards and the
    // body texts use.
    return textArea(text, -1, kKWGFontTitle, 9, "", width - 50);
}

// Builds the pane for one list row from top to bottom: talent cards, then figures, then gear and
// traits, each helper appending its cells to the same column layout. The cells stand in the order
// they are added, so the order of these calls is the order on screen. An absent list or a row
// outside it gives null instead of a pane.
KVELinearLayer* KVStatusCraftCrewSelect::buildDetailPane(int row) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || row < 0 || row >= static_cast<int>(rows->count())) {
        return nullptr;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(static_cast<unsigned int>(row)));
    const float width = getDetailContentSize().width;
    // A slot of -1 marks a member whose optimal slot has not been worked out. The combat talents
    // are set before computeOptimalSlot and also go into the choice of default gear. This has to
    // run before the helpers, because addFigures prints the slot and addGearAndTraits shows the
    // weapons and armor; a slot left at -1 would be printed as slot 0.
    if (member->getOptimalSlot() == -1) {
        engine::CCArray* combat = getGameDb()->readTalentsCombat(member->getId());
        member->setTalents(combat);
        member->computeOptimalSlot();
        member->equipDefaultGear(*getDataDb(), combat, 0);
    }
    KVELinearLayerColumns* pane = KVELinearLayerColumns::create();
    pane->addCell(headerLabel("Flight Plan, Craft and Boarding Talents", width), -1);
    addTalentCards(pane, member, width);
    pane->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
    addFigures(pane, member, width);
    addGearAndTraits(pane, member, width);
    return pane;
}

void KVStatusCraftCrewSelect::addTalentCards(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width) {
    // The talents are read from the game database here rather than taken from the member, whose
    // own list may hold just the combat talents set in buildDetailPane.
    engine::CCArray* talents = getGameDb()->readGameTalents(member->getId());
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (isPaneTalent(talent->getActionType())) {
            pane->addCell(talentCard(talent, width), -1);
        }
    }
}

CCNode* KVStatusCraftCrewSelect::talentCard(KVETalentModel* talent, float width) {
    const bool compact = isCompactLayout(-1);
    const int action = talent->getActionType();
    auto* card = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    card->setContentSize(CCSize(width - 50, 116));
    card->setAnchorPoint(CCPoint(0, 0));
    // A talent whose picture yields no sprite still gets its card, with the texts and pips in
    // their usual places.
    if (CCSprite* picture = CCSprite::createWithSpriteFrameName((talent->getPngPath() + "_normal.png").c_str())) {
        picture->setAnchorPoint(CCPoint(0, 0));
        picture->setPosition(CCPoint(4, 14));
        card->addChildKeepZ(picture);
    }
    CCSprite* finder = CCSprite::createWithSpriteFrameName("ui_combat_rangefinder_empty.png");
    finder->setAnchorPoint(CCPoint(0, 0));
    finder->setPosition(CCPoint(4, 2));
    card->addChild(finder, 0, 800);
    // The title stands at the foot of the picture, where the range pips go on ship-combat and
    // flight-plan cards, so those two get an empty title and the others hide their pips.
    const bool titled = action != kShipCombatTalent && action != kFlightPlanTalent;
    engine::CCLabelBMFont* title =
        label(titled ? talentActionTypeLabel(action) : "", 301, kKWGFontSmallBlue, width - 50);
    title->setAnchorPoint(CCPoint(0.5f, 0));
    title->setPosition(CCPoint(54, compact ? 26 : 2));
    title->setScale(0.9f);
    card->addChildKeepZ(title);
    KWGDataDb* data = getDataDb();
    // A talent can carry two ship effects, one of its own and one on its target; both are looked
    // up and merged into a single text.
    const std::string effect = talentEffectText(talent, data->readShipEffect(talent->getEffect()),
                                                data->readShipEffect(talent->getTargetEffect()));
    engine::CCLabelBMFont* effectLabel = label(effect.c_str(), 203, kKWGFontSmallBlue, width - 200);
    // Anchored at its top left, so a longer effect text grows downwards from y 86 and stays clear
    // of the name above it.
    effectLabel->setAnchorPoint(CCPoint(0, 1));
    effectLabel->setPosition(CCPoint(122, 86));
    card->addChildKeepZ(effectLabel);
    const bool ranged = action == kShipCombatTalent || action == kFlightPlanTalent;
    // Five pips run from range 5 on the left to range 1 on the right, 16 apart. For a band of 2 to
    // 4, the pips at x 29, 45 and 61 are coloured, while those at 13 (range 5) and 77 (range 1)
    // stay gray. Both ends of the band are included.
    for (int range = 5; range >= 1; --range) {
        const bool inBand = ranged && talent->getUseMinPos() <= range && range <= talent->getUseMaxPos();
        CCSprite* pip = CCSprite::createWithSpriteFrameName(inBand ? rangeColour(talent).c_str()
                                                                   : "ui_combat_rangefinder_ship_gray.png");
        pip->setAnchorPoint(CCPoint(0, 0));
        pip->setPosition(CCPoint(13.0f + 16.0f * (5 - range), compact ? 25 : 1));
        pip->setVisible(ranged);
        // The tags run from 902 for range 1 to 906 for range 5, clear of the finder's 800 and the
        // title's 301.
        card->addChild(pip, 1, 901 + range);
    }
    engine::CCLabelBMFont* name = label(talent->getTalentName().c_str(), -1, kKWGFontTitle, width - 50);
    name->setPosition(CCPoint(110, 90));
    card->addChildKeepZ(name);
    const int turn = getGameData()->getTurn();
    engine::CCLabelBMFont* cooldown = label(cooldownLine(talent, turn).c_str(), -1, kKWGFontSmallWhite, width - 120);
    cooldown->setAnchorPoint(CCPoint(0.5f, 0));
    cooldown->setPosition(CCPoint((width - 50) / 2, 8));
    card->addChildKeepZ(cooldown);
    return card;
}

void KVStatusCraftCrewSelect::addFigures(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width) {
    const KVECharacterLevelModel* level = member->getCurrentLevel();
    // A member without a level model is shown as level 0.
    pane->addCell(headerLabel("Character Level " + std::to_string(level != nullptr ? level->getLevel() : 0), width),
                  -1);
    pane->addCell(progressRowNode("HP (", kPaneHpTag, "", 2, static_cast<int>(width - 100), true,
                                  static_cast<float>(member->getHealth()), static_cast<float>(member->getMaxHealth())),
                  -1);
    pane->addCell(progressRowNode("Morale (", kPaneMoraleTag, "", 3, static_cast<int>(width - 100), true,
                                  static_cast<float>(member->getSpirit()), static_cast<float>(member->getMaxSpirit())),
                  -1);
    pane->addCell(headerLabel("Attributes", width), -1);
    // The attributes stand side by side: reset(2) opens two columns, the labels go into columns 1
    // and 2, and clear() ends the split before the next full-width cell is added with -1. The
    // skills below repeat the same sequence.
    pane->reset(2);
    pane->setColumnsWidth(static_cast<int>(width));
    const std::string body =
        paneFormat("%2d Strength\n%2d Quickness\n", member->getAttStrength(), member->getAttQuickness()) +
        paneFormat("%2d Fortitude", member->getAttFortitude(), 0);
    const std::string soul =
        paneFormat("%2d Charisma\n%2d Wisdom\n", member->getAttCharisma(), member->getAttWisdom()) +
        paneFormat("%2d Resilience", member->getAttResilience(), 0);
    pane->addCell(label(body.c_str(), -1, kKWGFontBody, width / 2), 1);
    pane->addCell(label(soul.c_str(), -1, kKWGFontBody, width / 2), 2);
    pane->clear();
    pane->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
    pane->addCell(headerLabel("Skills", width), -1);
    std::string left;
    std::string right;
    skillTexts(member, left, right);
    pane->reset(2);
    pane->setColumnsWidth(static_cast<int>(width));
    pane->addCell(label(left.c_str(), -1, kKWGFontBody, width / 2), 1);
    pane->addCell(label(right.c_str(), -1, kKWGFontBody, width / 2), 2);
    pane->clear();
    pane->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
    pane->addCell(headerLabel("Crew Combat", width), -1);
    const char* slotFormat =
        member->getFaceId() < 101
            ? "With his set of Talents and armaments, %s would be optimally positioned in slot %d."
            : "With her set of Talents and armaments, %s would be optimally positioned in slot %d.";
    // The display name has no fixed length here; snprintf cuts the sentence at 255 characters
    // instead of writing past the buffer. The initiative text below is bounded in the same way.
    char slotText[256];
    std::snprintf(slotText, sizeof slotText, slotFormat, member->getDisplayName().c_str(),
                  member->getOptimalSlot() + 1);
    pane->addCell(label(slotText, -1, kKWGFontBody, width - 50), -1);
    char initiative[256];
    std::snprintf(initiative, sizeof initiative,
                  "%s has an Initiative roll between %d and %d with a fixed bonus of +%d.",
                  member->getDisplayName().c_str(), member->getInitiativeMin(), member->getInitiativeMax(),
                  member->getInitiativeBonus());
    pane->addCell(label(initiative, -1, kKWGFontBody, width - 50), -1);
}

void KVStatusCraftCrewSelect::addGearAndTraits(KVELinearLayerColumns* pane, KVEGameCharacterModel* member,
                                               float width) {
    if (member->getWeapon1() != nullptr) {
        CCNode* node = CCNode::create();
        // A plain CCNode has zero size until one is set, so each gear cell gets a fixed 768 by 200
        // whatever the pane's width.
        node->setContentSize(CCSize(768, 200));
        // The last argument is 2 when the member has a stored weapon id and 1 when that id is 0
        // although a weapon is present. The second weapon and the armor follow the same rule.
        weaponPanel(node, member->getWeapon1(), member->getWeapon1Id() != 0 ? 2 : 1);
        pane->addCell(node, -1);
    }
    // A second weapon with id -1 counts as none and gets no cell, unlike the first weapon, which
    // is tested for null alone.
    if (member->getWeapon2() != nullptr && member->getWeapon2()->getId() != -1) {
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(768, 200));
        weaponPanel(node, member->getWeapon2(), member->getWeapon2Id() != 0 ? 2 : 1);
        pane->addCell(node, -1);
    }
    if (member->getArmor() != nullptr) {
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(768, 200));
        armorPanel(node, member->getArmor(), member->getArmorId() != 0 ? 2 : 1);
        pane->addCell(node, -1);
    }
    pane->addCell(headerLabel("Traits", width), -1);
    engine::CCArray* traits = member->getTraits();
    int unknown = 0;
    // The null test sits in the loop condition, so a member without a trait list gets the header
    // and no entries.
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // Any value other than 1 keeps the trait hidden: it is counted but neither its name nor
        // its effect reaches the pane. With five traits of which three are known, three entries
        // appear, followed by the sentence about 2 unknown ones.
        if (trait->getCharacterKnows() != 1) {
            ++unknown;
            continue;
        }
        pane->addCell(label(trait->getTraitName().c_str(), -1, kKVFontWhite, width - 50), -1);
        const std::string text = traitWithEffectText(trait, getDataDb()->readEffect(trait->getCharacterEffectId()));
        pane->addCell(label(text.c_str(), -1, kKWGFontBody, width - 50), -1);
    }
    const std::string unknownText = unknownTraitsText(member, unknown);
    if (!unknownText.empty()) {
        pane->addCell(label(unknownText.c_str(), -1, kKWGFontItalics, width - 50), -1);
    }
    // Two spacers leave room below the last line when the pane is scrolled to its end.
    pane->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
    pane->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
}
