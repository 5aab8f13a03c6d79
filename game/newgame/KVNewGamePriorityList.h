// The captain-template editor, "Customize Template": the five categories of
// the wizard's new-captain record as rows ranked A to E, with arrows that
// move a row up, locks that pin a row, the category sub-screens opened over
// the list, renaming and saving the record as a new captain template. The
// start screen pushes it for Copy and Edit and New Template; the category
// screens report back through subScreenClosed.
#pragma once

#include <string>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "game/map/KVScreenId.h"
#include "game/newgame/KVNewGamePriorityDelegate.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
class CCSprite;
}  // namespace engine

class KVEGenericTableItem;
class KVNewGameDelegate;
class KVXHoverLayer;

// Tag of the template name's label.
constexpr int kKVTemplateNameTag = 800;

class KVNewGamePriorityList : public KVLayer,
                              public KVCoreGameActivity,
                              public KVNewGamePriorityDelegate,
                              public KVDataActivity,
                              public KVETextInputDelegate {
public:
    // Creation with the start screen's record holder.
    static KVNewGamePriorityList* create(KVNewGameDelegate* delegate);
    virtual bool init(KVNewGameDelegate* delegate);
    ~KVNewGamePriorityList() override;

    // Queries.
    engine::CCLayer* getContentLayer() { return m_contentLayer; }
    bool isSubScreenOpen() const { return m_subScreenOpen; }
    engine::CCNode* getSubScreen() { return m_subScreen; }
    bool isRenaming() const { return m_renaming; }
    const std::string& templateName() const { return m_templateName; }
    void setTemplateName(const std::string& name) { m_templateName = name; }
    KVNewGameDelegate* getNewGameDelegate() { return m_newGameDelegate; }
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    engine::CCLayer* getRowsLayer() { return m_rowsLayer; }
    engine::CCArray* getRows() { return m_rows; }
    engine::CCArray* getRowNodes() { return m_rowNodes; }
    engine::CCMenuItemSprite* getSaveButton() { return m_saveButton; }
    // The row at position 0 (A) to 4 (E).
    KVEGenericTableItem* rowAt(int position);
    // A row's status line for a category at a level.
    std::string rowStatusText(int category, int level);

    // The category sub-screens, opened over the list.
    void openContacts() override;
    void openShipList() override;
    void openExperience() override;
    void openSkills() override;
    void openAttributes() override;
    // A sub-screen (or Esc, or Exit without Saving) closes with code 1.
    virtual void subScreenClosed(int code, int value);

    // Rows and their buttons.
    void onRowTapped(engine::CCObject* sender);
    void onMoveUp(engine::CCObject* sender);
    void onToggleLock(engine::CCObject* sender);
    void moveUp(int position);
    void afterMove();
    void updateBottomBar();
    void buildSummaryPane();

    // The name.
    void onRename(engine::CCObject* sender);
    void onTextEntered(const std::string& text) override;
    std::string getCurrentText() override;
    void onKeyboardClosed() override;
    void textEntered(const std::string& text);
    void placeName(engine::CCLabelBMFont* name);
    float summaryPaneLeft();
    void finishRename();
    void onTextEdited() override;

    // Saving and leaving.
    void saveTemplate(engine::CCObject* sender);
    void onExitWithoutSaving(engine::CCObject* sender);

    // Stage and keys.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVNewGamePriorityList() = default;

private:
    void buildPicture(float width, float height);
    void buildNameRow(float width);
    void buildRows();
    void buildButtonColumns();
    engine::CCNode* buildRowNode(KVEGenericTableItem* row, int index);
    void updateRowNode(int position);
    // A compact row's status in two lines at most, shrunk to fit.
    static void fitCompactStatus(engine::CCLabelBMFont* status);
    void refreshRow(int position);
    void refreshAllRows();
    void openSubScreen(engine::CCNode* screen);
    // Opens the page of the registry over the editor (null: the registry
    // has said why, and the editor takes touches again).
    void openPage(KVScreenId page);
    void setTouchDispatch(bool on);
    int categoryLevel(int category);
    engine::CCMenu* buttonColumn(engine::CCArray* items, const engine::CCPoint& centre, float spacing);

    engine::CCLayer* m_contentLayer = nullptr;         // child of the screen; null before init
    bool m_subScreenOpen = false;                      // a category screen is shown
    engine::CCNode* m_subScreen = nullptr;             // child at z 100; null = none
    bool m_renaming = false;                           // the keyboard is open
    std::string m_templateName;                        // name the template is saved under
    KVNewGameDelegate* m_newGameDelegate = nullptr;    // the start screen; not retained
    KVXHoverLayer* m_hoverLayer = nullptr;             // child at z 1000
    engine::CCLayer* m_rowsLayer = nullptr;            // child of the content layer
    engine::CCSprite* m_portrait = nullptr;            // profession portrait; child of the content layer
    engine::CCArray* m_rows = nullptr;                 // retained KVEGenericTableItem, A to E
    engine::CCArray* m_rowNodes = nullptr;             // retained drawn rows, A to E
    int m_rowCount = 0;                                // rows built (5 once built)
    bool m_summaryPaneBuilt = false;                   // the summary pane exists
    bool m_bottomBarBuilt = false;                     // the bottom bar exists
    engine::CCMenuItemSprite* m_saveButton = nullptr;  // in the bar's menu; null before the bar
    engine::CCLayer* m_paneContent = nullptr;          // the summary's scroll container; null before
    int m_movedPosition = -1;                          // row that afterMove refreshes; -1 = none
};
