// Small pieces the new-game wizard's screens share: the letters of the
// priority levels, the profession lookup that decides Launch and Copy, the
// bottom bar of the category sub-screens, the reload of a list that keeps
// its scroll position, and the frame of the overlays the captain profile
// lays over itself (touch cover, framed list, detail pane, Select button).
// The start screen, the template editor, the five category screens and the
// map, faction and difficulty pickers use them.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCNode;
class CCObject;
namespace extension {
class CCTableView;
class CCTableViewCell;
class CCTableViewDataSource;
class CCTableViewDelegate;
}  // namespace extension
}  // namespace engine

class KVEGameNewCharacterModel;
class KVELinearLayer;
class KVLayer;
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

    // The profile's overlays (map, faction and difficulty pickers), laid on
    // a layer the size of the screen whose list is listHeight high.
    // "block2.png" over the whole overlay at opacity 212 as the images of a
    // menu item without a selector (z 0), so touches stop at the overlay.
    static void addTouchCover(KVLayer* overlay);
    // A name under the captain figure with its rename pencil (the menu):
    // the name stays on one line inside a box of room points (at most
    // kRenameNameRoom) centred where it stands (shrunk from its own scale
    // when longer), and the pencil stands just right of that box, at the
    // menu's height, so it never hides the name and is always in the same
    // place. renameRoomBefore answers the room that keeps the name and the
    // pencil left of the x coordinate edge (a pane beside them).
    static constexpr float kRenameNameRoom = 520;
    static void placeRenameBeside(engine::CCLabelBMFont* name, engine::CCNode* menu, float nameScale,
                                  float room = kRenameNameRoom);
    static float renameRoomBefore(engine::CCLabelBMFont* name, engine::CCNode* menu, float edge);
    // The "ui_table8.png" frame (z 1, 900 wide, 50 higher than the list)
    // and the list (z 2, touch priority -1024, left edge 440 left of the
    // centre), centred and loaded; topOffset receives its first offset.
    static engine::extension::CCTableView* addFramedList(KVLayer* overlay,
                                                         engine::extension::CCTableViewDataSource* dataSource,
                                                         engine::extension::CCTableViewDelegate* delegate,
                                                         float cellWidth, float listHeight, int& topOffset);
    // Empties the pane, creating (and retaining) it on the first call, and
    // takes away the overlay's hovers: each belongs to a button of the pane
    // or to Select, and those are made again with the pane.
    static void clearPane(KVLayer* overlay, engine::CCLayer*& pane);
    // Puts the column at the top of the pane, at least as high as the
    // view (550 wide, 40 lower than the list), and shows the pane in the
    // overlay's scroll view at position (touch priority -1024, z 3): the
    // first call attaches the view and sets attached, later ones refit it.
    static void showPane(KVLayer* overlay, engine::CCLayer* pane, KVELinearLayer* column, float listHeight,
                         const engine::CCPoint& position, bool& attached);
    // The pickers' banner rows. addBannerRow gives a new cell its parts:
    // background and highlight, the banner anchored lower left at (6, 4)
    // (tag firstTag), the name in the title font at (kBannerRowNameLeft,
    // 40) (firstTag + 1) and the subtitle in small blue, as wide as the
    // row, at (50, 15) (firstTag + 2). fillBannerRow shows a row's texts
    // and banner on a new or recycled cell, and its highlight when selected.
    // The name keeps a few points from the 40-point banner, whose edge a
    // leading letter's overhang ("V") would otherwise reach.
    static constexpr float kBannerRowNameLeft = 50;
    static void addBannerRow(KVLayer* overlay, engine::extension::CCTableViewCell* cell, const engine::CCSize& size,
                             const char* banner, int firstTag);
    static void fillBannerRow(KVLayer* overlay, engine::extension::CCTableViewCell* cell, int firstTag,
                              const char* banner, const char* name, const char* subtitle, bool selected);
    // Select under the list: a "btn_newgame_select_normal" button with its
    // hover (menu tag 1001, touch priority -1025, z 5) 150 right of the
    // centre and 18 above the list's foot, on a 584 x 62 "block2.png" bar
    // at opacity 128 (tag 1002, z 4) 4 points left of it. The previous
    // pair is removed first.
    static void addSelectButton(KVLayer* overlay, float listHeight, engine::SEL_MenuHandler selector,
                                const std::string& hoverTitle, const std::string& hoverText);
    // Back on a screen's bar: a "btn_newgame_back_normal" button with its
    // hover (titled "Back", the back key in its corner) 14 points left of
    // the bar's menu (tag 1001), or centred on alone while the screen shows
    // no bar; its menu tagged tag at z 5. The previous one is removed first.
    static void addBackButton(KVLayer* screen, engine::SEL_MenuHandler selector, const std::string& hoverText,
                              const engine::CCPoint& alone, int tag);
};
