// The operations screen's own parts on the five-card table: the title and
// buttons the table is built with, the backdrop, the risk and reward factor
// boxes with their odds, the operation menu and the ready talents.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/roller/KVLandingSheet.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEJobModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/WorldWords.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// buildOperationMenu finds and removes the earlier menu by these tags before it adds a new one, so
// they must stay unique within the panel layer.
constexpr int kOpsMenuTag = 3004;
constexpr int kOpsMenuBackdropTag = 3005;
// Over the HUD's bars (z 23 of the panel layer).
constexpr int kOpsMenuZ = 24;
// The factor boxes: the compact popup's width and the room an odds label
// takes under a box's lines.
constexpr float kOpsCompactFactorWidth = 780;
constexpr float kOpsOddsRoom = 26;
// Icons are scaled to this height whatever the size of their picture. It is also the height of a
// factor line, which keeps icon and text on one centre line.
constexpr float kOpsFactorIconHeight = 32;
constexpr float kOpsHeaderRoom = 32;
// The room the wide form's factors leave before the box under the draw
// button.
constexpr float kOpsHangingGap = 16;
// Loaded by loadArt together with the landing sheet.
const char* const kOpsSheet = "sheets/orbitops.plist";
const char* const kOpsOddsFont = kKVFontTableTitle;
const char* const kOpsHeaderFont = kKVFontBodyYellow;

// The order is that of the cases in opsDescription: types 1, 2, 3 and then 6. Moving a text here
// means changing the index there.
const char* const kOpsDescriptions[] = {
    "Patrolling is a friendly action in which we help protect the system and its economy.",
    "Spying is an aggressive action in which we steal intelligence from the local faction.",
    "Blockading is hostile piracy and is opposed by the Faction's navy. We can hunt merchant ships for credits and "
    "cargo.",
    "Salvaging is risky business as you never know the full story and many other interested parties are also in "
    "the hunt."};

const char* opsDescription(int opType) {
    // An unknown type gets an empty text rather than null, so the result can always be handed to a
    // label.
    switch (opType) {
    case 1:
        return kOpsDescriptions[0];
    case 2:
        return kOpsDescriptions[1];
    case 3:
        return kOpsDescriptions[2];
    case 6:
        return kOpsDescriptions[3];
    default:
        return "";
    }
}

// The draw button's picture prefix by operation; the blockade's for others.
const char* opsButtonPrefix(int opType) {
    switch (opType) {
    case 1:
        return "btn_text_patrol";
    case 2:
        return "btn_text_spy";
    case 6:
        return "btn_text_salvage";
    default:
        return "btn_text_blockade";
    }
}

// The ready talents of an operation are those of its action type.
int opsTalentAction(int pendingType) {
    // The default also serves type 1. The draw itself looks up talents by
    // KVOrbitOpsRules::traitAction, so the two mappings must agree for the talents shown to be the
    // ones a draw can use.
    switch (pendingType) {
    case 2:
        return 53;
    case 3:
        return 57;
    case 6:
        return 101;
    default:
        return 55;
    }
}

// Picture scale by planet size. Sizes outside 1 to 4 are shown at the picture's natural size, the
// same as size 3.
float planetScale(int size) {
    switch (size) {
    case 1:
        return 0.25f;
    case 2:
        return 0.5f;
    case 3:
        return 1.0f;
    case 4:
        return 1.5f;
    default:
        return 1.0f;
    }
}

}  // namespace

// Must run before any sprite is made from a frame name in these sheets, since such sprites are
// looked up in the shared cache.
void KVWorldOrbitOps::loadArt() {
    // The card frames are the landing card game's.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kOpsSheet);
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kKVLandingSheet);
}

// Loads the art first, then hands the table its title, the text for having no ready talents, the
// draw button's picture and the standing with the planet's faction.
void KVWorldOrbitOps::buildScreen() {
    loadArt();
    const int opType = getOpType();
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    // There may be no rank with this faction, in which case the reputation passed on is 0.
    KVECharacterRankModel* rank = getOpsMap()->getCharacterRank(planet->getFactionId());
    initRoller(rowFormat("%s in %s", operationName(opType), planet->getName().c_str()),
               rowFormat("We have no ready Talents that can be used during %s.", operationName(opType)),
               opsButtonPrefix(opType), rank != nullptr ? rank->getRep() : 0, planet->getDanger(),
               planet->getFactionId());
}

// Lays the space picture and then the planet behind the table. A picture that cannot be created is
// left out, and the rest of the screen is unaffected.
void KVWorldOrbitOps::addBackdrop() {
    const CCSize size = getContentSize();
    KVERegionModel* region = getOpsMap()->getCurrentRegion();
    // Neighbouring region ids alternate between two pictures, and having no region gives picture
    // 0.
    const int variant = region != nullptr ? region->getId() % 2 : 0;
    if (engine::CCSprite* space = engine::CCSprite::create(rowFormat("tiles/Spacebox_%d.jpg", variant).c_str())) {
        const float width = space->getContentSize().width;
        // Only a picture that is too narrow is scaled: 1024 wide on a screen of 1280 gives 1.25. A
        // wider one keeps its size and runs over the edges.
        if (width < size.width) {
            space->setScale(size.width / width);
        }
        space->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChildWithZ(space, -2);
    }
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    // The planet's type selects the set, and its id, odd or even, selects one of the two pictures
    // in it, so a planet looks the same at each visit.
    const std::string file = rowFormat("planets/planet_%d_%d.png", planet->getType(), planet->getId() % 2);
    if (engine::CCSprite* picture = engine::CCSprite::create(file.c_str())) {
        picture->setPosition(CCPoint(size.width / 2, size.height / 2));
        picture->setScale(planetScale(planet->getSize()));
        // It shares its z with the space picture, so it is added second in order to lie on top.
        addChildWithZ(picture, -2);
    }
}

// The factors the decks weigh, for the player to see: the operation's
// description, the risk box and the reward box, each with its deck's odds
// under its lines. On a wide screen they fill the left panel; on a compact
// one the Risk and Reward Factors button shows them in its popup.
void KVWorldOrbitOps::buildFactorPanel() {
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    KVEMapZoneModel* zone = m_orbitZone;
    KVMapShipSprite* ship = getOpsMap()->getShipSprite();
    // Sums one skill over the crew and the officers, taking the getter as a member pointer: 30
    // from the crew and 12 from the officers show as 42. A group that has no skills object counts
    // as 0.
    auto skill = [ship](int (KVEJobModel::*getter)() const) {
        int total = 0;
        if (KVEJobModel* crew = ship->getShipJobSkills()) total += (crew->*getter)();
        if (KVEJobModel* officers = ship->getOfficerSkills()) total += (officers->*getter)();
        return total;
    };
    KVEGameCharacterModel* captain = ship->getCaptain();
    // Both lists are for display. Nothing in this method feeds the numbers back into the decks or
    // the draw.
    std::vector<KVOrbitalFactorLine> risk;
    std::vector<KVOrbitalFactorLine> reward;
    switch (getOpType()) {
    case 1:
        // Trade Law stands in both boxes of this operation, because it is listed as a risk and as
        // a reward with the same value.
        risk = {{rowFormat("Military %d", zone->getMilitaryRating()), "icon_prop_military.png"},
                {rowFormat("%s Size", worldSizeName(planet->getSize())), "icon_prop_systemsize.png"},
                {rowFormat("Trade Law %d", zone->getLawType()), "icon_prop_tradelaw.png"},
                {rowFormat("Starport %d", zone->getStarportRating()), "icon_prop_starport.png"}};
        reward = {{rowFormat("Trade Law %d", zone->getLawType()), "icon_prop_tradelaw.png"},
                  {rowFormat("Population %d", zone->getPopulationRating()), "icon_prop_population.png"},
                  {rowFormat("Command Skill %d", skill(&KVEJobModel::getSkCommand)), "icon_prop_command.png"},
                  {rowFormat("Capt Charisma %d", captain->getAttribute(5)), "icon_prop_charisma.png"},
                  {rowFormat("Navigation Skill %d", skill(&KVEJobModel::getSkNavigation)), "icon_prop_navigation.png"},
                  {rowFormat("Tactics Skill %d", skill(&KVEJobModel::getSkTactics)), "icon_prop_tactics.png"}};
        break;
    case 2:
        // This Law line shows the same zone value that the patrol boxes call Trade Law.
        risk = {{rowFormat("Military %d", zone->getMilitaryRating()), "icon_prop_military.png"},
                {rowFormat("Law %d", zone->getLawType()), "icon_prop_government.png"}};
        reward = {
            {rowFormat("Spice %d", zone->getSpiceRating()), "icon_prop_spice.png"},
            {rowFormat("Government %d", zone->getGovRating()), "icon_prop_government.png"},
            {rowFormat("Capt Resilience %d", captain->getAttribute(6)), "icon_prop_resilience.png"},
            {rowFormat("Capt Wisdom %d", captain->getAttribute(4)), "icon_prop_wisdom.png"},
            {rowFormat("Navigation Skill %d", skill(&KVEJobModel::getSkNavigation)), "icon_prop_navigation.png"},
            {rowFormat("Electronics Skill %d", skill(&KVEJobModel::getSkElectronics)), "icon_prop_electronics.png"}};
        break;
    case 3:
        risk = {{rowFormat("Military %d", zone->getMilitaryRating()), "icon_prop_military.png"},
                {rowFormat("Government %d", zone->getGovRating()), "icon_prop_government.png"}};
        reward = {{rowFormat("Economy %d", zone->getEconRating()), "icon_prop_credits.png"},
                  {rowFormat("Starport %d", zone->getStarportRating()), "icon_prop_starport.png"},
                  {rowFormat("Capt Resilience %d", captain->getAttribute(6)), "icon_prop_resilience.png"},
                  {rowFormat("Capt Charisma %d", captain->getAttribute(5)), "icon_prop_charisma.png"},
                  {rowFormat("Pilot Skill %d", skill(&KVEJobModel::getSkPilot)), "icon_prop_pilot.png"},
                  {rowFormat("Intimidate Skill %d", skill(&KVEJobModel::getSkIntimidate)), "icon_prop_intimidate.png"}};
        break;
    case 6:
        // Here the risks come from the planet, whereas the other operations take all or most of
        // theirs from the zone.
        risk = {{rowFormat("Danger %d", planet->getDanger()), "icon_prop_danger.png"},
                {rowFormat("%s", atmosphereName(planet->getAtmosphere())), "icon_prop_systemsize.png"}};
        reward = {
            {rowFormat("Economy %d", zone->getEconRating()), "icon_prop_credits.png"},
            {rowFormat("Starport %d", zone->getStarportRating()), "icon_prop_starport.png"},
            {rowFormat("Capt Wisdom %d", captain->getAttribute(4)), "icon_prop_wisdom.png"},
            {rowFormat("Electronics Skill %d", skill(&KVEJobModel::getSkElectronics)), "icon_prop_electronics.png"},
            {rowFormat("Pilot Skill %d", skill(&KVEJobModel::getSkPilot)), "icon_prop_pilot.png"},
            {rowFormat("Repair Skill %d", skill(&KVEJobModel::getSkRepair)), "icon_prop_repair.png"}};
        break;
    default:
        return;  // an unknown operation shows no description and no factors
    }
    // Settled once, because the width chosen here fixes how the description wraps and therefore
    // how tall the finished panel is.
    const bool compact = isCompactLayout(15);
    const float width = compact ? kOpsCompactFactorWidth : wideFactorWidth();
    // Stacked top down from y 0.
    engine::CCLayer* panel = engine::CCLayer::create();
    // Shrunk about its top left corner, where it is placed.
    panel->setContentSize(CCSize(0, 0));
    // The lower edge of what has been stacked so far. It runs negative, so its opposite is the
    // total height at the end.
    float y = 0;
    // Moves a node below the ones before it and keeps its x. The nodes have their anchor at the
    // bottom, so the position is the new lower edge: heights of 60 and then 32 put them at -60 and
    // -92.
    auto stack = [panel, &y](engine::CCNode* node, float height) {
        node->setPosition(CCPoint(node->getPositionX(), y - height));
        panel->addChildKeepZ(node);
        y -= height;
    };
    engine::CCLabelBMFont* description = label(opsDescription(getOpType()), -1, kKWGFontSmallBlue, width);
    description->setAnchorPoint(CCPoint(0, 0));
    // The height is read after the text has been wrapped to the width, and 8 is added as a gap
    // before the first header.
    stack(description, description->getContentSize().height + 8);
    engine::CCLabelBMFont* riskHeader = label("Risk Factors", -1, kOpsHeaderFont, 0);
    riskHeader->setAnchorPoint(CCPoint(0, 0));
    stack(riskHeader, kOpsHeaderRoom);
    // Building the box also registers its odds label with the screen, so the flag must match the
    // list that is passed.
    engine::CCNode* riskBox = factorBox(risk, width, true);
    stack(riskBox, riskBox->getContentSize().height);
    engine::CCLabelBMFont* rewardHeader = label("Reward Factors", -1, kOpsHeaderFont, 0);
    rewardHeader->setAnchorPoint(CCPoint(0, 0));
    stack(rewardHeader, kOpsHeaderRoom);
    engine::CCNode* rewardBox = factorBox(reward, width, false);
    stack(rewardBox, rewardBox->getContentSize().height);
    // Known only now that all parts are stacked, and needed for the scaling in both branches
    // below.
    const float height = -y;
    const CCSize size = getContentSize();
    // A compact layout without its overlay falls through to the left panel.
    if (compact && getFactorsOverlay() != nullptr) {
        // Inside the popup's box (896 x 472, centred), shrunk when taller.
        const float room = 440;
        // A panel 550 high gets 440 / 550 = 0.8; one that fits is not enlarged.
        if (height > room) panel->setScale(room / height);
        const float shown = std::min(height, room);
        // The panel hangs from its top left corner, so half its scaled width is taken off the
        // centre and half its shown height is added. At scale 0.8 that is 312 to the left and 220
        // up.
        panel->setPosition(CCPoint(size.width / 2 - width / 2 * panel->getScale(), size.height / 2 + shown / 2));
        getFactorsOverlay()->addChildWithZ(panel, 2);
    } else {
        const CCPoint origin = getLeftPanelOrigin();
        const CCPoint inset = getPanelInset();
        // The room between the upper and lower insets.
        const float room = getPanelSize().height - 2 * inset.y;
        // The second test keeps the scale from becoming zero or negative when the panel is smaller
        // than its insets.
        if (height > room && room > 0) panel->setScale(room / height);
        // The top left corner of the panel's inner area, from which the stack grows downwards.
        panel->setPosition(CCPoint(origin.x + inset.x, origin.y + getPanelSize().height - inset.y));
        getPanelLayer()->addChildWithZ(panel, 2);
    }
    setFactorsPanel(panel);
}

// The factors' width in the wide form's left panel: the panel's inner
// width, kept clear of the box that hangs between the panels under the
// draw button.
float KVWorldOrbitOps::wideFactorWidth() {
    // The width between the left and right insets, used in full when nothing hangs beside it.
    const float inner = getPanelSize().width - 2 * getPanelInset().x;
    // The hanging box has to be in the panel layer before the factors are built. If it is added
    // later, the factors take the full inner width and are not moved clear of it.
    engine::CCNode* hanging = getPanelLayer()->getChildByTag(kKVRollerFooterTag);
    if (hanging == nullptr) return inner;
    const float left = getLeftPanelOrigin().x + getPanelInset().x;
    // The space from the factors' left edge to the hanging box, less the gap: a box starting at
    // 480 with a left edge of 40 leaves 480 - 16 - 40 = 424.
    const float clear = hanging->boundingBox().getMinX() - kOpsHangingGap - left;
    // Never wider than the panel and never below half of it. With an inner width of 500, a clear
    // width of 424 is used as it is, while one of 200 is raised to 250 and so may reach under the
    // hanging box.
    return std::max(std::min(inner, clear), inner / 2);
}

// A box of factor lines, two to a row (centred at a quarter and three
// quarters of the width), over its deck's odds label.
engine::CCNode* KVWorldOrbitOps::factorBox(const std::vector<KVOrbitalFactorLine>& lines, float width, bool risk) {
    // Rounds up, so that an odd last line gets a row of its own: five lines make three rows, as
    // six do.
    const int rows = static_cast<int>((lines.size() + 1) / 2);
    const float rowPitch = 40;
    // Three rows give 26 + 120 = 146. The odds label sits in the lowest 26.
    const float height = kOpsOddsRoom + rows * rowPitch;
    engine::CCNode* box = engine::CCNode::create();
    box->setContentSize(CCSize(width, height));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i / 2);
        // The middle of the row, counted from the top: in a box 146 high the three rows lie at
        // 126, 86 and 46, clear of the odds.
        const float rowY = height - rowPitch / 2 - row * rowPitch;
        engine::CCNode* line = engine::CCNode::create();
        float x = 0;
        // When the frame is not found the line has no icon and its text starts at the left edge.
        if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(lines[i].icon)) {
            // The lower bound of 1 avoids a division by zero for a picture without height.
            icon->setScale(kOpsFactorIconHeight / std::max(icon->getContentSize().height, 1.0f));
            icon->setAnchorPoint(CCPoint(0, 0.5f));
            icon->setPosition(CCPoint(0, kOpsFactorIconHeight / 2));
            line->addChildKeepZ(icon);
            // The text starts after the icon as it is shown, not as it is stored: 64 wide at scale
            // 0.5 gives 32 + 8 = 40.
            x = icon->getContentSize().width * icon->getScale() + 8;
        }
        engine::CCLabelBMFont* text = label(lines[i].text.c_str(), -1, kKWGFontSmallWhite, 0);
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(x, kOpsFactorIconHeight / 2));
        line->addChildKeepZ(text);
        // The line is sized from its contents, because the centring and the shrinking below both
        // depend on this width.
        line->setContentSize(CCSize(x + text->getContentSize().width, kOpsFactorIconHeight));
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // A line keeps to its half of the box.
        const float column = width / 2 - 8;
        // In a box 780 wide a column has 382. A line of 400 is scaled to about 0.95, icon and text
        // together, and a shorter one is left alone.
        if (line->getContentSize().width > column) line->setScale(column / line->getContentSize().width);
        // Even indexes go left and odd ones right, so the list reads across and then down.
        line->setPosition(CCPoint(i % 2 == 0 ? width / 4 : 0.75f * width, rowY));
        box->addChildKeepZ(line);
    }
    // Starts out as blank text. The label is handed to the screen below, which can then set the
    // odds without building the box again.
    engine::CCLabelBMFont* odds = label("   ", -1, kOpsOddsFont, 0);
    odds->setAnchorPoint(CCPoint(0.5f, 0));
    odds->setPosition(CCPoint(width / 2, 0));
    box->addChildKeepZ(odds);
    // The two boxes are built alike, and this flag alone decides which of the screen's odds labels
    // this one becomes.
    if (risk) {
        setRiskOddsLabel(odds);
    } else {
        setRewardOddsLabel(odds);
    }
    return box;
}

// Builds the row of operations the place offers. It can be called again at any time, for instance
// after the operation changes, since it replaces the row it made before.
void KVWorldOrbitOps::buildOperationMenu() {
    // Removed before anything else, so that the early return below for an empty offer leaves no
    // old buttons behind.
    getPanelLayer()->removeChildByTag(kOpsMenuTag, true);
    getPanelLayer()->removeChildByTag(kOpsMenuBackdropTag, true);
    const CCSize size = getContentSize();
    const bool compact = isCompactLayout(15);
    // With no rumour on the planet the type is 0.
    const int rumorType =
        m_orbitDelegate->getPlanetRumor() != nullptr ? m_orbitDelegate->getPlanetRumor()->getRumorType() : 0;
    const KVOrbitOffers offers = KVOrbitOpsRules::offers(m_orbitZone, rumorType, true);
    // Matched by index with the table from KVOrbitOpsRules::operations, so both must have the same
    // order and this list needs an entry for each row. Otherwise a button would start another
    // operation than its title says.
    const engine::SEL_MenuHandler selectors[] = {
        menu_selector(KVWorldOrbitOps::switchToPatrol), menu_selector(KVWorldOrbitOps::switchToBlockade),
        menu_selector(KVWorldOrbitOps::switchToSpy), menu_selector(KVWorldOrbitOps::switchToSalvage)};
    int count = 0;
    const KVOrbitOperation* ops = KVOrbitOpsRules::operations(&count);
    engine::CCArray* items = engine::CCArray::create();
    for (int i = 0; i < count; ++i) {
        const KVOrbitOperation& op = ops[i];
        // A row that is not offered is skipped, but the index still advances, which keeps the
        // selectors in step with the table.
        if (!KVOrbitOpsRules::offered(offers, op.opType)) {
            continue;
        }
        // The compact form marks the current operation with its highlighted tab. The wide form
        // uses one picture per operation and does not mark it.
        const char* frame = compact ? (op.opType == getOpType() ? op.tabHighlight : op.tabFrame) : op.hexFrame;
        // Option 0 stands for no shortcut, and the corner of the button then stays empty.
        const std::string corner = op.hotkeyOption == 0 ? "" : getOpsMap()->shortcutName(op.hotkeyOption);
        items->addObject(spriteButtonWithHover(frame, this, selectors[i], op.title, op.hoverText, corner, this));
    }
    if (items->count() == 0) {
        return;
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(4);
    // The menu's position is the centre of the row, so the buttons stay centred however many are
    // offered.
    menu->setPosition(CCPoint(size.width / 2, compact ? 62 : 76));
    getPanelLayer()->addChild(menu, kOpsMenuZ, kOpsMenuTag);
}

// The crew's talents of this operation that are ready now, one of each
// type; Mission Success talents only while a mission step waits.
void KVWorldOrbitOps::readReadyTalents() {
    // Goes by the type stored with the pending hand, as the draw does, and not by the screen's own
    // operation type.
    const int action = opsTalentAction(m_pendingHand->getPendingType());
    engine::CCArray* talents = getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), action,
                                                                      getOpsMap()->getShipSprite()->getShip()->getId());
    showReadyTalents(talents, !isMissionStepWaiting());
}
