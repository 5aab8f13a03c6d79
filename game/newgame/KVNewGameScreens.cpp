#include "game/newgame/KVNewGameScreens.h"

#include "engine/CCScene.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameNewMap.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVQuadrantMapPreview.h"

engine::CCNode* KVNewGameScreens::makeTemplateEditor(const KVScreenArgs& args) {
    auto* wizard = dynamic_cast<KVNewGameDelegate*>(args.caller);
    return wizard != nullptr ? KVNewGamePriorityList::create(wizard) : nullptr;
}

engine::CCNode* KVNewGameScreens::makeNewMap(const KVScreenArgs& args) {
    auto* list = dynamic_cast<KVNewGameMapList*>(args.caller);
    KVNewGameNewMap* screen = list != nullptr ? KVNewGameNewMap::create() : nullptr;
    if (screen != nullptr) {
        screen->setDelegate(list->getDelegate());
    }
    return screen;
}

engine::CCNode* KVNewGameScreens::makeMapPreview(const KVScreenArgs& args) {
    return KVQuadrantMapPreview::createScene(args.id);
}

void KVNewGameScreens::install() {
    KVScreens::install(KVScreenId::TemplateEditor, makeTemplateEditor);
    KVScreens::install(KVScreenId::NewMap, makeNewMap);
    KVScreens::install(KVScreenId::MapPreview, makeMapPreview);
}

void KVNewGameScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::TemplateEditor);
    KVScreens::uninstall(KVScreenId::NewMap);
    KVScreens::uninstall(KVScreenId::MapPreview);
}
