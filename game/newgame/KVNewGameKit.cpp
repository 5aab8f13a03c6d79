#include "game/newgame/KVNewGameKit.h"

#include "db/KWGDataDb.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "models/KVEJobConfigModel.h"
#include "ui/builder/KWGInterfaceBuilder.h"

using engine::CCPoint;
using engine::CCSize;

const char* KVNewGameKit::levelLetter(int level)
{
    static const char* const kLetters[] = {"A", "B", "C", "D", "E"};
    return level >= 1 && level <= 5 ? kLetters[level - 1] : "?";
}

bool KVNewGameKit::professionExists(KWGDataDb* dataDb, int professionId)
{
    KVEJobConfigModel* job = dataDb->readJobConfigById(professionId + 100);
    return job != nullptr && job->getId() == professionId + 100;
}

bool KVNewGameKit::canLaunch(KVEGameNewCharacterModel* record, KVXCoreDb* coreDb, KWGDataDb* dataDb)
{
    return professionExists(dataDb, record->getProfessionId()) && record->isValid(coreDb, dataDb);
}

void KVNewGameKit::addBottomBar(KWGInterfaceBuilder& builder, engine::CCNode* parent, engine::CCObject* target,
                                engine::SEL_MenuHandler resetSelector, engine::SEL_MenuHandler saveSelector,
                                const CCSize& size, const CCPoint& centre)
{
    parent->removeChildByTag(kKVNewGameBarTag);
    parent->removeChildByTag(kKVNewGameBarMenuTag);
    auto* bar = engine::extension::CCScale9Sprite::createWithSpriteFrameName("block2.png");
    bar->setContentSize(size);
    bar->setOpacity(128);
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

void KVNewGameKit::reloadKeepingOffset(engine::extension::CCTableView* table, int& topOffset)
{
    const CCPoint saved = table->getContentOffset();
    table->reloadData();
    topOffset = static_cast<int>(table->getContentOffset().y);
    table->setContentOffset(saved, false);
}
