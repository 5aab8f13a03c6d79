// The cards of the crew equipment screen and its weapon, armour and gear
// lists. A card lives entirely in the caller's node: its parts are tagged
// children, found again by tag when a slot changes item or a list recycles a
// cell, so a card never grows on a second call.
#include <cstdlib>
#include <string>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEArmorModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/panels/KWGCardParts.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;
using KWGCardParts::setText;

namespace {

// Tags of a card's parts.
constexpr int kTagDodgeIcon = 101;
constexpr int kCrewTagPicture = 124;
// Doubles as the "already built" mark of weapon and armour cards; gear and title cards test
// kCrewTagName instead, as a title card has no level. An update rewrites just its own kind's
// parts, so a node has to be emptied before it takes another kind of card.
constexpr int kCrewTagLevel = 199;
constexpr int kCrewTagName = 201;
constexpr int kTagSubtitle = 202;  // attack description, gear kind or title panel's subtitle
// The four stat tags change meaning with the card: damage, piercing, accuracy and parry on a
// weapon; ballistic soak, melee soak, deflection and dodge on armour. Gear uses the first for its
// effect text.
constexpr int kTagStat1 = 203;
constexpr int kTagStat2 = 204;
constexpr int kTagStat3 = 205;
constexpr int kTagStat4 = 206;
constexpr int kTagStock = 208;
constexpr int kTagRestriction = 209;
constexpr int kTagInitiativeIcon = 301;
constexpr int kTagInitiativeText = 302;
constexpr int kTagUnavailable = 400;
// The pips take eight consecutive tags from here, 801 to 808, so other parts must stay out of that
// range.
constexpr int kTagFirstPip = 801;
constexpr int kPipCount = 8;
// The largest side of a stat's icon: the stat rows stand 40 points apart.
constexpr float kStatIconSize = 36;

// The header band sits at this z-order; texts share it and, added later, draw
// over it, or the name and level would vanish behind the band.
constexpr int kTextZ = 2;

// The only mode whose cards can say an item is out of reach.
constexpr int kCrewModeBuying = 3;

constexpr const char* kFontTableTitle = kKVFontTableTitle;
constexpr const char* kCrewFontYellow = kKVFontBodyYellow;
constexpr float kWrapWidth = 658;
// The weapon's attack line stays one line between the stat icons' columns.
constexpr float kAttackLineWidth = 530;
// Wrapping happens before the name label's 1.1 scale, so a full line is about 504 points wide and,
// centred at x 329, spans roughly 77 to 581.
constexpr float kNameWidth = 458;

// One label of a card: its font, wrap width (0 none), place and look.
struct CardLabel {
    int tag;
    const char* font;
    float width;
    CCPoint position;
    CCPoint anchor;
    float scale;
};

// Name, level and "Unavailable" share the header line: each hangs from y 190 by its top edge, the
// name centred, the level flush right and the notice flush left.
const CardLabel kNameLabel{kCrewTagName, kKWGFontTitle, kNameWidth, CCPoint(329, 190), CCPoint(0.5f, 1), 1.1f};
const CardLabel kLevelLabel{kCrewTagLevel, kKWGFontTitle, kWrapWidth, CCPoint(646, 190), CCPoint(1, 1), 1.1f};
const CardLabel kUnavailableLabel{kTagUnavailable, kKWGFontRed, kWrapWidth, CCPoint(12, 190), CCPoint(0, 1), 1.2f};

std::string levelText(int level) {
    return rowFormat("Lvl %d", level);
}

// The stock line of weapons and armour.
std::string stockText(int mode, int cost, int count) {
    const char* free = "";
    const char* priced = "Inventory (%s x %d)";
    // Each mode changes one of the two texts and keeps the default of the other. Modes 3 and 4
    // leave the free text empty, so an item without a cost shows a blank line there; modes 1, 2
    // and 5 keep the "Inventory" wording for items with a cost.
    switch (mode) {
    case 1:
        free = "Auto from W. Locker";
        break;
    case 2:
        free = "Picked from W. Locker";
        break;
    case 3:
    case 4:
        priced = "%s x %d";
        break;
    case 5:
        free = "Equip from W. Locker?";
        break;
    default:
        return std::string();
    }
    // A cost below 1 selects the free wording. In mode 1 a cost of 0 gives "Auto from W. Locker",
    // while a cost of 500 with count 2 gives "Inventory (", the formatted money, then " x 2)".
    return cost < 1 ? std::string(free) : rowFormat(priced, formatMoney(cost), count);
}

// Gear shows its plain price wherever it can be had.
std::string gearPriceText(int mode, int cost, int count) {
    // A cost of 0 is printed like any other, unlike in stockText: cost 120 and count 3 give "$120
    // x 3", cost 0 gives "$0 x 3". Modes outside 1 to 4 give an empty text, which blanks the line
    // on an updated card.
    return mode >= 1 && mode <= 4 ? rowFormat("$%d x %d", cost, count) : std::string();
}

std::string restrictionText(int weaponType) {
    if (weaponType == 4) return "Cannot AoE Attack";
    if (weaponType == 6) return "Requires Blade Skill";
    // The empty text matters on an update: it wipes the note left by the card's previous weapon.
    return std::string();
}

// The model's initiativeText supplies the weapon's attack line, the one the "Attack Dice" hover
// explains. It has nothing to do with the armour card's initiative score, which is formatted by
// the function below.
std::string attackDescription(const KVEWeaponModel& weapon) {
    return weapon.initiativeText(attributeName(weapon.accuracyAttribute()));
}

std::string initiativeText(int initScore) {
    // %d prints a minus but no plus, so gains need their own format: 2 gives "+2 Initiative" and
    // -3 gives "-3 Initiative". A score of 0 gives "0 Initiative", which the armour card hides.
    return rowFormat(initScore > 0 ? "+%d Initiative" : "%d Initiative", initScore);
}

// The sign of dodge carries the kind of bonus: a negative value is a stealth bonus whose size is
// the absolute value, and zero or more is plain dodge.
const char* dodgeIconFrame(int dodge) {
    return dodge < 0 ? "icon_prop_stealth.png" : "icon_prop_defense.png";
}

// A sprite of a sheet frame; an empty sprite when the frame is missing, so
// the card keeps its tagged place for the next item's picture.
CCSprite* addPicture(CCNode* node, const char* frame, int tag, const CCPoint& anchor, const CCPoint& position) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) sprite = CCSprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    // Pictures go in at z 0, below the header band and the labels at kTextZ. A tag of -1 marks a
    // part that no update looks up again.
    node->addChild(sprite, 0, tag);
    return sprite;
}

// A stat's icon beside its text: shrunk to the rows' spacing, so that the
// stacked icons keep off each other and their texts.
CCSprite* addStatIcon(CCNode* node, const char* frame, int tag, const CCPoint& anchor, const CCPoint& position) {
    CCSprite* icon = addPicture(node, frame, tag, anchor, position);
    KWGCardParts::fitIcon(icon, kStatIconSize);
    return icon;
}

// The weapon's attack line shrunk to one line between the stat icons: the
// name above and the stat rows below leave it no room for a second line.
void fitAttackLine(CCNode* node) {
    if (CCNode* line = node->getChildByTag(kTagSubtitle)) {
        // The unscaled content width is measured, so the line can be refitted after each text
        // change: a 1060-point line gets scale 0.5, and a later 400-point one returns to 1. Call
        // it after the text is set, not before.
        const float width = line->getContentSize().width;
        line->setScale(width > kAttackLineWidth ? kAttackLineWidth / width : 1.0f);
    }
}

// Toggles the notice that addUnavailable made. A card built in another mode has no such label,
// hence the check for null even in the buying mode.
void showUnavailable(CCNode* node, int mode, bool usable) {
    if (mode != kCrewModeBuying) return;
    if (CCNode* label = node->getChildByTag(kTagUnavailable)) label->setVisible(!usable);
}

void addCrewHover(KVXHoverLayer* layer, CCNode* target, const char* title, const std::string& text, int group) {
    // A null layer is the normal case for the panel overloads without hovers: they pass null and
    // this check turns each hover into no action.
    if (layer == nullptr || target == nullptr) return;
    if (KVHover* hover = KVHover::create(title, text, "", group, "")) layer->addHover(target, hover);
}

// ---- the weapon's range finder

// What a weapon type reaches: the highest target row, the band of own rows
// it can strike from, and an own row it can never use (-1 none).
struct Reach {
    int reach;
    int from;
    int to;
    int crossed;
};

// Own rows are 0 to 3. Type 5, for example, strikes from rows 0 and 1 at target rows 0 to 2 and
// shows row 3 crossed out; a type without a case here, 6 included, strikes from rows 0 and 1 at
// target rows 0 and 1.
Reach reachOf(int weaponType) {
    switch (weaponType) {
    case 2:
        return {2, 2, 3, -1};
    case 3:
        return {2, 0, 2, -1};
    case 4:
        return {3, 2, 3, 0};
    case 5:
        return {2, 0, 1, 3};
    default:
        return {1, 0, 1, -1};
    }
}

// Pips 0-3 are the wielder's rows 3 down to 0, pips 4-7 the target's rows 0-3.
const char* pipFrame(int pip, const Reach& reach) {
    if (pip < 4) {
        const int row = 3 - pip;
        // Tested before the band, because a crossed row lies outside it and would otherwise turn
        // gray. The value -1 matches no row.
        if (row == reach.crossed) return "ui_combat_rangefinder_crew_x.png";
        return row < reach.from || row > reach.to ? "ui_combat_rangefinder_gray.png" : "ui_combat_rangefinder_blue.png";
    }
    return pip - 4 > reach.reach ? "ui_combat_rangefinder_gray.png" : "ui_combat_rangefinder_red.png";
}

const char* pipBaseFrame(int pip) {
    return pip < 4 ? "ui_combat_rangefinder_blue.png" : "ui_combat_rangefinder_red.png";
}

// ---- shared parts

// The frame every card stands in.
void addCardFrame(CCNode* node) {
    if (CCScale9Sprite* header = CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png")) {
        // Only the width is stretched; the band keeps the height of its own image. Centred at x
        // 329, it spans 10 to 648.
        header->setContentSize(CCSize(638, header->getOriginalSize().height));
        header->setAnchorPoint(CCPoint(0.5f, 0.5f));
        header->setPosition(CCPoint(329, 172));
        node->addChildWithZ(header, kTextZ);
    }
    if (CCSprite* background = CCSprite::createWithSpriteFrameName("ui_table10_bg.png")) {
        background->setAnchorPoint(CCPoint(0, 0));
        background->setPosition(CCPoint(2, 0));
        // An opacity of 128 out of 255 lets what lies behind the card show through by about half.
        background->setOpacity(128);
        node->addChildKeepZ(background);
    }
}

// Places a label of a card; the builder makes it in the font it names.
CCLabelBMFont* addCardLabel(KVEInterfaceBuilder& builder, CCNode* node, const std::string& text,
                            const CardLabel& place) {
    CCLabelBMFont* label = builder.label(text.c_str(), place.tag, place.font, place.width);
    label->setAnchorPoint(place.anchor);
    label->setPosition(place.position);
    // A scale of 1 leaves the label at whatever scale the builder gave it.
    if (place.scale != 1) label->setScale(place.scale);
    node->addChild(label, kTextZ, place.tag);
    return label;
}

CCLabelBMFont* addCardLabel(KVEInterfaceBuilder& builder, CCNode* node, const std::string& text, int tag,
                            const char* font, float width, const CCPoint& position, const CCPoint& anchor) {
    return addCardLabel(builder, node, text, CardLabel{tag, font, width, position, anchor, 1});
}

void addUnavailable(KVEInterfaceBuilder& builder, CCNode* node, int mode, bool usable) {
    if (mode != kCrewModeBuying) return;
    // The label is made even for a usable item, just hidden, so that showUnavailable can reveal it
    // when the node is given an item that is out of reach.
    addCardLabel(builder, node, "Unavailable", kUnavailableLabel)->setVisible(!usable);
}

// Repaints existing pips for a weapon type without moving or adding any; a pip that is missing
// from the node is skipped.
void applyRangePips(CCNode* node, KVEInterfaceBuilder& builder, int weaponType) {
    const Reach reach = reachOf(weaponType);
    for (int pip = 0; pip < kPipCount; ++pip) {
        if (auto* sprite = dynamic_cast<CCSprite*>(node->getChildByTag(kTagFirstPip + pip))) {
            builder.setSpriteImage(sprite, pipFrame(pip, reach), true);
        }
    }
}

void addRangePips(CCNode* node, KVEInterfaceBuilder& builder, int weaponType) {
    for (int pip = 0; pip < kPipCount; ++pip) {
        // The two halves stand apart: pips 0 to 3 land at x 285, 295, 305 and 315, and pips 4 to 7
        // at 337, 347, 357 and 367, a step of 22 between the halves instead of 10.
        const float x = pip < 4 ? 285 + 10 * pip : 297 + 10 * pip;
        addPicture(node, pipBaseFrame(pip), kTagFirstPip + pip, CCPoint(0, 0), CCPoint(x, 8));
    }
    // The frames set above merely give each tagged sprite its side's colour; this pass puts in the
    // frames for the actual weapon type.
    applyRangePips(node, builder, weaponType);
}

}  // namespace

// ---- weapon

void KWGInterfaceBuilder::weaponPanel(CCNode* node, KVEWeaponModel* weapon, int mode) {
    weaponPanel(node, weapon, mode, nullptr, -1);
}

void KWGInterfaceBuilder::weaponPanel(CCNode* node, KVEWeaponModel* weapon, int mode, KVXHoverLayer* hoverLayer,
                                      int hoverGroup) {
    // A null weapon leaves the node untouched, so a reused node keeps showing its last card until
    // the caller clears it or fills it again.
    if (node == nullptr || weapon == nullptr) return;
    // A weapon's path is just the middle of the frame name: "rifle" becomes "equip_rifle.png".
    // Armour and gear use their path as the whole frame name.
    const std::string picture = rowFormat("equip_%s.png", weapon->getPngPath().c_str());
    const std::string stock = stockText(mode, weapon->getCost(), weapon->getQuantity());
    // On a built card, just the tagged parts are rewritten. Any new part whose content depends on
    // the weapon needs a tag of its own and a line in this branch, or a recycled cell will show
    // the previous weapon's value.
    if (node->getChildByTag(kCrewTagLevel) != nullptr) {
        setText(node, kCrewTagLevel, levelText(weapon->getLevel()));
        setText(node, kCrewTagName, weapon->getWeaponName());
        setText(node, kTagSubtitle, attackDescription(*weapon));
        fitAttackLine(node);
        setText(node, kTagStat1, weapon->damageText());
        setText(node, kTagStat2, weapon->piercingText());
        setText(node, kTagStat3, weapon->accuracyText());
        setText(node, kTagStat4, weapon->parryText());
        setText(node, kTagStock, stock);
        setText(node, kTagRestriction, restrictionText(weapon->getWeaponType()));
        setSpriteImage(dynamic_cast<CCSprite*>(node->getChildByTag(kCrewTagPicture)), picture.c_str(), true);
        showUnavailable(node, mode, weapon->getUsable());
        applyRangePips(node, *this, weapon->getWeaponType());
        // Returning here keeps a second call from adding the parts again or registering their
        // hovers twice.
        return;
    }

    addCardFrame(node);
    addPicture(node, picture.c_str(), kCrewTagPicture, CCPoint(0.5f, 0), CCPoint(329, 15));
    addCardLabel(*this, node, weapon->getWeaponName(), kNameLabel);
    addCardLabel(*this, node, levelText(weapon->getLevel()), kLevelLabel);
    CCNode* attack = addCardLabel(*this, node, attackDescription(*weapon), kTagSubtitle, kFontTableTitle, 0,
                                  CCPoint(329, 148), CCPoint(0.5f, 1));
    // Finds the line by its tag, so it has to come after the label has been added to the node.
    fitAttackLine(node);
    addUnavailable(*this, node, mode, weapon->getUsable());
    // The stats form two columns: left icons are centred at x 30 with text running right from 57,
    // right icons end at 646 with text running left from 606. Their rows are at y 110 and 70.
    CCNode* damageIcon = addStatIcon(node, "icon_prop_dmg.png", -1, CCPoint(0.5f, 0.5f), CCPoint(30, 110));
    addCardLabel(*this, node, weapon->damageText(), kTagStat1, kKWGFontSmallBlue, 0, CCPoint(57, 100), CCPoint(0, 0));
    CCNode* pierceIcon = addStatIcon(node, "icon_prop_pierce.png", -1, CCPoint(0.5f, 0.5f), CCPoint(30, 70));
    addCardLabel(*this, node, weapon->piercingText(), kTagStat2, kKWGFontSmallBlue, 0, CCPoint(57, 60), CCPoint(0, 0));
    CCNode* accuracyIcon = addStatIcon(node, "icon_prop_acc.png", -1, CCPoint(1, 0.5f), CCPoint(646, 110));
    addCardLabel(*this, node, weapon->accuracyText(), kTagStat3, kKWGFontSmallBlue, 0, CCPoint(606, 100),
                 CCPoint(1, 0));
    CCNode* parryIcon = addStatIcon(node, "icon_prop_defense.png", -1, CCPoint(1, 0.5f), CCPoint(646, 70));
    addCardLabel(*this, node, weapon->parryText(), kTagStat4, kKWGFontSmallBlue, 0, CCPoint(606, 60), CCPoint(1, 0));
    // Stock sits at the bottom right and the restriction at the bottom left. The armour card puts
    // its stock at the bottom left, because its initiative takes the right corner.
    CCNode* stockLabel =
        addCardLabel(*this, node, stock, kTagStock, kCrewFontYellow, kWrapWidth, CCPoint(646, 15), CCPoint(1, 0));
    addCardLabel(*this, node, restrictionText(weapon->getWeaponType()), kTagRestriction, kCrewFontYellow, kWrapWidth,
                 CCPoint(12, 15), CCPoint(0, 0));
    addRangePips(node, *this, weapon->getWeaponType());
    addCardLabel(*this, node, "Default Attack",
                 CardLabel{-1, kKWGFontSmallWhite, 0, CCPoint(329, 22), CCPoint(0.5f, 0), 0.75f});

    addCrewHover(hoverLayer, attack, "Attack Dice",
                 "Attacks made with a weapon use one Attribute and one Skill in combination to determine the number of "
                 "dice rolled.",
                 hoverGroup);
    addCrewHover(hoverLayer, damageIcon, "Weapon Damage",
                 "Damage range which represents the minimum and maximum damage (before Armor) this weapon can do.",
                 hoverGroup);
    addCrewHover(
        hoverLayer, pierceIcon, "Piercing",
        "Piercing score which represents this weapon's ability to punch through heavier armor. Subtracted from "
        "the target's Armor Deflection, the remaining Deflection is the % chance to avoid a devastating Piercing "
        "hit",
        hoverGroup);
    addCrewHover(hoverLayer, accuracyIcon, "Weapon Accuracy",
                 "Bonus Strong Dice rolled when attacking with this weapon.", hoverGroup);
    addCrewHover(hoverLayer, parryIcon, "Weapon Parry",
                 "Bonus Strong Dice rolled when defending against melee attacks while using this weapon.", hoverGroup);
    addCrewHover(
        hoverLayer, stockLabel, "Weapon Type",
        "Weapons that come from the Ship's Weapon Locker can be upgraded by replacing the component. Individual "
        "weapon upgrades may be purchased from Contacts.",
        hoverGroup);
}

// ---- armour

void KWGInterfaceBuilder::armorPanel(CCNode* node, KVEArmorModel* armor, int mode) {
    armorPanel(node, armor, mode, nullptr, -1);
}

void KWGInterfaceBuilder::armorPanel(CCNode* node, KVEArmorModel* armor, int mode, KVXHoverLayer* hoverLayer,
                                     int hoverGroup) {
    if (node == nullptr || armor == nullptr) return;
    const std::string stock = stockText(mode, armor->getCost(), armor->getQuantity());
    // Zero means the armour does not affect initiative, so both initiative parts are hidden
    // instead of showing a zero.
    const bool showInitiative = armor->getInitScore() != 0;
    if (node->getChildByTag(kCrewTagLevel) != nullptr) {
        setText(node, kCrewTagName, armor->getArmorName());
        setText(node, kCrewTagLevel, levelText(armor->getGearLevel()));
        setText(node, kTagStat1, armor->ballisticSoakText());
        setText(node, kTagStat2, armor->meleeSoakText());
        setText(node, kTagStat3, armor->deflectionText());
        setText(node, kTagStat4, armor->dodgeText());
        setText(node, kTagStock, stock);
        setText(node, kTagInitiativeText, initiativeText(armor->getInitScore()));
        setSpriteImage(dynamic_cast<CCSprite*>(node->getChildByTag(kCrewTagPicture)), armor->getPngPath().c_str(),
                       true);
        // The next armour may have a dodge of the other sign, so the icon is chosen again along
        // with the text.
        setSpriteImage(dynamic_cast<CCSprite*>(node->getChildByTag(kTagDodgeIcon)), dodgeIconFrame(armor->getDodge()),
                       true);
        showUnavailable(node, mode, armor->getUsable());
        // Icon and text are switched together, and in both directions: an armour with a score must
        // bring back what one without a score has hidden.
        for (int tag : {kTagInitiativeIcon, kTagInitiativeText}) {
            if (CCNode* part = node->getChildByTag(tag)) part->setVisible(showInitiative);
        }
        return;
    }

    addCardFrame(node);
    addPicture(node, armor->getPngPath().c_str(), kCrewTagPicture, CCPoint(0.5f, 0), CCPoint(361.9f, 10));
    addCardLabel(*this, node, armor->getArmorName(), kNameLabel);
    addCardLabel(*this, node, levelText(armor->getGearLevel()), kLevelLabel);
    addUnavailable(*this, node, mode, armor->getUsable());
    CCNode* armorIcon = addStatIcon(node, "icon_prop_armor.png", -1, CCPoint(0.5f, 0.5f), CCPoint(30, 110));
    addCardLabel(*this, node, armor->ballisticSoakText(), kTagStat1, kKWGFontSmallBlue, 0, CCPoint(57, 100),
                 CCPoint(0, 0));
    CCNode* shieldIcon = addStatIcon(node, "icon_prop_shield.png", -1, CCPoint(0.5f, 0.5f), CCPoint(30, 70));
    addCardLabel(*this, node, armor->meleeSoakText(), kTagStat2, kKWGFontSmallBlue, 0, CCPoint(57, 60), CCPoint(0, 0));
    CCNode* deflectIcon = addStatIcon(node, "icon_prop_deflect.png", -1, CCPoint(1, 0.5f), CCPoint(646, 110));
    addCardLabel(*this, node, armor->deflectionText(), kTagStat3, kKWGFontSmallBlue, 0, CCPoint(606, 100),
                 CCPoint(1, 0));
    // The initiative parts are made for every new armour card, even at score 0, and hidden further
    // down, since the update branch can show existing parts but creates none.
    CCNode* initiativeIcon =
        addStatIcon(node, "icon_prop_init.png", kTagInitiativeIcon, CCPoint(1, 0.5f), CCPoint(646, 30));
    CCNode* initiative = addCardLabel(*this, node, initiativeText(armor->getInitScore()), kTagInitiativeText,
                                      kKWGFontSmallBlue, 0, CCPoint(606, 30), CCPoint(1, 0.5f));
    CCNode* dodgeIcon =
        addStatIcon(node, dodgeIconFrame(armor->getDodge()), kTagDodgeIcon, CCPoint(1, 0.5f), CCPoint(646, 70));
    // Anchored at mid-height on the icon's own y of 70, unlike the other stat texts, which stand
    // on their bottom edge 10 points below their icon's centre.
    addCardLabel(*this, node, armor->dodgeText(), kTagStat4, kKWGFontSmallBlue, 0, CCPoint(606, 70), CCPoint(1, 0.5f));
    CCNode* stockLabel =
        addCardLabel(*this, node, stock, kTagStock, kCrewFontYellow, kWrapWidth, CCPoint(12, 15), CCPoint(0, 0));
    initiativeIcon->setVisible(showInitiative);
    initiative->setVisible(showInitiative);

    // A dodge of -3 is explained as stealth with "up to 3 maximum", so the sign is dropped for the
    // text.
    if (armor->getDodge() < 0) {
        addCrewHover(hoverLayer, dodgeIcon, "Stealth Bonus",
                     rowFormat("This armor grants bonus Strong Dice for ranged defense. You only gain a bonus dice for "
                               "each point of Stealth Skill the wearer has, up to %d maximum.",
                               std::abs(armor->getDodge())),
                     hoverGroup);
    } else {
        addCrewHover(hoverLayer, dodgeIcon, "Dodge Bonus",
                     "Armor with Dodge grants bonus Strong Dice for ranged defense.", hoverGroup);
    }
    addCrewHover(hoverLayer, armorIcon, "Ballistic",
                 "Armor has the ability to absorb a percentage of ballistic damage which is caused by firearms and "
                 "piercing weapons.",
                 hoverGroup);
    addCrewHover(hoverLayer, shieldIcon, "Melee",
                 "Armor has the ability to absorb a percentage of melee damage which is caused by swords, clubs and "
                 "claws.",
                 hoverGroup);
    addCrewHover(
        hoverLayer, deflectIcon, "Deflection",
        "Weapons with high Piercing can punch through armor and cause devastating hits. Deflection is your "
        "Armor's ability to prevent Piercing hits. Armor's Deflection is reduced by the weapon's Piercing and the "
        "remaining Deflection is the % chance to avoid a devastating Piercing hit.",
        hoverGroup);
    addCrewHover(
        hoverLayer, stockLabel, "Armor Type",
        "Armor that comes from the Ship's Weapon Locker can be upgraded by replacing the component. Individual "
        "armor upgrades may be purchased from Contacts.",
        hoverGroup);
    addCrewHover(hoverLayer, initiative, "Initiative Penalty",
                 "Heavy Armor has a penalty that reduces the wearer's initiative rolls in Crew Combat.", hoverGroup);
}

// ---- gear

void KWGInterfaceBuilder::gearPanel(CCNode* node, KVEGearModel* gear, KVEEffectModel* effect, int mode) {
    gearPanel(node, gear, effect, mode, nullptr, -1);
}

void KWGInterfaceBuilder::gearPanel(CCNode* node, KVEGearModel* gear, KVEEffectModel* effect, int mode,
                                    KVXHoverLayer* /*hoverLayer*/, int /*hoverGroup*/) {
    if (node == nullptr || gear == nullptr) return;
    // Without an effect the text is empty, which also clears the previous item's effect from a
    // recycled card.
    const std::string effectText = effect != nullptr ? characterEffectDescription(*effect, false) : "";
    const std::string price = gearPriceText(mode, gear->getCost(), gear->getQuantity());
    // Gear and title cards share this test and the name and subtitle tags, but not the price,
    // effect, level or picture.
    if (node->getChildByTag(kCrewTagName) != nullptr) {
        setText(node, kCrewTagName, gear->getGearName());
        setText(node, kCrewTagLevel, levelText(gear->getLevel()));
        setText(node, kTagStat1, effectText);
        setText(node, kTagStock, price);
        setText(node, kTagSubtitle, gear->gearTypeName());
        setSpriteImage(dynamic_cast<CCSprite*>(node->getChildByTag(kCrewTagPicture)), gear->getPngPath().c_str(), true);
        showUnavailable(node, mode, gear->getUsable());
        return;
    }

    addCardFrame(node);
    // The picture stands at the left, centred on x 75, so the texts keep to its right: the type
    // line, 508 wide around 379, spans 125 to 633, and the effect text runs from 160 to at most
    // 568.
    addPicture(node, gear->getPngPath().c_str(), kCrewTagPicture, CCPoint(0.5f, 0), CCPoint(75, 10));
    addCardLabel(*this, node, gear->getGearName(), kNameLabel);
    addCardLabel(*this, node, levelText(gear->getLevel()), kLevelLabel);
    addCardLabel(*this, node, gear->gearTypeName(), kTagSubtitle, kKWGFontSmallBlue, 508, CCPoint(379, 148),
                 CCPoint(0.5f, 1));
    addUnavailable(*this, node, mode, gear->getUsable());
    addCardLabel(*this, node, effectText, kTagStat1, kFontTableTitle, 408, CCPoint(160, 100), CCPoint(0, 0.5f));
    addCardLabel(*this, node, price, kTagStock, kCrewFontYellow, kWrapWidth, CCPoint(646, 15), CCPoint(1, 0));
}

// ---- empty slot

void KWGInterfaceBuilder::titlePanel(CCNode* node, const std::string& title, const std::string& subtitle) {
    if (node == nullptr) return;
    // The name is the mark to test here, because this card has no level label; testing for the
    // level would add a new set of parts on each call.
    if (node->getChildByTag(kCrewTagName) != nullptr) {
        setText(node, kCrewTagName, title);
        setText(node, kTagSubtitle, subtitle);
        return;
    }
    addCardFrame(node);
    addCardLabel(*this, node, title, kNameLabel);
    addCardLabel(*this, node, subtitle, kTagSubtitle, kFontTableTitle, 638, CCPoint(329, 158), CCPoint(0.5f, 1));
}
