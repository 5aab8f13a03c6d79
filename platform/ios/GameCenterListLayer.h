// The drawn part of the Game Center list: a dim full-screen layer with the
// list's lines that takes every touch while it is up and reports the first
// tap, so the game below stays untouched. GameCenterViewController owns it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CCLayer.h"

class GameCenterListLayer : public engine::CCLayer {
public:
    static GameCenterListLayer* create(const std::vector<std::string>& lines, std::function<void()> onTap);
    bool initWithLines(const std::vector<std::string>& lines, std::function<void()> onTap);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    std::function<void()> onTap_;  // none = tapping does nothing
};
