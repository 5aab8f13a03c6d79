// The contact details screen's dealings: the purchase dispatcher, the story
// hooks and the story blocks it starts, trait discovery, the equipment
// dealer's lists and the events its child screens report.
#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/contacts/KVContactGradeService.h"
#include "game/contacts/KVContactIntroductionService.h"
#include "game/contacts/KVContactPardonService.h"
#include "game/contacts/KVContactRecruitService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVContactStoryHooks.h"
#include "game/contacts/KVContactTraitDiscovery.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/crew/KVStatusCrewArmorList.h"
#include "game/crew/KVStatusCrewGearList.h"
#include "game/crew/KVStatusCrewWeaponList.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/ContactServiceTexts.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kEventsStoryDelay = 0.1f;
constexpr int kEventsDealerGroup = 100;
constexpr int kEventsListZ = 102;
constexpr int kEventsBackdropOpacity = 212;
// Personal Rep each equipment purchase from a dealer burns.
constexpr int kEquipmentPurchaseRep = 2;

void eventsTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

// The crew list of the dealer's kind, in buy mode stocked from the dealer's
// catalogue group.
KVStatusCrewItemList* dealerList(int kind, int mode, KVRegionMap* map) {
    const bool buying = mode == kKVEquipListBuy;
    if (kind == KVContactServiceWeaponry) {
        return KVStatusCrewWeaponList::create(nullptr, mode, buying ? kEventsDealerGroup : 0, map);
    }
    if (kind == KVContactServiceCombatArmor) {
        return KVStatusCrewArmorList::create(nullptr, mode, buying ? kEventsDealerGroup : 0, map);
    }
    const int group = kind == KVContactServiceSpecialistGear ? 101
                      : kind == KVContactServiceWingGear     ? 109
                                                             : kEventsDealerGroup;
    return KVStatusCrewGearList::create(buying ? group : -1, mode, map);
}

}  // namespace

KVContactStoryHooks KVZoneContactDetails::storyHooks() const {
    auto* self = const_cast<KVZoneContactDetails*>(this);
    KVContactStoryContext context;
    context.contact = m_contact;
    context.rank = m_factionRank;
    context.game = self->gameContext();
    context.blockEngine = m_map;
    context.era = m_map->getCurrentEra();
    context.quadrantRumorType = m_map->getQuadrantRumorType();
    return KVContactStoryHooks(context);
}

void KVZoneContactDetails::notYetToast(const std::string& what) {
    showToast(what + " cannot be used here yet.");
    setInputEnabled(true);
    eventsTouches(true);
}

void KVZoneContactDetails::contactSays(const std::string& text) {
    if (m_barkBox != nullptr) m_barkBox->addContactBark(m_contact, text, true);
}

// ---- Purchases

void KVZoneContactDetails::onServiceButton(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    if (item == nullptr) return;
    const int service = item->getTag();
    int argument = 0;
    if (service == KVContactServiceIntroductions || service == KVContactServiceTraitConditioning ||
        service == KVContactServiceUniversalPardon) {
        auto* boxed = dynamic_cast<engine::CCInteger*>(item->getUserObject());
        if (boxed == nullptr) return;
        argument = boxed->getValue();
    }
    performService(service, argument);
}

// A level the captain cannot buy now is refused whatever asks for it: the
// panel's disabled button is not the only way in.
bool KVZoneContactDetails::refusedService(int service) {
    // Military rank, edict, trade permit, pardon and recruit services
    if (KVContactGradeService::handles(service)) return KVContactGradeService(*this).refuse(service);
    if (KVContactRecruitService::handles(service)) return false;  // the recruit checks its own offer
    const KVContactServiceLevels standing = levels();
    if (service == KVContactServiceIntroductions) {
        // Money decides per ally, at the price its sheet shows: the purchase checks it.
        const int level = standing.purchaseLevel(service);
        const std::string refused = KVContactIntroductionService::refusal(
            standing.levelState(service, level), *m_contact, standing.personalRepCost(service, level));
        if (refused.empty()) return false;
        playSfx24();
        showToast(refused);
        return true;
    }
    int kind = service;
    int state = KVLevelReady;
    if (service == KVContactServiceEquipmentBuy) {
        kind = m_contact->getOfferService();
        if (!isContactEquipmentService(kind)) return true;
        const int level = std::max(standing.currentLevel(kind), 1);
        state = standing.levelState(kind, level);
        if (state != KVLevelLacksEffectiveRep && state != KVLevelLacksInfluence && state != KVLevelLacksPersonalRep) {
            return false;
        }
    } else if (KVContactServiceLevels::maxLevel(service) > 1) {
        state = standing.levelState(kind, standing.purchaseLevel(kind));
        if (state == KVLevelReady) return false;
    } else {
        return false;
    }
    const int level = service == KVContactServiceEquipmentBuy ? std::max(standing.currentLevel(kind), 1)
                                                              : standing.purchaseLevel(kind);
    playSfx24();
    showToast(standing.levelStateSentence(kind, level, state));
    return true;
}

void KVZoneContactDetails::performService(int service, int argument) {
    if (refusedService(service)) return;
    switch (service) {
    // Military rank, edict, trade permit, pardon and recruit services
    case KVContactServiceEdict:
    case KVContactServiceRank:
    case KVContactServicePermit:
        KVContactGradeService(*this).buy(service);
        break;
    case KVContactServicePardon:
    case KVContactServiceUniversalPardon:
        KVContactPardonService(*this).buy(service, argument);
        break;
    case KVContactServiceRecruit:
    case KVContactServiceRecruitOfficer:
    case KVContactServiceSecondRecruit:
    case KVContactServiceSecondRecruitOfficer:
        KVContactRecruitService(*this).recruit(service);
        break;
    case KVContactServiceEquipmentBuy:
        openEquipmentPurchase();
        break;
    case KVContactServiceEquipmentSell:
        openEquipmentSale();
        break;
    case KVContactServiceSellIntel:
        openIntelSale(1);
        return;
    case KVContactServiceSellScience:
        openIntelSale(2);
        return;
    // Rumors, introductions, trait reconditioning, rare goods, black market
    case KVContactServiceBlackMarket:
        openBlackMarketAccess();
        return;
    case KVContactServiceIntroductions:
        buyIntroduction(argument);
        return;
    case KVContactServiceRareGoods:
        buyRareGoods();
        return;
    case KVContactServiceTraitConditioning:
        reconditionTrait(argument);
        return;
    case KVContactServiceSalvageRumors:
    case KVContactServiceEconomicRumors:
    case KVContactServiceRecruitmentRumors:
        buyRumor(service);
        return;
    default:
        notYetToast(std::string("The ") + specialServiceName(service));
        break;
    }
    buildServiceList();
}

void KVZoneContactDetails::payForService(int service, int creditDiscountPercent, int repDiscountPercent,
                                         int extraCredits) {
    const KVContactServiceLevels standing = levels();
    const int level = standing.purchaseLevel(service);
    int repCost = standing.personalRepCost(service, level);
    const int cost = standing.creditCost(service, level);
    int charged = cost + extraCredits;
    if (service == KVContactServiceRareGoods) {
        charged = 0;
    } else if (service == KVContactServiceIntroductions) {
        charged = std::max(cost, extraCredits);
    }
    charged = KVContactServiceLevels::discounted(charged, creditDiscountPercent);
    repCost = KVContactServiceLevels::discounted(repCost, repDiscountPercent);
    const int money = getGameData()->getMoney() - charged;
    getGameData()->setMoney(money > 0 ? money : 0);
    m_contact->setContactRep(m_contact->getContactRep() - repCost);
    getGameDb()->updateGameContact(m_contact);
}

// ---- Story

void KVZoneContactDetails::runEntryChecks() {
    if (m_entryChecksDone) return;
    m_entryChecksDone = true;
    const KVContactEntryOutcome outcome = storyHooks().runEntryTriggers();
    if (outcome.forcedBlockId != -1) m_forcedStoryBlockId = outcome.forcedBlockId;
    if (outcome.rebuildTiles) buildServiceList();
    if (outcome.openBlockId != -1) {
        m_pendingStoryBlockId = outcome.openBlockId;
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(kEventsStoryDelay),
            engine::CCCallFunc::create(this, callfunc_selector(KVZoneContactDetails::openPendingStoryBlock))));
    }
}

void KVZoneContactDetails::openPendingStoryBlock() {
    const int blockId = m_pendingStoryBlockId;
    m_pendingStoryBlockId = -1;
    openStoryBlock(blockId);
}

void KVZoneContactDetails::openStoryBlock(int blockId) {
    if (blockId == -1) return;
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    if (!storyHooks().mayRun(block)) return;
    eventsTouches(false);
    KVScreenArgs args = KVBlockPlayerScreen::argsFor(m_map, blockId, m_factionRank, this);
    args.zoneDelegate = m_zoneDelegate;
    args.contact = m_contact;
    if (!KVScreens::open(KVScreenId::BlockPlayer, args)) {
        engine::CCLog("contact details: story block %d could not be played", blockId);
        eventsTouches(true);
        return;
    }
    m_blockPlayerOpen = true;
}

// ---- Traits

void KVZoneContactDetails::discoverTrait() {
    KVMapShipSprite* ship = m_map->getShipSprite();
    const int turn = getGameData()->getTurn();
    const KVContactTraitFind find = KVContactTraitDiscovery::discover(getGameDb(), m_contact, ship, turn);
    if (find.trait == nullptr) return;
    const std::string name = m_contact->getDisplayName();
    const std::string trait = find.trait->getName();
    KVEShipsLogModel* entry = nullptr;
    if (find.talent == nullptr) {
        KVEGameCharacterModel* speaker = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
        if (m_barkBox != nullptr && speaker != nullptr) {
            m_barkBox->speak(
                speaker, rowFormat("Captain, we're convinced that %s has the Trait %s.", name.c_str(), trait.c_str()),
                false);
        }
        entry = KVEShipsLogModel::createEntry(
            turn, rowFormat("Realized that %s has %s Trait", name.c_str(), trait.c_str()), 8, "Captain's Charisma");
    } else {
        KVEGameCharacterModel* holder =
            ship != nullptr ? ship->findCrewMember(find.talent->getGameCharacterId()) : nullptr;
        if (m_barkBox != nullptr && holder != nullptr) {
            m_barkBox->speak(holder,
                             rowFormat("Captain, I'm convinced that %s has the Trait %s.", name.c_str(), trait.c_str()),
                             false);
        }
        entry = KVEShipsLogModel::createTalentEntry(
            turn, rowFormat("Learned that %s has %s Trait", name.c_str(), trait.c_str()), find.talent,
            getDataDb()->readJobConfigName(find.talent->getJobType(), false));
    }
    if (m_zoneDelegate != nullptr && entry != nullptr) m_zoneDelegate->addHudEvent(entry);
    loadContact(m_contact->getId());
}

// ---- Equipment

void KVZoneContactDetails::openEquipmentPurchase() {
    openEquipmentList(kKVEquipListBuy);
}

void KVZoneContactDetails::openEquipmentSale() {
    openEquipmentList(kKVEquipListSell);
}

// The crew screens' list of the dealer's kind over the screen, behind it a
// backdrop that swallows taps.
void KVZoneContactDetails::openEquipmentList(int mode) {
    const int kind = m_contact->getOfferService();
    if (!isContactEquipmentService(kind)) return;
    eventsTouches(false);
    KVStatusCrewItemList* list = dealerList(kind, mode, m_map);
    if (list == nullptr) {
        engine::CCLog("contact details: the dealer's list of contact %d could not be built", m_contact->getId());
        eventsTouches(true);
        return;
    }
    list->setOwner(this);
    if (mode == kKVEquipListBuy) {
        // Weapons and armor reach three levels past the dealer's tier, gear only the tier.
        const bool gear = kind != KVContactServiceWeaponry && kind != KVContactServiceCombatArmor;
        list->setLevelLimit(levels().currentLevel(kind) + (gear ? 0 : 3));
        list->loadItems();
    }
    list->setPosition(CCPoint(0, 40));
    engine::extension::CCScale9Sprite* dim = KVEInterfaceBuilder::frameWithInsets("block2.png", engine::CCRect());
    if (dim != nullptr) {
        dim->setContentSize(getContentSize());
        dim->setOpacity(kEventsBackdropOpacity);
        auto* swallow = engine::CCMenuItemSprite::create(dim, nullptr, nullptr, nullptr, nullptr);
        engine::CCMenu* backdrop = engine::CCMenu::create(swallow, nullptr);
        backdrop->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2 - 40));
        list->addChildWithZ(backdrop, -1);
    }
    m_equipmentListOpen = true;
    addChildWithZ(list, kEventsListZ);
    onChildScreenOpened(list);
    eventsTouches(true);
    closeServicePanel();
}

// ---- Mission offers and intel sales

void KVZoneContactDetails::openMissionOffers() {
    eventsTouches(false);
    KVScreenArgs args;
    args.regionMap = m_map;
    args.zoneDelegate = m_zoneDelegate;
    args.id = m_contact->getId();
    args.caller = this;
    engine::CCNode* offers = KVScreens::make(KVScreenId::MissionOffers, args);
    if (offers == nullptr) {
        // The registry has said so and logged it.
        setInputEnabled(true);
        eventsTouches(true);
        return;
    }
    offers->setTag(kKVMissionOfferTag);
    addChildWithZ(offers, kEventsListZ);
    m_overlayOpen = true;
    hideFloatingNav();
    m_closeMenu->setVisible(false);
    if (m_serviceGrid != nullptr) m_serviceGrid->setTouchEnabled(false);
    // A dark backdrop under the offers swallows the taps meant for the screen.
    const CCSize win = getContentSize();
    engine::extension::CCScale9Sprite* shade =
        KVEInterfaceBuilder::frameWithInsets("block2.png", engine::CCRect(8, 8, 16, 16));
    shade->setContentSize(win);
    shade->setOpacity(kEventsBackdropOpacity);
    engine::CCMenuItemSprite* blocker = engine::CCMenuItemSprite::create(shade, nullptr, nullptr, nullptr, nullptr);
    engine::CCMenu* backdrop = engine::CCMenu::create(blocker, nullptr);
    backdrop->setPosition(CCPoint(win.width / 2, win.height / 2));
    offers->addChildWithZ(backdrop, -1);
    m_map->refreshMapMarks();
    eventsTouches(true);
    closeServicePanel();
}

bool KVZoneContactDetails::openServiceScreen(KVScreenId id, int mode) {
    eventsTouches(false);
    KVScreenArgs args;
    args.regionMap = m_map;
    args.zoneDelegate = m_zoneDelegate;
    args.id = m_contact->getId();
    args.mode = mode;
    args.caller = this;
    return KVScreens::open(id, args);
}

void KVZoneContactDetails::openIntelSale(int kind) {
    if (openServiceScreen(KVScreenId::IntelSale, kind)) {
        closeServicePanel();
    }
}

// ---- The black market

void KVZoneContactDetails::openBlackMarketAccess() {
    const int level = levels().currentLevel(KVContactServiceBlackMarket);
    if (level <= 0 || m_zoneDelegate == nullptr) {
        engine::CCLog("contact details: contact %d offers no black market here", m_contact->getId());
        notYetToast("The Black Market");
        return;
    }
    openServiceScreen(KVScreenId::BlackMarket, level);
}

// The exchange a black-market attempt won, in the pane: the sale side when
// the hold carries cargo.
void KVZoneContactDetails::openWonExchange() {
    const int mode = m_pendingExchangeMode;
    m_pendingExchangeMode = -1;
    KVMapShipSprite* ship = m_map->getShipSprite();
    const int shipId = ship != nullptr && ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
    engine::CCNode* exchange = nullptr;
    if (getGameDb()->sumShipCargo(shipId) < 1) {
        KVZoneExchangeBuy* buy = KVZoneExchangeBuy::create(m_zoneDelegate, m_map, mode);
        if (buy != nullptr) {
            buy->setOwner(this);
            buy->setTab(1);
            buy->buildHeader();
            buy->buildResourceList(1);
        }
        exchange = buy;
    } else {
        KVZoneExchangeSell* sell = KVZoneExchangeSell::create(m_zoneDelegate, m_map, mode);
        if (sell != nullptr) {
            sell->setOwner(this);
            sell->buildHeader();
            sell->setFilter(1);
            sell->setSortMode(-1, false);
        }
        exchange = sell;
    }
    if (exchange == nullptr) {
        engine::CCLog("contact details: the won exchange of contact %d could not be built", m_contact->getId());
        return;
    }
    // The black market shows its own navigation and credit tray where this
    // screen's stand: this screen's would answer taps under them.
    m_closeMenu->setVisible(false);
    hideFloatingNav();
    if (m_hud != nullptr) m_hud->setVisible(false);
    if (m_serviceGrid != nullptr) m_serviceGrid->setTouchEnabled(false);
    addChildWithZ(exchange, kEventsListZ);
    closeServicePanel();
    m_panelOpen = true;
    discoverTrait();
}

void KVZoneContactDetails::onEnter() {
    KVLayer::onEnter();
    if (m_pendingExchangeMode >= 0 && m_zoneDelegate != nullptr) openWonExchange();
}

// ---- Child screens

void KVZoneContactDetails::onChildScreenOpened(engine::CCNode* screen) {
    m_childScreenOpen = true;
    if (screen != nullptr) m_childScreen = screen;
}

void KVZoneContactDetails::onChildScreenClosed() {
    m_equipmentListOpen = false;
    m_childScreenOpen = false;
    if (m_childScreen != nullptr) {
        // The child may be reporting from inside its own call: it lives to
        // the end of the frame.
        m_childScreen->retain();
        m_childScreen->autorelease();
        m_childScreen->removeFromParent();
        m_childScreen = nullptr;
    }
    buildServiceList();
}

bool KVZoneContactDetails::refusesPurchase() {
    const int kind = m_contact->getOfferService();
    if (!isContactEquipmentService(kind)) return false;
    const KVContactServiceLevels standing = levels();
    const int level = std::max(standing.currentLevel(kind), 1);
    const int repCost = standing.personalRepCost(kind, level);
    int state = standing.levelState(kind, level);
    // Each purchase burns its Personal Rep: never more than the contact grants.
    if (m_contact->getContactRep() < kEquipmentPurchaseRep) state = KVLevelLacksPersonalRep;
    const std::string refused = equipmentRefusal(state, std::max(repCost, kEquipmentPurchaseRep));
    if (refused.empty()) return false;
    playSfx24();
    contactSays(refused);
    return true;
}

void KVZoneContactDetails::onChildEvent(int code, int value) {
    KWGGameDb* gameDb = getGameDb();
    switch (code) {
    case KVContactChildExchangeMode:
        m_pendingExchangeMode = value;
        return;
    case KVContactChildFactionRep:
        if (value < 1) {
            m_factionRank->applyReputationLoss(-value);
        } else {
            m_factionRank->addReputation(value);
        }
        gameDb->updateCharacterRank(m_factionRank);
        break;
    case KVContactChildInfluence:
        m_contact->addInfluence(value);
        gameDb->updateGameContact(m_contact);
        break;
    case KVContactChildPersonalRep:
        m_contact->setContactRep(m_contact->getContactRep() + value);
        gameDb->updateGameContact(m_contact);
        break;
    case KVContactChildStoryBlock:
        m_pendingStoryBlockId = value;
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(kEventsStoryDelay),
            engine::CCCallFunc::create(this, callfunc_selector(KVZoneContactDetails::openPendingStoryBlock))));
        return;
    case KVContactChildBought:
        m_contact->setContactRep(m_contact->getContactRep() - kEquipmentPurchaseRep);
        gameDb->updateGameContact(m_contact);
        refreshHeader(false);
        contactSays("All yours, Kelvari.");
        return;
    case KVContactChildSold:
        refreshHeader(false);
        contactSays("Good trade, Captain.");
        return;
    case KVContactChildTooDear:
        contactSays("You don't have the credits, Captain.");
        return;
    case KVContactChildConfirming:
        if (m_barkBox != nullptr) m_barkBox->hideBarks();
        return;
    case KVContactChildTraitChance:
        discoverTrait();
        return;
    case KVContactChildOutOfReach:
        contactSays("That equipment is beyond your reach, Captain.");
        return;
    case KVContactChildExchangeClosed:
        m_closeMenu->setVisible(true);
        showFloatingNav();
        if (m_hud != nullptr) m_hud->setVisible(true);
        if (m_serviceGrid != nullptr) m_serviceGrid->setTouchEnabled(true);
        return;
    case KVContactChildMissionsChanged:
        m_offeredMissionCount = gameDb->countGameMissionsPendingIncludeStory(m_contact->getId());
        return;
    default:
        onChildScreenClosed();
        return;
    }
    // The figures changed: the hub's header and ours follow.
    if (m_zoneDelegate != nullptr) m_zoneDelegate->refreshZoneHeader();
    refreshHeader(false);
}
