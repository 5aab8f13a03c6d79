// The "Load Saved Captain" screen, laid over the main menu by Load Game:
// the stored captains, newest play first, with the selected one's details
// (faction, profession, dates, level, ship, difficulty, galaxy and seed).
// From here the player launches a captain, deletes one with all its files,
// copies the map seed, restores one of its save slots, or starts a new
// captain. File work is done by KVCaptainDeleter, KVSaveSlotRestorer and
// KVSaveSlotSummary; this class only shows and asks.
#pragma once

#include "db/KVCoreGameActivity.h"
#include "db/KVDataActivity.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
class CCNode;
class CCObject;
namespace extension {
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVECoreDataModel;
class KVELinearLayer;
class KVSpineManager;
class KVXHoverLayer;

class KVMenuManageGames : public KVLayer,
                          public KVDataActivity,
                          public engine::extension::CCTableViewDataSource,
                          public engine::extension::CCTableViewDelegate,
                          public KVCoreGameActivity {
public:
    // Launching opens the loading scene of a captain's game (the registry's
    // KVScreenId::LoadingScene, mode 0 the region map, 1 the game-over
    // screen); New Captain opens the new-game wizard (KVScreenId::NewGame).

    // Tags: a row's danger mark (a dead captain), and the faction banner and
    // profession icon beside the selected captain's big name.
    static constexpr int kDangerTag = 125;
    static constexpr int kTitleBannerTag = 126;
    static constexpr int kTitleIconTag = 127;
    // The screen's title, "Load Saved Captain".
    static constexpr int kHeadingTag = 128;

    // Creation: null when init fails.
    static KVMenuManageGames* create();
    bool init() override;
    ~KVMenuManageGames() override;

    // The captain list.
    virtual void onCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell);
    virtual engine::CCSize cellSize(engine::extension::CCTableView* table);
    virtual engine::extension::CCTableViewCell* cellAtIndex(engine::extension::CCTableView* table, unsigned int index);
    virtual unsigned int numberOfCells(engine::extension::CCTableView* table);
    // Rebuilds the selected captain's details (and the slot list when open).
    virtual void buildDetailPane();

    // State.
    virtual int getCellWidth();
    virtual void setCellWidth(int width);
    virtual int getCellHeight();
    virtual void setCellHeight(int height);
    virtual engine::CCLayer* getDetailContainer();
    virtual void setDetailContainer(engine::CCLayer* layer);
    virtual engine::CCLayer* getDetailContent();
    virtual void setDetailContent(engine::CCLayer* layer);
    virtual engine::CCLayer* getSlotListLayer();
    virtual void setSlotListLayer(engine::CCLayer* layer);
    virtual KVXHoverLayer* getHoverLayer();
    virtual void setHoverLayer(KVXHoverLayer* layer);
    // The skeleton cache the portrait is drawn from (retained).
    virtual KVSpineManager* getSpineManager();
    virtual void setSpineManager(KVSpineManager* manager);
    virtual engine::CCNode* getPortraitNode();
    virtual void setPortraitNode(engine::CCNode* node);
    virtual engine::CCLabelBMFont* getTitleLabel();
    virtual void setTitleLabel(engine::CCLabelBMFont* label);
    virtual engine::extension::CCTableView* getTableView();
    virtual void setTableView(engine::extension::CCTableView* table);
    virtual int getListTopOffset();
    virtual void setListTopOffset(int offset);
    virtual engine::CCArray* getGames();
    virtual void setGames(engine::CCArray* games);  // retains
    virtual int getGameCount();
    virtual void setGameCount(int count);
    virtual int getSelectedIndex();
    virtual void setSelectedIndex(int index);
    virtual int getRestoreSlot();
    virtual void setRestoreSlot(int slot);
    virtual engine::CCMenuItemSprite* getLaunchButton();
    virtual void setLaunchButton(engine::CCMenuItemSprite* button);
    virtual engine::CCMenuItemSprite* getDeleteButton();
    virtual void setDeleteButton(engine::CCMenuItemSprite* button);
    // The standing figure of an appearance string; empty text gives a
    // hidden figure.
    virtual engine::CCNode* buildPortrait(const std::string& appearance);
    virtual bool isSlotPanelOpen();
    virtual void setSlotPanelOpen(bool open);

    // Button actions.
    void launchSelectedCaptain(engine::CCObject* sender);
    void confirmDeleteCaptain(engine::CCObject* sender);
    void openNewCaptain(engine::CCObject* sender);
    void copyMapSeed(engine::CCObject* sender);
    void toggleSaveSlots(engine::CCObject* sender);
    void confirmRestoreSlot(engine::CCObject* sender);
    void ignoreTap(engine::CCObject* sender);
    // Puts slot n back over the captain's save; true when restored.
    bool restoreSaveSlot(int captainId, int slot);

    // Table plumbing, forwarded to the operations above.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

    // Screen-base hooks; keys are on while shown.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;

protected:
    KVMenuManageGames();

private:
    // Building steps.
    void addListColumn(const engine::CCSize& size);
    void addBottomBar(const engine::CCSize& size);
    void fillCell(engine::extension::CCTableViewCell* cell, unsigned int index, bool fresh);
    KVELinearLayer* detailColumn(KVECoreDataModel* row);
    void addSaveSlotAccess(KVECoreDataModel* row, engine::CCNode* column);
    void addBannerAndIcons(KVECoreDataModel* row);
    void placeTitleLine(engine::CCNode* banner, engine::CCNode* icon);
    void keepPortraitUnderHeading();
    void placeDetailContent(bool animated);
    float paneFloor(float left, float right);
    float paneRoof(float left, float right, float screenHeight);
    float listColumnX();
    void showSaveSlotList();
    // The selected row, or null.
    KVECoreDataModel* selectedRow();
    void setCaptainButtonsEnabled(bool enabled);
    // Why the captain cannot be launched; empty when it can.
    static std::string launchBlocker(KVECoreDataModel* row);
    static int firstRestorableSlot(const std::string& savePath, KVECoreDataModel* row);
    void reloadKeepingOffset();
    void deleteSelectedCaptain();
    void enableInput();
    void enableInputAfter(float seconds);

    int m_cellWidth = 378;                                  // points
    int m_cellHeight = 84;                                  // points
    engine::CCLayer* m_detailContainer = nullptr;           // child; null before the first pane
    engine::CCLayer* m_detailContent = nullptr;             // container child; null = none
    engine::CCLayer* m_slotListLayer = nullptr;             // container child; null while closed
    engine::CCNode* m_detailPanel = nullptr;                // content child; null = none
    KVXHoverLayer* m_hoverLayer = nullptr;                  // child; null before init
    KVSpineManager* m_spineManager = nullptr;               // retained; null before init
    engine::CCNode* m_portraitNode = nullptr;               // container child; null = none
    engine::CCLabelBMFont* m_titleLabel = nullptr;          // child; null before init
    engine::extension::CCTableView* m_tableView = nullptr;  // list child; null before init
    int m_listTopOffset = 0;                                // content offset after the first load
    engine::CCArray* m_games = nullptr;                     // retained rows; null before init
    int m_gameCount = 0;
    int m_selectedIndex = -1;                            // -1 = none
    int m_restoreSlot = 0;                               // 0 = none waiting
    engine::CCMenuItemSprite* m_launchButton = nullptr;  // menu child; null before init
    engine::CCMenuItemSprite* m_deleteButton = nullptr;  // menu child; null before init
    bool m_slotPanelOpen = false;
};
