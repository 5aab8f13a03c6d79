#include "game/combat/KVCombatSystemMenu.h"

#include "ui/base/SceneFade.h"

namespace {

KVCombatSystemMenu::Maker s_combatMenuMaker = nullptr;  // null until the shell installs one

}  // namespace

void KVCombatSystemMenu::install(Maker maker) {
    s_combatMenuMaker = maker;
}

bool KVCombatSystemMenu::open(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    engine::CCNode* menu = s_combatMenuMaker != nullptr ? s_combatMenuMaker(delegate, regionMap) : nullptr;
    if (menu == nullptr) {
        return false;
    }
    replaceScreenWithFade(menu, kScreenPushFadeSeconds);
    return true;
}
