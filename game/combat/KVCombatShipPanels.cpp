// The ship combat screen's information displays: each ship's status panel
// with its hovers, the enemy title, the turn counter and range display, the
// reactor-point labels of both ships and of the order panel, and the toast
// every order uses for its confirmations and refusals. None of it changes
// the fight; the panels show the values of the turn's start.
#include <string>

#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/story/KVSpineManager.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Every hover made by fillStatusPanel carries this group, so refreshStatusPanels can drop the old
// status hovers without touching the layer's other groups.
constexpr int kStatusHoverGroup = 1;
// The entry's icon is looked up under the next number: with the label at 7200 the icon is found at
// 7201. Keep that number free within an entry's holder.
constexpr int kStatusLabelTag = 7200;
constexpr int kEnemyTitleTag = 1101;
constexpr int kRangeNodeTag = 20000;
// The combat log removes the fight's toast by the same three numbers, 21000 to 21002, held in
// constants of its own. Change both places together, or an old toast stays up beside the opened
// log.
constexpr int kToastTitleTag = 21000;
constexpr int kToastTextTag = 21001;
constexpr int kToastBackdropTag = 21002;
// The turn counter uses this depth as well, so it stands level with the toast's two text lines.
constexpr int kToastZ = 98;
// The middle of a plain toast's line, above the order bar and its reactor
// points (which stand 214 up).
constexpr float kFightToastY = 290;
// The component type by which engineCompartment recognises the engine's deck compartment.
constexpr int kPanelEngineComponent = 3;
// The first range at which speed takes agility's place: range 3 still shows agility, range 4 shows
// speed.
constexpr int kSpeedRangeFrom = 4;
constexpr float kStatusIconScale =
    0.5f;  // our icon pictures are drawn at twice the rows' height  // ranges 4 and 5 show speed in place of agility

// One entry of a status panel: its picture, its line and its hover.
struct StatusEntry {
    std::string text;
    // Plain pointers are enough for the picture, title and body because they point at string
    // literals, which last as long as the program. The line and the subheader can be formatted at
    // run time, so they own their text.
    const char* icon;
    const char* title;
    const char* body;
    std::string subheader;
};

// Entry order: hull, morale, armour, shield, engine, agility or speed.
const CCPoint kOurEntryAt[6] = {{190, 70}, {190, 35}, {0, 70}, {0, 35}, {410, 70}, {410, 35}};
// Both position tables are read by entry index in fillStatusPanel and need one point per entry.
// The negative x puts the enemy's engine and agility entries left of the panel's own origin.
const CCPoint kEnemyEntryAt[6] = {{0, 70}, {0, 35}, {210, 70}, {210, 35}, {-160, 70}, {-160, 35}};

// Builds six entries for any values, in the order of the position tables. The order is a contract:
// fillStatusPanel treats index 4 as the engine, so an entry put in before it would move the Dead
// Engine case to the wrong line.
std::vector<StatusEntry> statusEntries(const KVCombatStatusValues& v) {
    std::vector<StatusEntry> entries;
    entries.push_back({rowFormat("%d/%d Hull", v.hull, v.hullMax), "icon_prop_hull.png", "Ship Hull (Current/Max)",
                       "A measure of the ship's integrity, hull points are reduced through combat or dangers "
                       "encountered while traveling. If a ship's hull reaches 0, it collapses and everyone on board "
                       "dies.",
                       ""});
    entries.push_back({rowFormat("%d Avg Morale", v.morale), "icon_prop_morale.png", "Crew Morale",
                       "If a crew's average Morale drops below 25 they will rise up against their captain and "
                       "forcefully surrender to the enemy.",
                       ""});
    // The caps in the hover's extra text are asked from the rules, so the explanation follows them
    // when they change.
    entries.push_back({rowFormat("%d%% Armor", v.armorPercent), "icon_prop_armor.png", "Hull Armor",
                       "A ship's armor is the first line of defense against enemy fire. Armor soaks damage from "
                       "enemy weapons and prevents damage to the hull.",
                       rowFormat("A ship hull's base Armor and Armor from components maxes out at %d%%. Buffing "
                                 "Talents in ship combat can raise Armor to a maximum of %d%%.",
                                 armorCurveCap(), armorTotalCap())});
    entries.push_back(
        {rowFormat("%d%% Shield", v.shieldPercent), "icon_prop_shield.png", "Internal Shielding",
         "A ship's internal shielding is the second line of defense and protects a ship's components and crew. Any "
         "damage from enemy weapons that gets through the ship's armor is reduced by Shielding and then applied to "
         "the ship's components and crew.",
         rowFormat("A ship hull's base Shield and Shield from components maxes out at %d%%. Buffing Talents in ship "
                   "combat can raise Shield to a maximum fo %d%%.",
                   shieldCurveCap(), shieldTotalCap())});
    // This entry is built even for a ship without an engine compartment. fillStatusPanel then
    // writes Dead Engine in its place, but the entry has to exist to keep the sixth one at index
    // 5.
    entries.push_back({rowFormat("Engine %d%%", v.enginePercent), "icon_prop_engine.png", "Engine Health",
                       "If the ship's void engine is reduced below 40% health, it will cease to burn and the ship "
                       "will be at the mercy of the enemy.",
                       ""});
    // One of the two branches runs, so the sixth place is filled at any range and the panel's
    // entry count stays the same when the range changes.
    if (v.showsSpeed) {
        entries.push_back(
            {rowFormat("%d Speed", v.speed), "icon_prop_speed.png", "Engine Speed",
             "Speed is the most important ship attribute for changing range, avoiding attacks and boarding at Range "
             "4 or 5. Agility is used at shorter ranges.",
             "In ship combat, Engine Speed is used at Range 4 or 5 as strong dice for Attacking, Defending, "
             "attempting to escape, changing range and in boarding assaults. In addition, if your Engine Speed "
             "exceeds the enemy's Speed in these tests, you gain a percentage bonus to all of your dice pools."});
    } else {
        entries.push_back(
            {rowFormat("%d Agility", v.agility), "icon_prop_agility.png", "Engine Agility",
             "Agility is the most important ship attribute for changing range, avoiding attacks and boarding at "
             "Range 1, 2 or 3. Speed is used at longer ranges.",
             "In ship combat, Engine Agility is used at Range 1, 2 or 3 as strong dice for Attacking, Defending, "
             "changing range and in boarding assaults. In addition, if your Engine Agility exceeds the enemy's "
             "Agility in these tests, you gain a percentage bonus to all of your dice pools."});
    }
    return entries;
}

// Fade in, hold, fade out; the node stays at opacity 0 until the next toast.
engine::CCFiniteTimeAction* toastFade(float in, float hold, float out) {
    // The closing nullptr ends the variable argument list; without it the sequence would read past
    // its last action. The whole run lasts the sum of the three times, for example 0.35 + 2.0 +
    // 0.5 = 2.85 seconds.
    return engine::CCSequence::create(engine::CCFadeIn::create(in), engine::CCDelayTime::create(hold),
                                      engine::CCFadeOut::create(out), nullptr);
}

}  // namespace

// ---- Status panels

KVEShipDeckCompartmentModel* KVCombatShip::engineCompartment(KVMapShipSprite* ship) {
    // Returns the first compartment of the engine type, or null when the ship has no compartment
    // list or no such compartment. statusValues takes null as a ship without an engine.
    engine::CCArray* decks = ship->getCompartments();
    for (unsigned int i = 0; decks != nullptr && i < decks->count(); ++i) {
        auto* deck = static_cast<KVEShipDeckCompartmentModel*>(decks->objectAtIndex(i));
        if (deck->getComponentType() == kPanelEngineComponent) {
            return deck;
        }
    }
    return nullptr;
}

// Collects the figures for one ship's panel from its row, effects, compartments and engine, plus
// the range from the pending fight. It only reads, so it can be called at any time once both ship
// and fight are loaded.
KVCombatStatusValues KVCombatShip::statusValues(KVMapShipSprite* ship) {
    KVCombatStatusValues v;
    KVEGameShipModel* row = ship->getShip();
    v.hull = row->getHull();
    v.hullMax = row->getHullMax();
    v.morale = ship->getAverageSpirit();
    KVEShipEffectModel* effects = ship->getEffectTotals();
    // A ship may have no effect totals; its bonuses then count as 0.
    const int armorBonus = effects != nullptr ? effects->getArmorBonus() : 0;
    const int shieldBonus = effects != nullptr ? effects->getDeflectionBonus() : 0;
    // The totals are asked for only when both the ship type and the component summary are there.
    // Otherwise the two percentages keep the defaults of the values struct.
    if (ship->getShipType() != nullptr && ship->getComponentSummary() != nullptr) {
        // The reduction is a fraction and the cast cuts off what is left after the percent: 0.348
        // shows as 34, not 35.
        v.armorPercent = static_cast<int>(100 * armorReduction(ship->totalArmor(), armorBonus));
        v.shieldPercent = static_cast<int>(100 * shieldReduction(ship->totalDeflection(), shieldBonus));
    }
    KVEShipDeckCompartmentModel* engineDeck = engineCompartment(ship);
    v.hasEngine = engineDeck != nullptr;
    // The compartment stores damage, the panel shows health: damage 35 gives Engine 65%.
    v.enginePercent = engineDeck != nullptr ? 100 - engineDeck->getComponentDamage() : 0;
    // The engine model is a separate source from the engine compartment above. Without it agility,
    // speed and the reactor maximum stay at their defaults, whatever the compartment says.
    if (KVEShipEngineModel* engine = ship->getEngine()) {
        v.agility = engine->getShipAgile();
        v.speed = engine->getShipSpeed();
        v.reactorMax = engine->getActionPoints();
    }
    v.reactor = ship->getActionPoints();
    v.showsSpeed = pending()->getCombatRange() >= kSpeedRangeFrom;
    return v;
}

// Brings both panels and the enemy's title up to the current values. The hover group has to go
// before the first panel is filled: both panels add to the same group, so clearing it between them
// would take our ship's hovers away again.
void KVCombatShip::refreshStatusPanels() {
    hoverLayer->removeHoverGroup(kStatusHoverGroup);
    fillStatusPanel(ourShip, ourStatusPanel, kOurEntryAt);
    fillStatusPanel(enemyShip, enemyStatusPanel, kEnemyEntryAt);
    KVEGameCharacterModel* captain = enemyShip->getCaptain();
    auto* title = dynamic_cast<engine::CCLabelBMFont*>(boardLayer->getChildByTag(kEnemyTitleTag));
    // The title label is looked up, not made, here. With no label or no enemy captain the title is
    // left as it is.
    if (captain != nullptr && title != nullptr) {
        const std::string text = rowFormat("%s (Level %d, %d Hostility)", captain->getDisplayName().c_str(),
                                           captain->getLevel(), pending()->getHostilityIndex());
        // Setting a bitmap font string lays out its letters again, so an unchanged title is left
        // alone.
        if (text != title->getString()) {
            title->setString(text.c_str());
        }
    }
}

// Fills one panel, reusing what it already shows. The at argument must point to as many positions
// as statusEntries returns. A panel that does not exist is skipped.
void KVCombatShip::fillStatusPanel(KVMapShipSprite* ship, engine::CCNode* panel, const engine::CCPoint* at) {
    if (panel == nullptr) {
        return;
    }
    const KVCombatStatusValues values = statusValues(ship);
    const std::vector<StatusEntry> entries = statusEntries(values);
    engine::CCArray* held = panel->getChildren();
    // Child i of the panel is taken to be the holder of entry i, so nothing else may be added to
    // the panel. If the counts differ, as on the first fill, all holders are made anew.
    if (held == nullptr || held->count() != entries.size()) {
        panel->removeAllChildren(true);
        held = nullptr;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        // Each entry in a node of its own: the builder replaces a tagged
        // label and icon of the same parent. An entry whose line is the
        // same as last turn's keeps its label and icon.
        engine::CCNode* holder = held != nullptr ? static_cast<engine::CCNode*>(held->objectAtIndex(i)) : nullptr;
        if (holder == nullptr) {
            holder = engine::CCNode::create();
            panel->addChildKeepZ(holder);
        }
        // Index 4 is the engine's place in statusEntries.
        const bool deadEngine = i == 4 && !values.hasEngine;
        const StatusEntry& entry = entries[i];
        // Comparing the line is enough to keep the icon too, since the line names its value. When
        // the range goes from 3 to 4, a text such as 12 Agility becomes 30 Speed, which differs,
        // so label and icon are both replaced.
        if (!statusEntryShows(holder, deadEngine ? "Dead Engine" : entry.text)) {
            holder->removeAllChildren(true);
            if (deadEngine) {
                addIconLabel("Dead Engine", -1, "icon_prop_engine.png", holder, at[i], false, kStatusIconScale);
            } else {
                addIconLabel(entry.text, kStatusLabelTag, entry.icon, holder, at[i], false, kStatusIconScale);
            }
        }
        // A dead engine gets no hover: its label was made without the status tag, and the health
        // text would not fit it.
        if (deadEngine) {
            continue;
        }
        // The hover is made again even when the label and icon were kept, because
        // refreshStatusPanels has just removed the whole group.
        engine::CCNode* icon = holder->getChildByTag(kStatusLabelTag + 1);
        KVHover* hover = KVHover::create(entry.title, entry.body, "", kStatusHoverGroup, entry.subheader);
        if (icon != nullptr && hover != nullptr) {
            hoverLayer->addHover(icon, hover);
        }
    }
}

// The line an entry's holder shows (its one label), or none yet.
bool KVCombatShip::statusEntryShows(engine::CCNode* holder, const std::string& text) {
    engine::CCArray* children = holder->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        // The holder also has the icon as a child; the cast passes over it and finds the label. An
        // empty holder gives false, which makes the caller build the entry.
        if (auto* line =
                dynamic_cast<engine::CCLabelBMFont*>(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) {
            return text == line->getString();
        }
    }
    return false;
}

// ---- Toast

// One toast at a time over the fight, where the fight's own toasts show.
void KVCombatShip::showToast(const std::string& text) {
    // A combat toast may still be fading, so its three parts go before the plain toast appears.
    // They hang under two parents: the backdrop under the overlay, the two text lines under this
    // screen.
    overlay->removeChildByTag(kToastBackdropTag, true);
    removeChildByTag(kToastTitleTag, true);
    removeChildByTag(kToastTextTag, true);
    KVLayer::showToast(text);
    // The base class places the toast for a general screen, so its parts can only be moved after
    // it has made them.
    for (int tag : {kKVToastTag, kKVToastBackgroundTag}) {
        if (engine::CCNode* part = getChildByTag(tag)) {
            part->setPositionY(kFightToastY);
        }
    }
}

// Shows a titled toast and returns the fade of its text line, already running, so a caller can
// refer to it. That fade takes 0.3 + 2.1 + 0.3 = 2.7 seconds; the title's takes 2.8 and the
// backdrop's 2.85, so both are still fading when it ends.
engine::CCFiniteTimeAction* KVCombatShip::showCombatToast(const std::string& title, const std::string& text) {
    const CCSize& size = getContentSize();
    overlay->removeChildByTag(kToastBackdropTag, true);
    removeChildByTag(kToastTitleTag, true);
    removeChildByTag(kToastTextTag, true);
    // Plain toasts go as well, so the two kinds do not overlap.
    removeChildByTag(kKVToastTag, true);
    removeChildByTag(kKVToastBackgroundTag, true);
    engine::CCSprite* backdrop = engine::CCSprite::createWithSpriteFrameName("ui_combat_toast_batch.png");
    // If the picture is not in the loaded sheets, the toast still shows its text without a
    // backdrop.
    if (backdrop != nullptr) {
        backdrop->setAnchorPoint(CCPoint(0.5f, 0));
        backdrop->setPosition(CCPoint(size.width / 2, 200));
        backdrop->setOpacity(0);
        overlay->addChild(backdrop, 0, kToastBackdropTag);
        backdrop->runAction(toastFade(0.35f, 2.0f, 0.5f));
    }
    engine::CCLabelBMFont* head = label(title.c_str(), -1, kKVFontModalTitle, 600);
    head->setAnchorPoint(CCPoint(0.5f, 0));
    // The title stands on 286 and grows upwards, while the text below hangs from 270 and grows
    // downwards. Long texts therefore wrap away from each other and the 16 points between them
    // stay.
    head->setPosition(CCPoint(size.width / 2, 286));
    // Starting at opacity 0 keeps the label from flashing at full strength before the fade's first
    // step.
    head->setOpacity(0);
    addChild(head, kToastZ, kToastTitleTag);
    head->runAction(toastFade(0.2f, 2.2f, 0.4f));
    engine::CCLabelBMFont* line = label(text.c_str(), -1, kKVFontBodySmallBlue, 300);
    line->setAnchorPoint(CCPoint(0.5f, 1));
    line->setScale(0.9f);
    line->setPosition(CCPoint(size.width / 2, 270));
    line->setOpacity(0);
    addChild(line, kToastZ, kToastTextTag);
    engine::CCFiniteTimeAction* fade = toastFade(0.3f, 2.1f, 0.3f);
    line->runAction(fade);
    return fade;
}

// ---- Turn counter and range display

void KVCombatShip::updateTurnLabel() {
    const CCSize& size = getContentSize();
    // The writer is made at the first call and reused afterwards. It must not remove itself when
    // its text is done, because turnWriter keeps pointing at it.
    if (turnWriter == nullptr) {
        turnWriter = KWGTextWriterWidget::create(size, 0);
        turnWriter->setAnchorPoint(CCPoint(0.5f, 1));
        turnWriter->setPosition(CCPoint(size.width / 2, size.height - 19));
        turnWriter->setRemoveWhenDone(false);
        turnWriter->setScale(1.2f);
        addChildWithZ(turnWriter, kToastZ);
    }
    // The stored turn counts from 0, the player's from 1: a stored 0 is written as Turn 1.
    turnWriter->writeText(rowFormat("Turn %d", pending()->getCombatTurn() + 1));
    // The range display's animations are named after the range, so range 3 plays R3, once and
    // without looping. If the display is not there, only the turn text changes.
    if (auto* range = dynamic_cast<spine::SkeletonAnimation*>(getChildByTag(kRangeNodeTag))) {
        range->setAnimation(0, rowFormat("R%d", pending()->getCombatRange()).c_str(), false);
    }
}

// ---- Reactor labels

std::string KVCombatShip::reactorText(KVMapShipSprite* ship) {
    // The current points come from the ship and the maximum from its engine: 3 points on an engine
    // of 8 gives 3/8 Reactor Pts. Without an engine the maximum is shown as 0.
    const int most = ship->getEngine() != nullptr ? ship->getEngine()->getActionPoints() : 0;
    return rowFormat("%d/%d Reactor Pts", ship->getActionPoints(), most);
}

// Rewrites the reactor lines over the board and the order panel's points and order count. The
// order panel's labels must exist by then, as they are used directly.
void KVCombatShip::refreshReactorLabels() {
    const CCSize& size = getContentSize();
    const std::string theirs = enemyShip->getShip()->getDisplayName() + " with " + reactorText(enemyShip);
    showReactorLabel(kCombatEnemyReactorTag, theirs, CCPoint(1, 1),
                     CCPoint(size.width - margin - 64, size.height - kReactorLinesTop));
    const std::string ours = ourShip->getShip()->getDisplayName() + " with " + reactorText(actingShip);
    showReactorLabel(kCombatOurReactorTag, ours, CCPoint(0, 1), CCPoint(2.0f * margin, size.height - kReactorLinesTop));
    reactorLabel->setString(reactorText(actingShip).c_str());
    const int ordered = getOrdersGiven();
    // No orders leave the count blank instead of showing a zero; two orders show (2). The
    // formatted string is a temporary that lives to the end of this statement, long enough for the
    // label to take its text.
    orderCountLabel->setString(ordered >= 1 ? rowFormat("(%d)", ordered).c_str() : "");
}

// A ship's reactor line over the board: made once, then given its new text
// only when that changed.
void KVCombatShip::showReactorLabel(int tag, const std::string& text, const CCPoint& anchor, const CCPoint& at) {
    auto* line = dynamic_cast<engine::CCLabelBMFont*>(boardLayer->getChildByTag(tag));
    if (line == nullptr) {
        // The wrap width follows the layout scale and is cut to whole points: at a scale of 0.75,
        // 712.5 becomes 712.
        const float shipWidth = static_cast<float>(static_cast<int>(950 * layoutScale));
        line = label(text.c_str(), -1, kKVFontBodySmallBlue, shipWidth);
        line->setAnchorPoint(anchor);
        boardLayer->addChild(line, 10, tag);
    } else if (text != line->getString()) {
        line->setString(text.c_str());
    }
    // The position is set on both paths, so an existing line also follows a changed screen size.
    line->setPosition(at);
}

// Gives an empty text while the order panel's count label has not been made.
std::string KVCombatShip::getOrderCountText() {
    return orderCountLabel != nullptr ? orderCountLabel->getString() : "";
}

void KVCombatShip::updateReactorLabel(KVMapShipSprite* ship) {
    reactorLabel->setString(reactorText(actingShip).c_str());
    reactorLabel->setVisible(true);
    orderNameLabel->setString(ship->getShip()->getDisplayName().c_str());
    orderNameLabel->setVisible(true);
}
