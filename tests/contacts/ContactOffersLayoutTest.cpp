// The layout check (tests/support/LayoutTable.h) over a contact's mission
// offers and intel sale at the desktop, phone and tablet design sizes: the
// offers with the "Discuss New Missions" pane, an offer's steps, the intel
// sale with a record's offer and the Record of Sale.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "ContactOfferSeeds.h"
#include "ContactStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/extensions/CCTableView.h"
#include "engine/CCSprite.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDataList.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "ui/base/KVLayer.h"
#include "ui/hovers/KVHover.h"

namespace {

// The goal card of the "Discuss New Missions" pane under root whose title
// starts with the words given; null when none shows.
engine::CCMenuItem* goalCard(engine::CCNode* root, const engine::CCSize& window, const std::string& title) {
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(root, window)) {
        if (label.text.rfind(title, 0) != 0) continue;
        for (engine::CCNode* node = label.node; node != nullptr; node = node->getParent()) {
            if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) return item;
        }
    }
    return nullptr;
}

class ContactOffersLayoutTest : public layoutcheck::ScreenTableTest<ContactStage, ContactOffersLayoutTest> {
public:
    // The mission offers of a contact of the faction seeded at turn 400,
    // open on "Discuss New Missions"; null when they do not open.
    KVZoneContactMissionOffer* openOffers(const std::vector<SeededOffer>& seeded, int turn = 400) {
        changeSave("UPDATE GameData SET turn = " + std::to_string(turn) + ";");
        map->getGameData()->setTurn(turn);
        const int contactId = seedContact({74, 12, 40});
        for (const SeededOffer& offer : seeded) seeds.seedOffer(contactId, offer);
        KVZoneContactDetails* details = openContact(contactId);
        if (details == nullptr) return nullptr;
        details->getFactionRank()->setRep(0);
        details->showServicePanel(KVContactServiceMissions);
        return dynamic_cast<KVZoneContactMissionOffer*>(details->getChildByTag(kKVMissionOfferTag));
    }
    // A new captain's contact without offers: its one goal card asks her
    // to prove her charter.
    engine::CCNode* newCharterGoal() {
        KVZoneContactMissionOffer* offers = openOffers({}, 40);
        if (offers == nullptr) return nullptr;
        advance(0.5f);
        return offers->getParent();
    }
    // A contact with two offers, its offers open on the row.
    engine::CCNode* offersAt(int row) {
        SeededOffer offer;
        offer.title = "Deliver the Sealed Case to the Archivist";
        offer.stepZones = {zoneId};
        SeededOffer passenger = offer;
        passenger.title = "Passenger to the Frontier";
        passenger.requiresGuest = 1;
        KVZoneContactMissionOffer* offers = openOffers({offer, passenger});
        if (offers == nullptr) return nullptr;
        if (row != 0) {
            offers->setSelectedRow(row);
            offers->runPaneCommand(2);
        }
        advance(0.5f);
        return offers->getParent();
    }
    // A contact with no offers asked for one by its goal card, as the
    // contact answers; with the new offer's steps opened then (open).
    engine::CCNode* requestedOffer(bool open) {
        KVZoneContactMissionOffer* offers = openOffers({});
        if (offers == nullptr) return nullptr;
        advance(0.5f);
        engine::CCMenuItem* card = goalCard(offers, window(), "Trait");
        if (card == nullptr) return nullptr;
        card->activate();
        if (offers->getRowCount() < 2) return nullptr;
        if (open) {
            offers->setSelectedRow(1);
            offers->runPaneCommand(2);
        }
        return offers->getParent();
    }
    // The intel sale with two records, the first one's offer shown (or sold).
    engine::CCNode* intelSale(bool sell) {
        const int contactId = seedContact({74, 12, 40});
        const int turn = map->getGameData()->getTurn();
        changeSave("DELETE FROM GameRecord;");
        changeSave(
            rowFormat("INSERT INTO GameRecord (factionId, planetId, conflictId, recordCount, turnCreated) "
                      "VALUES (3, 1, 0, 4, %d), (5, 2, 0, 1, %d);",
                      turn, turn - 30));
        KVZoneContactDetails* details = openContact(contactId);
        if (details == nullptr) return nullptr;
        details->getFactionRank()->setRep(0);
        if (!details->showServicePanel(KVContactServiceSellIntel)) return nullptr;
        details->performService(KVContactServiceSellIntel, 0);
        advance(0.6f);
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
        KVZoneContactDataList* list = nullptr;
        for (unsigned int i = 0; children != nullptr && i < children->count() && list == nullptr; ++i) {
            list = dynamic_cast<KVZoneContactDataList*>(children->objectAtIndex(i));
        }
        if (list == nullptr) return nullptr;
        list->onRowTouched(0);
        if (sell) list->sellRecord(nullptr);
        return list;
    }

    // The row's screen built at the row's size and settled; null when it
    // does not build.
    engine::CCNode* builtRow() {
        open(std::get<1>(GetParam()));
        if (::testing::Test::HasFatalFailure()) return nullptr;
        engine::CCNode* built = std::get<0>(GetParam()).build(*this);
        advance(0.5f);
        return built;
    }
    engine::CCSize window() const {
        const layoutcheck::DesignSize& size = std::get<1>(GetParam());
        return engine::CCSize(size.width, size.height);
    }

    ContactOfferSeeds seeds{*this};
};

const layoutcheck::TableScreen<ContactOffersLayoutTest> kOfferScreens[] = {
    {"MissionOffers", [](ContactOffersLayoutTest& t) { return t.offersAt(0); }},
    {"NewCharterGoal", [](ContactOffersLayoutTest& t) { return t.newCharterGoal(); }},
    {"OfferSteps", [](ContactOffersLayoutTest& t) { return t.offersAt(2); }},
    {"RequestAnswered", [](ContactOffersLayoutTest& t) { return t.requestedOffer(false); }},
    {"RequestedOffer", [](ContactOffersLayoutTest& t) { return t.requestedOffer(true); }},
    {"IntelOffer", [](ContactOffersLayoutTest& t) { return t.intelSale(false); }},
    {"RecordOfSale", [](ContactOffersLayoutTest& t) { return t.intelSale(true); }},
};

TEST_P(ContactOffersLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/contact_offers");
}

// The checks of the mission offers' own rows.
class MissionOffersLayoutTest : public ContactOffersLayoutTest {};

// The offers' titles stand inside their rows, below the frame's top edge
// (a border some four points thick), and the Plan Routes note keeps below
// the first row's title.
TEST_P(MissionOffersLayoutTest, RowTitlesStandInsideTheirFrames) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    int titles = 0;
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(built, window())) {
        engine::CCNode* cell = label.node->getParent();
        if (dynamic_cast<engine::extension::CCTableViewCell*>(cell) == nullptr) continue;
        // The row's frame: the tallest of its parts.
        float frameTop = 0;
        float tallest = 0;
        for (engine::CCNode* part : childrenOf<engine::CCNode>(cell)) {
            const float height = part->getContentSize().height * part->getScaleY();
            if (height <= tallest || part->getRotation() != 0) continue;
            tallest = height;
            frameTop = part->convertToWorldSpace(engine::CCPoint(0, part->getContentSize().height)).y;
        }
        if (label.box.getMaxY() < frameTop - 20) continue;  // not a title
        ++titles;
        EXPECT_LE(label.box.getMaxY(), frameTop - 4) << label.text << " lies on its row's top edge";
    }
    EXPECT_GE(titles, 2);
    const layoutcheck::PlacedLabel* title = nullptr;
    const layoutcheck::PlacedLabel* note = nullptr;
    const std::vector<layoutcheck::PlacedLabel> labels = layoutcheck::placedLabels(built, window());
    for (const layoutcheck::PlacedLabel& label : labels) {
        if (label.text == "Discuss New Missions") title = &label;
        if (label.text.rfind("Plan Routes", 0) == 0) note = &label;
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_LE(note->box.getMaxY(), title->box.getMinY() - 4) << "the note runs up to the title";
}

// An offer's emblem and cargo icon, in its row's top right, cross none of
// the row's words (its title, route and first leg).
TEST_P(MissionOffersLayoutTest, RowIconsCrossNoWordsOfTheirRow) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    auto* offers = dynamic_cast<KVZoneContactMissionOffer*>(built->getChildByTag(kKVMissionOfferTag));
    ASSERT_NE(offers, nullptr);
    int icons = 0;
    for (auto* cell : childrenOf<engine::extension::CCTableViewCell>(offers->getTableView()->getContainer())) {
        for (auto* icon : childrenOf<engine::CCSprite>(cell)) {
            // The selection bar stands on its side at the row's right edge.
            if (!icon->isVisible() || icon->getRotation() != 0) continue;
            ++icons;
            for (const std::string& fault : layoutcheck::labelsCrossedBy(icon, cell, window())) {
                ADD_FAILURE() << fault;
            }
        }
    }
    EXPECT_GE(icons, 4) << "three emblems and a passenger's icon";
}

// The selected offer's selection bar, on its side along the row's right
// end, stands inside the row's frame and the list's view, and crosses none
// of the row's words.
class SelectedOfferLayoutTest : public ContactOffersLayoutTest {};

TEST_P(SelectedOfferLayoutTest, TheSelectionBarStandsInsideItsRowClearOfItsWords) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    auto* offers = dynamic_cast<KVZoneContactMissionOffer*>(built->getChildByTag(kKVMissionOfferTag));
    ASSERT_NE(offers, nullptr);
    const engine::CCRect view = layoutcheck::worldBox(offers->getTableView());
    int bars = 0;
    for (auto* cell : childrenOf<engine::extension::CCTableViewCell>(offers->getTableView()->getContainer())) {
        engine::CCNode* frame = nullptr;
        for (engine::CCNode* part : childrenOf<engine::CCNode>(cell)) {
            if (part->getRotation() == 0 &&
                (frame == nullptr || part->getContentSize().height > frame->getContentSize().height)) {
                frame = part;
            }
        }
        ASSERT_NE(frame, nullptr);
        const engine::CCRect row = layoutcheck::worldBox(frame);
        for (auto* bar : childrenOf<engine::CCSprite>(cell)) {
            if (!bar->isVisible() || bar->getRotation() == 0) continue;
            ++bars;
            const engine::CCRect box = layoutcheck::worldBox(bar);
            EXPECT_LE(box.getMaxX(), std::min(row.getMaxX(), view.getMaxX()) + 0.5f)
                << "the bar runs past its row's right end";
            for (const std::string& fault : layoutcheck::labelsCrossedBy(bar, cell, window())) {
                ADD_FAILURE() << fault;
            }
            // The words beside it (the route to the first step) end a few
            // points short of it, not against it.
            for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(cell, window())) {
                if (label.box.getMaxY() <= box.getMinY() || label.box.getMinY() >= box.getMaxY()) continue;
                EXPECT_LE(label.box.getMaxX(), box.getMinX() - 6) << label.text << " stands against the bar";
            }
        }
    }
    EXPECT_EQ(bars, 1) << "the selected row's bar";
}

// The goal cards of "Discuss New Missions", with the button that asks for
// a mission at their foot, stand wholly in sight as the pane opens.
TEST_P(MissionOffersLayoutTest, TheGoalCardsStandInSightAsThePaneOpens) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    engine::CCMenuItem* card = goalCard(built, window(), "Trait");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(layoutcheck::buttonCutOff(card, window()), "");
}

// The first row's button to the galactic map stands at its full size: the
// row's narrow room does not shrink it past reading.
TEST_P(MissionOffersLayoutTest, TheRoutesButtonStandsAtItsFullSize) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    int found = 0;
    std::function<void(engine::CCNode*)> walk = [&](engine::CCNode* node) {
        auto* item = dynamic_cast<engine::CCMenuItem*>(node);
        auto* hover = item != nullptr ? dynamic_cast<KVHover*>(item->getHover()) : nullptr;
        if (hover != nullptr && hover->getTitle() == "Plot Galactic Routes") {
            ++found;
            const engine::CCRect box = layoutcheck::worldBox(item);
            EXPECT_GE(box.size.width, item->getContentSize().width - 0.5f) << "the button is shrunk";
        }
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) walk(child);
    };
    walk(built);
    EXPECT_EQ(found, 1);
}

// A goal card's title wraps short of the card's sides, as its text does:
// "Prove Your Charter" and a trait's title never fill the card edge to edge.
class GoalCardsLayoutTest : public ContactOffersLayoutTest {};

TEST_P(GoalCardsLayoutTest, GoalTitlesKeepOffTheirCardsSides) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    const std::string title =
        std::string(std::get<0>(GetParam()).name) == "MissionOffers" ? "Trait" : "Prove Your Charter";
    engine::CCMenuItem* card = goalCard(built, window(), title);
    ASSERT_NE(card, nullptr) << title;
    const engine::CCRect frame = layoutcheck::worldBox(card);
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(card, window())) {
        if (label.text.rfind(title, 0) != 0) continue;
        EXPECT_GE(label.box.getMinX() - frame.getMinX(), 10) << label.text;
        EXPECT_GE(frame.getMaxX() - label.box.getMaxX(), 10) << label.text;
    }
}

// A toast the contact answers with (a request's) covers no text of the
// pane in sight, nor of the next pane the captain opens while it shows.
TEST_P(ContactOffersLayoutTest, ItsToastCoversNoText) {
    engine::CCNode* built = builtRow();
    ASSERT_NE(built, nullptr);
    engine::CCNode* offers = built->getChildByTag(kKVMissionOfferTag);
    engine::CCNode* toast = offers != nullptr ? offers->getChildByTag(kKVToastBackgroundTag) : nullptr;
    if (toast == nullptr) return;
    // The toast's words stand on its box, beside it in the tree.
    auto* words = static_cast<engine::CCLabelBMFont*>(offers->getChildByTag(kKVToastTag));
    ASSERT_NE(words, nullptr);
    const std::string own = std::string("\"") + words->getString() + "\"";
    for (const std::string& fault : layoutcheck::labelsCrossedBy(toast, built, window())) {
        if (fault.find(own) == std::string::npos) ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ContactOffersLayoutTest, layoutcheck::screenTable(kOfferScreens),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(Screens, MissionOffersLayoutTest, layoutcheck::screenTableOf(kOfferScreens, {"MissionOffers"}),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(Screens, SelectedOfferLayoutTest,
                         layoutcheck::screenTableOf(kOfferScreens, {"OfferSteps", "RequestedOffer"}),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(Screens, GoalCardsLayoutTest,
                         layoutcheck::screenTableOf(kOfferScreens, {"MissionOffers", "NewCharterGoal"}),
                         layoutcheck::TableScreenName());

}  // namespace
