// The layout check (engine/layoutcheck/LayoutCheck.h) of the advice box over a
// screen at the desktop, phone and tablet design sizes, in each of its
// states: a crew remark, a dialog page of the captain and an officer, and a
// highlight with its explanation at each of the places the topics point to.
// A picture of each state is kept in the build's screenshots folder.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdviceStage.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/LayoutTable.h"

namespace {

struct AdviceState {
    const char* name;
    // Puts the box into the state; the test lets the fades run afterwards.
    std::function<void(KVBarkBox*, KVMapShipSprite*)> enter;
};

KVEGameCharacterModel* anyCrewMember(KVMapShipSprite* ship) {
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        return static_cast<KVEGameCharacterModel*>(element->getObject());
    }
    return nullptr;
}

const std::vector<AdviceState>& adviceStates() {
    static const std::vector<AdviceState> states = {
        {"CrewRemark",
         [](KVBarkBox* box, KVMapShipSprite* ship) {
             box->speak(anyCrewMember(ship), "We lack the crew required for an orbital operation (min 5).", true);
         }},
        {"DialogPage",
         [](KVBarkBox* box, KVMapShipSprite*) {
             box->addLine(kKVAdviceCaptain, "My officers are loyal and will never desert.");
             box->addLine(kKVAdviceOfficer,
                          "If we land in a crew member's home faction, they are most likely to chose to leave. Landing "
                          "in a different faction holding or at an indie zone helps keep them aboard.");
             box->addDialogPage(2);
             box->startPages();
             box->onTap();
         }},
        {"MapHelp", [](KVBarkBox* box, KVMapShipSprite*) { box->showTopic(1); }},
        {"EventLog",
         [](KVBarkBox* box, KVMapShipSprite*) {
             box->showTopic(1);
             box->onTap();
         }},
        {"AlertBar",
         [](KVBarkBox* box, KVMapShipSprite*) {
             box->markTipSeen(3003);
             box->showTopic(4);
         }},
        {"CargoTray",
         [](KVBarkBox* box, KVMapShipSprite*) {
             box->showTopic(4);
             for (int i = 0; i < 4; ++i) box->onTap();
         }},
        {"OrderTab",
         [](KVBarkBox* box, KVMapShipSprite*) {
             for (int id : {3027, 3032, 3028}) box->markTipSeen(id);
             box->showTopic(16);
             box->startPages();
             box->onTap();
         }},
    };
    return states;
}

class AdviceLayoutTest : public AdviceStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

std::string adviceSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(AdviceLayoutTest, TheBoxKeepsItsTextsApartAndOnScreen) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    for (const AdviceState& state : adviceStates()) {
        // The screen underneath: an empty layer, as the box darkens or tops it.
        engine::CCLayer* screen = engine::CCLayer::create();
        director->getRunningScene()->addChildKeepZ(screen);
        KVBarkBox* box = KVBarkBox::create(1, map.get());
        ASSERT_NE(box, nullptr);
        screen->addChildWithZ(box, 26);
        frame();
        state.enter(box, map->getShipSprite());
        advance(1.2f);
        EXPECT_FALSE(layoutcheck::placedLabels(screen, windowSize()).empty()) << state.name << " shows no text";
        SCOPED_TRACE(state.name);
        layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/advice", state.name, size, screen,
                                               [this] { frame(); });
        box->keyBackClicked();
        box->hideBarks();
        EXPECT_FALSE(box->isOpen()) << state.name;
        screen->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AdviceLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), adviceSizeName);
