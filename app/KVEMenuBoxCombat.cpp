/*
 * Offers Continue and Quit to Menu to the combat screens, with the layout built by
 * KVSystemMenuParts. Unlike the map's menu, its own code never calls the delegate or removes the
 * layer: resume navigates back, and quitToMenu hands the stored map to quitGame.
 */
#include "app/KVEMenuBoxCombat.h"

#include <vector>

#include "app/KVSystemMenuParts.h"
#include "game/map/KVRegionMap.h"
#include "platform/GameAudio.h"

KVEMenuBoxCombat::KVEMenuBoxCombat() = default;

KVEMenuBoxCombat::~KVEMenuBoxCombat() = default;

KVEMenuBoxCombat* KVEMenuBoxCombat::create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    auto* menu = new KVEMenuBoxCombat();
    if (menu->init(delegate, regionMap)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool KVEMenuBoxCombat::init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    if (!KVLayer::init()) {
        return false;
    }
    setDelegate(delegate);
    // The map is kept as a member because quitToMenu needs it long after init has returned.
    setRegionMap(regionMap);
    const std::vector<KVSystemMenuParts::Button> buttons = {
        {"btn_mmain_resume_normal", "btn_continue", false, "Continue", "Return to game", "ESC",
         menu_selector(KVEMenuBoxCombat::resume)},
        {"btn_mmain_quit_normal", "btn_mainmenu", false, "Quit to Menu", "Save game and quit to game's main menu", "",
         menu_selector(KVEMenuBoxCombat::quitToMenu)},
    };
    KVSystemMenuParts::build(this, regionMap, buttons, menu_selector(KVEMenuBoxCombat::resume));
    return true;
}

// The same action serves the Continue button and the separate resume selector given to build.
void KVEMenuBoxCombat::resume(engine::CCObject*) {
    playSfx78();
    navigateBack(false);
}

void KVEMenuBoxCombat::quitToMenu(engine::CCObject*) {
    playSfx1();
    // No pending encounter is checked here, whereas the map's menu refuses to quit during one.
    quitGame(m_regionMap);
}
