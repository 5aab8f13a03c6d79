// The new-game wizard's screens as the screen registry makes them: the
// template editor over the wizard and its five pages over the editor, the
// captain profile's galaxies, factions and difficulty over the profile, and
// the map list's new galaxy and map preview. The app installs these makers,
// and so do the wizard's tests, so the wizard opens its screens one way.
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
    // A page of the template editor asking (args.caller), for its draft:
    // attributes, skills, professions, ships or contacts.
    static engine::CCNode* makeAttributes(const KVScreenArgs& args);
    static engine::CCNode* makeSkills(const KVScreenArgs& args);
    static engine::CCNode* makeExperience(const KVScreenArgs& args);
    static engine::CCNode* makeShipList(const KVScreenArgs& args);
    static engine::CCNode* makeContacts(const KVScreenArgs& args);
    // The captain profile's pickers over the profile asking (args.caller),
    // each opened on the choice args.id: the galaxies (a map id), the
    // factions of the galaxy chosen (a row) and the difficulty (a preset).
    static engine::CCNode* makeMapList(const KVScreenArgs& args);
    static engine::CCNode* makeFactionList(const KVScreenArgs& args);
    static engine::CCNode* makeDifficulty(const KVScreenArgs& args);
    // Installs the makers: the editor, new galaxy and preview pushed over
    // their askers, the pages and pickers made for their askers to place.
    static void install();
    static void uninstall();
};
