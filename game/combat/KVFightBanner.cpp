/*
 * Plays a fight's closing banner as independent animations started together on the given screen.
 * show() centres the texts on the window, starts two streaks through runStreak() and leaves the
 * bursts to the caller's function. The subtitle and the streaks remove themselves when their
 * actions end, so nobody needs to keep them.
 */
#include "game/combat/KVFightBanner.h"

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCPoint;

namespace {

constexpr int kFightBannerZ = 100;
constexpr int kFightStreakZ = 98;

}  // namespace

void KVFightBanner::show(KVLayer* screen, const KVFightBannerPlace& place, bool lost, const std::string& title,
                         const std::string& subtitle, const Particles& particles) {
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const float centre = window.width / 2;
    if (KWGTextWriterWidget* writer = KWGTextWriterWidget::create(window, KWGTextWriterWidget::kFontTableTitle)) {
        writer->setAnchorPoint(CCPoint(0.5f, 0.5f));
        writer->setPosition(CCPoint(centre, place.titleY));
        writer->setScale(1.5f);
        screen->addChildWithZ(writer, kFightBannerZ);
        writer->writeText(title);
    }
    engine::CCLabelBMFont* subtitleLabel = engine::CCLabelBMFont::create(subtitle.c_str(), kKVFontModalTitle);
    subtitleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    subtitleLabel->setScale(place.subtitleScale);
    subtitleLabel->setOpacity(0);
    subtitleLabel->setPosition(CCPoint(centre, place.subtitleY));
    screen->addChildWithZ(subtitleLabel, kFightBannerZ);
    // Starts from opacity 0 so that the text does not flash before its fade. It is gone after 0.25
    // + 3.7 + 0.3 = 4.25 seconds.
    subtitleLabel->runAction(
        engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(3.7f),
                                   engine::CCFadeOut::create(0.3f), engine::CCRemoveSelf::create(true), nullptr));
    const char* streak = lost ? "animation_warning1.png" : "animation_welcome1.png";
    runStreak(screen, streak, place.firstStreakY, 1.0f, 1.0f, 0.5f, true);
    runStreak(screen, streak, place.secondStreakY, 0.8f, 1.2f, 0.8f, false);
    const char* burst = lost ? "peffs/peffect_combat_welcome.plist" : "peffs/peffect_quad_welcome.plist";
    // The bursts start 100 points outside each side, the right one turned by half a circle.
    // particles must hold a function, since calling an empty one throws.
    particles(burst, CCPoint(-100, place.particleY), 0);
    particles(burst, CCPoint(window.width + 100, place.particleY), 180);
}

// One streak: in from one side to the middle and out at the other, fading
// in and out on the way.
void KVFightBanner::runStreak(KVLayer* screen, const char* frame, float y, float scale, float seconds, float rate,
                              bool leftToRight) {
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) {
        return;
    }
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    const float offLeft = -330;
    const float offRight = width + 330;
    // The anchor is the left edge, so at x -330 a streak is wholly hidden only if its scaled width
    // is at most 330.
    sprite->setAnchorPoint(CCPoint(0, 0.5f));
    sprite->setOpacity(0);
    sprite->setScale(scale);
    sprite->setPosition(CCPoint(leftToRight ? offLeft : offRight, y));
    screen->addChildWithZ(sprite, kFightStreakZ);
    // The fade lasts 2.2 seconds whatever the speed. The first streak moves for 2 seconds and the
    // second for 2.4; the spawn waits for the longer part, so removal comes at 2.2 and 2.4
    // seconds.
    auto* fade = engine::CCSequence::create(engine::CCFadeIn::create(0.15f), engine::CCDelayTime::create(1.9f),
                                            engine::CCFadeOut::create(0.15f), nullptr);
    // Rates below 1 turn the usual easing round: the streak slows towards the middle and speeds up
    // leaving it. At rate 0.5, half of the first leg's time covers about 0.71 of its way, and half
    // of the second leg's time only 0.25.
    auto* move = engine::CCSequence::create(
        engine::CCEaseIn::create(engine::CCMoveTo::create(seconds, CCPoint(width / 2, y)), rate),
        engine::CCEaseOut::create(engine::CCMoveTo::create(seconds, CCPoint(leftToRight ? offRight : offLeft, y)),
                                  rate),
        nullptr);
    sprite->runAction(engine::CCSequence::createWithTwoActions(engine::CCSpawn::createWithTwoActions(fade, move),
                                                               engine::CCRemoveSelf::create(true)));
}
