// The new-game wizard's screens as the screen registry makes them: the
// template editor over the wizard, and the map list's new galaxy and map
// preview. The app installs these makers, and so do the wizard's tests, so
// the wizard opens its screens one way.
#pragma once

#include "game/map/KVScreenArgs.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVNewGameScreens {
public:
    // The template editor (KVScreenId::TemplateEditor) over the wizard that
    // asks (args.caller), which it hands its templates back to.
    static engine::CCNode* makeTemplateEditor(const KVScreenArgs& args);
    // The new galaxy's screen (KVScreenId::NewMap) over the map list that
    // asks (args.caller), reporting to the list's profile delegate.
    static engine::CCNode* makeNewMap(const KVScreenArgs& args);
    // The preview of the galaxy args.id (KVScreenId::MapPreview), a scene of
    // its own.
    static engine::CCNode* makeMapPreview(const KVScreenArgs& args);
    // Installs the three makers, each pushed over its asker.
    static void install();
    static void uninstall();
};
