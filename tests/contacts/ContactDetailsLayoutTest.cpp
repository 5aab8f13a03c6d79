// The layout check (tests/support/LayoutTable.h) over the contact details
// screen at the desktop, phone and tablet design sizes: the services grid,
// the arbiter's story tile, the Known Details panel (with known traits too,
// and under a remark), an armor dealer's offer, a discount's track, the
// grades an envoy sells, the pardons and recruiting, and the black market's
// exchange a won attempt opens in the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCAffineTransform.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCSprite.h"

#include "ContactStage.h"
#include "game/advice/KVBarkBox.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/market/KVZoneExchangeScreen.h"
#include "models/KVECharacterRankModel.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "ui/base/CCScrollViewHover.h"

namespace {

class ContactDetailsLayoutTest : public layoutcheck::ScreenTableTest<ContactStage, ContactDetailsLayoutTest> {
public:
    // The contact's screen in a fixed state, with the panel of the service
    // open (0: none), knowing the traits named.
    engine::CCNode* contactWith(const SeededContact& seed, int service, const std::vector<int>& known = {}) {
        const int contactId = seedContact(seed);
        seedTrait(contactId, 7);
        for (int trait : known) {
            seedTrait(contactId, trait);
            changeSave("UPDATE GameContactTrait SET characterKnows = 1 WHERE traitId = " + std::to_string(trait) +
                       " AND gameContactId = " + std::to_string(contactId) + ";");
        }
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        screen->getFactionRank()->setRep(0);
        if (service != 0 && !screen->showServicePanel(service)) return nullptr;
        advance(1.0f);
        return screen;
    }
    // The Known Details panel on the known traits while the officer says
    // the trait a talent of the crew has just told: the remark stands over
    // none of the panel's rows.
    engine::CCNode* knownTraitsUnderARemark() {
        auto* screen =
            static_cast<KVZoneContactDetails*>(contactWith({74, 12, 40}, KVContactServiceKnownDetails, {22, 67}));
        if (screen == nullptr) return nullptr;
        auto* remarks = findDescendant<KVBarkBox>(screen);
        if (remarks == nullptr) return nullptr;
        remarks->addContactBark(screen->getContact(), "Captain, I'm convinced that Ilse Varro has the Trait Gambler.",
                                true);
        advance(1.0f);
        return remarks->getBubble()->getOpacity() > 0 ? screen : nullptr;
    }
    // The exchange of the Principal Trader's house (the longest title) an
    // attempt won, in an arms dealer's screen as the captain comes back
    // from the attempt.
    engine::CCNode* wonBlackMarket() {
        KVZoneContactDetails* screen = openContact(seedContact({2, 10, 40}));
        if (screen == nullptr) return nullptr;
        screen->getFactionRank()->setRep(20);
        screen->buildServiceList();
        if (!screen->showServicePanel(KVContactServiceBlackMarket)) return nullptr;
        screen->performService(KVContactServiceBlackMarket, 0);
        advance(0.5f);
        screen->onChildAction(KVContactChildExchangeMode, 4);
        engine::CCDirector::sharedDirector()->popScene();
        advance(1.0f);
        return findDescendant<KVZoneExchangeScreen>(screen) != nullptr ? screen : nullptr;
    }
    // The first story's arbiter with her passage waiting as a story tile.
    engine::CCNode* arbiterWithHerPassage() {
        const int contactId = seedContact({40, 0, 62, 6000, "Ysolde Marenne"});
        changeSave("INSERT INTO GameBlockContact (gameContactId, blockId, turn) VALUES (" + std::to_string(contactId) +
                   ", 5002, -1);");
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        advance(1.0f);
        return screen;
    }
};

const layoutcheck::TableScreen<ContactDetailsLayoutTest> kContactScreens[] = {
    {"ContactDetails",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({74, 12, 40}, 0);
     }},
    {"StoryTile", [](ContactDetailsLayoutTest& t) { return t.arbiterWithHerPassage(); }},
    {"LongName",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({74, 12, 40, 0, "Hypatia de Vauclaire"}, 0);
     }},
    {"KnownDetails",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({74, 12, 40}, KVContactServiceKnownDetails);
     }},
    {"KnownTraits",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({74, 12, 40}, KVContactServiceKnownDetails, {22, 67});
     }},
    {"KnownTraitsUnderARemark", [](ContactDetailsLayoutTest& t) { return t.knownTraitsUnderARemark(); }},
    {"ArmorOffer",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({74, 12, 40}, KVContactServiceCombatArmor);
     }},
    {"ArmorRefused",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({74, 2, 40}, KVContactServiceCombatArmor);
     }},
    {"DiscountTrack",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({1, 12, 40}, KVContactServiceDiscount);
     }},
    {"RankOffer",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({22, 60, 90}, KVContactServiceRank);
     }},
    {"EdictRefused",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({22, 2, 90}, KVContactServiceEdict);
     }},
    {"PermitOffer",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({22, 60, 90}, KVContactServicePermit);
     }},
    {"Pardon",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({6, 40, 60}, KVContactServicePardon);
     }},
    {"UniversalPardon",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({36, 40, 60}, KVContactServicePardon);
     }},
    {"Recruit",
     [](ContactDetailsLayoutTest& t) {
         return t.contactWith({32, 35, 30}, KVContactServiceRecruit);
     }},
    {"WonBlackMarket", [](ContactDetailsLayoutTest& t) { return t.wonBlackMarket(); }},
};

TEST_P(ContactDetailsLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/contacts");
}

// Of the nodes tagged so under node, the one that stands highest; null when
// none is.
engine::CCNode* highestTagged(engine::CCNode* node, int tag) {
    engine::CCNode* highest = nullptr;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        engine::CCNode* found = child->getTag() == tag ? child : highestTagged(child, tag);
        if (found != nullptr && (highest == nullptr || worldCentre(found).y > worldCentre(highest).y)) highest = found;
    }
    return highest;
}

// An offer's buttons are in sight as its panel opens, on the phone's short
// pane too: the panel opens scrolled to them when they would lie below it.
class ContactOfferLayoutTest : public ContactDetailsLayoutTest {};

TEST_P(ContactOfferLayoutTest, OfferButtonsAreInSightAsThePanelOpens) {
    const auto& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* built = screen.build(*this);
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    // The first offer of the panel (a recruiter may offer a second below it).
    engine::CCNode* sheet = highestTagged(built, kKVContactOfferSheetTag);
    ASSERT_NE(sheet, nullptr) << "the panel makes an offer";
    std::vector<engine::CCMenuItem*> buttons;
    for (engine::CCMenu* menu : childrenOf<engine::CCMenu>(sheet)) {
        for (engine::CCMenuItem* item : childrenOf<engine::CCMenuItem>(menu)) buttons.push_back(item);
    }
    ASSERT_FALSE(buttons.empty());
    for (engine::CCMenuItem* button : buttons) {
        EXPECT_EQ(layoutcheck::buttonCutOff(button, engine::CCSize(size.width, size.height)), "");
    }
}

// A service's level track keeps to its panel: every circle, the bar and
// the arrow of the levels beyond stand inside the panel's view, and the
// arrow stands on the step after the last level shown, a step from it as
// the levels are from each other.
class LevelTrackLayoutTest : public ContactDetailsLayoutTest {};

engine::CCRect trackWorldBox(engine::CCNode* node) {
    return engine::CCRectApplyAffineTransform(
        engine::CCRect(0, 0, node->getContentSize().width, node->getContentSize().height),
        node->nodeToWorldTransform());
}

bool isLevelCircle(engine::CCNode* node) {
    for (const char* frame : {"contact_service_owned.png", "contact_service_enabled.png",
                              "contact_service_disabled.png", "contact_service_impossible.png"}) {
        if (spriteShowsFrame(node, frame)) return true;
    }
    return false;
}

TEST_P(LevelTrackLayoutTest, TheTrackAndItsArrowStandOnTheirStepsInsideThePanel) {
    const auto& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    auto* built = dynamic_cast<KVZoneContactDetails*>(screen.build(*this));
    ASSERT_NE(built, nullptr);
    engine::CCNode* next = nullptr;
    for (engine::CCSprite* sprite : descendantsOf<engine::CCSprite>(built->getPanel())) {
        if (spriteShowsFrame(sprite, "contact_service_next.png")) next = sprite;
    }
    ASSERT_NE(next, nullptr) << "the track shows the levels beyond";
    engine::CCNode* track = next->getParent();
    std::vector<float> circles;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(track)) {
        if (isLevelCircle(child)) circles.push_back(worldCentre(child).x);
    }
    std::sort(circles.begin(), circles.end());
    ASSERT_GE(circles.size(), 3u) << "the start circle and two levels";
    const float step = circles.back() - circles[circles.size() - 2];
    EXPECT_NEAR(worldCentre(next).x - circles.back(), step, 1.0f) << "the arrow is off its step";

    CCScrollViewHover* view = built->getScrollView();
    ASSERT_NE(view, nullptr);
    const engine::CCPoint origin = view->convertToWorldSpace(engine::CCPoint(0, 0));
    const float right = origin.x + view->getViewSize().width;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(track)) {
        if (dynamic_cast<engine::CCLabelBMFont*>(child) != nullptr) continue;
        const engine::CCRect box = trackWorldBox(child);
        EXPECT_GE(box.getMinX(), origin.x - 0.5f) << "a piece of the track left of the panel";
        EXPECT_LE(box.getMaxX(), right + 0.5f) << "a piece of the track right of the panel";
    }
}

// The names and states of a track's levels keep inside the track, which
// keeps inside the panel's frame: the last level's, centred on its step,
// ran across the frame's right edge ("Level 6 Armor", "Principal Trader").
class LevelTrackTextsLayoutTest : public ContactDetailsLayoutTest {};

TEST_P(LevelTrackTextsLayoutTest, TheLevelsTextsKeepInsideThePanelsFrame) {
    const auto& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    auto* built = dynamic_cast<KVZoneContactDetails*>(screen.build(*this));
    ASSERT_NE(built, nullptr);
    engine::CCNode* track = nullptr;
    for (engine::CCSprite* sprite : descendantsOf<engine::CCSprite>(built->getPanel())) {
        if (isLevelCircle(sprite)) track = sprite->getParent();
    }
    ASSERT_NE(track, nullptr) << "the panel shows its levels' track";
    const engine::CCRect room = layoutcheck::worldBox(track);
    int texts = 0;
    for (const layoutcheck::PlacedLabel& text : layoutcheck::placedLabels(track, windowSize())) {
        ++texts;
        EXPECT_GE(text.box.getMinX(), room.getMinX() - 0.5f) << "\"" << text.text << "\" left of the track";
        EXPECT_LE(text.box.getMaxX(), room.getMaxX() + 0.5f) << "\"" << text.text << "\" right of the track";
    }
    EXPECT_GE(texts, 6) << "each level shows its number, name and state";
}

INSTANTIATE_TEST_SUITE_P(Screens, ContactDetailsLayoutTest, layoutcheck::screenTable(kContactScreens),
                         layoutcheck::TableScreenName());
// The panels that make an offer.
INSTANTIATE_TEST_SUITE_P(Screens, ContactOfferLayoutTest,
                         layoutcheck::screenTableOf(kContactScreens,
                                                    {"ArmorOffer", "ArmorRefused", "RankOffer", "EdictRefused",
                                                     "PermitOffer", "Pardon", "Recruit"}),
                         layoutcheck::TableScreenName());
// The panels with a level track going on past its last shown level.
INSTANTIATE_TEST_SUITE_P(Screens, LevelTrackLayoutTest, layoutcheck::screenTableOf(kContactScreens, {"RankOffer"}),
                         layoutcheck::TableScreenName());
// The panels with a level track.
INSTANTIATE_TEST_SUITE_P(Screens, LevelTrackTextsLayoutTest,
                         layoutcheck::screenTableOf(kContactScreens, {"ArmorOffer", "PermitOffer"}),
                         layoutcheck::TableScreenName());

}  // namespace
