// The parts the world lists laid over the map (factions, contacts, rumors)
// build alike: the Take Action menu, rows of filter or sort buttons for
// their drop-downs, the two course buttons of a detail pane, and the line
// that says who leads a conflict, and a pane's way back to the map.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/CCMenuItem.h"

namespace engine {
class CCMenu;
class CCNode;
}  // namespace engine

class KVEGameConflictModel;
class KVLayerHalfTableBase;
class KVMapOverlayDelegate;

class KVStatusListParts {
public:
    // A button of a drop-down row: its frame (without ".png") and the
    // filter or sort key it carries.
    struct Button {
        const char* frame;
        int key;
    };
    // The Take Action menu: plot a course (1) and, when asked, plot and
    // navigate now (4), stacked in a 130-wide node.
    static engine::CCNode* actionNode(KVLayerHalfTableBase& list, bool withNavigate);
    // A horizontal row of filter buttons (registered with the list) or of
    // sort buttons, centred on the middle of its width.
    static engine::CCMenu* filterRow(KVLayerHalfTableBase& list, std::initializer_list<Button> buttons, float spacing,
                                     int priority);
    static engine::CCMenu* sortRow(KVLayerHalfTableBase& list, std::initializer_list<Button> buttons);
    // Two sort rows stacked this far apart, centre to centre: a button's
    // height and a gap, so no button's box lies over another's.
    static constexpr float kSortRowsApart = 70;
    // A node of a size holding one menu at its centre.
    static engine::CCNode* holder(engine::CCMenu* menu, float width, float height);
    // A button of a pane's bar: its left or right image prefix, the text
    // picture on it and where, what it runs and carries, and its hover.
    struct BarButton {
        const char* prefix;
        const char* picture;
        float pictureX;
        engine::SEL_MenuHandler selector;
        int command;
        std::string title;
        std::string text;
    };
    // A pane's bar of one or two buttons on the menu bar image.
    static engine::CCNode* buttonBar(KVLayerHalfTableBase& list, float width, float height,
                                     std::initializer_list<BarButton> buttons);
    // The pane's bar of Plot Course (1) and Plot and Navigate Now (4), whose
    // hovers speak of "this <what>'s location".
    static engine::CCNode* routeBar(KVLayerHalfTableBase& list, float width, float height, const std::string& what);
    // "<short name> is winning by <n> pts" for the side with more points, or
    // the tie text.
    static std::string leaderText(const KVEGameConflictModel& conflict, const char* leadFormat, const char* tieText);
    // Names compared byte by byte as signed values, a name that begins
    // another first: below 0, 0 or above 0.
    static int nameOrder(const std::string& a, const std::string& b);
    // Sets the text of the label child of that tag, when there is one.
    static void setLabelText(engine::CCNode* parent, int tag, const std::string& text);
    // A detail pane's course taken: the list holding the pane closes, its
    // host hears of it, and the map shows (the list stood over it in mode
    // 1; from the other screens the game returns to it).
    static void leaveForMap(engine::CCNode& pane, KVMapOverlayDelegate& host, int mode);
};
