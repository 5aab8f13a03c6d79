// A five-card screen for tests: the roller base with the smallest hooks
// that make a game of it. Its hand is dealt from the game's seeded
// generator (a coin per slot for reward or risk, a grade of 1 to 6), a draw
// takes a random slot; a risk of -5 or worse calls for a fight, a reward of
// 5 or more with a waiting mission step succeeds the step, anything else
// offers a repeat. A selected talent used on a risk card turns it into a
// +1 reward and draws that card. Header only: binaries that use it link
// game_roller.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "game/map/KVRegionMap.h"
#include "game/roller/KVZoneBaseRoller.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"

class DrillRoller : public KVZoneBaseRoller {
public:
    static DrillRoller* create(KVRegionMap* map) {
        auto* screen = new DrillRoller();
        if (!screen->initDrill(map)) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }

    bool initDrill(KVRegionMap* map) {
        if (!KVLayer::init() || map == nullptr) return false;
        adoptGameState(map);
        setMapTile(engine::CCPoint(getContentSize().width, getContentSize().height));
        setConsultTopic(11);
        setOpType(1);
        setEnvironmentImage("ui_explorer_env_space.png");
        initRoller("Patrol", "You have no Active Talents that can be used while on patrol.", "btn_text_patrol", 12, 3,
                   1);
        engine::CCArray* hand = dealHand();
        setHand(hand);
        for (unsigned int i = 0; i < hand->count(); ++i) {
            buildCardFace(static_cast<int>(i) + 1, static_cast<KVEExplorerResultModel*>(hand->objectAtIndex(i)));
        }
        getNoTalentsLabel()->setVisible(true);
        return true;
    }

    engine::CCArray* dealHand() override {
        engine::CCArray* hand = engine::CCArray::create();
        for (int slot = 1; slot <= 5; ++slot) {
            KVEExplorerResultModel* card = randomCoin() ? drawRewardCard() : drawRiskCard();
            card->setHandSlot(slot);
            hand->addObject(card);
        }
        return hand;
    }
    KVEExplorerResultModel* drawRewardCard() override {
        const int grade = randomFrom1(6);
        return KVEExplorerResultModel::createCard(100 + grade, "Salvage Cache", "", "Recover a drifting cargo pod.",
                                                  grade > 4 ? "Rare find" : "", -1, grade,
                                                  "A beacon still blinks in the debris.", "icon_prop_trade.png");
    }
    KVEExplorerResultModel* drawRiskCard() override {
        const int grade = -randomFrom1(6);
        return KVEExplorerResultModel::createCard(200 - grade, "Raider Ambush", "", "Pirates close from the shadows.",
                                                  "", -1, grade, "Their drives were cold until now.",
                                                  "icon_prop_gunnery.png");
    }
    void drawCard(engine::CCObject*) override { resolve(randomBelow(5)); }
    void proceed(engine::CCObject*) override {
        setProceeding(true);
        ++proceeds;
    }
    void useTalentOnCard(engine::CCObject* sender) override {
        auto* face = dynamic_cast<engine::CCNode*>(sender);
        const int slot = face != nullptr ? face->getTag() : 0;
        KVEExplorerResultModel* card = cardIn(slot);
        if (getSelectedTalent() == nullptr || isCardDrawn() || card == nullptr || card->getGradeValue() >= 0) {
            setInputEnabled(true);
            return;
        }
        card->setGradeValue(1);
        buildCardFace(slot, card);
        resolve(slot - 1);
    }

    KVEExplorerResultModel* cardIn(int slot) {
        if (getHand() == nullptr || slot < 1 || slot > static_cast<int>(getHand()->count())) return nullptr;
        return static_cast<KVEExplorerResultModel*>(getHand()->objectAtIndex(static_cast<unsigned int>(slot - 1)));
    }

    // The follow-up that a resolved draw shows, for tests that set the result.
    void showFollowUpButtonForTest() { showFollowUpButton(); }

    int drawnSlot = 0;  // 1-5 after a draw
    int proceeds = 0;

private:
    void resolve(int index) {
        setCardDrawn(true);
        drawnSlot = index + 1;
        KVEExplorerResultModel* card = cardIn(drawnSlot);
        const int grade = card->getGradeValue();
        addLogEntry(card->getCardTitle(), card->getNoteIcon(), "fonts/kvx_font_body.fnt");
        if (grade <= -5) {
            setPendingCombatId(1);
        } else if (grade >= 5 && isMissionStepWaiting()) {
            setSuccessStepId(getMissionStepId());
        }
        showFollowUpButton();
    }
};
