/*
 * Builds the system menu of the region map and carries out its buttons. init stores the delegate
 * and the map, lets KVSystemMenuParts lay out the shared parts, then hangs a column of two links
 * under the banner. The actions that leave the menu for the game, the options or the save slots
 * tell the delegate first and remove the layer last. Links run through onDialogResult and leave
 * the menu open.
 */
#include "app/KVEMenuBox.h"

#include <algorithm>
#include <vector>

#include "app/KVSaveSlots.h"
#include "app/KVSystemMenuParts.h"
#include "app/MainMenuLinks.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "ui/base/KVEMenuBoxDelegate.h"

using engine::CCPoint;

KVEMenuBox::KVEMenuBox() = default;

KVEMenuBox::~KVEMenuBox() = default;

// A menu that fails init is deleted here. One that succeeds is autoreleased, so the caller has to
// add it to a parent or retain it to keep it.
KVEMenuBox* KVEMenuBox::create(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    auto* menu = new KVEMenuBox();
    if (menu->init(delegate, regionMap)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

// Without a map or its game data nothing is refused. init calls this to pick the button's look,
// and openSaveSlots asks again when the button is pressed.
bool KVEMenuBox::areSaveSlotsRefused() {
    KVXGameDataModel* game = m_regionMap != nullptr ? m_regionMap->getGameData() : nullptr;
    return game != nullptr && KVSaveSlots::isPastCutOff(game->getDefeatMode(), game->getTurn());
}

bool KVEMenuBox::init(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    if (!KVLayer::init()) {
        return false;
    }
    setDelegate(delegate);
    // The delegate and the map are stored before this point because areSaveSlotsRefused reads
    // m_regionMap.
    setRegionMap(regionMap);
    using Button = KVSystemMenuParts::Button;
    // Both variants carry the same action, so a press on the disabled one that reaches
    // openSaveSlots is answered there with a toast.
    const Button saveSlots =
        !areSaveSlotsRefused()
            ? Button{"btn_mmain_saveslot_normal",
                     "btn_saveslots",
                     false,
                     "Save Slots",
                     (m_regionMap != nullptr && m_regionMap->getGameData() != nullptr &&
                      m_regionMap->getGameData()->getDefeatMode() == KVSaveSlots::kPermadeathMode)
                         ? "On permadeath difficulty, save slots are only available until 210.15 AE. Customize "
                           "your game and save early"
                         : "Keep up to 4 separate backups of the saved game at different points",
                     "",
                     menu_selector(KVEMenuBox::openSaveSlots)}
            : Button{"btn_mmain_saveslot_disabled",
                     "btn_saveslots_disabled",
                     true,
                     "Save Slots",
                     "Save Slots are only available on this difficulty setting until 210.15 AE",
                     "",
                     menu_selector(KVEMenuBox::openSaveSlots)};
    const std::vector<Button> buttons = {
        {"btn_mmain_resume_normal", "btn_continue", false, "Continue", "Return to game", "ESC",
         menu_selector(KVEMenuBox::resume)},
        {"btn_mmain_options_normal", "btn_options", false, "Game Options", "Change in-game options", "",
         menu_selector(KVEMenuBox::openOptions)},
        saveSlots,
        {"btn_mmain_quit_normal", "btn_mainmenu", false, "Quit to Menu", "Save game and quit to game's main menu", "",
         menu_selector(KVEMenuBox::quitToMenu)},
    };
    // The returned banner measure is halved below to centre the link column on the banner.
    const float banner = KVSystemMenuParts::build(this, regionMap, buttons, menu_selector(KVEMenuBox::resume));

    const bool compact = isCompactLayout(-1);
    engine::CCArray* links = engine::CCArray::create();
    for (auto [frame, linkId] : {std::make_pair("btn_mainmenu_library_normal", int(kLinkLoreBook)),
                                 std::make_pair("btn_mainmenu_wiki_normal", int(kLinkWiki))}) {
        engine::CCMenuItemSprite* item = menuItemFromFrame(frame, this, menu_selector(KVEMenuBox::onLink), -1, true);
        // The link's id travels with the item, and onLink reads it back from there.
        item->setUserObject(engine::CCInteger::create(linkId));
        item->setScale(compact ? 1.25f : 1.0f);
        links->addObject(item);
    }
    engine::CCMenu* linkColumn = engine::CCMenu::createWithArray(links);
    linkColumn->alignItemsVerticallyWithPadding(12);
    const engine::CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    // The column hangs under the banner, clear of it whatever the banner's
    // picture measures.
    float columnHeight = 12.0f * static_cast<float>(links->count() - 1);
    for (unsigned int i = 0; i < links->count(); ++i) {
        // The bounding box includes the item's scale, so the compact layout's 1.25 is counted. Two
        // pictures 80 high at scale 1 make 12 + 160 = 172.
        columnHeight += static_cast<engine::CCNode*>(links->objectAtIndex(i))->boundingBox().size.height;
    }
    const float underBanner = KVSystemMenuParts::bannerBottom(this) - 12 - columnHeight / 2;
    // The lower of two heights wins: a fixed distance from the top, or just under the banner. With
    // a column of 172, a banner bottom at 900 and a window height of 990, the wide layout takes
    // min(828, 900 - 12 - 86) = 802.
    linkColumn->setPosition(compact ? CCPoint(size.width - 25 - banner / 2, std::min(size.height - 202, underBanner))
                                    : CCPoint(size.width - 20 - banner / 2, std::min(size.height - 162, underBanner)));
    addChildWithZ(linkColumn, 6);
    return true;
}

void KVEMenuBox::closeMenu() {
    if (m_delegate != nullptr) {
        m_delegate->menuBoxClosed();
    }
    setVisible(false);
    // Removal comes last because it drops the parent's reference, which may be the one keeping
    // this menu alive.
    removeFromParentAndCleanup(true);
}

void KVEMenuBox::resume(engine::CCObject*) {
    playSfx78();
    closeMenu();
}

void KVEMenuBox::openOptions(engine::CCObject*) {
    playSfx1();
    // The map is copied to a local first, so the handover does not depend on what the delegate's
    // callback does to the member. The delegate hears of the closing before the options open.
    KVRegionMap* regionMap = m_regionMap;
    if (m_delegate != nullptr) {
        m_delegate->menuBoxClosed();
    }
    if (regionMap != nullptr) {
        regionMap->openOptionsMenu();
    }
    setVisible(false);
    removeFromParentAndCleanup(true);
}

void KVEMenuBox::openSaveSlots(engine::CCObject*) {
    // A refusal returns before the delegate is told, so the menu stays open.
    if (areSaveSlotsRefused()) {
        playSfx24();
        showToast("Save Slots are disabled for games featuring captain permadeath after 210.15 AE (Turn 120).");
        return;
    }
    playSfx1();
    KVRegionMap* regionMap = m_regionMap;
    if (m_delegate != nullptr) {
        m_delegate->menuBoxClosed();
    }
    if (regionMap != nullptr) {
        regionMap->openSaveSlots();
    }
    setVisible(false);
    removeFromParentAndCleanup(true);
}

void KVEMenuBox::quitToMenu(engine::CCObject*) {
    // While an encounter is pending the press is ignored, without sound or message.
    if (m_regionMap == nullptr || m_regionMap->getEncounterPending() != 0) {
        return;
    }
    playSfx1();
    quitGame(m_regionMap);
}

// A sender that is no sprite item, or carries no id, does nothing. A valid id is passed on as a
// dialog already answered with yes.
void KVEMenuBox::onLink(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(sender);
    auto* id = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (id != nullptr) {
        onDialogResult(id->getValue(), kKVEDialogYes);
    }
}

void KVEMenuBox::onDialogResult(int dialogId, int result) {
    // Results of other dialogs, and answers other than yes, open no address.
    if (result != kKVEDialogYes || (dialogId != kLinkLoreBook && dialogId != kLinkWiki)) {
        return;
    }
    playSfx1();
    NativeInterface bridge;
    bridge.openUrl(mainMenuLinkAddress(dialogId));
}
