/*
 * Sells rumors, from the offer panel through the purchase to the result pane and its waypoint
 * button. showRumorPanel prices the service and explains a refusal; buyRumor lets
 * KVContactRumorService pick and update a rumor in the save, then charges, advances the turn and
 * commits. The Learned value carries text, planet id and end turn on to showRumorResult, so the
 * pane needs no further read of the rumor. The planet id then travels inside the waypoint button
 * to onPlotRouteTapped. Both classes work on the same game database, and learning has to come
 * before payment because only learning tells whether a rumor was left.
 */
#include "game/contacts/KVContactRumorService.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// A bought rumor lasts this much longer, plus a draw below the spread.
constexpr int kRumorExtraTurns = 400;
constexpr int kRumorExtraSpread = 200;
// Buying takes two turns, and the game is at least at turn 35 after it.
constexpr int kRumorTurnFloor = 33;
constexpr int kRumorTurnCost = 2;
constexpr int kRumorMenuTag = 9972;

// Each boughtText takes two strings in a fixed order: the contact's full name, then the rumor's
// own text. The titles are also set into refusal sentences and toasts, so they have to read well
// in mid-sentence.
const KVContactRumorKind kRumorKinds[] = {
    {KVContactServiceSalvageRumors, "Salvage Rumors", "Learn Salvage Rumors",
     "Word of orbital wrecks, disasters and constructions spreads quickly and for those captains looking to make a "
     "profit -- this intel is especially valuable.",
     "With the help of %s, we have learned of a new salvage opportunity. %s", true},
    {KVContactServiceEconomicRumors, "Economic Rumors", "Learn Economic Rumors",
     "Word of major economic booms and busts and boiling trade tensions spread quickly through the Exchanges and for "
     "those captains looking to make a profit trading -- this intel is especially valuable.",
     "With the help of %s, we have learned of a new economic opportunity. %s", false},
    {KVContactServiceRecruitmentRumors, "Recruitment Rumors", "Learn Recruitment Rumors",
     "Word of major academy graduations, recruitment drives and the gathering of mercenary groups spread quickly "
     "through the Spice Halls and for those captains looking to recruit raw talent -- this intel is especially "
     "valuable.",
     "With the help of %s, we have learned of a new recruitment opportunity. %s", false},
};

// The extension counts from the rumor's old end, not from the current turn. An end of 1000 with a
// draw of 150 becomes 1000 + 150 + 400 = 1550.
int rumorNewEnd(int turnEnding) {
    const int extra = randomBelow(kRumorExtraSpread);
    return turnEnding + extra + kRumorExtraTurns;
}

}  // namespace

// ---- The rumors

const KVContactRumorKind* KVContactRumorService::kind(int service) {
    // The pointer leads into the constant table, so callers may keep it and must not free it. They
    // use null as the sign to leave without doing anything.
    for (const KVContactRumorKind& k : kRumorKinds) {
        if (k.service == service) return &k;
    }
    return nullptr;
}

int KVContactRumorService::unknownCount(const KVContactRumorKind& kind) const {
    switch (kind.service) {
    case KVContactServiceSalvageRumors:
        return m_db->countRumorPlanetUnknownOrbital();
    case KVContactServiceEconomicRumors:
        return m_db->countRumorZoneUnknownEconomic();
    // Recruitment is the fallback, so the kind has to be one of the three table rows; another
    // service id would be counted as recruitment.
    default:
        return m_db->countRumorZoneUnknownRecruit();
    }
}

KVContactRumorService::Learned KVContactRumorService::learn(const KVContactRumorKind& kind,
                                                            KVEGameContactModel* contact) {
    return kind.planetRumors ? learnPlanetRumor(kind, contact) : learnZoneRumor(kind, contact);
}

KVContactRumorService::Learned KVContactRumorService::learnPlanetRumor(const KVContactRumorKind& kind,
                                                                       KVEGameContactModel* contact) {
    // Starts with found false and is returned that way when the read gives no usable row; nothing
    // has been written to the save by then.
    Learned learned;
    KVERumorPlanetModel* rumor = m_db->readRumorPlanetOrbitalRandom();
    if (rumor == nullptr || rumor->getId() < 1) return learned;
    learned.found = true;
    learned.turnEnding = rumorNewEnd(rumor->getTurnEnding());
    // The two updates use different keys. Discovery goes by planet id and so reaches the planet's
    // other rumors, while the new end goes by the rumor's own id and lengthens this one alone.
    m_db->updateRumorPlanetToKnown(rumor->getMapPlanetId());
    m_db->updateRumorPlanetTurnEnding(rumor->getId(), learned.turnEnding);
    KVEMapPlanetModel* planet = m_db->readMapPlanetById(rumor->getMapPlanetId());
    // Kept in a local string so that the pointer handed to systemRumorText stays valid through the
    // call.
    const std::string planetName = planet->getName();
    const std::string rumorText = systemRumorText(rumor->getRumorType(), planetName.c_str());
    learned.text = rowFormat(kind.boughtText, contact->fullName().c_str(), rumorText.c_str());
    learned.planetId = rumor->getMapPlanetId();
    return learned;
}

KVContactRumorService::Learned KVContactRumorService::learnZoneRumor(const KVContactRumorKind& kind,
                                                                     KVEGameContactModel* contact) {
    Learned learned;
    // Only the draw depends on the kind. From here on economic and recruitment rumors are handled
    // alike, since both are zone rows.
    KVERumorZoneModel* rumor = kind.service == KVContactServiceEconomicRumors ? m_db->readRumorZoneRandomEconomic()
                                                                              : m_db->readRumorZoneRandomRecruit();
    if (rumor == nullptr || rumor->getId() < 1) return learned;
    learned.found = true;
    learned.turnEnding = rumorNewEnd(rumor->getTurnEnding());
    // As with planets, discovery is keyed by the zone and the new end by the single rumor row.
    m_db->updateRumorZoneToKnown(rumor->getMapZoneId());
    m_db->updateRumorZoneTurnEnding(rumor->getId(), learned.turnEnding);
    KVEMapZoneModel* zone = m_db->readMapZone(rumor->getMapZoneId());
    const std::string zoneName = zone->getName();
    const std::string rumorText = zoneRumorText(rumor->getRumorType(), zoneName.c_str());
    learned.text = rowFormat(kind.boughtText, contact->fullName().c_str(), rumorText.c_str());
    // A zone rumor stores no planet here, so the waypoint's target comes from the zone's row.
    learned.planetId = zone->getPlanetId();
    return learned;
}

// ---- The screen's side: the panel, the purchase and its result

KVELinearLayer* KVZoneContactDetails::showRumorPanel(int service) {
    const KVContactRumorKind* kind = KVContactRumorService::kind(service);
    if (kind == nullptr) return nullptr;
    const float w = static_cast<float>(m_panelWidth);
    const int unknown = KVContactRumorService(getGameDb()).unknownCount(*kind);
    const KVContactServiceLevels standing = levels();
    // currentLevel is 0 when even level 1 is blocked. Raising it to 1 gives the panel real prices
    // to show and a state that names what is missing. At a higher current level the state is
    // ready, because currentLevel counts only ready levels.
    const int level = std::max(standing.currentLevel(service), 1);
    const int influence = standing.requiredInfluence(service, level);
    const int effective = standing.requiredEffectiveRep(service, level);
    const int repCost = standing.personalRepCost(service, level);
    const int price = standing.creditCost(service, level);
    const int state = standing.levelState(service, level);
    setPaneTitle(kind->title);
    KVELinearLayer* panel = KVELinearLayer::create();
    panel->addNode(bodyRow(kind->description, w));
    panel->addNode(bodyRow("Each additional level of the service reduces the cost of purchasing new Rumors.", w));
    panel->addNode(makeLevelTrack(service));
    // The string has to outlive the pointer taken from it, which the refusal texts below use.
    const std::string nameText = m_contact->getDisplayName();
    const char* name = nameText.c_str();
    std::string text;
    // The first matching reason wins and is the only one shown. Credits are compared directly and
    // ahead of Personal Rep, so a captain short of both reads about the credits, although
    // levelState reports the Rep first.
    if (state == KVLevelLacksInfluence) {
        text = rowFormat(
            "Only contacts with the right connections and Influence can get ahead of %s. We can help %s gain "
            "Influence through Missions or taking action in local Conflicts.",
            kind->title, name);
    } else if (state == KVLevelLacksEffectiveRep) {
        text = rowFormat("Our Effective Reputation is too low to convince %s to let us in on the latest %s.", name,
                         kind->title);
    } else if (getGameData()->getMoney() < price) {
        text = rowFormat("We lack the credits to convince %s to share %s with us.", name, kind->title);
    } else if (state == KVLevelLacksPersonalRep) {
        text = rowFormat(
            "%s can only leak precious intel about %s to so many captains. Our relationship and Personal "
            "Reputation is not strong enough to warrant the valuable information.",
            name, kind->title);
    } else if (unknown == 0) {
        // Reached only when the captain meets the other conditions, so an empty stock never hides
        // a lack of standing or money.
        text = rowFormat("There are no unknown %s to learn at this time.", kind->title);
    }
    // An empty text means that nothing stands in the way, and the sheet gets the plain service id.
    // With a reason to refuse it gets the negative id, for example -28 instead of 28 for salvage
    // rumors.
    const int offered = text.empty() ? service : -service;
    panel->addNode(showOfferSheet(offered, price, repCost, effective, influence, kind->buttonText, text, 0, 0));
    return panel;
}

void KVZoneContactDetails::buyRumor(int service) {
    const KVContactRumorKind* kind = KVContactRumorService::kind(service);
    if (kind == nullptr) return;
    KVContactRumorService rumors(getGameDb());
    const KVContactRumorService::Learned learned = rumors.learn(*kind, m_contact);
    // The stock is tested again by the draw itself, whatever the panel showed. Leaving here skips
    // the payment, the turn change and the commit.
    if (!learned.found) {
        playSfx24();
        showToast(rowFormat("There are no unknown %s to learn at this time.", kind->title));
        return;
    }
    payForService(service, 0, 0, 0);
    KVXGameDataModel* game = getGameData();
    // The floor applies before the cost is added: turn 10 becomes 33 + 2 = 35, while turn 100
    // becomes 102.
    game->setTurn(std::max(game->getTurn(), kRumorTurnFloor) + kRumorTurnCost);
    // Money and turn go to the save with the contact's Rep, in the same commit.
    getGameDb()->updateGameDataPosition(game);
    discoverTrait();
    m_map->commitGame();
    buildServiceList();
    closeServicePanel();
    // The turn has already moved on, so the remaining time shown counts from after the purchase.
    showRumorResult(learned.text, learned.planetId, learned.turnEnding);
}

void KVZoneContactDetails::showRumorResult(const std::string& text, int planetId, int turnEnding) {
    const float w = static_cast<float>(m_panelWidth);
    const int turn = getGameData()->getTurn();
    setPaneTitle("Rumor Uncovered");
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(textArea(text, -1, kKVFontBodySmallWhite, 3, "icon_event_travel_rumor.png", w));
    // At turn 102 an end of 650 leaves 548 turns to format. An end equal to the current turn or
    // already past takes the other sentence, so formatDuration is never given zero or a negative
    // span here.
    const std::string lasts = turn < turnEnding ? rowFormat("It is estimated that the Rumor will last another %s.",
                                                            formatDuration(turnEnding - turn, true))
                                                : std::string("It is estimated that the Rumor will expire very soon.");
    pane->addNode(textArea(lasts, -1, kKVFontBodySmallBlue, 3, "icon_prop_duration.png", w));
    engine::CCNode* bar = engine::CCNode::create();
    bar->setContentSize(CCSize(w, 70));
    // The backdrop is optional: without the frame the bar keeps its size and still carries the
    // buttons.
    if (engine::extension::CCScale9Sprite* back =
            KVEInterfaceBuilder::frameWithInsets("ui_table9_menubar.png", engine::CCRect(10, 10, 180, 28))) {
        back->setContentSize(CCSize(456, 58));
        back->setPosition(CCPoint(w / 2, 35));
        bar->addChildKeepZ(back);
    }
    engine::CCMenuItemSprite* close =
        menuItem("btn_minigameblue2_left", this, menu_selector(KVZoneContactDetails::onCloseTapped));
    engine::CCMenuItemSprite* waypoint =
        menuItem("btn_minigameblue2_right", this, menu_selector(KVZoneContactDetails::onPlotRouteTapped));
    // The menu callback receives only the tapped item, so the planet id is boxed and attached to
    // it. onPlotRouteTapped expects exactly this type.
    waypoint->setUserObject(engine::CCInteger::create(planetId));
    const struct {
        engine::CCMenuItemSprite* item;
        const char* caption;
    } buttons[] = {{close, "btn_text_backblue"}, {waypoint, "btn_text_waypoint"}};
    for (const auto& button : buttons) {
        const std::string normal = std::string(button.caption) + "_normal.png";
        const std::string pressed = std::string(button.caption) + "_pressed.png";
        // The frame members are references to the two strings above, which live until the end of
        // this pass and so outlast the array.
        const struct {
            engine::CCNode* image;
            const std::string& frame;
        } faces[] = {{button.item->getNormalImage(), normal}, {button.item->getSelectedImage(), pressed}};
        for (const auto& face : faces) {
            engine::CCSprite* caption = engine::CCSprite::createWithSpriteFrameName(face.frame.c_str());
            if (face.image == nullptr || caption == nullptr) continue;
            const CCSize room = face.image->getContentSize();
            // Captions shrink to leave 24 units of room but are never enlarged. A 220 wide caption
            // on a 200 wide button gets (200 - 24) / 220 = 0.8.
            caption->setScale(std::min(1.0f, (room.width - 24) / caption->getContentSize().width));
            caption->setPosition(CCPoint(room.width / 2, room.height / 2));
            face.image->addChildKeepZ(caption);
        }
    }
    // The hover text is added only when the screen has a hover layer; the button works without it.
    if (m_hoverLayer != nullptr) {
        m_hoverLayer->addHover(waypoint,
                               makeHover("Set Waypoint", "Immediately set a waypoint to the Rumor location.", ""));
    }
    engine::CCMenu* menu = engine::CCMenu::create(close, waypoint, nullptr);
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setPosition(CCPoint(w / 2, 35));
    menu->setTag(kRumorMenuTag);
    menu->setTouchPriority(-1025);
    bar->addChildKeepZ(menu);
    pane->addNode(bar);
    showPanelInPane(pane);
}

void KVZoneContactDetails::onPlotRouteTapped(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    // A sender that is no node, or that carries no boxed integer, ends the call quietly before any
    // read.
    auto* boxed = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (boxed == nullptr) return;
    KVEMapPlanetModel* planet = getGameDb()->readMapPlanetById(boxed->getValue());
    KVEMapQuadrantModel* quadrant = getGameDb()->readMapQuadrantByRegion(planet->getRegionId());
    // The count includes the starting step: 1 means the system lies within the quadrant, and 4 is
    // reported as 3 jumps. Below 1 there is no route, and the early return leaves the panel open.
    const int n = m_map->planRoute(quadrant->getId(), planet->getWorldId(), 0);
    if (n < 1) {
        // The gate network does not reach the system: nothing is plotted.
        showToast("No gate route leads to the affected system.");
        return;
    }
    m_map->navigateToWaypoint(false);
    showToast(n == 1 ? std::string("Plotted route within quadrant to affected system")
                     : rowFormat("Plotted route to affected system %d jumps away", n - 1));
    buildServiceList();
    closeServicePanel();
}
