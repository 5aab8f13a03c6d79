// The faction banners flown in the headers of the screens an evening of play
// crosses (the region map's quadrant header, the HUD bar's header over ship
// status, a town's and a wilderness's hub and an expedition, a contact's
// header, the two banners over an encounter's orders): at the desktop, phone
// and tablet design sizes the mouse pointer resting on the banner shows the
// faction's standing box for the banner's own faction, whole inside the
// window and not hidden under the screen's other nodes, and the box goes
// when the pointer leaves the banner; over an encounter's orders it cuts no
// end off the orders' prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchReach.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVEncounterPaneHeader.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/status/KVStatusMain.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameLabels.h"
#include "rules/path/KVEArray.h"
#include "tests/support/combat/CombatStage.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/zone/TownZone.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using layoutcheck::DesignSize;

namespace {

// A screen's header as built for the case: the hover layer its banner is
// registered with and the faction the header stands for.
struct BuiltHeader {
    KVXHoverLayer* hoverLayer = nullptr;
    int factionId = -1;
    // The banner; null: the layer's target with a faction hover.
    CCNode* banner = nullptr;
};

class HeaderBannerHover;

struct BannerHeader {
    const char* name;
    std::function<BuiltHeader(HeaderBannerHover&)> build;
};

void PrintTo(const BannerHeader& header, std::ostream* out) {
    *out << header.name;
}

CCRect worldBox(CCNode* node) {
    return engine::CCRectApplyAffineTransform(CCRect(0, 0, node->getContentSize().width, node->getContentSize().height),
                                              node->nodeToWorldTransform());
}

// Every label under node (node included), depth first.
void collectLabels(CCNode* node, std::vector<engine::CCLabelBMFont*>& labels) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) labels.push_back(label);
    for (CCNode* child : childrenOf<CCNode>(node)) collectLabels(child, labels);
}

// The icons of a standing box (its pictures, not the pieces of its frames).
void collectIcons(CCNode* node, std::vector<engine::CCSprite*>& icons) {
    if (dynamic_cast<engine::CCLabelBMFont*>(node) != nullptr) return;
    auto* frame = dynamic_cast<engine::extension::CCScale9Sprite*>(node);
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    if (sprite != nullptr && frame == nullptr) icons.push_back(sprite);
    for (CCNode* child : childrenOf<CCNode>(node)) {
        if (frame == nullptr || child != frame->getBatchNode()) collectIcons(child, icons);
    }
}

class HeaderBannerHover : public CombatStage,
                          public ::testing::WithParamInterface<std::tuple<BannerHeader, DesignSize>> {
public:
    // The case's header on a combat game at the case's size, with the faults
    // its screen shows before a box opens.
    void openEncounterHeader(BuiltHeader& built, std::vector<std::string>& before) {
        const DesignSize& size = std::get<1>(GetParam());
        ASSERT_NO_FATAL_FAILURE(openCombatGame(size.width, size.height, size.name));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        built = std::get<0>(GetParam()).build(*this);
        ASSERT_NE(built.banner, nullptr) << "the screen was not built";
        before = layoutcheck::pictureFaults(engine::CCDirector::sharedDirector()->getRunningScene(), window());
    }
    // The quadrant header over the region map, as the scene builds it.
    BuiltHeader regionMapHeader() {
        KVRegionMapHud* hud = KVRegionMapHud::create({});
        if (hud == nullptr) return {};
        scene->addChildKeepZ(hud);
        hud->setRegionMap(map.get());
        hud->buildHeader();
        advance(0.5f);
        return {hud->getHoverLayer(), map->getCurrentQuadrant()->getFactionId()};
    }
    BuiltHeader shipStatus() {
        auto* status = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
        if (status == nullptr) return {};
        return {status->getHudBar()->getHoverLayer(), map->getCurrentQuadrant()->getFactionId()};
    }
    BuiltHeader hub(bool wilderness) {
        KVZone* zone = landAt(wilderness);
        KVRegionMapHudEverywhere* bar = zone != nullptr ? findDescendant<KVRegionMapHudEverywhere>(zone) : nullptr;
        if (bar == nullptr) return {};
        return {bar->getHoverLayer(), zone->getZone()->getFactionId()};
    }
    BuiltHeader expedition() {
        KVZone* zone = landAt(true);
        if (zone == nullptr) return {};
        auto* explore = static_cast<KVZoneExplore*>(pushSettled(KVZoneExplore::create(zone, map.get())));
        if (explore == nullptr) return {};
        return {explore->getHud()->getHoverLayer(), zone->getZone()->getFactionId()};
    }
    // The first contact of the home quadrant the hub shows (not a story
    // contact the captain has yet to meet), met from the hub of its zone.
    BuiltHeader contactDetails() {
        KVEGameContactModel* known = knownContact();
        if (known == nullptr) {
            ADD_FAILURE() << "the home quadrant has no contact to meet";
            return {};
        }
        // The row is gone with the frames that settle the hub.
        const int contactId = known->getId();
        KVZone* zone = static_cast<KVZone*>(pushSettled(KVZone::create(known->getMapZoneId(), map.get())));
        if (zone == nullptr) return {};
        auto* details =
            static_cast<KVZoneContactDetails*>(pushSettled(KVZoneContactDetails::create(zone, map.get(), contactId)));
        if (details == nullptr) return {};
        // The screen's own layer, beside the HUD's.
        const std::vector<KVXHoverLayer*> layers = childrenOf<KVXHoverLayer>(details);
        if (layers.empty()) return {};
        return {layers.front(), details->getContact()->getFactionId()};
    }

    // A hostile ship of another faction than the quadrant's met: the
    // preamble's banner of the quadrant's faction (enemy false) or of the
    // ship's.
    BuiltHeader encounter(bool enemy) {
        const int quadrantFaction = map->getCurrentQuadrant()->getFactionId();
        const int shipFaction = quadrantFaction == 3 ? 4 : 3;
        addPending(1, -1, addEnemyShip(shipFaction, true), 1, -1);
        pushRouter();
        auto* preamble = dynamic_cast<KVCombatShipPreamble*>(topScreen());
        if (preamble == nullptr) return {};
        advance(0.5f);
        CCNode* banner = preamble->getOrdersPane()->getChildByTag(enemy ? kKVEncounterEnemyBannerTag
                                                                        : kKVEncounterQuadrantBannerTag);
        if (banner == nullptr) {
            ADD_FAILURE() << "the orders' header flies no banner";
            return {};
        }
        return {preamble->getHoverLayer(), enemy ? shipFaction : quadrantFaction, banner};
    }

protected:
    engine::CCSize window() const { return engine::CCDirector::sharedDirector()->getWinSize(); }

    // A screen in its own scene, pushed and settled.
    CCNode* pushSettled(CCNode* screen) {
        if (screen == nullptr) return nullptr;
        engine::CCScene* pushed = engine::CCScene::create();
        pushed->addChildKeepZ(screen);
        engine::CCDirector::sharedDirector()->pushScene(pushed);
        advance(1.0f);
        return screen;
    }
    KVZone* landAt(bool wilderness) {
        KWGGameDb& save = *map->getGameDb();
        const int quadrant = map->getCurrentQuadrant()->getId();
        const int zoneId = wilderness ? wildernessZoneOfQuadrant(save, quadrant) : townZoneOfQuadrant(save, quadrant);
        if (zoneId <= 0) {
            ADD_FAILURE() << "the home quadrant has no " << (wilderness ? "wilderness" : "town");
            return nullptr;
        }
        return static_cast<KVZone*>(pushSettled(KVZone::create(zoneId, map.get())));
    }
    KVEGameContactModel* knownContact() {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned int z = 0; zones != nullptr && z < zones->count(); ++z) {
            const int zoneId = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(z))->getId();
            engine::CCArray* contacts = map->getGameDb()->readGameContactsByZone(zoneId);
            for (unsigned int i = 0; contacts != nullptr && i < contacts->count(); ++i) {
                auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
                if (contact->getStoryContactId() <= 0 || contact->getCharacterKnows() > 0) return contact;
            }
        }
        return nullptr;
    }

    // The target of the layer whose hover is a faction's: the banner.
    static CCNode* bannerOf(KVXHoverLayer* layer) {
        KVEArray* hovers = layer->getHovers();
        for (unsigned int i = 0; i < hovers->count(); ++i) {
            if (dynamic_cast<KVHoverLateBindFaction*>(hovers->objectAtIndex(i)) != nullptr) {
                return dynamic_cast<CCNode*>(layer->getTargets()->objectAtIndex(i));
            }
        }
        return nullptr;
    }
};

TEST_P(HeaderBannerHover, ThePointerOnTheBannerShowsItsFactionsStandingInsideTheWindowUntilItLeaves) {
    const BannerHeader& header = std::get<0>(GetParam());
    const DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(openCombatGame(size.width, size.height, size.name));
    // The captain's standing with each faction, as the map scene reads it.
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    const BuiltHeader built = header.build(*this);
    ASSERT_NE(built.hoverLayer, nullptr) << "the screen was not built";
    CCNode* banner = built.banner != nullptr ? built.banner : bannerOf(built.hoverLayer);
    ASSERT_NE(banner, nullptr) << "no banner carries a faction hover";
    const std::string flag = factionBannerImage(built.factionId);
    EXPECT_TRUE(spriteShowsFrame(banner, "small_" + flag) || spriteShowsFrame(banner, flag))
        << "the banner flies faction " << built.factionId;

    const CCPoint at = worldCentre(banner);
    hover(at);
    advance(0.5f);  // the pointer rests
    auto* shown = dynamic_cast<KVHoverLateBindFaction*>(built.hoverLayer->getShownHover());
    ASSERT_NE(shown, nullptr) << "the pointer at " << at.x << "," << at.y << " shows no faction hover";
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getFactionId(), built.factionId);
    ASSERT_EQ(shown->getChildrenCount(), 1u) << "the standing box is built";
    CCNode* box = static_cast<CCNode*>(shown->getChildren()->objectAtIndex(0));
    const CCRect boxRect = worldBox(box);
    const engine::CCSize win = window();
    EXPECT_TRUE(boxRect.getMinX() >= -1 && boxRect.getMinY() >= -1 && boxRect.getMaxX() <= win.width + 1 &&
                boxRect.getMaxY() <= win.height + 1)
        << "the box " << boxRect.getMinX() << "," << boxRect.getMinY() << " to " << boxRect.getMaxX() << ","
        << boxRect.getMaxY() << " leaves the " << win.width << " x " << win.height << " window";
    CCNode* root = engine::CCDirector::sharedDirector()->getRunningScene();
    std::vector<engine::CCLabelBMFont*> lines;
    collectLabels(box, lines);
    EXPECT_FALSE(lines.empty());
    for (CCNode* hidden : layoutcheck::hiddenOnScreen(std::vector<CCNode*>(lines.begin(), lines.end()), root, win)) {
        ADD_FAILURE() << "\"" << static_cast<engine::CCLabelBMFont*>(hidden)->getString()
                      << "\" is hidden under the screen";
    }
    // Its icons cross none of its lines but the caption beside each.
    std::vector<engine::CCSprite*> icons;
    collectIcons(box, icons);
    for (engine::CCSprite* icon : icons) {
        std::vector<engine::CCLabelBMFont*> captions;
        collectLabels(icon->getParent(), captions);
        for (const std::string& crossed : layoutcheck::labelsCrossedBy(icon, box, win)) {
            const bool caption = std::any_of(captions.begin(), captions.end(), [&crossed](engine::CCLabelBMFont* c) {
                return crossed.find(std::string("\"") + c->getString() + "\"") != std::string::npos;
            });
            EXPECT_TRUE(caption) << "an icon of the box: " << crossed;
        }
    }

    // Off the banner, on the side with room (another target there shows
    // its own box instead).
    const CCRect flagRect = worldBox(banner);
    hover(CCPoint(at.x, flagRect.getMinY() > 40 ? flagRect.getMinY() - 20 : flagRect.getMaxY() + 20));
    advance(0.2f);
    EXPECT_FALSE(shown->isVisible()) << "the box stays after the pointer left the banner";
}

// Over an encounter's orders the box hangs from the pointer on either
// banner, at the banner's near side, middle or far side, down over the
// orders' prompt: it hides the prompt's middle with it or leaves it whole,
// and never its end alone.
class EncounterBannerHover : public HeaderBannerHover {};

const char* const kOrdersPrompt = "\"What are your orders, Captain?\"";

TEST_P(EncounterBannerHover, TheStandingBoxCutsNoEndOffTheOrdersPrompt) {
    BuiltHeader built;
    std::vector<std::string> before;
    ASSERT_NO_FATAL_FAILURE(openEncounterHeader(built, before));
    CCNode* root = engine::CCDirector::sharedDirector()->getRunningScene();
    const engine::CCSize win = window();
    const CCRect flag = worldBox(built.banner);
    for (const float x : {flag.getMinX() + 2, (flag.getMinX() + flag.getMaxX()) / 2, flag.getMaxX() - 2}) {
        hover(CCPoint(x, (flag.getMinY() + flag.getMaxY()) / 2));
        advance(0.5f);
        ASSERT_NE(built.hoverLayer->getShownHover(), nullptr) << "the pointer at " << x << " shows no box";
        for (const std::string& fault : layoutcheck::pictureFaults(root, win)) {
            if (fault.find(kOrdersPrompt) != std::string::npos &&
                std::find(before.begin(), before.end(), fault) == before.end()) {
                ADD_FAILURE() << "the pointer at " << x << ": " << fault;
            }
        }
    }
}

// Either banner's standing box opens over its side of the header, wherever
// the pointer rests on the banner: every text of the screen it meets (the
// names, the standing, the report, the orders' prompt, the first order's
// corner note) it covers whole, and it cuts none.
class EncounterPinnedBannerHover : public HeaderBannerHover {};

TEST_P(EncounterPinnedBannerHover, TheStandingBoxCoversTheTextsItMeetsWhole) {
    BuiltHeader built;
    std::vector<std::string> before;
    ASSERT_NO_FATAL_FAILURE(openEncounterHeader(built, before));
    CCNode* root = engine::CCDirector::sharedDirector()->getRunningScene();
    const engine::CCSize win = window();
    const CCRect flag = worldBox(built.banner);
    for (const float x : {flag.getMinX() + 2, (flag.getMinX() + flag.getMaxX()) / 2, flag.getMaxX() - 2}) {
        for (const float y : {flag.getMinY() + 2, flag.getMaxY() - 2}) {
            hover(CCPoint(x, y));
            advance(0.5f);
            CCNode* shown = built.hoverLayer->getShownHover();
            ASSERT_NE(shown, nullptr) << "the pointer at " << x << "," << y << " shows no box";
            ASSERT_EQ(shown->getChildrenCount(), 1u) << "the standing box is built";
            CCNode* box = static_cast<CCNode*>(shown->getChildren()->objectAtIndex(0));
            const CCRect boxRect = worldBox(box);
            for (const layoutcheck::PlacedLabel& text : layoutcheck::placedLabels(root, win)) {
                if (engine::CCTouchReach::isAncestor(box, text.node)) continue;
                // Boxes may touch: 1.5 points of slack each way.
                const CCRect inner(text.box.origin.x + 1.5f, text.box.origin.y + 1.5f, text.box.size.width - 3,
                                   text.box.size.height - 3);
                const bool whole = boxRect.containsPoint(inner.origin) &&
                                   boxRect.containsPoint(CCPoint(inner.getMaxX(), inner.getMaxY()));
                EXPECT_TRUE(!inner.intersectsRect(boxRect) || whole)
                    << "the pointer at " << x << "," << y << ": the box " << boxRect.origin.x << "," << boxRect.origin.y
                    << " " << boxRect.size.width << "x" << boxRect.size.height << " cuts \"" << text.text << "\"";
            }
            for (const std::string& fault : layoutcheck::pictureFaults(root, win)) {
                if (std::find(before.begin(), before.end(), fault) == before.end()) {
                    ADD_FAILURE() << "the pointer at " << x << "," << y << ": " << fault;
                }
            }
        }
    }
}

const BannerHeader kHeaders[] = {
    {"RegionMap", [](HeaderBannerHover& t) { return t.regionMapHeader(); }},
    {"ShipStatus", [](HeaderBannerHover& t) { return t.shipStatus(); }},
    {"TownHub", [](HeaderBannerHover& t) { return t.hub(false); }},
    {"WildernessHub", [](HeaderBannerHover& t) { return t.hub(true); }},
    {"Expedition", [](HeaderBannerHover& t) { return t.expedition(); }},
    {"ContactDetails", [](HeaderBannerHover& t) { return t.contactDetails(); }},
    {"EncounterQuadrant", [](HeaderBannerHover& t) { return t.encounter(false); }},
    {"EncounterShip", [](HeaderBannerHover& t) { return t.encounter(true); }},
};

struct HeaderCaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    }
};

INSTANTIATE_TEST_SUITE_P(Headers, EncounterBannerHover,
                         // The encounter's two banners, the last rows of the headers.
                         ::testing::Combine(::testing::Values(kHeaders[6], kHeaders[7]),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         HeaderCaseName());

INSTANTIATE_TEST_SUITE_P(Headers, EncounterPinnedBannerHover,
                         ::testing::Combine(::testing::Values(kHeaders[6], kHeaders[7]),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         HeaderCaseName());

INSTANTIATE_TEST_SUITE_P(Headers, HeaderBannerHover,
                         ::testing::Combine(::testing::ValuesIn(kHeaders),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         HeaderCaseName());

}  // namespace
