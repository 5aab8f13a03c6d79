#include "game/newgame/KVNewGameKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "models/KVEJobConfigModel.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVLayer.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kOverlayListTouchPriority = -1024;
constexpr int kOverlayButtonTouchPriority = -1025;
constexpr float kOverlayPaneWidth = 500;

engine::extension::CCScale9Sprite* block(const CCSize& size, unsigned char opacity) {
    auto* sprite = engine::extension::CCScale9Sprite::createWithSpriteFrameName("block2.png");
    sprite->setContentSize(size);
    sprite->setOpacity(opacity);
    return sprite;
}

}  // namespace

const char* KVNewGameKit::levelLetter(int level) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E"};
    return level >= 1 && level <= 5 ? kLetters[level - 1] : "?";
}

bool KVNewGameKit::professionExists(KWGDataDb* dataDb, int professionId) {
    KVEJobConfigModel* job = dataDb->readJobConfigById(professionId + 100);
    return job != nullptr && job->getId() == professionId + 100;
}

bool KVNewGameKit::canLaunch(KVEGameNewCharacterModel* record, KVXCoreDb* coreDb, KWGDataDb* dataDb) {
    return professionExists(dataDb, record->getProfessionId()) && record->isValid(coreDb, dataDb);
}

void KVNewGameKit::addBottomBar(KWGInterfaceBuilder& builder, engine::CCNode* parent, engine::CCObject* target,
                                engine::SEL_MenuHandler resetSelector, engine::SEL_MenuHandler saveSelector,
                                const CCSize& size, const CCPoint& centre) {
    parent->removeChildByTag(kKVNewGameBarTag);
    parent->removeChildByTag(kKVNewGameBarMenuTag);
    auto* bar = block(size, 128);
    bar->setPosition(centre);
    parent->addChild(bar, 0, kKVNewGameBarTag);
    engine::CCMenu* menu = engine::CCMenu::createWithArray(nullptr);
    if (resetSelector != nullptr) {
        menu->addChildKeepZ(builder.menuItemFromFrame("btn_newgame_reset_normal", target, resetSelector, -1, true));
    }
    menu->addChildKeepZ(builder.menuItemFromFrame("btn_newgame_save_normal", target, saveSelector, -1, true));
    menu->alignItemsHorizontallyWithPadding(20);
    menu->setPosition(centre);
    parent->addChild(menu, 1, kKVNewGameBarMenuTag);
}

void KVNewGameKit::reloadKeepingOffset(engine::extension::CCTableView* table, int& topOffset) {
    const CCPoint saved = table->getContentOffset();
    table->reloadData();
    topOffset = static_cast<int>(table->getContentOffset().y);
    table->setContentOffset(saved, false);
}

namespace {

// Room between the name's box and its pencil.
constexpr float kRenameGap = 12;

float renameButtonWidth(engine::CCNode* menu) {
    engine::CCArray* items = menu != nullptr ? menu->getChildren() : nullptr;
    if (items == nullptr || items->count() == 0) {
        return 0;
    }
    return static_cast<engine::CCNode*>(items->objectAtIndex(0))->getContentSize().width;
}

}  // namespace

void KVNewGameKit::placeRenameBeside(engine::CCLabelBMFont* name, engine::CCNode* menu, float nameScale, float room) {
    const float buttonWidth = renameButtonWidth(menu);
    if (name == nullptr || buttonWidth <= 0) {
        return;
    }
    name->setWidth(0);
    const float width = name->getContentSize().width;
    name->setScale(width > 0 ? std::min(nameScale, room / width) : nameScale);
    menu->setPositionX(name->getPositionX() + room / 2 + kRenameGap + buttonWidth / 2);
}

float KVNewGameKit::renameRoomBefore(engine::CCLabelBMFont* name, engine::CCNode* menu, float edge) {
    if (name == nullptr) {
        return kRenameNameRoom;
    }
    const float half = edge - name->getPositionX() - 2 * kRenameGap - renameButtonWidth(menu);
    return std::max(0.0f, std::min(kRenameNameRoom, 2 * half));
}

void KVNewGameKit::addTouchCover(KVLayer* overlay) {
    const CCSize size = overlay->getContentSize();
    engine::CCMenuItemSprite* cover =
        engine::CCMenuItemSprite::create(block(size, 212), block(size, 212), nullptr, nullptr, nullptr);
    engine::CCMenu* menu = engine::CCMenu::create(cover, nullptr);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    overlay->addChildWithZ(menu, 0);
}

engine::extension::CCTableView* KVNewGameKit::addFramedList(KVLayer* overlay,
                                                            engine::extension::CCTableViewDataSource* dataSource,
                                                            engine::extension::CCTableViewDelegate* delegate,
                                                            float cellWidth, float listHeight, int& topOffset) {
    const CCSize win = overlay->getContentSize();
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(
        "ui_table8.png", engine::CCRect(330, 40, 10, 10));
    frame->setContentSize(CCSize(900, listHeight + 50));
    frame->setPosition(CCPoint(win.width / 2, win.height / 2));
    overlay->addChildWithZ(frame, 1);
    engine::extension::CCTableView* table = overlay->makeTableView(dataSource, CCSize(cellWidth, listHeight), delegate);
    table->setTouchPriority(kOverlayListTouchPriority);
    table->setPosition(CCPoint(win.width / 2 - 440, (win.height - listHeight) / 2));
    overlay->addChildWithZ(table, 2);
    table->reloadData();
    topOffset = static_cast<int>(table->getContentOffset().y);
    return table;
}

void KVNewGameKit::clearPane(KVLayer* overlay, engine::CCLayer*& pane) {
    engine::CCArray* children = overlay->getChildren();
    std::vector<engine::CCNode*> hovers;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* hover = dynamic_cast<KVHover*>(children->objectAtIndex(i))) {
            hovers.push_back(hover);
        }
    }
    for (engine::CCNode* hover : hovers) {
        overlay->removeChild(hover, true);
    }
    if (pane == nullptr) {
        pane = engine::CCLayer::create();
        pane->retain();
    }
    pane->removeAllChildren();
}

void KVNewGameKit::showPane(KVLayer* overlay, engine::CCLayer* pane, KVELinearLayer* column, float listHeight,
                            const CCPoint& position, bool& attached) {
    const CCSize viewSize(550, listHeight - 40);
    const CCSize contentSize(kOverlayPaneWidth,
                             std::max(static_cast<float>(column->getTotalHeight()), viewSize.height));
    column->setPosition(CCPoint(0, contentSize.height));
    pane->addChildKeepZ(column);
    if (!attached) {
        overlay->attachScrollView(pane, viewSize, contentSize, position, nullptr);
        overlay->getScrollView()->setTouchPriority(kOverlayListTouchPriority);
        overlay->addChildWithZ(overlay->getScrollView(), 3);
        attached = true;
    } else {
        overlay->resetScrollView(pane, viewSize, contentSize, position);
    }
}

void KVNewGameKit::addBannerRow(KVLayer* overlay, engine::extension::CCTableViewCell* cell, const CCSize& size,
                                const char* banner, int firstTag) {
    cell->addChildWithZ(overlay->rowBackground(size.width, size.height), 0);
    // The selected row's frame lies on the row, not round it: the row above
    // and below stay clear of it.
    engine::CCNode* highlight = overlay->rowHighlight(size.width, size.height, false);
    highlight->setContentSize(size);
    highlight->setPosition(CCPoint(0, 0));
    cell->addChildWithZ(highlight, 1);
    engine::CCSprite* flag = engine::CCSprite::createWithSpriteFrameName(banner);
    flag->setAnchorPoint(CCPoint(0, 0));
    flag->setPosition(CCPoint(6, 4));
    cell->addChild(flag, 2, firstTag);
    engine::CCLabelBMFont* name = overlay->label("", firstTag + 1, kKWGFontTitle, 0);
    name->setPosition(CCPoint(kBannerRowNameLeft, 40));
    cell->addChildWithZ(name, 3);
    engine::CCLabelBMFont* subtitle = overlay->label("", firstTag + 2, kKWGFontSmallBlue, size.width);
    subtitle->setPosition(CCPoint(50, 15));
    cell->addChildWithZ(subtitle, 3);
}

void KVNewGameKit::fillBannerRow(KVLayer* overlay, engine::extension::CCTableViewCell* cell, int firstTag,
                                 const char* banner, const char* name, const char* subtitle, bool selected) {
    overlay->setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(firstTag)), banner, true);
    static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(firstTag + 1))->setString(name);
    static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(firstTag + 2))->setString(subtitle);
    cell->getChildByTag(kKWGTagRowHighlight)->setVisible(selected);
}

void KVNewGameKit::addSelectButton(KVLayer* overlay, float listHeight, engine::SEL_MenuHandler selector,
                                   const std::string& hoverTitle, const std::string& hoverText) {
    overlay->removeChildByTag(kKVNewGameBarMenuTag, true);
    overlay->removeChildByTag(kKVNewGameBarTag, true);
    const CCSize win = overlay->getContentSize();
    const float y = win.height / 2 - listHeight / 2 + 18;
    auto* bar = block(CCSize(584, 62), 128);
    bar->setPosition(CCPoint(win.width / 2 + 146, y));
    overlay->addChild(bar, 4, kKVNewGameBarTag);
    engine::CCMenuItemSprite* select = overlay->spriteButtonWithHover("btn_newgame_select_normal", overlay, selector,
                                                                      hoverTitle, hoverText, "", overlay);
    engine::CCMenu* menu = engine::CCMenu::create(select, nullptr);
    menu->setTouchPriority(kOverlayButtonTouchPriority);
    menu->setPosition(CCPoint(win.width / 2 + 150, y));
    overlay->addChild(menu, 5, kKVNewGameBarMenuTag);
}

void KVNewGameKit::addBackButton(KVLayer* screen, engine::SEL_MenuHandler selector, const std::string& hoverText,
                                 const CCPoint& alone, int tag) {
    constexpr float kBackGap = 14;
    constexpr int kBackZ = 5;
    screen->removeChildByTag(tag, true);
    engine::CCMenuItemSprite* back =
        screen->spriteButtonWithHover("btn_newgame_back_normal", screen, selector, "Back", hoverText, "Esc", screen);
    if (back == nullptr) {
        return;
    }
    CCPoint at = alone;
    engine::CCNode* barMenu = screen->getChildByTag(kKVNewGameBarMenuTag);
    engine::CCArray* barItems = barMenu != nullptr ? barMenu->getChildren() : nullptr;
    if (barItems != nullptr && barItems->count() > 0) {
        // The bar's menu is centred on its items: Back keeps left of the first.
        float itemsWidth = 0;
        for (unsigned int i = 0; i < barItems->count(); ++i) {
            auto* item = static_cast<engine::CCNode*>(barItems->objectAtIndex(i));
            itemsWidth = std::max(itemsWidth, std::abs(item->getPositionX()) + item->getContentSize().width / 2);
        }
        at = CCPoint(barMenu->getPositionX() - itemsWidth - kBackGap - back->getContentSize().width / 2,
                     barMenu->getPositionY());
    }
    engine::CCMenu* menu = engine::CCMenu::create(back, nullptr);
    menu->setTouchPriority(kOverlayButtonTouchPriority);
    menu->setPosition(at);
    screen->addChild(menu, kBackZ, tag);
}
