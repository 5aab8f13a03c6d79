// The layout check (tests/support/LayoutTable.h) over the mutiny screen at
// the desktop, phone and tablet design sizes: the orders with a talent, the
// two crew tabs, and the orders once the mutiny is over.
#include <gtest/gtest.h>

#include "MutinyStage.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/mutiny/KVShipMutiny.h"
#include "models/KVEGameCharacterModel.h"
#include "tests/support/LayoutTable.h"

namespace {

class MutinyLayoutTest : public layoutcheck::ScreenTableTest<MutinyStage, MutinyLayoutTest> {
public:
    // Four of ten at low morale, a speech talent ready, the tab shown.
    engine::CCNode* mutinyOn(int tab, const char* order) {
        setCrew({60, 60, 60, 60, 60, 60, 12, 18, 22, 9}, 40);
        setMoney(50000);
        giveTalent(crew().front(), 546);
        KVShipMutiny* screen = openMutiny();
        if (screen == nullptr) return nullptr;
        if (order != nullptr && !tapRow(screen, order)) return nullptr;
        if (tab != KVMutinyTabOrders) {
            screen->onTabTapped(screen->getTabMenu()->getChildByTag(tab));
        }
        advance(0.5f);
        return screen;
    }
};

const layoutcheck::TableScreen<MutinyLayoutTest> kMutinyScreens[] = {
    {"Orders", [](MutinyLayoutTest& t) { return t.mutinyOn(KVMutinyTabOrders, nullptr); }},
    {"Mutineers", [](MutinyLayoutTest& t) { return t.mutinyOn(KVMutinyTabMutineers, nullptr); }},
    {"LoyalCrew", [](MutinyLayoutTest& t) { return t.mutinyOn(KVMutinyTabLoyal, nullptr); }},
    {"MutinyOver", [](MutinyLayoutTest& t) { return t.mutinyOn(KVMutinyTabOrders, "Small Crew Pay Increase"); }},
};

TEST_P(MutinyLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/mutiny");
}

INSTANTIATE_TEST_SUITE_P(Screens, MutinyLayoutTest, layoutcheck::screenTable(kMutinyScreens),
                         layoutcheck::TableScreenName());

}  // namespace
