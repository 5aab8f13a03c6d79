// The first screen of the new-game wizard, "Launch, Copy or Create a
// Template": the list of captain templates, the summary of the one loaded
// into the wizard's new-captain record, and the buttons that launch it, copy
// it into the template editor, start a new template or delete one. The main
// menu and captain management open it in a scene of its own (scene()); it
// owns the record for every later wizard screen as their KVNewGameDelegate.
#pragma once

#include <string>

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLayer;
class CCMenuItemSprite;
class CCScene;
}  // namespace engine

class KVETemplateModel;

class KVNewGame : public KVLayer,
                  public engine::extension::CCTableViewDataSource,
                  public engine::extension::CCTableViewDelegate,
                  public KVCoreGameActivity,
                  public KVDataActivity,
                  public KVNewGameDelegate {
public:
    // Launch Template opens the captain profile screen of the draft
    // (KVScreenId::NewGameProfile, this wizard as the caller).

    // Creation: the screen alone, or a new scene holding it (what New Game
    // puts on the stage through a 0.18 s fade).
    static KVNewGame* create();
    static engine::CCScene* scene();
    bool init() override;
    ~KVNewGame() override;

    // Queries of the list and its buttons.
    engine::CCMenuItemSprite* getNewTemplateButton() { return m_newTemplateButton; }
    engine::CCMenuItemSprite* getLaunchButton() { return m_launchButton; }
    engine::CCMenuItemSprite* getCopyButton() { return m_copyButton; }
    engine::CCMenuItemSprite* getDeleteButton() { return m_deleteButton; }
    engine::extension::CCTableView* getTableView() { return m_tableView; }
    engine::CCArray* getTemplates() { return m_templates; }
    void setTemplates(engine::CCArray* templates);
    int getTemplateCount() const { return m_templateCount; }
    int getSelectedIndex() const { return m_selectedIndex; }
    int getTableOffsetY() const { return m_tableOffsetY; }

    // Reads the template's file into the record; false (with the notice of
    // the failure, if it has one) when it could not be read.
    bool readTemplate(KVETemplateModel* row);
    // After the editor saved a template: the list again, the newest selected.
    void refreshTemplates(int templateId) override;
    // Builds or refreshes the summary pane and the captain picture.
    void buildDetailPane();
    // A toast with the refusal sound; nothing for an empty text.
    void showNotice(const std::string& text);

    // Button and list handlers.
    void onCellTouched(int index);
    void onLaunch(engine::CCObject* sender);
    void onCopyAndEdit(engine::CCObject* sender);
    void onNewTemplate(engine::CCObject* sender);
    void onDelete(engine::CCObject* sender);
    void onBack(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;

    // Keys and stage hooks.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // The template list.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

protected:
    KVNewGame() = default;

private:
    void buildList(float screenHeight);
    void buildBottomBar(float screenWidth);
    void runFirstRowSparkle(engine::CCNode* content, float listHeight);
    // Launch by the rule of Entering; Copy when the profession exists.
    void judgeLaunch();
    void judgeCopy();
    bool lastIsUnsaved();
    void dropUnsavedEntry();
    void appendUnsavedEntry();
    void hidePane();
    void reloadList();
    void openEditor();
    void fillCell(engine::extension::CCTableViewCell* cell, int index);

    engine::CCMenuItemSprite* m_newTemplateButton = nullptr;  // in its menu; null before init
    engine::CCMenuItemSprite* m_launchButton = nullptr;       // in its menu; null before init
    engine::CCMenuItemSprite* m_copyButton = nullptr;         // in its menu; null before init
    engine::CCMenuItemSprite* m_deleteButton = nullptr;       // in its menu; null before init
    bool m_detailPaneBuilt = false;                           // the summary pane exists
    int m_cellWidth = 398;                                    // list cell size
    int m_cellHeight = 84;
    engine::extension::CCTableView* m_tableView = nullptr;  // child of the content layer
    int m_tableOffsetY = 0;                                 // offset after the last reload
    engine::CCArray* m_templates = nullptr;                 // retained KVETemplateModel entries
    int m_templateCount = 0;                                // entries listed
    int m_selectedIndex = -1;                               // selected entry; -1 = none
    engine::CCLayer* m_paneContent = nullptr;               // the pane's scroll container; null before
};
