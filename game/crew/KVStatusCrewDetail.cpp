#include "game/crew/KVStatusCrewDetail.h"

#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVStatusCrewEquip.h"
#include "game/crew/KVStatusCrewListDelegate.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusJobList.h"
#include "game/crew/KVStatusTalentList.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVSpineManager.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"
#include "platform/GameAudio.h"
#include "rules/PortraitParts.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kDetailTitleTag = 14302;
constexpr int kDetailRoleTag = 14303;
constexpr int kDetailPointsTag = 14304;
constexpr int kDetailFigureZ = 3;
constexpr int kDetailUniformsDialog = 11;
// Faces from this number on are women's.
constexpr int kDetailFirstFemaleFace = 101;

std::string detailPoints(KVEGameCharacterModel* member) {
    KVECharacterLevelModel* level = member->getCurrentLevel();
    const int jobs = level != nullptr ? level->getJob() - member->getJobLevelTotal() : 0;
    const int talents = level != nullptr ? level->getTalent() - member->getTalentCount() : 0;
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "Level %d\nJob Points to Spend: %d\nTalent Points to Spend: %d",
                  member->getLevel(), jobs > 0 ? jobs : 0, talents > 0 ? talents : 0);
    return buffer;
}

}  // namespace

KVStatusCrewDetail* KVStatusCrewDetail::create(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    auto* detail = new KVStatusCrewDetail();
    if (detail->init(member, regionMap)) {
        detail->autorelease();
        return detail;
    }
    delete detail;
    return nullptr;
}

KVStatusCrewDetail::~KVStatusCrewDetail() {
    if (m_member != nullptr) {
        m_member->release();
    }
    if (m_skeletons != nullptr) {
        m_skeletons->release();
    }
}

bool KVStatusCrewDetail::init(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || member == nullptr || regionMap == nullptr) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_member = member;
    m_member->retain();
    m_skeletons = KVSpineManager::create();
    m_skeletons->retain();
    addGridBackground(getContentSize());
    buildStats();
    rebuildFigure();
    return true;
}

void KVStatusCrewDetail::buildStats() {
    const CCSize size = getContentSize();
    const float w = static_cast<float>(static_cast<int>(size.width));
    const float h = static_cast<float>(static_cast<int>(size.height));
    const float left = static_cast<float>(static_cast<int>(w - 704) / 2) + 160;
    if (m_stats != nullptr) {
        m_stats->removeFromParent();
    }
    m_stats = CCNode::create();
    addChildWithZ(m_stats, 1);
    KVCrewPanelFrame::buildWindowFrame(this, m_stats, left, 15, h - 149, h - 103, 71, h, m_member->getDisplayName(),
                                       kDetailTitleTag);
    engine::CCLabelBMFont* role =
        label(m_member->roleDescription(*getDataDb()).c_str(), kDetailRoleTag, kKWGFontSmallBlue, 600);
    role->setAnchorPoint(CCPoint(0, 1));
    role->setPosition(CCPoint(left + 50, h - 190));
    m_stats->addChildWithZ(role, 4);
    engine::CCLabelBMFont* points = label(detailPoints(m_member).c_str(), kDetailPointsTag, kKWGFontBody, 600);
    points->setAnchorPoint(CCPoint(0, 1));
    points->setPosition(CCPoint(left + 50, h - 250));
    m_stats->addChildWithZ(points, 4);

    struct DetailButton {
        const char* text;
        const char* title;
        const char* hover;
        engine::SEL_MenuHandler selector;
    };
    const DetailButton buttons[] = {
        {"btn_text_equipment", "Equipment", "Change this crew member's weapons, armor and gear.",
         menu_selector(KVStatusCrewDetail::onEquipmentTapped)},
        {"btn_text_jobs", "Jobs", "Spend Job points on this crew member's Jobs.",
         menu_selector(KVStatusCrewDetail::onJobsTapped)},
        {"btn_text_talents", "Talents", "Train and retrain this crew member's Talents.",
         menu_selector(KVStatusCrewDetail::onTalentsTapped)},
        {"btn_text_appearance", "Appearance", "Change the name and looks of this crew member.",
         menu_selector(KVStatusCrewDetail::onStudioTapped)},
    };
    KVELinearLayer* column = KVELinearLayer::create();
    for (const DetailButton& button : buttons) {
        column->addNode(
            minigameButtonBar(button.text, button.title, button.hover, "", 320, this, button.selector, -1, 2));
    }
    column->setPosition(CCPoint(left + 340, h - 330));
    m_stats->addChildWithZ(column, 4);
    engine::CCMenu* back = engine::CCMenu::create(
        menuItem("btn_closemodal_large", this, menu_selector(KVStatusCrewDetail::onBackTapped)), nullptr);
    back->setPosition(CCPoint(left + 682, h - 115));
    m_stats->addChildWithZ(back, 5);
}

void KVStatusCrewDetail::rebuildFigure() {
    if (m_figure != nullptr) {
        m_figure->removeFromParent();
        m_figure = nullptr;
    }
    m_figure = createCharacterSprite(m_member, m_skeletons);
    if (m_figure != nullptr) {
        const CCSize size = getContentSize();
        m_figure->setPosition(CCPoint(static_cast<float>(static_cast<int>(size.width - 704) / 2) + 20,
                                      static_cast<float>(static_cast<int>(size.height) / 2) - 200));
        addChildWithZ(m_figure, kDetailFigureZ);
    }
}

// Child panels ------------------------------------------------------------------

void KVStatusCrewDetail::closeSubPanel() {
    if (m_subPanel != nullptr) {
        m_subPanel->removeFromParent();
        m_subPanel = nullptr;
    }
}

void KVStatusCrewDetail::openSubPanel(CCNode* panel, int number, int z) {
    if (panel == nullptr) {
        return;
    }
    closeSubPanel();
    m_openPanel = number;
    m_subPanel = panel;
    m_stats->setVisible(false);
    // The panel answers the back key while it is open.
    setKeypadEnabled(false);
    addChildWithZ(panel, z);
}

void KVStatusCrewDetail::onTalentsTapped(engine::CCObject*) {
    if (m_openPanel == kKVCrewDetailTalents) {
        closeSubPanel();
        showPanel(kKVCrewDetailStats);
        return;
    }
    KVStatusTalentList* list = KVStatusTalentList::create(m_member, m_regionMap);
    if (list != nullptr) {
        list->setOwner(this);
    }
    openSubPanel(list, kKVCrewDetailTalents, 19);
}

void KVStatusCrewDetail::onJobsTapped(engine::CCObject*) {
    if (m_openPanel == kKVCrewDetailJobs) {
        closeSubPanel();
        showPanel(kKVCrewDetailStats);
        return;
    }
    playSfx1();
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    touches->setDispatchEvents(false);
    KVStatusJobList* list = KVStatusJobList::create(m_member, m_regionMap);
    if (list != nullptr) {
        list->setOwner(this);
    }
    openSubPanel(list, kKVCrewDetailJobs, 19);
    touches->setDispatchEvents(true);
}

void KVStatusCrewDetail::onEquipmentTapped(engine::CCObject*) {
    if (m_regionMap->hasPendingCombat()) {
        showToast("Equipment is locked during combat");
        return;
    }
    KVStatusCrewEquip* panel = KVStatusCrewEquip::create(m_member, m_regionMap);
    if (panel != nullptr) {
        panel->setDelegate(this);
    }
    openSubPanel(panel, kKVCrewDetailEquipment, 9);
}

void KVStatusCrewDetail::onStudioTapped(engine::CCObject*) {
    if (m_regionMap->hasPendingCombat()) {
        showToast("Customization is locked during combat");
        return;
    }
    if (m_member->getStoryCharacterId() >= kKVCrewDetailFirstStoryCharacter) {
        showToast("Cannot change name or appearance for story characters.");
        return;
    }
    KVStatusCrewStudio* studio = KVStatusCrewStudio::create(m_member, m_regionMap);
    if (studio != nullptr) {
        studio->setDelegate(this);
    }
    openSubPanel(studio, kKVCrewDetailStudio, 100);
}

void KVStatusCrewDetail::onBackTapped(engine::CCObject*) {
    playSfx1();
    keyBackClicked();
}

void KVStatusCrewDetail::keyBackClicked() {
    if (m_subPanel != nullptr) {
        closeSubPanel();
        showPanel(kKVCrewDetailStats);
        return;
    }
    if (m_listDelegate != nullptr) {
        m_listDelegate->reloadCrewList(true);
    }
    engine::CCDirector::sharedDirector()->popScene();
}

// Delegate ----------------------------------------------------------------------

void KVStatusCrewDetail::crewRecordsChanged(int part) {
    if (part != 1 && part != 3) {
        return;
    }
    if (auto* points = dynamic_cast<engine::CCLabelBMFont*>(m_stats->getChildByTag(kDetailPointsTag))) {
        points->setString(detailPoints(m_member).c_str());
    }
    if (auto* role = dynamic_cast<engine::CCLabelBMFont*>(m_stats->getChildByTag(kDetailRoleTag))) {
        role->setString(m_member->roleDescription(*getDataDb()).c_str());
    }
}

void KVStatusCrewDetail::equipmentChanged() {
    KVEGameCharacterModel* stored = getGameDb()->readGameCharacter(m_member->getId());
    if (stored != nullptr && stored->getId() == m_member->getId()) {
        m_member->setWeapon1Id(stored->getWeapon1Id());
        m_member->setWeapon2Id(stored->getWeapon2Id());
        m_member->setArmorId(stored->getArmorId());
        m_member->setMove1Id(stored->getMove1Id());
        m_member->setMove2Id(stored->getMove2Id());
    }
    m_member->loadDataModels(*getDataDb());
    crewRecordsChanged(1);
    writeCaptainAppearance();
}

void KVStatusCrewDetail::appearanceChanged() {
    getGameDb()->updateCharacterSkinFields(m_member);
    rebuildFigure();
    writeCaptainAppearance();
}

void KVStatusCrewDetail::writeCaptainAppearance() {
    if (m_member->getCrewTypeId() != 1 || getCoreData() == nullptr) {
        return;
    }
    KVEWeaponModel* first = m_member->getWeapon1();
    KVEWeaponModel* second = m_member->getWeapon2();
    const std::string look =
        appearanceString(m_member->getCrewSkinId(), m_member->getFaceId(), first != nullptr ? first->getId() : 0,
                         first != nullptr ? first->getWeaponType() : 0, second != nullptr ? second->getId() : 0,
                         m_member->getSkinAccessoryId(), first != nullptr ? first->getPngPath() : "",
                         second != nullptr ? second->getPngPath() : "");
    getCoreDb()->updateGameSetup1(getCoreData()->getId(), look.c_str());
}

void KVStatusCrewDetail::askAssignUniforms() {
    showDialog(kDetailUniformsDialog, "btn_allcrew", "btn_byjob", "btn_cancel", "Assign Uniforms",
               "Do you want to order all other crew to wear this uniform and accessory set? Only crew members will be "
               "affected, your captain and officer must be assigned by hand.",
               "You can always reassign crew outfits later.", this);
}

void KVStatusCrewDetail::onDialogResult(int dialogId, int result) {
    if (dialogId == kDetailUniformsDialog && (result == kKVEDialogYes || result == kKVEDialogNo)) {
        assignUniforms(result == kKVEDialogNo);
    }
}

void KVStatusCrewDetail::assignUniforms(bool sameJobOnly) {
    const bool male = m_member->getFaceId() < kDetailFirstFemaleFace;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_regionMap->getShipSprite()->getCrew(), element) {
        auto* other = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Only plain crew of the same sex (and, by job, the same job) follow.
        if (other->getId() == m_member->getId() || other->getStoryCharacterId() != 0 ||
            other->getCrewTypeId() != KVCrewTypeCrew || (other->getFaceId() < kDetailFirstFemaleFace) != male ||
            (sameJobOnly && other->getJobType() != m_member->getJobType())) {
            continue;
        }
        other->setCrewSkinId(m_member->getCrewSkinId());
        other->setSkinAccessoryId(m_member->getSkinAccessoryId());
        getGameDb()->updateCharacterSkinFields(other);
    }
    if (m_listDelegate != nullptr) {
        m_listDelegate->reloadCrewList(true);
    }
    m_regionMap->rebuildShipJobs();
    getGameDb()->updateGameDataPosition(getGameData());
    m_regionMap->commitGame();
}

void KVStatusCrewDetail::showPanel(int panel) {
    m_openPanel = panel;
    if (panel == kKVCrewDetailStats) {
        // The panel that asked removes itself; the detail only forgets it.
        m_subPanel = nullptr;
        m_stats->setVisible(true);
        setKeypadEnabled(true);
        crewRecordsChanged(1);
    }
}

void KVStatusCrewDetail::setDisplayedName(const std::string& name) {
    KVCrewPanelFrame::setTitle(m_stats, name, false);
    if (auto* title = dynamic_cast<engine::CCLabelBMFont*>(m_stats->getChildByTag(kDetailTitleTag))) {
        title->setString(name.c_str());
    }
}
