// An invisible layer that tells its owner where the mouse pointer rests,
// ahead of every menu and without taking the pointer from them. Screens
// that show popups themselves (the map hovers) learn through it that the
// pointer has moved onto a button, where their own touch handling never
// hears of it.
#pragma once

#include <functional>

#include "engine/CCLayer.h"

class KVPointerWatch : public engine::CCLayer {
public:
    // Called with the pointer's place in GL coordinates of the window.
    using Listener = std::function<void(const engine::CCPoint&)>;

    // Creation: a watching layer; null on failure.
    static KVPointerWatch* create(Listener listener);
    bool init() override;

    void registerWithTouchDispatcher() override;
    // Reports a pointer hover and never claims it.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

protected:
    KVPointerWatch() = default;

private:
    Listener m_listener;
};
