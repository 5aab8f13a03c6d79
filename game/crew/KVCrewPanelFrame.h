// The frames the child panels of a crew member's detail share: the framed
// split panel of the talent and job lists (a table on the left, a detail
// pane on the right, a title box and a close button) and the 704-point
// window of the equipment panel and the equipment lists; the title that
// keeps its box as wide as it needs; and the detail pane's content, shown in
// a scroll view on the compact layout.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"
#include "ui/base/KVStyle.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCNode;
namespace extension {
class CCTableView;
}  // namespace extension
}  // namespace engine

class KVLayer;
class KVELinearLayer;

// Tags of the split panel's title and its box.
constexpr int kKVCrewPanelTitleTag = 14300;
constexpr int kKVCrewPanelTitleBoxTag = 14301;
constexpr const char* kKVCrewPanelTitleFont = kKVFontTableTitle;

// Sizes of the split panel for a screen (whole points).
struct KVCrewSplitGeometry {
    int screenWidth = 0;
    int screenHeight = 0;
    int width = 0;   // max(screen width, 880)
    int height = 0;  // max(screen height, 640)
    engine::CCPoint frameOrigin;
    engine::CCSize frameSize;
    int tableWidth = 0;  // the left column
    int paneWidth = 0;   // the right column
    engine::CCSize tableSize;
    engine::CCPoint tablePosition;  // in the screen
    engine::CCSize paneSize;
    engine::CCPoint panePosition;  // in the frame layer
};

class KVCrewPanelFrame {
public:
    static KVCrewSplitGeometry splitGeometry(const engine::CCSize& screen);
    // The frame layer with its pictures, title, title box and close button
    // (calling close on screen), added to screen.
    static engine::CCLayer* buildSplitFrame(KVLayer* screen, const KVCrewSplitGeometry& geometry,
                                            const std::string& title, engine::SEL_MenuHandler close);
    // The 704-point window: body from bottom, top bar, title and its box,
    // inner frame (666 wide from innerBottom), added to parent.
    static void buildWindowFrame(KVLayer* screen, engine::CCNode* parent, float left, float bodyBottom, float topBarY,
                                 float titleY, float innerBottom, float windowHeight, const std::string& title,
                                 int titleTag);
    // Sets the title text; with resizeBox the box becomes max(width + 100, 273).
    static void setTitle(engine::CCNode* frame, const std::string& text, bool resizeBox);
    // A nine-slice picture of a sheet frame with cap insets, anchored at its
    // lower left.
    static engine::CCNode* framePiece(const char* frameName, const engine::CCRect& insets, const engine::CCSize& size,
                                      const engine::CCPoint& position);
    // Reloads the table and keeps it where it was; answers the new top offset.
    static float reloadKeepingOffset(engine::extension::CCTableView* table);
    // Puts the detail content in the pane: in the compact layout in the
    // screen's scroll view (container is the scroll view's content, made the
    // first time), else in paneLayer hanging from (0, pane height - 40).
    static void showPaneContent(KVLayer* screen, engine::CCNode*& container, engine::CCNode* paneLayer,
                                KVELinearLayer* content, const engine::CCSize& paneSize,
                                const engine::CCPoint& paneOnScreen, bool compact);
};
