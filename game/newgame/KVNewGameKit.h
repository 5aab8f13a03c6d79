// Small pieces the new-game wizard's screens share: the letters of the
// priority levels, the profession lookup that decides Launch and Copy, the
// bottom bar of the category sub-screens and the reload of a list that
// keeps its scroll position. The start screen, the template editor and the
// five category screens use them.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"

namespace engine {
class CCNode;
class CCObject;
namespace extension {
class CCTableView;
}  // namespace extension
}  // namespace engine

class KVEGameNewCharacterModel;
class KWGInterfaceBuilder;
class KVXCoreDb;
class KWGDataDb;

// Tags of the sub-screens' bottom bar.
constexpr int kKVNewGameBarMenuTag = 1001;
constexpr int kKVNewGameBarTag = 1002;

class KVNewGameKit {
public:
    // Queries. "A" to "E" for levels 1 to 5, "?" otherwise.
    static const char* levelLetter(int level);
    // Whether the JobConfig row of the profession (its id + 100) exists.
    static bool professionExists(KWGDataDb* dataDb, int professionId);
    // Launch's rule: the profession exists and the record is complete.
    static bool canLaunch(KVEGameNewCharacterModel* record, KVXCoreDb* coreDb, KWGDataDb* dataDb);

    // The sub-screens' bar: "block2.png" of the size at half opacity (tag
    // 1002) centred on centre, under a row of image buttons (tag 1001); a
    // null reset selector leaves Reset out. Both are added to parent.
    static void addBottomBar(KWGInterfaceBuilder& builder, engine::CCNode* parent, engine::CCObject* target,
                             engine::SEL_MenuHandler resetSelector, engine::SEL_MenuHandler saveSelector,
                             const engine::CCSize& size, const engine::CCPoint& centre);

    // Reloads the table without moving its rows; topOffset receives the
    // offset right after the reload (the scroll keys' bound).
    static void reloadKeepingOffset(engine::extension::CCTableView* table, int& topOffset);
};
