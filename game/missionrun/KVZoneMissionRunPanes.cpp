// The mission run's two information tabs (our standing with the zone's and
// the mission's factions and the crew's morale; the rumors of the quadrant,
// planet and zone) and the end panel that shows the result lines one after
// another and leaves with Continue or Plot Course.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

// Headings and body text take separate fonts so PanesColumn can tell them apart; both go through
// the same add() and wrap at the same width.
const char* const kPanesHeadingFont = "fonts/font_kvx_modal_title.fnt";
const char* const kPanesTextFont = "fonts/kvx_font_body_italics.fnt";
constexpr int kPanesMenuTag = 9972;
// Touch priority of the end panel's menu. In cocos2d a lower number is asked first, so at -1025
// these buttons get a touch before a menu left at the default of -128.
constexpr int kPanesMenuPriority = -1025;
// Serves twice: as the length of a line's fade and as the gap between the starts of two
// neighbouring lines, so one line has just faded in when the next begins.
constexpr float kPanesLineFade = 0.25f;
constexpr float kPanesIconLimit = 50;
// Height kept for the button row under the result lines. showEndPanel both shortens the scroll
// view and lifts it by this amount, so a taller button needs no more than a change here.
constexpr float kPanesButtonsHeight = 70;
constexpr float kPanesCaptionMargin = 14;  // clear of a button's rim and slant

// A column of headings and texts as wide as the pane allows.
class PanesColumn {
public:
    // The column is held by plain pointer and is neither retained nor released here. A PanesColumn
    // lives on the stack of a build method, which hands layout() to showInfoContent before it
    // returns.
    PanesColumn(KVLayer& screen, float width) : screen(screen), width(width), column(KVELinearLayerColumns::create()) {
        column->setSpacing(6);
    }
    void heading(const std::string& text) { add(text, kPanesHeadingFont); }
    void text(const std::string& text) { add(text, kPanesTextFont); }
    KVELinearLayerColumns* layout() { return column; }

private:
    void add(const std::string& text, const char* font) {
        // The width goes to the label as its wrapping width, so a long sentence grows downwards
        // inside the pane instead of running out of it sideways.
        column->addCell(screen.label(text.c_str(), -1, font, width), -1);
    }
    KVLayer& screen;
    float width;
    KVELinearLayerColumns* column;
};

// The standing sentences of a rank (Zone Reputation and Mission Reputation
// differ only in the wording of the charter lines).
void panesStanding(PanesColumn& column, KVECharacterRankModel* rank, bool charter) {
    const char* faction = factionName(rank->getFactionId());
    column.text(
        rowFormat("Our Reputation with this Zone's Faction can play a major role in how they respond to our "
                  "presence. We're known as a %s to %s, with a Reputation of %d.",
                  reputationTitle(rank->getRep()), faction, rank->getRep()));
    if (rank->getPermit() > 0) {
        // Both wordings take faction, permit name and number in the same order, so only the format
        // string is switched. A change to the order of the placeholders in one wording must be
        // made in the other as well.
        column.text(rowFormat(charter ? "The Captain's Kelvari charter includes a Trade Permit with %s, and they "
                                        "consider us a %s, with a Permit of Rank %d."
                                      : "Our charter includes a Trade Permit with %s, and they consider us a %s, "
                                        "with a Permit of Rank %d.",
                              faction, permitName(rank->getPermit()), rank->getPermit()));
    }
    if (rank->getEdict() > 0) {
        const char* hunter = hunterRankName(rank->getEdict(), rank->getFactionId());
        // Here the two wordings want their arguments in a different order (faction, title, number
        // against title, number, faction), so the whole call is switched and not just the format.
        // The military line below does the same.
        column.text(charter ? rowFormat("The Captain's Kelvari charter includes a Death Warrant with %s, and they "
                                        "consider us a %s, with an Edict of Rank %d.",
                                        faction, hunter, rank->getEdict())
                            : rowFormat("We bear a Death Warrant and are a known %s (%d) for %s.", hunter,
                                        rank->getEdict(), faction));
    }
    if (rank->getRank() > 0) {
        const char* title = factionRankTitle(rank->getRank(), rankTitleStyle(rank->getFactionId()));
        column.text(charter ? rowFormat("The Captain's Kelvari charter includes a Military with %s, and they consider "
                                        "us a %s, with a Military Rank of %d.",
                                        faction, title, rank->getRank())
                            : rowFormat("We are decorated with the Military Rank of %s (%d) within the %s navy.", title,
                                        rank->getRank(), faction));
    }
}

engine::CCFiniteTimeAction* panesFadeIn(float delay) {
    return engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay),
                                                    engine::CCFadeIn::create(kPanesLineFade));
}

// Moves the node 25 down almost at once, waits, then brings it 25 up again. Both moves are
// relative and cancel out, so the node ends where its caller placed it; changing one distance
// without the other would leave it displaced.
engine::CCFiniteTimeAction* panesDrop(float delay) {
    return engine::CCSequence::createWithTwoActions(
        engine::CCMoveBy::create(0.01f, engine::CCPoint(0, -25)),
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay),
                                                 engine::CCMoveBy::create(0.2f, engine::CCPoint(0, 25))));
}

// Fade and move run side by side, each with the delay built in: with a delay of 0.4 the fade ends
// at 0.65 seconds and the move at 0.61. The node should have its final position by now, as the
// moves start from there.
void panesAppear(engine::CCNode* node, float delay) {
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node)) {
        // The fade does nothing until its delay is over, so without this the node would stand
        // fully visible while it waits its turn. Nodes without the colour protocol skip this and
        // get just the movement.
        rgba->setOpacity(0);
    }
    node->runAction(engine::CCSpawn::createWithTwoActions(panesFadeIn(delay), panesDrop(delay)));
}

// A button's words at x on its face, shrunk where they are wider than the
// face leaves them: "Plot Course" is wider than the short right-hand button
// and would run over its slanted edge onto Continue.
void panesCaption(engine::CCNode* face, const std::string& frame, float x) {
    engine::CCSprite* caption = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
    // A missing caption or face leaves the button without words, but still usable.
    if (caption == nullptr || face == nullptr) {
        return;
    }
    // The caption is centred on x, so the nearer edge of the face decides how far it may reach to
    // both sides. On a face 220 wide with x at 72, the nearer edge is 72 away, less the margin of
    // 14 makes 58, and the room is 116.
    const float room = 2 * (std::min(x, face->getContentSize().width - x) - kPanesCaptionMargin);
    const float width = caption->getContentSize().width;
    // A caption is shrunk but never enlarged: at a room of 116, one 145 wide is scaled to 0.8 and
    // one 100 wide keeps its size. The test for positive room keeps a face narrower than its
    // margins from giving a zero or negative scale.
    if (width > room && room > 0) {
        caption->setScale(room / width);
    }
    caption->setPosition(engine::CCPoint(x, 40));
    face->addChildKeepZ(caption);
}

}  // namespace

// Tab 1 shows panes that already exist, while tabs 2 and 3 build their content afresh on each call
// and so show the current ranks, morale and rumors. Another id changes nothing.
void KVZoneMissionRun::buildTabPane(int tabId) {
    switch (tabId) {
    case 1:
        getOrdersPane()->setVisible(true);
        getHoverLayer()->setVisible(true);
        break;
    case 2:
        buildReputationPane();
        break;
    case 3:
        buildRumorsPane();
        break;
    default:
        break;
    }
}

void KVZoneMissionRun::buildReputationPane() {
    PanesColumn column(*this, getInnerSize().width - 20);
    column.heading("Zone Reputation");
    panesStanding(column, zoneFactionRank, false);
    const int zoneFaction = zone->getFactionId();
    const int forFaction = missionStep->getForFactionId();
    const int againstFaction = missionStep->getAgainstFactionId();
    // Checked apart from the chain below, so a mission both for and against the zone's faction
    // gets this sentence and the internal business one.
    if (forFaction == zoneFaction) {
        column.text(
            "Our mission benefits the Faction that controls this Zone. We should be safe here, but stay "
            "alert.");
    }
    // The order matters: the internal case also satisfies the plain against test that follows, so
    // it has to be asked first. With zone faction 3, for 3 and against 3 is internal, for 5 and
    // against 3 is a mission against the zone, and for 3 and against 5 falls to the last branch.
    if (againstFaction == forFaction && againstFaction == zoneFaction) {
        column.text(
            "Our mission is internal business with the Faction that controls this Zone. We should be safe, "
            "but Palace intrigues are not out of the question. Stay sharp.");
    } else if (againstFaction == zoneFaction) {
        column.text(
            "Our mission is against the Faction that controls this Zone. We must be careful, our reputation "
            "with them could change quickly today.");
    } else {
        // Reached only when the opposed faction is not the zone's own, whose standing is already
        // printed above. The true selects the charter wording.
        column.heading("Mission Reputation");
        panesStanding(column, regionMap->getCharacterRank(againstFaction), true);
    }
    column.heading("Crew");
    KVMapShipSprite* ship = regionMap->getShipSprite();
    column.text(rowFormat("The average morale of the crew aboard the %s is %d.",
                          ship->getShip()->getDisplayName().c_str(), ship->getAverageSpirit()));
    showInfoContent(column.layout());
}

void KVZoneMissionRun::buildRumorsPane() {
    PanesColumn column(*this, getInnerSize().width - 20);
    const char* const impact =
        "The current events in a Quadrant can have a major impact on the hostility of faction forces operating on "
        "all systems.";
    KWGGameDb* gameDb = getGameDb();
    column.heading("Quadrant Rumors");
    KVERumorQuadrantModel* quadrantRumor = regionMap->getQuadrantRumor();
    // The quadrant's rumor comes from the map and may be null; an id of -1 means no rumor, as it
    // does for the planet and zone rows read below.
    if (quadrantRumor == nullptr || quadrantRumor->getId() == -1) {
        column.text("No rumors in this quadrant will impact this encounter.");
    } else {
        KVEMapQuadrantModel* quadrant = regionMap->getCurrentQuadrant();
        column.heading(quadrantRumorName(quadrantRumor->getRumorType()));
        column.text(impact);
        column.text(
            quadrantRumorText(quadrantRumor->getRumorType(), quadrant != nullptr ? quadrant->getName().c_str() : ""));
    }
    column.heading("Planet Rumors");
    // Read through the zone's planet id, and the planet itself is fetched only once a rumor is
    // found, since just its name is needed.
    KVERumorPlanetModel* planetRumor = gameDb->readRumorPlanet(zone->getPlanetId());
    if (planetRumor->getId() == -1) {
        column.text("No rumors on this planet will impact this encounter.");
    } else {
        KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());
        column.heading(systemRumorName(planetRumor->getRumorType()));
        column.text(impact);
        column.text(systemRumorText(planetRumor->getRumorType(), planet->getName().c_str()));
    }
    column.heading("Zone Rumors");
    KVERumorZoneModel* zoneRumor = gameDb->readRumorZone(zone->getId());
    if (zoneRumor->getId() == -1) {
        column.text("No rumors in this zone will impact this encounter.");
    } else {
        column.heading(zoneRumorName(zoneRumor->getRumorType()));
        column.text(impact);
        column.text(zoneRumorText(zoneRumor->getRumorType(), zone->getName().c_str()));
    }
    showInfoContent(column.layout());
}

// Reads missionComplete, nextStepId, the outcome and the mission's remaining steps, so the step
// must be settled before this runs; finishStep calls it after its own changes to the step's rows.
// The frame and buttons are built first, then the lines, and last the scroll view is fitted above
// the buttons.
void KVZoneMissionRun::showEndPanel() {
    hidePanes();
    const engine::CCSize pane = getInnerSize();
    engine::extension::CCScale9Sprite* frame =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_textarea_1.png");
    frame->setContentSize(engine::CCSize(pane.width, pane.height - 8));
    frame->setAnchorPoint(engine::CCPoint(0, 0));
    frame->setPosition(engine::CCPoint(0, 0));
    getTabPane()->addChildKeepZ(frame);
    // hidePanes ran at the top, so the tab pane has to be shown again to carry the frame and
    // buttons.
    getTabPane()->setVisible(true);

    const unsigned int lineCount = resultLines->count();
    // Equals the delay of the last line in the loop below, so bar and buttons appear together with
    // it: three lines start at 0.15, 0.40 and 0.65, and the buttons at 0.65 too.
    const float lastDelay = kPanesLineFade * static_cast<float>(lineCount) - 0.1f;
    // Plot Course needs somewhere to go. It is left out when the mission has no steps left, is
    // complete, has no known next step, or when a crew combat is about to start; Continue then
    // stands alone.
    const bool single = getGameDb()->countGameMissionStep(mission->getId()) == 0 || missionComplete ||
                        nextStepId == -1 || outcome.startCrewCombat;
    engine::CCNode* buttons = engine::CCNode::create();
    buttons->setContentSize(engine::CCSize(pane.width, kPanesButtonsHeight));
    engine::CCSprite* bar = engine::CCSprite::createWithSpriteFrameName("ui_table9_menubar.png");
    // Content size ignores scale, so dividing the wanted width by it gives the factor: a bar
    // picture 624 wide is halved to 312 behind a single button.
    bar->setScaleX((single ? 312 : 456) / bar->getContentSize().width);
    bar->setScaleY(58 / bar->getContentSize().height);
    bar->setPosition(engine::CCPoint(pane.width / 2, 26));
    buttons->addChildKeepZ(bar);
    struct PanesButton {
        const char* prefix;
        const char* picture;
        // Centre of the words on the button's own face, not on the pane. The paired buttons have
        // slanted inner edges, which is why the two differ.
        float pictureX;
        engine::SEL_MenuHandler selector;
        const char* title;
        const char* text;
    };
    const PanesButton continueOnly = {
        "btn_minigameblue2", "btn_text_continue", 148, menu_selector(KVZoneMissionRun::continueTapped), "", ""};
    const PanesButton pair[] = {
        {"btn_minigameblue2_left", "btn_text_continue", 148, menu_selector(KVZoneMissionRun::continueTapped), "", ""},
        {"btn_minigameblue2_right", "btn_text_waypoint", 72, menu_selector(KVZoneMissionRun::plotCourseTapped),
         "Plot Course", "Immediately prepare a course to the next mission step"},
    };
    engine::CCArray* items = engine::CCArray::create();
    for (int i = 0; i < (single ? 1 : 2); ++i) {
        const PanesButton& button = single ? continueOnly : pair[i];
        engine::CCMenuItemSprite* item =
            button.title[0] != '\0'
                ? menuButtonWithHover(button.prefix, this, button.selector, button.title, button.text, "", this)
                : menuItem(button.prefix, this, button.selector);
        const std::string picture(button.picture);
        // The item swaps its whole image when pressed, so each of the two faces needs its own
        // caption; with one alone the words would vanish in the other state.
        panesCaption(item->getNormalImage(), picture + "_normal.png", button.pictureX);
        panesCaption(item->getSelectedImage(), picture + "_pressed.png", button.pictureX);
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setTouchPriority(kPanesMenuPriority);
    menu->setPosition(engine::CCPoint(pane.width / 2, 20));
    buttons->addChild(menu, 1, kPanesMenuTag);
    panesAppear(bar, lastDelay);
    panesAppear(menu, lastDelay);

    KVELinearLayer* column = KVELinearLayer::create();
    const float width = static_cast<float>(getResultLineWidth());
    for (unsigned int i = 0; i < lineCount; ++i) {
        // Line and icon are matched by index, so resultLines and resultIcons must be filled in
        // pairs and stay in the same order. The casts are unchecked and rely on labels in the one
        // and sprites in the other.
        auto* text = static_cast<engine::CCLabelBMFont*>(resultLines->objectAtIndex(i));
        auto* icon = static_cast<engine::CCSprite*>(resultIcons->objectAtIndex(i));
        const float labelHeight = text->getContentSize().height;
        const float iconHeight = icon->getContentSize().height * icon->getScaleY();
        engine::CCNode* row = engine::CCNode::create();
        // The row is as tall as its text, or as its icon where that is taller, with the icon
        // counted as 50 at most. A label of 20 beside an icon 64 high at half scale gives 32;
        // beside one of 80 it gives 50.
        row->setContentSize(engine::CCSize(width, std::max(labelHeight, std::min(iconHeight, kPanesIconLimit))));
        icon->setPosition(engine::CCPoint(30, labelHeight / 2));
        text->setAnchorPoint(engine::CCPoint(0, 0));
        text->setPosition(engine::CCPoint(60, 0));
        row->addChildKeepZ(icon);
        row->addChildKeepZ(text);
        const float delay = kPanesLineFade * static_cast<float>(i + 1) - 0.1f;
        panesAppear(icon, delay);
        panesAppear(text, delay);
        column->addNode(row);
    }
    showInfoContent(column);
    // The buttons stay in sight under the lines, however many there are.
    const engine::CCSize view(pane.width - 20, pane.height - 10 - kPanesButtonsHeight);
    const engine::CCPoint panelAt = getPanel()->getPosition();
    const float linesHeight = static_cast<float>(column->getTotalHeight());
    // Follows showInfoContent, as it fits the content placed there into a smaller view. On a pane
    // 300 high the view becomes 220 and starts 70 higher, clear of the button row, while the full
    // height of the lines stays scrollable.
    resetScrollView(
        getInfoContent(), view, engine::CCSize(view.width, linesHeight),
        engine::CCPoint(getInnerOrigin().x + 10 + panelAt.x, getInnerOrigin().y + panelAt.y + kPanesButtonsHeight));
    buttons->setPosition(engine::CCPoint(0, 6));
    // Lines past the view's foot (a phone's short pane): the button row says
    // so until the list is scrolled to its end.
    if (linesHeight > view.height + 0.5f) {
        engine::CCLabelBMFont* sign = label("More lines below: scroll the list", -1, kKVFontBodySmallBlue, 0);
        sign->setAnchorPoint(engine::CCPoint(0, 0.5f));
        sign->setPosition(engine::CCPoint(20, 32));
        getTabPane()->addChild(sign, 5, kMoreLinesSignTag);
        panesAppear(sign, lastDelay);
        // Makes this object hear of scrolling, which is needed to notice when the end of the list
        // is reached; the sign carries its own tag so that it can be found again.
        getScrollView()->setDelegate(this);
    }
    getTabPane()->addChildWithZ(buttons, 5);
    // Raised once the lines and buttons are in place.
    canLeave = true;
    if (hudBar != nullptr) {
        // The money is read now, after any payment for the step, so the tray shows the new
        // balance.
        hudBar->buildCreditTray(3, getGameData()->getMoney());
    }
}
