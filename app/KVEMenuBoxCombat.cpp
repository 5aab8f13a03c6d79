#include "app/KVEMenuBoxCombat.h"

#include <vector>

#include "app/KVSystemMenuHost.h"
#include "app/KVSystemMenuParts.h"
#include "app/KWGMainMenu.h"
#include "db/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCTransitionFade.h"
#include "platform/GameAudio.h"
#include "rules/activity/KVRegionMap.h"

namespace {

constexpr int kEscapeKey = 27;

}  // namespace

KVEMenuBoxCombat::KVEMenuBoxCombat() = default;

KVEMenuBoxCombat::~KVEMenuBoxCombat() = default;

KVEMenuBoxCombat* KVEMenuBoxCombat::create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap)
{
    auto* menu = new KVEMenuBoxCombat();
    if (menu->init(delegate, regionMap)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool KVEMenuBoxCombat::init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap)
{
    if (!KVLayer::init()) {
        return false;
    }
    setDelegate(delegate);
    setRegionMap(regionMap);
    const std::vector<KVSystemMenuParts::Button> buttons = {
        {"btn_mmain_resume_normal", "btn_continue", false, "Continue", "Return to game", "ESC",
         menu_selector(KVEMenuBoxCombat::resume)},
        {"btn_mmain_quit_normal", "btn_mainmenu", false, "Quit to Menu", "Save game and quit to game's main menu",
         "", menu_selector(KVEMenuBoxCombat::quitToMenu)},
    };
    KVSystemMenuParts::build(this, regionMap, buttons, menu_selector(KVEMenuBoxCombat::resume));
    return true;
}

void KVEMenuBoxCombat::resume(engine::CCObject*)
{
    playSfx78();
    navigateBack(false);
}

void KVEMenuBoxCombat::quitToMenu(engine::CCObject*)
{
    playSfx1();
    setInputEnabled(false);
    if (auto* host = dynamic_cast<KVSystemMenuHost*>(m_regionMap)) {
        try {
            host->saveGame();
        } catch (const CppSQLite3Exception&) {
            // Leaving now would lose the unsaved turn: stay in the game.
            setInputEnabled(true);
            showToast("The game could not be saved.");
            return;
        }
    }
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->popToRootScene();
    director->replaceScene(engine::CCTransitionFade::create(0.5f, KWGMainMenu::scene()));
}

void KVEMenuBoxCombat::keyReleased(int keyCode)
{
    if (keyCode == kEscapeKey) {
        resume(nullptr);
        return;
    }
    KVLayer::keyReleased(keyCode);
}

void KVEMenuBoxCombat::keyBackClicked()
{
    resume(nullptr);
}

void KVEMenuBoxCombat::onEnterTransitionDidFinish()
{
    KVLayer::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
}

void KVEMenuBoxCombat::onExitTransitionDidStart()
{
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

KVEMenuBoxDelegate* KVEMenuBoxCombat::getDelegate() { return m_delegate; }
void KVEMenuBoxCombat::setDelegate(KVEMenuBoxDelegate* delegate) { m_delegate = delegate; }
KVRegionMap* KVEMenuBoxCombat::getRegionMap() { return m_regionMap; }
void KVEMenuBoxCombat::setRegionMap(KVRegionMap* regionMap) { m_regionMap = regionMap; }
