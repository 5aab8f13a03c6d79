// The small craft card of the panel builder: a craft type as the starport
// offers it, or a craft of the player's ship, with its role, class, price or
// damage, nine stat rows and its weapon's damage. The starport, crew
// assignment and hangar screens build one card per node and hand the same
// node back to refresh it.
#include "ui/builder/KWGInterfaceBuilder.h"

#include <algorithm>
#include <string>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVESmallCraftModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/panels/KWGDataSprite.h"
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
constexpr int kCraftTagPicture = 124;
// Doubles as the mark of a finished card: craftCard looks for this tag to decide between building
// and refreshing, so each card needs a name label with it.
constexpr int kCraftTagName = 201;
constexpr int kTagRole = 202;
constexpr int kTagClass = 208;
constexpr int kCraftTagPrice = 211;
// A second price label at the same spot as the yellow one, so it needs a tag of its own to be
// switched separately.
constexpr int kCraftTagPriceRed = 212;
constexpr int kCraftTagMissing = 515;
constexpr int kCraftTagBanner = 1241;
// The full card's name stands centred between the price on its left and the
// class on its right, this far from each at least; a long name shrinks.
constexpr float kFullCardNameScale = 1.1f;
// Kept on both sides of the name, so fitCardName takes it off before doubling the free room.
constexpr float kNameGap = 16;
// Points kept between the role and the damage icons below it or the stat
// rows above it; the full card's role is centred this far under its top.
constexpr float kRoleGap = 4;
// Used when the card is built and again at each fit, so that a role moved up for one craft starts
// from its normal place for the next.
constexpr float kFullCardRoleDrop = 242;

// Base of a run: row n has icon tag 1000 + n and text tag 2000 + n. With nine rows these end at
// 1008 and 2008, well below the damage tags at 1020 and 2020; more than twenty rows would collide
// with them.
constexpr int kTagStatIcon = 1000;
constexpr int kTagStatValue = 2000;
constexpr int kTagDamageIcon = 1020;
constexpr int kTagVoidIcon = 1021;
constexpr int kTagRadIcon = 1022;
constexpr int kTagDamageText = 2020;
constexpr int kTagVoidText = 2021;
constexpr int kTagRadText = 2022;
constexpr int kTagDisabledFrame = 9988;

// In this mode the price label carries the damage of an owned craft instead of money, and stays
// empty for an undamaged one.
constexpr int kModeNoPrice = 0;
// Shows the price with the caller's factor applied. Mode 2 also counts as priced, but shows a
// plain amount without the factor.
constexpr int kCraftModeBuying = 1;
constexpr int kStatRows = 9;
constexpr int kInterdictor = 1;
constexpr int kBomber = 2;
constexpr int kShuttle = 3;
// About 30% of the full opacity of 255, used for a stat whose value is zero or less.
constexpr GLubyte kDimmed = 76;

constexpr const char* kCraftFontYellow = kKVFontBodyYellow;
constexpr const char* kFontTable4 = kKVFontTableTitle;

// What the card shows of a craft type or of an owned craft.
struct Craft {
    // Set by the two functions that fill a Craft. It decides whether hull and price are read as
    // those of a used craft, so the fields below that only an owned craft has are not needed to
    // tell them apart.
    bool owned;
    std::string name;
    int kind;
    int level;
    int cost;
    int maxHull;
    int damage;  // hull points lost; 0 for a type
    // Only an owned craft fills this and the sell value; for a type both remain 0.
    int maintenance;
    int sellValue;
    int armor;
    int deflection;
    int speed;
    int agility;
    int launchFuel;
    int pilot;
    int gunnery;
    int electronics;
    int toHitShip;
    int toHitCraft;
    int toDodge;
    int minZore;
    int minEcon;
    int minMil;
    int minRank;
    int faction;
    // Kept apart from the weapon pointer: roleText wants a positive id here as well as an attached
    // weapon, while hasWeapon asks the weapon itself for its id.
    int weaponId;
    KVEShipWeaponModel* weapon;  // null = none attached
    // Loaded as an image file of its own for the full card, at half size.
    std::string picture;
    // The compact card's picture, made through KWGDataSprite rather than loaded as a file, which
    // is why the refresh has to tell the two apart.
    std::string topPicture;
};

// The caller's choices besides the craft.
struct CraftCard {
    // Chosen by the caller for each call; it sets size, layout and picture. A refresh doesn't move
    // parts, so a node must be handed back with the same choice it was built with.
    bool compact;
    int mode;
    float w;
    float h;

    // Governs the price's colour, the faction banner and the check of requirements. In mode 0 none
    // of these apply, so a craft is never reported as lacking anything there.
    bool priced() const { return mode == kCraftModeBuying || mode == 2; }
};

// A template because the type row and the owned row need only share getter names, not a base
// class. A getter missing from either one shows up as a compile error here, and a new shared field
// has to be offered by both.
template <class Row>
void fillShared(Craft& craft, const Row& row) {
    craft.name = row.getCraftName();
    craft.kind = row.getCraftTypeId();
    craft.level = row.getLevel();
    craft.cost = row.getCost();
    craft.maxHull = row.getMaxHull();
    craft.armor = row.getCraftArmor();
    craft.deflection = row.getCraftDeflection();
    craft.speed = row.getCraftSpeed();
    craft.agility = row.getCraftAgile();
    craft.launchFuel = row.getLaunchFuelCost();
    craft.pilot = row.getSkPilot();
    craft.gunnery = row.getSkGunnery();
    craft.electronics = row.getSkElectronics();
    craft.toHitShip = row.getBaseToHitShip();
    craft.toHitCraft = row.getBaseToHitCraft();
    craft.toDodge = row.getBaseToDodgeHit();
    craft.minZore = row.getMinZore();
    craft.minEcon = row.getMinEcon();
    craft.minMil = row.getMinMil();
    craft.minRank = row.getMinRank();
    craft.faction = row.getFactionId();
    craft.weaponId = row.getShipWeaponId();
    // Only the pointer is taken, so a Craft is good for the length of one panel call and shouldn't
    // be stored.
    craft.weapon = row.getWeapon();
    craft.picture = row.imagePath();
    craft.topPicture = row.topImagePath();
}

Craft offeredCraft(const KVESmallCraftModel& row) {
    // The empty braces zero every field first, which is what gives a type its damage, maintenance
    // and sell value of 0.
    Craft craft{};
    craft.owned = false;
    fillShared(craft, row);
    return craft;
}

Craft ownedCraft(const KVEGameSmallCraftModel& row) {
    Craft craft{};
    craft.owned = true;
    fillShared(craft, row);
    // These three have no counterpart in fillShared, since an offered type can't be damaged or
    // sold back.
    craft.damage = row.getCraftDamage();
    craft.maintenance = row.getCraftMaintenance();
    craft.sellValue = row.sellValue();
    return craft;
}

// A weapon row with an id below 1 counts as no weapon, just like a null pointer. Callers use this
// before reading the weapon, as the null test comes first.
bool hasWeapon(const Craft& craft) {
    return craft.weapon != nullptr && craft.weapon->getId() >= 1;
}

// ---- texts ----------------------------------------------------------------------

struct Missing {
    bool missing;
    // Only meaningful while the flag is set. With nothing lacking it holds a leftover of the
    // opening words, so the flag has to be asked first.
    std::string text;
};

// Each rating is compared with the craft's minimum, and being equal is enough. The ratings are all
// plain ints in the order starport, military, economy, so a swapped pair compiles without a
// warning.
Missing missingRequirements(const Craft& craft, const CraftCard& card, int starportRating, int militaryRating,
                            int economyRating, int rank) {
    std::string text = " Unable to purchase, lacking ";
    bool missing = false;
    if (card.priced()) {
        // The table's order is the order in the sentence. The number shown is the minimum needed,
        // not the shortfall: starport 2 against 4 and rank 3 against 5 give "lacking 4 Starport,
        // Rank 5".
        const struct {
            bool lacking;
            const char* format;
            int needed;
        } checks[] = {{starportRating < craft.minZore, "%d Starport, ", craft.minZore},
                      {economyRating < craft.minEcon, "%d Economy, ", craft.minEcon},
                      {militaryRating < craft.minMil, "%d Military, ", craft.minMil},
                      {rank < craft.minRank, "Rank %d, ", craft.minRank}};
        for (const auto& check : checks) {
            if (check.lacking) {
                text += format1(check.format, check.needed);
                missing = true;
            }
        }
    }
    // Removes the comma and space left by the last entry. Every format in the table therefore has
    // to end in those two characters.
    text = text.substr(0, text.size() - 2);
    // The compact card has no room for the list, so one fixed sentence replaces it; the flag stays
    // as it was.
    if (missing && card.compact) {
        text = " Unable to install, lacks minimums";
    }
    return {missing, text};
}

std::string roleText(const Craft& craft) {
    // Interdictors and bombers describe their weapon, so both an id and a row are needed before
    // its getters may be called. Without them these kinds fall through to the empty text at the
    // end.
    const bool armed = craft.weaponId > 0 && craft.weapon != nullptr;
    // Only this kind lists two hit chances, enemy craft first and ships second. The arguments must
    // keep the order of the placeholders, and names are passed as C strings because the format is
    // printf-style.
    if (craft.kind == kInterdictor && armed) {
        return CCString::createWithFormat(
                   "Attacks or defends with Lvl %d %s; %d%% to hit enemy craft, %d%% to hit ships, %d%% Evasion "
                   "Chance; Strikes with %d%% Critical and %d%% Crippling Chance",
                   craft.weapon->getLevel(), craft.weapon->getWeaponName().c_str(), craft.toHitCraft, craft.toHitShip,
                   craft.toDodge, craft.weapon->getCritChance(), craft.weapon->getEffectChance())
            ->getCString();
    }
    if (craft.kind == kBomber && armed) {
        return CCString::createWithFormat(
                   "Executes bombing runs with Lvl %d %s; %d%% Hit Chance and %d%% Evasion Chance; Strikes with %d%% "
                   "Critical and %d%% Crippling Chance",
                   craft.weapon->getLevel(), craft.weapon->getWeaponName().c_str(), craft.toHitShip, craft.toDodge,
                   craft.weapon->getCritChance(), craft.weapon->getEffectChance())
            ->getCString();
    }
    // No weapon is asked for here: the ship hit chance is shown as the boarding chance, so a
    // shuttle gets its text armed or not.
    if (craft.kind == kShuttle) {
        return format2("Launches boarding assaults against capital ships; %d%% Boarding Chance and %d%% Evasion Chance",
                       craft.toHitShip, craft.toDodge);
    }
    return "";
}

std::string classText(const Craft& craft) {
    return CCString::createWithFormat("%s (Class %d)", smallCraftTypeName(craft.kind), craft.level)->getCString();
}

// An empty string for a type and for an undamaged craft, which leaves the price corner blank in
// mode 0.
std::string damageStateText(const Craft& craft) {
    if (!craft.owned || craft.damage == 0) {
        return "";
    }
    // A row without a hull has nothing to be a share of.
    const int percent =
        craft.maxHull != 0 ? static_cast<int>(static_cast<float>(craft.damage) / craft.maxHull * 100) : 0;
    // With 13 of 40 hull points lost the share is 32.5, cut to "32% Damage". Slight damage can
    // read as 0%: 1 of 200 is half a percent, yet the text still appears because the points are
    // not zero.
    return format2("%d%% Damage +%d MP", percent, craft.maintenance);
}

// The mode picks the meaning of the corner text: damage state, cost with the factor, or a plain
// amount. Any mode other than 0 and 1 ends in the last case.
std::string craftPriceText(const Craft& craft, const CraftCard& card, float priceFactor) {
    if (card.mode == kModeNoPrice) {
        return damageStateText(craft);
    }
    // The product is cut to whole money, so a cost of 999 at a factor of 0.5 comes out as 499. The
    // craft's own cost is used even when the craft is owned.
    if (card.mode == kCraftModeBuying) {
        return CCString::createWithFormat("Costs %s", formatMoney(static_cast<int>(craft.cost * priceFactor)))
            ->getCString();
    }
    // An owned craft shows what it brings when sold, a type its list cost.
    return formatMoney(craft.owned ? craft.sellValue : craft.cost);
}

// ---- stat rows ------------------------------------------------------------------

struct StatRow {
    const char* icon;
    std::string text;
    // False dims both the icon and its text; the row keeps its place, so the columns look alike on
    // every card.
    bool lit;
    const char* hoverTitle;
    const char* hoverText;
};

// An owned craft shows what is left of its hull: 40 with 13 lost reads "27/40 Hull". A type reads
// "40 Hull". The row goes dim once nothing is left.
StatRow hullRow(const Craft& craft) {
    const int hull = craft.owned ? craft.maxHull - craft.damage : craft.maxHull;
    return {"icon_prop_hull.png", craft.owned ? format2("%d/%d Hull", hull, craft.maxHull) : format1("%d Hull", hull),
            hull > 0, "Craft Hull",
            "A measure of the craft's integrity. Hull points are reduced whenever a craft takes fire in ship combat. "
            "If a craft's hull reaches 0, it collapses and the pilot suffers a lethal blow."};
}

// Rows 0 to 2 belong under Durability, 3 to 5 under Craft Engine and 6 to 8 under Pilot Skill on
// the full card. statIconPosition relies on the same grouping, so reordering the cases moves stats
// under other headers. Titles and hovers depend on the row alone, never on the craft, which lets a
// refresh leave the hovers untouched.
StatRow statRow(const Craft& craft, int row) {
    switch (row) {
    case 0:
        return hullRow(craft);
    case 1:
        // The label shows the blocked share in whole percent, but the row is lit by the armor
        // points themselves, so a value too small to reach 1% would still be bright. Shielding
        // follows the same pattern.
        return {"icon_prop_armor.png", format1("%d%% Armor", static_cast<int>(100 * armorReduction(craft.armor, 0))),
                craft.armor > 0, "Armor",
                "A craft's armor is its first line of defense against damage from enemy fire. Armor reduces "
                "Standard Damage from weapons and prevents damage to the craft's hull."};
    case 2:
        return {"icon_prop_shield.png",
                format1("%d%% Shield", static_cast<int>(100 * shieldReduction(craft.deflection, 0))),
                craft.deflection > 0, "Shielding",
                "A craft's shielding is its second line of defense against incoming damage. Shielding reduces "
                "Standard Damage as well as Void and Radiation Damage to prevent both damage to the craft's hull "
                "and pilot."};
    case 3:
        return {"icon_prop_speed.png", format1("%d Speed", craft.speed), craft.speed > 0, "Engine Speed",
                "In ship combat, Engine Speed is used whenver a craft is near its capital ship to influence its "
                "Evasion and Hit Chance percentages. Engine Speed also helps ensure a craft can close on an enemy "
                "capital ship."};
    case 4:
        return {"icon_prop_agility.png", format1("%d Agility", craft.agility), craft.agility > 0, "Engine Agility",
                "In Ship Combat, Engine Agilty is used whenever a craft is close-in on an enemy ship to influence "
                "its Evasion and Hit Chance percentages."};
    case 5:
        return {"icon_prop_fuel.png", format1("%d Fuel/Launch", craft.launchFuel), craft.launchFuel > 0,
                "Fuel Cost to Launch",
                "The amount of Fuel consumed every time this craft is launched into ship combat. Without fuel, the "
                "craft cannot launch into battle."};
    case 6:
        return {"icon_prop_pilot.png", format1("%d Pilot", craft.pilot), craft.pilot > 0, "Pilot Skill Pool",
                "The wing specialist who pilots this craft can gain Pilot Skill bonuses up to the craft's Pilot "
                "Skill Pool, gaining +2% Evasion per point of Pilot. If the wing specialist's Skill exceeds the "
                "craft's Skill Pool no additional bonuses are granted as the wing specialist would be better "
                "suited to a more advanced craft."};
    case 7:
        return {"icon_prop_gunnery.png", format1("%d Gunnery", craft.gunnery), craft.gunnery > 0, "Gunnery Skill Pool",
                "The wing specialist who pilots this craft can gain Gunnery Skill bonuses up to the craft's "
                "Gunnery Skill Pool, gaining +2% Craft Hit Chance per point of Gunnery. If the wing specialist's "
                "Skill exceeds the craft's Skill Pool no additional bonuses are granted as the wing specialist "
                "would be better suited to a more advanced craft."};
    // Takes row 8, and would take any higher number too, so raising kStatRows without a new case
    // repeats this row.
    default:
        return {"icon_prop_electronics.png", format1("%d Electronics", craft.electronics), craft.electronics > 0,
                "Electronics Skill Pool",
                "The wing specialist who pilots this craft can gain Electronics Skill bonuses up to the craft's "
                "Electronics Skill Pool, gaining +2% Craft Hit Chance or Boarding Chance per point of "
                "Electronics. If the wing specialist's Skill exceeds the craft's Skill Pool no additional "
                "bonuses are granted as the wing specialist would be better suited to a more advanced craft."};
    }
}

// Later columns add a fixed amount that cancels the rows before them, so all columns start level.
// On the compact card, 430 high, rows 0 and 5 both stand at 368; on the full card, 345 high, rows
// 0, 3 and 6 all stand at 245. Changing the step of 40 means changing those amounts as well.
CCPoint statIconPosition(int row, const CraftCard& card) {
    if (card.compact) {
        return row < 5 ? CCPoint(130, card.h - 62 - 40 * row) : CCPoint(320, card.h + 138 - 40 * row);
    }
    if (row < 3) {
        return CCPoint(190, card.h - 100 - 40 * row);
    }
    return row < 6 ? CCPoint(380, card.h + 20 - 40 * row) : CCPoint(600, card.h + 140 - 40 * row);
}

// ---- weapon damage --------------------------------------------------------------

struct DamagePiece {
    // Icon and text have separate tags because a refresh switches and rewrites them one by one.
    int iconTag;
    int textTag;
    const char* icon;
    const char* hoverTitle;
    const char* hoverText;
};

// The index in this table ties together the texts, the shown flags and the positions, so all of
// them must keep the order standard, void, radiation. fitRoleAboveDamage also takes the first
// entry's icon as the height of the damage row.
const DamagePiece kDamagePieces[] = {
    {kTagDamageIcon, kTagDamageText, "icon_prop_shipdanger.png", "Standard Damage",
     "The Standard Damage of a craft's weapon is dealt directly to its target's hull after being reduced by Armor. Any "
     "damage hitting the hull also cascades down into ship components, crew, and morale damage after being reduced "
     "by Shielding."},
    {kTagVoidIcon, kTagVoidText, "icon_prop_void.png", "Void Damage",
     "The Void Damage of a craft's weapon deals 50% of its damage to the target's hull without Armor reduction. All "
     "Void Damage cascades into ship components, crew, and morale damage after being reduced by Shielding."},
    {kTagRadIcon, kTagRadText, "icon_prop_rad.png", "Radiation Damage",
     "The Radiation Damage of a craft's weapon deals 33% of its damage to the target's hull without Armor reduction. "
     "All Radiation Damage cascades into ship components, crew, and morale damage after being reduced by Shielding."},
};

// The texts of the three pieces, in kDamagePieces order.
struct DamageTexts {
    std::string text[3];
};

DamageTexts damageTexts(const KVEShipWeaponModel* weapon) {
    // Gives three empty strings, so labels can still be made for a craft without a weapon and
    // filled by a later refresh.
    if (weapon == nullptr) {
        return {};
    }
    // The dice are taken as one die added to a fixed base: damage 4 with 6 dice sides reads "5-10
    // Damage", as the lowest roll is 1.
    return {{format2("%d-%d Damage", weapon->getDamage() + 1, weapon->getDamage() + weapon->getDamageDice()),
             extraDamageRange("%d-%d Void Dmg", weapon->getVoidDamage()),
             extraDamageRange("%d-%d Radiation Dmg", weapon->getRadDamage())}};
}

// Standard damage stands on the left; void and radiation are both given the same place on the
// right, 270 across on the compact card and 510 on the full one.
CCPoint damageIconPosition(int piece, const CraftCard& card) {
    if (card.compact) {
        return piece == 0 ? CCPoint(50, 55) : CCPoint(card.w / 2 + 20, 55);
    }
    return piece == 0 ? CCPoint(card.w / 2 - 180, 47) : CCPoint(card.w / 2 + 110, 47);
}

// ---- building ---------------------------------------------------------------------

// An image file the data names; a missing one gives an empty sprite.
CCSprite* imageSprite(const std::string& file) {
    // CCSprite::create returns null when the file can't be loaded. The empty sprite put in its
    // place lets the caller set anchor, position and tag as usual.
    CCSprite* sprite = CCSprite::create(file.c_str());
    return sprite != nullptr ? sprite : CCSprite::create();
}

// Faction 0 stands for a craft without a faction, which gets no banner in any mode.
bool bannerShown(const Craft& craft, const CraftCard& card) {
    return card.priced() && craft.faction != 0;
}

void buildPictures(CCNode* node, const Craft& craft, const CraftCard& card) {
    CCSprite* picture = nullptr;
    // Both branches leave the picture hanging from its top left corner under the header, and both
    // end with the same tag, so the refresh can find it whatever the layout.
    if (card.compact) {
        picture = KWGDataSprite::create(craft.topPicture, CCPoint(0, 1), CCPoint(7, card.h - 42));
    } else {
        picture = imageSprite(craft.picture);
        picture->setAnchorPoint(CCPoint(0, 1));
        picture->setPosition(CCPoint(7, card.h - 60));
        picture->setScale(0.5f);
    }
    node->addChild(picture, 0, kCraftTagPicture);
    // Made even when it won't be shown, so that a refresh with a craft of some faction finds a
    // sprite to change and only has to switch it on.
    CCSprite* banner = KWGDataSprite::create(factionSmallBannerImage(craft.faction), CCPoint(1, 1),
                                             CCPoint(44, card.compact ? card.h - 38 : card.h - 48));
    banner->setScale(0.9f);
    banner->setVisible(bannerShown(craft, card));
    node->addChild(banner, 0, kCraftTagBanner);
}

// Makes every label that a refresh may need, hidden where it doesn't apply yet, because the
// refresh only changes texts and visibility and adds nothing.
void buildCraftTexts(KWGInterfaceBuilder& builder, CCNode* node, const Craft& craft, const CraftCard& card,
                     const Missing& missing, float priceFactor) {
    const float w = card.w;
    const float h = card.h;
    addLabel(builder, node, missing.text, kCraftTagMissing, kKWGFontRed, 0, CCPoint(1, 0.5f), CCPoint(w - 14, 20))
        ->setVisible(card.priced() && missing.missing);
    if (card.compact) {
        addLabel(builder, node, craft.name, kCraftTagName, kKWGFontTitle, w - 160, CCPoint(0, 1), CCPoint(8, h - 10))
            ->setScale(0.9f);
        addLabel(builder, node, roleText(craft), kTagRole, kFontTable4, w - 60, CCPoint(0.5f, 1),
                 CCPoint(w / 2, h - 246));
    } else {
        // The anchor is the middle of the top edge, so the label's x is its centre. fitCardName
        // counts on that when it measures room to both sides.
        addLabel(builder, node, craft.name, kCraftTagName, kKWGFontTitle, w - 200, CCPoint(0.5f, 1),
                 CCPoint(w / 2 + 12, h - 10))
            ->setScale(kFullCardNameScale);
        addLabel(builder, node, roleText(craft), kTagRole, kFontTable4, w - 140, CCPoint(0.5f, 0.5f),
                 CCPoint(w / 2 + 48, h - kFullCardRoleDrop));
    }
    const char* headers[] = {"Durability", "Craft Engine", "Pilot Skill"};
    // These match the x of the stat icon columns in statIconPosition for the full card and have to
    // move together with them.
    const float headerX[] = {190, 380, 600};
    for (int i = 0; i < 3; ++i) {
        // Headers get no tag of their own since their words never change. The compact card makes
        // them too but keeps them hidden.
        addLabel(builder, node, headers[i], -1, kFontTable4, w - 140, CCPoint(0, 1), CCPoint(headerX[i], h - 48))
            ->setVisible(!card.compact);
    }
    // On the full card the right edge is fixed, so a longer class text grows towards the name;
    // fitCardName reads its left edge for that reason. On the compact card it sits at the bottom
    // left, away from the name.
    addLabel(builder, node, classText(craft), kTagClass, kCraftFontYellow, w,
             card.compact ? CCPoint(0, 0.5f) : CCPoint(1, 1), card.compact ? CCPoint(12, 16) : CCPoint(w - 12, h - 10));

    const std::string price = craftPriceText(craft, card, priceFactor);
    const CCPoint priceAnchor = card.compact ? CCPoint(1, 1) : CCPoint(0, 1);
    const CCPoint pricePosition = card.compact ? CCPoint(w - 12, h - 10) : CCPoint(12, h - 10);
    const float priceScale = card.compact ? 1.0f : 1.1f;
    // Without a price the label can only hold the damage state, hence red from the start. The font
    // is chosen at this point and not changed by a refresh.
    addLabel(builder, node, price, kCraftTagPrice, card.priced() ? kCraftFontYellow : kKWGFontRed, w, priceAnchor,
             pricePosition)
        ->setScale(priceScale);
    // The red copy shares text, anchor, place and scale with the yellow label, so showing one in
    // place of the other doesn't make the price jump. It starts hidden.
    if (card.priced()) {
        CCLabelBMFont* twin =
            addLabel(builder, node, price, kCraftTagPriceRed, kKWGFontRed, w, priceAnchor, pricePosition);
        twin->setScale(priceScale);
        twin->setVisible(false);
    }
}

// Shrinks a long name on the full card until it clears both neighbours while its centre stays put.
// Since both neighbours are measured, their texts must be set before this runs.
void fitCardName(CCNode* node, const CraftCard& card) {
    CCNode* name = node->getChildByTag(kCraftTagName);
    CCNode* kind = node->getChildByTag(kTagClass);
    if (card.compact || name == nullptr || kind == nullptr || name->getContentSize().width <= 0) return;
    // Back to the normal scale first; otherwise a name shrunk for one craft would stay small for
    // the next, shorter one.
    name->setScale(kFullCardNameScale);
    const float centre = name->getPositionX();
    // Say the centre is 412, the class starts at 640 and the price ends at 150. The room is 228 on
    // the right and 262 on the left, and the smaller side counts, as the name grows evenly to both
    // sides.
    float room = kind->boundingBox().getMinX() - centre;
    if (CCNode* price = node->getChildByTag(kCraftTagPrice)) {
        room = std::min(room, centre - price->boundingBox().getMaxX());
    }
    // With a room of 228 this gives 2 * 212 = 424. A name 450 wide would take 495 at scale 1.1, so
    // it is set to 424 / 450, about 0.94.
    const float width = 2 * (room - kNameGap);
    // When the neighbours leave no room at all the width is zero or negative, and a scale made
    // from it would hide or mirror the name. It then keeps its normal scale.
    if (name->boundingBox().size.width > width && width > 0) {
        name->setScale(width / name->getContentSize().width);
    }
}

// The lowest edge of the stat rows' icons; above everything when none.
float statRowsBottom(CCNode* node) {
    // Starts at the card's full height, so any icon found below that lowers it. The bounding box
    // includes the scale set by fitIconToRow.
    float bottom = node->getContentSize().height;
    for (int row = 0; row < kStatRows; ++row) {
        if (CCNode* icon = node->getChildByTag(kTagStatIcon + row))
            bottom = std::min(bottom, icon->boundingBox().getMinY());
    }
    return bottom;
}

// An armed craft's role stands between the stat rows and the damage row:
// on the full card it rises to end above the damage icons and shrinks when
// it is taller than the gap; on the compact card it shrinks in place.
void fitRoleAboveDamage(CCNode* node, const CraftCard& card) {
    CCNode* role = node->getChildByTag(kTagRole);
    CCNode* icon = node->getChildByTag(kDamagePieces[0].iconTag);
    // The damage icon is built for every craft and only hidden when unused, so this test doesn't
    // tell armed from unarmed craft.
    if (role == nullptr || icon == nullptr) return;
    // Undo an earlier shrink before measuring, so repeated refreshes don't add up.
    role->setScale(1.0f);
    const float tall = role->getContentSize().height;
    const float floor = icon->boundingBox().getMaxY() + kRoleGap;
    if (tall <= 0) return;
    // The compact role hangs from its top edge at 184, so its position less the floor is exactly
    // the height it may take. Scaling around that edge keeps the top in place.
    if (card.compact) {
        const float room = role->getPositionY() - floor;
        if (tall > room && room > 0) role->setScale(room / tall);
        return;
    }
    // A former refresh may have moved the label, so it goes back to its normal centre at 345 - 242
    // = 103 before the test whether it fits there.
    role->setPositionY(card.h - kFullCardRoleDrop);
    if (role->boundingBox().getMinY() >= floor) return;
    // With the icons' lowest edge at 147 and the floor at 66, the room is 147 - 4 - 66 = 77. A
    // role 80 tall is scaled to 77 / 80.
    const float room = statRowsBottom(node) - kRoleGap - floor;
    if (tall > room && room > 0) role->setScale(room / tall);
    // Puts the lower edge on the floor whatever the anchor: with an anchor of 0.5 and a scaled
    // height of 77 the centre goes to 66 + 38.5 = 104.5, and the top ends at 143, 4 below the
    // icons.
    role->setPositionY(floor + role->getAnchorPoint().y * tall * role->getScale());
}

void addCraftHover(KVXHoverLayer* hoverLayer, CCNode* target, const char* title, const char* text, int hoverGroup) {
    // A null hover layer is allowed and gives a card without hovers.
    if (hoverLayer != nullptr) {
        hoverLayer->addHover(target, KVHover::create(title, text, "", hoverGroup, ""));
    }
}

// The stat rows stand 40 points apart: an icon taller than its row would lie
// over its neighbour's, and so would their hovers.
constexpr float kStatIconRoom = 36.0f;

void fitIconToRow(CCSprite* icon) {
    const float height = icon->getContentSize().height;
    // Only shrinks: an icon 48 high gets 36 / 48 = 0.75, a smaller one keeps its size.
    if (height > kStatIconRoom) icon->setScale(kStatIconRoom / height);
}

void buildStats(KWGInterfaceBuilder& builder, CCNode* node, const Craft& craft, const CraftCard& card,
                KVXHoverLayer* hoverLayer, int hoverGroup) {
    for (int row = 0; row < kStatRows; ++row) {
        const StatRow stat = statRow(craft, row);
        const CCPoint at = statIconPosition(row, card);
        CCSprite* icon = KWGDataSprite::create(stat.icon, CCPoint(0.5f, 0.5f), at);
        fitIconToRow(icon);
        node->addChild(icon, 0, kTagStatIcon + row);
        // The text starts 30 to the right of the icon's centre and is anchored at its lower left,
        // so icon and text move together when a position changes.
        CCLabelBMFont* value = addLabel(builder, node, stat.text, kTagStatValue + row, kKWGFontSmallBlue, 0,
                                        CCPoint(0, 0), CCPoint(at.x + 30, at.y - 10));
        icon->setOpacity(stat.lit ? 255 : kDimmed);
        value->setOpacity(stat.lit ? 255 : kDimmed);
        // Icon and value get the same hover, so pointing at either explains the stat.
        addCraftHover(hoverLayer, icon, stat.hoverTitle, stat.hoverText, hoverGroup);
        addCraftHover(hoverLayer, value, stat.hoverTitle, stat.hoverText, hoverGroup);
    }
}

void buildDamage(KWGInterfaceBuilder& builder, CCNode* node, const Craft& craft, const CraftCard& card,
                 KVXHoverLayer* hoverLayer, int hoverGroup) {
    const DamageTexts texts = damageTexts(craft.weapon);
    const bool armed = hasWeapon(craft);
    // The armed flag comes first in each test, so the weapon's getters are not reached when there
    // is no weapon.
    const bool shown[] = {armed, armed && craft.weapon->getVoidDamage() != 0,
                          armed && craft.weapon->getRadDamage() != 0};
    for (int piece = 0; piece < 3; ++piece) {
        const DamagePiece& made = kDamagePieces[piece];
        const CCPoint at = damageIconPosition(piece, card);
        CCSprite* icon = KWGDataSprite::create(made.icon, CCPoint(0.5f, 0.5f), at);
        // Unused pieces are hidden, not left out: the same node may later show a craft whose
        // weapon needs them, and hovers are added only while building.
        icon->setVisible(shown[piece]);
        node->addChild(icon, 0, made.iconTag);
        CCLabelBMFont* text = addLabel(builder, node, texts.text[piece], made.textTag, kKWGFontSmallBlue, 0,
                                       CCPoint(0, 0), CCPoint(at.x + 30, at.y - 10));
        text->setVisible(shown[piece]);
        addCraftHover(hoverLayer, icon, made.hoverTitle, made.hoverText, hoverGroup);
        addCraftHover(hoverLayer, text, made.hoverTitle, made.hoverText, hoverGroup);
    }
}

// Fills an empty node in drawing order, since parts with equal z are drawn as they were added:
// frames first, then header, pictures, texts and stats. The size is set at the start because
// statRowsBottom reads it later.
void buildCraftCard(KWGInterfaceBuilder& builder, CCNode* node, const Craft& craft, const CraftCard& card,
                    const Missing& missing, float priceFactor, KVXHoverLayer* hoverLayer, int hoverGroup) {
    node->setContentSize(CCSize(card.w, card.h));
    addFrame(node, "ui_frame_dropout.png", kKWGTagRowBackground, CCSize(card.w, card.h), true);
    // Only a card for buying gets these two extra frames, so other code should expect them to be
    // absent in the other modes.
    if (card.mode == kCraftModeBuying) {
        addFrame(node, "ui_frame_dropout_highlight.png", kKWGTagRowHighlight, CCSize(card.w, card.h), false);
        addFrame(node, "ui_frame_dropout_disabled.png", kTagDisabledFrame, CCSize(card.w, card.h), false);
    }
    CCScale9Sprite* header = CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    // Ten points narrower than the card on each side; the height is the sprite's own.
    header->setContentSize(CCSize(card.w - 20, header->getContentSize().height));
    header->setAnchorPoint(CCPoint(0.5f, 0.5f));
    header->setPosition(CCPoint(card.w / 2, card.h - 28));
    node->addChildKeepZ(header);
    buildPictures(node, craft, card);
    buildCraftTexts(builder, node, craft, card, missing, priceFactor);
    buildStats(builder, node, craft, card, hoverLayer, hoverGroup);
    buildDamage(builder, node, craft, card, hoverLayer, hoverGroup);
    // Both fits come last, as they measure labels and icons by tag and would return early if those
    // were not there yet.
    fitCardName(node, card);
    fitRoleAboveDamage(node, card);
}

// ---- refreshing -----------------------------------------------------------------

void swapCraftPicture(KWGInterfaceBuilder& builder, CCNode* node, int tag, const std::string& name, bool fromSheet) {
    // The last argument must say the same about the picture's source as the way the part was
    // built: true for those made through KWGDataSprite, false for the full card's image file.
    builder.setSpriteImage(dynamic_cast<CCSprite*>(node->getChildByTag(tag)), name.c_str(), fromSheet);
}

void setOpacity(CCNode* node, int tag, GLubyte opacity) {
    // Icons and labels share this interface but not a convenient base, so the cast finds it at run
    // time. A child that doesn't exist gives null and is passed over.
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node->getChildByTag(tag))) {
        rgba->setOpacity(opacity);
    }
}

// Void wins over radiation here: only one of the two shares the spot.
void refreshDamage(CCNode* node, const Craft& craft) {
    const DamageTexts texts = damageTexts(craft.weapon);
    const KVEShipWeaponModel* weapon = craft.weapon;
    const bool standard = weapon != nullptr && weapon->getDamage() > 0;
    const bool voidShown = weapon != nullptr && weapon->getVoidDamage() >= 1;
    // Radiation gives way whenever void is shown: a weapon with void 2 and radiation 3 displays
    // only the void range at the shared spot.
    const bool radShown = !voidShown && weapon != nullptr && weapon->getRadDamage() >= 1;
    const bool shown[] = {standard, voidShown, radShown};
    for (int piece = 0; piece < 3; ++piece) {
        const bool visible = shown[piece] && hasWeapon(craft);
        // A hidden label keeps its old text, which does no harm since it is rewritten before being
        // shown again.
        if (visible) {
            setText(node, kDamagePieces[piece].textTag, texts.text[piece]);
        }
        setShown(node, kDamagePieces[piece].iconTag, visible);
        setShown(node, kDamagePieces[piece].textTag, visible);
    }
}

// Writes a craft's values into the parts made by buildCraftCard, found by tag. Sizes, positions,
// fonts, frames and hovers stay as built; only the two fits at the end move or scale anything.
void refreshCraftCard(KWGInterfaceBuilder& builder, CCNode* node, const Craft& craft, const CraftCard& card,
                      const Missing& missing, float priceFactor) {
    setText(node, kCraftTagName, craft.name);
    setText(node, kTagRole, roleText(craft));
    setText(node, kTagClass, classText(craft));
    const std::string price = craftPriceText(craft, card, priceFactor);
    setText(node, kCraftTagPrice, price);
    if (card.mode == kCraftModeBuying) {
        setText(node, kCraftTagPriceRed, price);
    }
    const bool showMissing = card.priced() && missing.missing;
    if (showMissing) {
        setText(node, kCraftTagMissing, missing.text);
    }
    setShown(node, kCraftTagMissing, showMissing);
    // For faction 0 the old picture is left in place, and the line after this hides it.
    if (craft.faction != 0) {
        swapCraftPicture(builder, node, kCraftTagBanner, factionSmallBannerImage(craft.faction), true);
    }
    setShown(node, kCraftTagBanner, bannerShown(craft, card));
    swapCraftPicture(builder, node, kCraftTagPicture, card.compact ? craft.topPicture : craft.picture, card.compact);
    for (int row = 0; row < kStatRows; ++row) {
        const StatRow stat = statRow(craft, row);
        // The icon's name is the same for each craft, but setting it along with the text keeps the
        // row complete from one StatRow.
        swapCraftPicture(builder, node, kTagStatIcon + row, stat.icon, true);
        setText(node, kTagStatValue + row, stat.text);
        setOpacity(node, kTagStatIcon + row, stat.lit ? 255 : kDimmed);
        setOpacity(node, kTagStatValue + row, stat.lit ? 255 : kDimmed);
    }
    refreshDamage(node, craft);
    // Run again after all texts are set, because a new name, class, price or role changes the
    // sizes they measure.
    fitCardName(node, card);
    fitRoleAboveDamage(node, card);
}

// The common path of both panel methods: work out the card's size and what is lacking, then build
// or refresh. The hover arguments matter only on the first call for a node.
void craftCard(KWGInterfaceBuilder& builder, CCNode* node, const Craft& craft, bool compact, int mode,
               int starportRating, int militaryRating, int economyRating, float priceFactor, int rank,
               KVXHoverLayer* hoverLayer, int hoverGroup) {
    // Has to be asked before anything is added. Building twice on one node would leave two sets of
    // parts with the same tags, and lookups would find only the first.
    const bool refresh = node->getChildByTag(kCraftTagName) != nullptr;
    // The compact card is 500 by 430, the full one 800 by 345. Fixed positions all over the layout
    // code are set for these sizes.
    const CraftCard card = {compact, mode, compact ? 500.0f : 800.0f, compact ? 430.0f : 345.0f};
    const Missing missing = missingRequirements(craft, card, starportRating, militaryRating, economyRating, rank);
    if (refresh) {
        refreshCraftCard(builder, node, craft, card, missing, priceFactor);
    } else {
        buildCraftCard(builder, node, craft, card, missing, priceFactor, hoverLayer, hoverGroup);
    }
}

}  // namespace

// Shows a craft type that nobody owns yet: no damage, and the list cost as price. The type is
// dereferenced at once and must not be null.
void KWGInterfaceBuilder::craftOfferPanel(CCNode* node, KVESmallCraftModel* craftType, bool compact, int mode,
                                          int starportRating, int militaryRating, int economyRating, float priceFactor,
                                          int rank, KVXHoverLayer* hoverLayer, int hoverGroup) {
    craftCard(*this, node, offeredCraft(*craftType), compact, mode, starportRating, militaryRating, economyRating,
              priceFactor, rank, hoverLayer, hoverGroup);
}

// Works like craftOfferPanel, but with the craft's remaining hull, damage state and sell value.
// The craft is read during the call only, so after a repair or damage the caller has to call again
// with the same node.
void KWGInterfaceBuilder::craftPanel(CCNode* node, KVEGameSmallCraftModel* craft, bool compact, int mode,
                                     int starportRating, int militaryRating, int economyRating, float priceFactor,
                                     int rank, KVXHoverLayer* hoverLayer, int hoverGroup) {
    craftCard(*this, node, ownedCraft(*craft), compact, mode, starportRating, militaryRating, economyRating,
              priceFactor, rank, hoverLayer, hoverGroup);
}
