// The template summary pane of the new-game start screen and the template
// editor: the whole new-captain record (validity, profession, attributes,
// skills, ship, contacts) in a framed scrolling pane on the right. Both
// screens own their pane through one of these; the first build makes the
// frame and the scroll view, later builds replace the content in place.
#pragma once

#include <string>

#include "engine/CCObject.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCNode;
}  // namespace engine

class KVEGameNewCharacterModel;
class KVELayer;
class KVELinearLayerColumns;
class KVLayer;
class KVXCoreDb;
class KWGDataDb;

// Tags of the pane and its title.
constexpr int kKVSummaryPaneTag = 500;
constexpr int kKVSummaryTitleTag = 501;

class KVNewGameSummary {
public:
    // Queries: the pane's height P for a screen height, and the skill lines
    // of a record dealt into the two columns (left first).
    static int paneHeight(float screenHeight);
    static void skillColumns(KVEGameNewCharacterModel* record, std::string& left, std::string& right);

    // The content, top to bottom, in a two-column layout 370 wide. With
    // requireProfession the validity icon also asks for the JobConfig row.
    static KVELinearLayerColumns* buildContent(KVLayer* screen, KVEGameNewCharacterModel* record, KWGDataDb* dataDb,
                                               KVXCoreDb* coreDb, bool requireProfession);

    // Builds or refreshes the pane of screen inside parent: the frame and
    // title on the first call (the pane is returned), the title text and
    // the content every call. content is the scroll view's fixed container.
    static engine::CCLayer* build(KVLayer* screen, engine::CCNode* parent, const std::string& title,
                                  KVELinearLayerColumns* layout, engine::CCLayer*& container);
};
