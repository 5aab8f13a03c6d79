// The component card of the panel builder: one ship component (installed,
// from the starport's catalogue, or standing for a whole category) with its
// picture and marks, texts, price or damage, crew ratings and combat
// figures. The replacement, ship status and starport screens build one card
// per list row and hand the same node back to refresh it.
#include "ui/builder/KWGInterfaceBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVGameTypes.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/panels/KWGDataSprite.h"
#include "ui/panels/KWGRangePips.h"
#include "ui/panels/KWGCardParts.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::CCString;
using engine::extension::CCScale9Sprite;
using KWGCardParts::addFrame;
using KWGCardParts::addLabel;
using KWGCardParts::extraDamageRange;
using KWGCardParts::format1;
using KWGCardParts::format2;
using KWGCardParts::setShown;
using KWGCardParts::setText;

namespace {

// Tags of the card's parts.
constexpr int kComponentTagPicture = 124;
constexpr int kTagDamageOverlay = 125;
// Also the sign that a node already holds a card: componentPanel looks for a child with this tag
// to choose between building and refreshing.
constexpr int kComponentTagName = 201;
// The full card's text room: the gap around its name, the name's largest
// scale, and the band of the description (centred this far below the top).
constexpr float kCardTextGap = 10;
constexpr float kFullNameScale = 1.1f;
constexpr float kMostDescriptionHeight = 60;
constexpr float kDescriptionCentreDrop = 108;
// The largest side of a rating or combat icon: the rows stand 34 to 40
// points apart, their texts start 20 points right of the icons' centres and
// the full card's name comes down to 35 points above the first row.
constexpr float kCardIconSize = 34;
constexpr int kTagDescription = 202;
constexpr int kTagMassSize = 208;
constexpr int kTagSlotType = 210;
constexpr int kTagPrice = 211;
constexpr int kTagPriceRed = 212;
constexpr int kTagMissing = 515;
// Row tags are these bases plus the row number, so the third rating's icon is 1002 and its text
// 2002. The bases must stay further apart than there are rows.
constexpr int kTagRatingIcon = 1000;
constexpr int kTagRatingText = 2000;
constexpr int kTagCombatIcon = 3000;
constexpr int kTagCombatText = 4000;
constexpr int kTagLock = 1240;
constexpr int kTagBanner = 1241;
constexpr int kTagHangar = 1242;
constexpr int kComponentTagLevel = 1243;

constexpr int kTypeOffensiveBooster = 26;
// The mode decides what the price label holds: the damage percentage in red, the install cost, or
// the trade-in value. It is also fixed into the card when built, since the label's font and the
// install frames are chosen then.
constexpr int kModeDamage = 0;
constexpr int kModeInstall = 1;
constexpr int kModeTradeIn = 2;
constexpr int kRatingRows = 4;
constexpr int kCombatRows = 5;

// Everything the card's contents depend on besides the component.
struct ComponentCard {
    // Held, not owned, and dereferenced without a check, so it must not be null.
    KVEShipDeckCompartmentModel* component;
    bool compact;
    int mode;
    // The component stands for its whole subtype: name and description come from getSubType(), and
    // the rows mostly name kinds instead of figures.
    bool categoryCard;
    bool refresh;  // filling a card built before
    float w;
    float h;

    bool isWeapon() const { return component->getComponentType() == KVCompartmentWeapon; }
    bool isEngine() const { return component->getComponentType() == KVCompartmentEngine; }
    bool priced() const { return mode == kModeInstall || mode == kModeTradeIn; }
};

// Drops the trailing separator the text builders leave.
std::string dropLastTwo(const std::string& text) {
    // "5 Economy, " becomes "5 Economy". The size test matters because size() is unsigned: on a
    // one-character text, size() - 2 would wrap round to a huge count and substr would return the
    // text uncut.
    return text.size() >= 2 ? text.substr(0, text.size() - 2) : "";
}

// ---- texts ----------------------------------------------------------------------

struct MissingRatings {
    bool missing;
    std::string text;
};

// Collects the ratings that fall short, in the order starport, economy, military; a rating equal
// to the minimum is enough. With minimums of 4 starport and 2 economy against ratings of 3 and 2,
// the text is " Unable to install, lacking 4 Starport". The three rating arguments are plain ints
// with military before economy, so a swapped call would still compile.
MissingRatings missingRatings(const KVEShipDeckCompartmentModel& component, bool compact, int starportRating,
                              int militaryRating, int economyRating) {
    std::string text = " Unable to install, lacking ";
    bool missing = false;
    if (starportRating < component.getMinZore()) {
        text += format1("%d Starport, ", component.getMinZore());
        missing = true;
    }
    if (economyRating < component.getMinEcon()) {
        text += format1("%d Economy, ", component.getMinEcon());
        missing = true;
    }
    if (militaryRating < component.getMinMil()) {
        text += format1("%d Military, ", component.getMinMil());
        missing = true;
    }
    // With nothing lacking this cuts into the opening words instead of a separator. That text
    // stays out of sight, because the label is shown only when missing is true.
    text = dropLastTwo(text);
    if (missing && compact) {
        text = " Unable to install, lacks ratings";
    }
    return {missing, text};
}

// Parts of a description join with "; ", but a part that ends its own
// sentence is followed by a space instead.
std::string joinDescriptionParts(const std::vector<std::string>& parts) {
    // "Sturdy" and "Fast" join to "Sturdy; Fast", but "Sturdy." and "Fast" to "Sturdy. Fast".
    // Parts must not be empty, or separators would pile up; descriptionText leaves empty ones out.
    std::string text;
    for (const std::string& part : parts) {
        // Keeps a separator off the front, and keeps back() from being called on an empty string,
        // which is undefined.
        if (!text.empty()) {
            const char last = text.back();
            text += last == '.' || last == '!' || last == '?' ? " " : "; ";
        }
        text += part;
    }
    return text;
}

// Gathers up to three parts: the ship effect's text, the component's own description, and its
// stats. They normally stand in that order, but a compact weapon with an effect puts the stats
// first. A category card returns early with the text of its subtype.
std::string descriptionText(const ComponentCard& card) {
    const KVEShipDeckCompartmentModel& component = *card.component;
    if (card.categoryCard) {
        return componentCategoryDescription(component.getSubType());
    }
    std::vector<std::string> parts;
    KVEShipEffectModel* effect = component.getEffect();
    // The full weapon card shows its effect in the combat rows instead.
    if (component.getShipEffectId() > 0 && effect != nullptr && !(card.isWeapon() && !card.compact)) {
        const std::string effectText = shipEffectDescription(*effect);
        if (!effectText.empty()) {
            parts.push_back(effectText);
        }
    }
    if (!component.getComponentDesc().empty()) {
        parts.push_back(component.getComponentDesc());
    }
    const std::string stats = component.effectText();
    if (!stats.empty()) {
        // Looks at the effect's id and not at its text, so the stats move to the front even when
        // the effect added no description.
        const bool statsFirst = card.isWeapon() && component.getShipEffectId() > 0 && card.compact;
        parts.insert(statsFirst ? parts.begin() : parts.end(), stats);
    }
    return joinDescriptionParts(parts);
}

std::string nameText(const ComponentCard& card) {
    return card.categoryCard ? componentCategoryName(card.component->getSubType()) : card.component->getComponentName();
}

std::string componentMassText(const KVEShipDeckCompartmentModel& component) {
    return CCString::createWithFormat("%d Mass/%s", component.getMass(),
                                      componentSizeName(component.getComponentSize()))
        ->getCString();
}

// Damage mode is tested before the category card, so a category card in that mode shows damage and
// not "Tap to View". An undamaged component gives an empty string, which leaves the label in place
// but blank.
std::string componentPriceText(const ComponentCard& card, float priceFactor) {
    const KVEShipDeckCompartmentModel& component = *card.component;
    if (card.mode == kModeDamage) {
        return component.getComponentDamage() >= 1 ? format1("%d%% Damage", component.getComponentDamage()) : "";
    }
    if (card.categoryCard) {
        return "Tap to View";
    }
    if (card.mode == kModeInstall) {
        // The factor is applied before the cast drops the fraction: 999 at 0.75 is 749.25 and
        // costs 749. Trade-in values ignore the factor.
        const int price = static_cast<int>(component.installPrice() * priceFactor);
        return CCString::createWithFormat("Costs %s", formatMoney(price))->getCString();
    }
    return formatMoney(component.tradeInValue());
}

// ---- rating rows ------------------------------------------------------------------

struct RatingRow {
    const char* icon;
    const char* format;
    const char* categoryText;
    int value;
    const char* hoverTitle;
    const char* hoverText;
};

RatingRow ratingRow(const KVEShipDeckCompartmentModel& component, int row) {
    switch (row) {
    case 0:
        return {"icon_prop_shipops.png",
                "+%d Ship Ops",
                "Adds Ship Ops",
                component.getSkShipOps(),
                "Ship Ops Rating",
                "Ship Ops is critical to keeping the ship operating safely in deep space and while making "
                "orbital landings. Skillful operation of the ship's systems can benefit exploration and orbital "
                "ops. As the ship's Ship Ops rating, more skillful crew are required to meet this growing Skill "
                "Pool."};
    case 1:
        return {"icon_prop_electronics.png",
                "+%d Electronics",
                "Adds Electronics",
                component.getSkElectronics(),
                "Electronics Rating",
                "Electronics is used for deep space travel, evading enemy weapons in ship combat, increasing "
                "rewards when Spying and Exploring. A well appointed ship keeps the crew and ship safe from "
                "radiation storms, ionization and Void surges. As the ship's Electronics increases, more "
                "skillful crew are required to meet this growing Skill Pool."};
    case 2:
        // The third row's rating depends on the component type, icon included, so a refresh has to
        // swap the rating icons and not just the texts.
        if (component.getComponentType() == KVCompartmentWeapon ||
            component.getComponentType() == kTypeOffensiveBooster) {
            return {"icon_prop_gunnery.png",
                    "+%d Gunnery",
                    "Adds Gunnery",
                    component.getSkGunnery(),
                    "Gunnery Rating",
                    "Primary rating for determining chance-to-hit with Ship Weapons in Ship Combat."};
        }
        return {"icon_prop_navigation.png",
                "+%d Navigation",
                "Adds Navigation",
                component.getSkNavigation(),
                "Navigation Rating",
                "Navigation is used for all deep space traveling including Hyperwarp jumps as well as Spying "
                "and making planetfall. In ship combat, Navigation is crucial for escaping, weapon accuracy and "
                "advancing when at long range (4 or 5). As the ship's Navigation increases, more skillful crew "
                "are required to meet this growing Skill Pool."};
    default:
        return {"icon_prop_pilot.png",
                "+%d Pilot",
                "Adds Pilot",
                component.getSkPilot(),
                "Pilot Rating",
                "Pilot is critical to keeping the ship flying and is used in all forms of travel, landings and "
                "orbital operations. In ship combat, Pilot is crucial for weapon accuracy, boarding attempts "
                "and changing range when at short range (1, 2 or 3). Regardless of range in ship combat, Pilot "
                "contributes to avoiding enemy ship weaponry. As the ship's Pilot increases, more skillful crew "
                "are required to meet this growing Skill Pool."};
    }
}

std::string ratingText(const RatingRow& row, bool categoryCard) {
    return categoryCard ? row.categoryText : format1(row.format, row.value);
}

// A rating of 0 or less keeps its place but is dimmed to 76 of 255, about 30 percent.
GLubyte ratingOpacity(const RatingRow& row) {
    return row.value > 0 ? 255 : 76;
}

// Compact cards set the ratings in two rows of two, full cards in a single line. Row 3 lands on
// (330, 240) in a compact card 340 high, and row 2 on (495, 156) in a full one 216 high.
CCPoint ratingIconPosition(int row, const ComponentCard& card) {
    static const float kFullX[kRatingRows] = {150, 320, 515, 710};
    if (card.compact) {
        return row < 2 ? CCPoint(130 + 200 * row, card.h - 60) : CCPoint(130 + 200 * (row - 2), card.h - 100);
    }
    return CCPoint(kFullX[row] - 20, card.h - 60);
}

// Same grid as the icons, 20 points right and 10 lower, since the text is anchored at its bottom
// left and the icon at its centre. kFullX is repeated in both functions and must be changed in
// both.
CCPoint ratingTextPosition(int row, const ComponentCard& card) {
    static const float kFullX[kRatingRows] = {150, 320, 515, 710};
    if (card.compact) {
        return row < 2 ? CCPoint(150 + 200 * row, card.h - 70) : CCPoint(150 + 200 * (row - 2), card.h - 110);
    }
    return CCPoint(kFullX[row], card.h - 70);
}

// ---- combat rows ------------------------------------------------------------------

struct CombatRow {
    // A hidden row still gets an icon and a label when the card is built, so that a later refresh
    // can fill and show them.
    bool shown;
    const char* icon;  // also the placeholder picture of a hidden row
    std::string text;
};

const CombatRow kHiddenRow = {false, "icon_prop_engine.png", ""};

// What a weapon category costs to fire and how it fares against craft.
struct CategoryTexts {
    const char* fireCost;
    const char* craftCompact;
    const char* craftFull;
};

// Fixed texts by weapon subtype, used where a category card has no single weapon to quote.
// Subtypes not listed get empty texts; that blanks the label but doesn't hide the row, which each
// row function decides by itself.
CategoryTexts categoryTexts(int subType) {
    switch (subType) {
    case 6:
        return {"2-3 RP to Fire", "Weak vs. Craft", "Weak vs. Small Craft"};
    case 8:
        return {"1-2 RP to Fire", "Best vs. Craft", "Best vs. Small Craft"};
    case 9:
        return {"3-4 RP to Fire", "", ""};
    case 10:
        return {"2-3 RP to Fire", "Weak vs. Craft", "Weak vs. Small Craft"};
    case 11:
        return {"3 RP to Fire", "Medium vs. Craft", "Medium vs. Small Craft"};
    case 12:
        return {"2-4 RP to Fire", "Weak vs. Craft", "Weak vs. Small Craft"};
    case 13:
        return {"3-4 RP to Fire", "Good vs. Craft", "Good vs. Small Craft"};
    default:
        return {"", "", ""};
    }
}

// The range is the base plus 1 up to the base plus getDamageDice(): damage 10 with dice 6 gives
// "11-16 Damage". Category cards leave the row out.
CombatRow damageRow(const ComponentCard& card, const KVEShipWeaponModel& weapon) {
    if (weapon.getDamage() <= 0 || card.categoryCard) {
        return kHiddenRow;
    }
    return {true, "icon_prop_shipdanger.png",
            format2("%d-%d Damage", weapon.getDamage() + 1, weapon.getDamage() + weapon.getDamageDice())};
}

CombatRow fireCostRow(const ComponentCard& card, const KVEShipWeaponModel& weapon) {
    if (card.categoryCard) {
        return {true, "icon_prop_engine.png", categoryTexts(card.component->getSubType()).fireCost};
    }
    return {true, "icon_prop_engine.png", format1("%d RP to Fire", weapon.getAp())};
}

// Radiation wins over void; a category card names the kind, except where a
// refresh shows the figures.
CombatRow extraDamageRow(const ComponentCard& card, const KVEShipWeaponModel& weapon) {
    // A weapon with both kinds shows just the radiation figure, since there is one row for the
    // two.
    const bool radiation = weapon.getRadDamage() >= 1;
    if (!radiation && weapon.getVoidDamage() < 1) {
        return kHiddenRow;
    }
    const char* icon = radiation ? "icon_prop_rad.png" : "icon_prop_void.png";
    // This works out as follows: a full category card names the kind whether built or refreshed, a
    // compact one does so when first built, and a compact one being refreshed goes on to the
    // figures below.
    const bool namesKind = card.categoryCard && !(card.compact && card.refresh);
    if (namesKind) {
        if (card.compact) {
            return {true, icon, radiation ? "Cause Radiation \nDmg" : "Cause Void Dmg"};
        }
        return {true, icon, radiation ? "Cause Radiation Dmg" : (card.refresh ? "Cause Void Dmg" : "Causes Void Dmg")};
    }
    if (radiation) {
        return {true, icon,
                extraDamageRange(card.compact ? "%d-%d Radiation\nDmg" : "%d-%d Radiation Dmg", weapon.getRadDamage())};
    }
    return {true, icon, extraDamageRange("%d-%d Void Dmg", weapon.getVoidDamage())};
}

CombatRow craftHitRow(const ComponentCard& card, const KVEShipWeaponModel& weapon) {
    if (weapon.getBaseToHitCraft() < 1) {
        return kHiddenRow;
    }
    if (card.categoryCard) {
        const CategoryTexts texts = categoryTexts(card.component->getSubType());
        return {true, "icon_prop_smallcraft_splash.png", card.compact ? texts.craftCompact : texts.craftFull};
    }
    return {true, "icon_prop_smallcraft_splash.png",
            format1(card.compact ? "%d%% to Hit \nCraft" : "%d%% to Hit Craft", weapon.getBaseToHitCraft())};
}

// The one weapon row that comes from the ship effect instead of the weapon model. It takes the
// place of the effect's text, which descriptionText leaves out on a full weapon card.
CombatRow craftEvadeRow(const ComponentCard& card) {
    KVEShipEffectModel* effect = card.component->getEffect();
    if (card.compact || card.categoryCard || card.component->getShipEffectId() < 1 || effect == nullptr ||
        effect->getCraftDefenseBonus() <= 0) {
        return kHiddenRow;
    }
    return {true, "icon_prop_smallcraft.png", format1("+%d%% to Evade Craft Attacks", effect->getCraftDefenseBonus())};
}

// Maps row numbers to contents, which differ by layout: compact cards run damage, extra damage,
// fire cost; full cards run fire cost, damage, extra damage. Craft accuracy is row 3 in both, and
// row 4 stays hidden on compact cards.
CombatRow weaponRow(const ComponentCard& card, int row) {
    KVEShipWeaponModel* attached = card.component->getWeapon();
    // A component without a weapon model borrows a newly created one, so the row functions take a
    // reference and need no null test. The rows copy their figures into strings, so nothing keeps
    // the reference after the return.
    const KVEShipWeaponModel& weapon = attached != nullptr ? *attached : *KVEShipWeaponModel::create();
    switch (row) {
    case 0:
        return card.compact ? damageRow(card, weapon) : fireCostRow(card, weapon);
    case 1:
        return card.compact ? extraDamageRow(card, weapon) : damageRow(card, weapon);
    case 2:
        return card.compact ? fireCostRow(card, weapon) : extraDamageRow(card, weapon);
    case 3:
        return craftHitRow(card, weapon);
    default:
        return craftEvadeRow(card);
    }
}

// The speed and agility rows vanish at 0, but their places aren't closed up: the reactor row stays
// row 2 at its own position. Rows 3 and 4 are unused by engines.
CombatRow engineRow(const ComponentCard& card, int row) {
    KVEShipEngineModel* attached = card.component->getEngine();
    const KVEShipEngineModel& engine = attached != nullptr ? *attached : *KVEShipEngineModel::create();
    switch (row) {
    case 0:
        return engine.getShipSpeed() > 0
                   ? CombatRow{true, "icon_prop_speed.png", format1("%d Speed", engine.getShipSpeed())}
                   : kHiddenRow;
    case 1:
        return engine.getShipAgile() > 0
                   ? CombatRow{true, "icon_prop_agility.png", format1("%d Agility", engine.getShipAgile())}
                   : kHiddenRow;
    case 2:
        return {
            true, "icon_prop_engine.png",
            format2("%d Reactor Points (RP)\n%d RP to change Range", engine.getActionPoints(), engine.getMoveCost())};
    default:
        return kHiddenRow;
    }
}

CombatRow combatRow(const ComponentCard& card, int row) {
    if (card.isWeapon()) {
        return weaponRow(card, row);
    }
    return card.isEngine() ? engineRow(card, row) : kHiddenRow;
}

// Full cards have three places in the upper line and two below; compact cards have two and two.
// Row 4 of a compact card computes x = 130 + 200 * 4 = 930, off the card, but that row is hidden
// there.
CCPoint combatIconPosition(int row, const ComponentCard& card) {
    if (card.compact) {
        if (row == 2) {
            return CCPoint(130, card.h - 176);
        }
        return row == 3 ? CCPoint(330, card.h - 176) : CCPoint(130 + 200 * row, card.h - 136);
    }
    if (row < 3) {
        return CCPoint(130 + 200 * row, card.h - 156);
    }
    return row == 3 ? CCPoint(130, card.h - 190) : CCPoint(330, card.h - 190);
}

// Derived from the icon, so moving an icon takes its text along.
CCPoint combatTextPosition(int row, const ComponentCard& card) {
    const CCPoint icon = combatIconPosition(row, card);
    return CCPoint(icon.x + 20, icon.y);
}

// ---- building ---------------------------------------------------------------------

CCSprite* addSprite(CCNode* node, const std::string& frame, int tag, const CCPoint& anchor, const CCPoint& position) {
    // Sprites all go in at z 0, so among them the order of the calls is the drawing order, later
    // ones on top.
    CCSprite* sprite = KWGDataSprite::create(frame, anchor, position);
    node->addChild(sprite, 0, tag);
    return sprite;
}

// Levels below 1 fall back to the first frame, because the sprite is created even when its mark is
// hidden.
std::string levelFrame(int level) {
    return level >= 1 ? format1("ship_comp_over_%d.png", level) : "ship_comp_over_1.png";
}

const char* hangarFrame(const KVEShipDeckCompartmentModel& component) {
    return component.getCraft() != nullptr ? "icon_prop_smallcraft_filled.png" : "icon_prop_smallcraft_empty.png";
}

CCPoint rangeBarPosition(const ComponentCard& card) {
    return card.compact ? CCPoint(57, card.h - 152) : CCPoint(57, card.h / 2 - 60);
}

int weaponRange(const KVEShipDeckCompartmentModel& component) {
    return component.getWeapon() != nullptr ? component.getWeapon()->getRange() : 0;
}

// The overlay is anchored at its bottom edge, so its height rises with damage: 40 gives a scale of
// 0.4. At 0 it is hidden and the old scale is left alone.
void showDamageOverlay(CCNode* overlay, int damage) {
    overlay->setVisible(damage >= 1);
    if (damage >= 1) {
        overlay->setScaleY(damage / 100.0f);
    }
}

// The picture with its level, lock, hangar, banner and damage marks, and the
// range bar with its pips or slot-type name.
void buildPictureColumn(KWGInterfaceBuilder& builder, CCNode* node, const ComponentCard& card) {
    const KVEShipDeckCompartmentModel& component = *card.component;
    const float h = card.h;
    const CCPoint pictureAnchor = card.compact ? CCPoint(0, 1) : CCPoint(0, 0.5f);
    const CCPoint picturePosition = card.compact ? CCPoint(7, h - 42) : CCPoint(7, h / 2);
    addSprite(node, component.getComponentPng(), kComponentTagPicture, pictureAnchor, picturePosition);
    addSprite(node, levelFrame(component.getComponentLevel()), kComponentTagLevel, pictureAnchor, picturePosition)
        ->setVisible(component.getComponentLevel() >= 1);
    // The marks are created and then shown or hidden, not left out when they don't apply: a
    // refresh looks them up by tag and doesn't add them.
    addSprite(node, "ship_comp_lock.png", kTagLock, CCPoint(0, 0),
              card.compact ? CCPoint(7, h - 140) : CCPoint(14, h / 2 - 42))
        ->setVisible(component.isLocked());
    addSprite(node, hangarFrame(component), kTagHangar, CCPoint(0, 0),
              card.compact ? CCPoint(67, h - 82) : CCPoint(67, h / 2 + 10))
        ->setVisible(component.getHoldsCraft() > 0);
    CCSprite* banner = addSprite(node, factionSmallBannerImage(component.getFactionId()), kTagBanner, CCPoint(0, 1),
                                 card.compact ? CCPoint(14, h - 39) : CCPoint(14, h / 2 + 53));
    banner->setScale(0.75f);
    banner->setVisible(component.getFactionId() != 0);
    CCSprite* overlay = addSprite(node, "ship_comp_damage_overlay.png", kTagDamageOverlay, CCPoint(0, 0),
                                  card.compact ? CCPoint(7, h - 142) : CCPoint(7, h / 2 - 50));
    overlay->setOpacity(112);
    showDamageOverlay(overlay, component.getComponentDamage());

    const CCPoint bar = rangeBarPosition(card);
    addSprite(node, "ui_combat_rangefinder_empty.png", -1, CCPoint(0.5f, 0.5f), bar);
    // Pips are added with range 0 for components without a weapon model and hidden on cards that
    // aren't weapons, so a refresh can turn the card into a weapon's. The bar holds either the
    // pips or the slot type name, not both.
    KWGRangePips::addPips(node, 17, bar.y - 1, weaponRange(component));
    KWGRangePips::showPips(node, card.isWeapon());
    CCLabelBMFont* slotType = addLabel(builder, node, componentSlotTypeName(component.getComponentType(), true),
                                       kTagSlotType, kKWGFontSmallBlue, 0, CCPoint(0.5f, 0.5f), bar);
    slotType->setScale(0.9f);
    slotType->setVisible(!card.isWeapon());
}

void buildComponentTexts(KWGInterfaceBuilder& builder, CCNode* node, const ComponentCard& card,
                         const MissingRatings& missing, float priceFactor) {
    const float w = card.w;
    const float h = card.h;
    addLabel(builder, node, missing.text, kTagMissing, kKWGFontRed, 0, CCPoint(1, 0.5f), CCPoint(w - 14, 16))
        ->setVisible(card.priced() && missing.missing);
    CCLabelBMFont* name = card.compact ? addLabel(builder, node, nameText(card), kComponentTagName, kKWGFontTitle,
                                                  w - 160, CCPoint(0, 1), CCPoint(8, h - 10))
                                       : addLabel(builder, node, nameText(card), kComponentTagName, kKWGFontTitle,
                                                  w - 200, CCPoint(0.5f, 1), CCPoint(412, h - 10));
    // A first value for the full card; fitFullCardTexts sets the final scale once price and mass
    // can be measured.
    name->setScale(card.compact ? 0.9f : 1.1f);
    const char* descriptionFont = kKVFontTableTitle;
    if (card.compact) {
        addLabel(builder, node, descriptionText(card), kTagDescription, descriptionFont, w - 60, CCPoint(0.5f, 1),
                 CCPoint(250, h - 198));
    } else {
        addLabel(builder, node, descriptionText(card), kTagDescription, descriptionFont, w - 140, CCPoint(0.5f, 0.5f),
                 CCPoint(448, h - 106));
    }
    // Compact cards put the mass at the bottom left and the price at the top right; full cards put
    // the price at the top left and the mass at the top right, with the name between them.
    addLabel(builder, node, componentMassText(*card.component), kTagMassSize, kKVFontBodyYellow, w,
             card.compact ? CCPoint(0, 0.5f) : CCPoint(1, 1), card.compact ? CCPoint(12, 16) : CCPoint(w - 12, h - 10));

    const CCPoint priceAnchor = card.compact ? CCPoint(1, 1) : CCPoint(0, 1);
    const CCPoint pricePosition = card.compact ? CCPoint(w - 12, h - 10) : CCPoint(12, h - 10);
    const std::string price = componentPriceText(card, priceFactor);
    const char* priceFont = card.priced() ? kKVFontBodyYellow : kKWGFontRed;
    CCLabelBMFont* priceLabel = addLabel(builder, node, price, kTagPrice, priceFont, 0, priceAnchor, pricePosition);
    if (!card.compact) {
        priceLabel->setScale(1.1f);
    }
    // The twin has the price's text, place and scale, so swapping the visibility of the two turns
    // the price red without moving it.
    if (card.priced()) {
        CCLabelBMFont* twin = addLabel(builder, node, price, kTagPriceRed, kKWGFontRed, 0, priceAnchor, pricePosition);
        twin->setScale(priceLabel->getScale());
        twin->setVisible(false);
    }
}

// The full card's name between its price and mass, and its description
// between the rating rows and the combat rows, shrunk where they are long.
void fitFullCardTexts(CCNode* node, const ComponentCard& card) {
    if (card.compact) {
        return;
    }
    auto* name = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(kComponentTagName));
    auto* price = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(kTagPrice));
    auto* mass = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(kTagMassSize));
    if (name != nullptr && price != nullptr && mass != nullptr && name->getContentSize().width > 0) {
        // The name is centred at x 412, so its room is twice the narrower side. A price 100 wide
        // at scale 1.1 leaves 412 - 122 - 10 = 280 on the left, a mass 150 wide leaves 638 - 412 -
        // 10 = 216 on the right, so room is 432. A name 480 wide then gets 432 / 480 = 0.9. The
        // mass width is used unscaled, so scaling that label would need a factor here too.
        const float left = 412 - (12 + price->getContentSize().width * price->getScale()) - kCardTextGap;
        const float right = (card.w - 12 - mass->getContentSize().width) - 412 - kCardTextGap;
        // The floor of 0 keeps an overlong price or mass from giving a negative scale, which would
        // mirror the name.
        const float room = 2 * std::max(0.0f, std::min(left, right));
        name->setScale(std::min(kFullNameScale, room / name->getContentSize().width));
    }
    auto* description = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(kTagDescription));
    if (description != nullptr && description->getContentSize().height > 0) {
        description->setPosition(CCPoint(448, card.h - kDescriptionCentreDrop));
        // Measured at full size: its lines break by its scale, and a card
        // filled again keeps the scale of its last text.
        description->setScale(1.0f);
        // A description 80 high is scaled to 60 / 80 = 0.75; one 50 high stays at 1, since the
        // text is only shrunk.
        description->setScale(std::min(1.0f, kMostDescriptionHeight / description->getContentSize().height));
    }
}

// Creates the children that refreshRows later updates under the same tags. No hovers are added
// here: refreshRows registers them when a card is filled again with a hover layer.
void buildRows(KWGInterfaceBuilder& builder, CCNode* node, const ComponentCard& card) {
    for (int row = 0; row < kRatingRows; ++row) {
        const RatingRow rating = ratingRow(*card.component, row);
        CCSprite* icon =
            addSprite(node, rating.icon, kTagRatingIcon + row, CCPoint(0.5f, 0.5f), ratingIconPosition(row, card));
        KWGCardParts::fitIcon(icon, kCardIconSize);
        CCLabelBMFont* text = addLabel(builder, node, ratingText(rating, card.categoryCard), kTagRatingText + row,
                                       kKWGFontSmallBlue, 0, CCPoint(0, 0), ratingTextPosition(row, card));
        icon->setOpacity(ratingOpacity(rating));
        text->setOpacity(ratingOpacity(rating));
    }
    for (int row = 0; row < kCombatRows; ++row) {
        const CombatRow combat = combatRow(card, row);
        CCSprite* icon =
            addSprite(node, combat.icon, kTagCombatIcon + row, CCPoint(0.5f, 0.5f), combatIconPosition(row, card));
        KWGCardParts::fitIcon(icon, kCardIconSize);
        icon->setVisible(combat.shown);
        addLabel(builder, node, combat.text, kTagCombatText + row, kKWGFontSmallBlue, 0, CCPoint(0, 0.5f),
                 combatTextPosition(row, card))
            ->setVisible(combat.shown);
    }
}

// fitFullCardTexts has to come after buildComponentTexts, since it measures the finished name,
// price, mass and description. The highlight and disabled frames are made for install cards alone,
// so a card built in another mode doesn't gain them on a refresh.
void buildComponentCard(KWGInterfaceBuilder& builder, CCNode* node, const ComponentCard& card,
                        const MissingRatings& missing, float priceFactor) {
    node->setContentSize(CCSize(card.w, card.h));
    addFrame(node, "ui_frame_dropout.png", kKWGTagRowBackground, CCSize(card.w, card.h), true);
    if (card.mode == kModeInstall) {
        addFrame(node, "ui_frame_dropout_highlight.png", kKWGTagRowHighlight, CCSize(card.w, card.h), false);
        addFrame(node, "ui_frame_dropout_disabled.png", 9988, CCSize(card.w, card.h), false);
    }
    CCScale9Sprite* header = CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    header->setContentSize(CCSize(card.compact ? 480 : 780, header->getContentSize().height));
    header->setAnchorPoint(CCPoint(0.5f, 0.5f));
    header->setPosition(CCPoint(card.compact ? 250 : 400, card.h - 28));
    node->addChildKeepZ(header);
    buildPictureColumn(builder, node, card);
    buildComponentTexts(builder, node, card, missing, priceFactor);
    buildRows(builder, node, card);
    fitFullCardTexts(node, card);
}

// ---- refreshing -----------------------------------------------------------------

void swapComponentPicture(KWGInterfaceBuilder& builder, CCNode* node, int tag, const std::string& frame) {
    builder.setSpriteImage(dynamic_cast<CCSprite*>(node->getChildByTag(tag)), frame.c_str(), true);
}

void refreshRows(KWGInterfaceBuilder& builder, CCNode* node, const ComponentCard& card, KVXHoverLayer* hoverLayer,
                 int hoverGroup) {
    for (int row = 0; row < kRatingRows; ++row) {
        const RatingRow rating = ratingRow(*card.component, row);
        swapComponentPicture(builder, node, kTagRatingIcon + row, rating.icon);
        // The new picture can have another size than the old one, so the icon is fitted again
        // after each swap.
        KWGCardParts::fitIcon(node->getChildByTag(kTagRatingIcon + row), kCardIconSize);
        setText(node, kTagRatingText + row, ratingText(rating, card.categoryCard));
        auto* icon = dynamic_cast<CCSprite*>(node->getChildByTag(kTagRatingIcon + row));
        auto* text = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(kTagRatingText + row));
        if (icon == nullptr || text == nullptr) {
            continue;
        }
        icon->setOpacity(ratingOpacity(rating));
        text->setOpacity(ratingOpacity(rating));
        // Icon and text get the same hover in the caller's group. A null layer skips this and
        // leaves the rest of the refresh as it is.
        if (hoverLayer != nullptr) {
            hoverLayer->addHover(icon, KVHover::create(rating.hoverTitle, rating.hoverText, "", hoverGroup, ""));
            hoverLayer->addHover(text, KVHover::create(rating.hoverTitle, rating.hoverText, "", hoverGroup, ""));
        }
    }
    for (int row = 0; row < kCombatRows; ++row) {
        const CombatRow combat = combatRow(card, row);
        // A row that turns hidden keeps its old picture and text; they are replaced in the same
        // pass that shows it again.
        if (combat.shown) {
            swapComponentPicture(builder, node, kTagCombatIcon + row, combat.icon);
            KWGCardParts::fitIcon(node->getChildByTag(kTagCombatIcon + row), kCardIconSize);
            setText(node, kTagCombatText + row, combat.text);
        }
        setShown(node, kTagCombatIcon + row, combat.shown);
        setShown(node, kTagCombatText + row, combat.shown);
    }
}

// Updates the children found by tag and leaves wrap widths, fonts, frames and, apart from a full
// card's description, positions as they were built. A node must therefore come back with the
// layout it was built with: a compact card refilled as a full one would keep its compact places.
void refreshComponentCard(KWGInterfaceBuilder& builder, CCNode* node, const ComponentCard& card,
                          const MissingRatings& missing, float priceFactor, KVXHoverLayer* hoverLayer, int hoverGroup) {
    const KVEShipDeckCompartmentModel& component = *card.component;
    setText(node, kComponentTagName, nameText(card));
    setText(node, kTagDescription, descriptionText(card));
    setText(node, kTagMassSize, componentMassText(component));
    if (!card.isWeapon()) {
        setText(node, kTagSlotType, componentSlotTypeName(component.getComponentType(), true));
    }
    setShown(node, kTagSlotType, !card.isWeapon());

    const std::string price = componentPriceText(card, priceFactor);
    setText(node, kTagPrice, price);
    if (card.mode == kModeInstall) {
        setText(node, kTagPriceRed, price);
    }
    if (card.mode == kModeDamage) {
        if (CCNode* overlay = node->getChildByTag(kTagDamageOverlay)) {
            showDamageOverlay(overlay, component.getComponentDamage());
        }
    }
    const bool showMissing = card.priced() && missing.missing;
    if (showMissing) {
        setText(node, kTagMissing, missing.text);
    }
    setShown(node, kTagMissing, showMissing);

    // The banner picture is changed only for a nonzero faction; for 0 the old one stays and is
    // hidden below. The level mark works in the same way.
    if (component.getFactionId() != 0) {
        swapComponentPicture(builder, node, kTagBanner, factionSmallBannerImage(component.getFactionId()));
    }
    setShown(node, kTagBanner, component.getFactionId() != 0);
    swapComponentPicture(builder, node, kComponentTagPicture, component.getComponentPng());
    if (component.getComponentLevel() > 0) {
        swapComponentPicture(builder, node, kComponentTagLevel, levelFrame(component.getComponentLevel()));
    }
    setShown(node, kComponentTagLevel, component.getComponentLevel() > 0);
    setShown(node, kTagLock, component.isLocked());
    swapComponentPicture(builder, node, kTagHangar, hangarFrame(component));
    setShown(node, kTagHangar, component.getHoldsCraft() >= 1);

    refreshRows(builder, node, card, hoverLayer, hoverGroup);
    // Recolouring is needed for weapons alone: other cards hide the pips, and their colours don't
    // matter until the next weapon sets them.
    if (card.isWeapon()) {
        KWGRangePips::recolourPips(node, weaponRange(component));
    }
    KWGRangePips::showPips(node, card.isWeapon());
    // Last, because the texts set above change the widths and the height it measures.
    fitFullCardTexts(node, card);
}

}  // namespace

// Serves both paths: the first call on a node builds the card, and later calls with the same node
// refill it. The hover layer and group are used by refills alone.
void KWGInterfaceBuilder::componentPanel(CCNode* node, KVEShipDeckCompartmentModel* component, bool compact, int mode,
                                         int starportRating, int militaryRating, int economyRating, float priceFactor,
                                         KVXHoverLayer* hoverLayer, int hoverGroup, bool categoryCard) {
    const bool refresh = node->getChildByTag(kComponentTagName) != nullptr;
    // The values follow the order of ComponentCard's fields, so inserting a field means changing
    // this list too.
    const ComponentCard card = {
        component, compact, mode, categoryCard, refresh, compact ? 500.0f : 800.0f, compact ? 340.0f : 216.0f};
    const MissingRatings missing = missingRatings(*component, compact, starportRating, militaryRating, economyRating);
    if (refresh) {
        refreshComponentCard(*this, node, card, missing, priceFactor, hoverLayer, hoverGroup);
    } else {
        buildComponentCard(*this, node, card, missing, priceFactor);
    }
}
