/*
 * Builds a dim backdrop with one centred label per line and turns touches on it into a single
 * callback. The layer claims touches through its own dispatcher registration, then acts when the
 * finger lifts.
 */
#include "platform/ios/GameCenterListLayer.h"

#include <utility>

#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCTouchDispatcher.h"

namespace {

const char* const kTitleFont = "fonts/font_kvx_white.fnt";
const char* const kLineFont = "fonts/kvx_font_body.fnt";
const float kTopMargin = 60;
const float kLineGap = 34;
// Ahead of every menu and screen, so the list takes each touch first.
const int kListTouchPriority = -100000;

}  // namespace

GameCenterListLayer* GameCenterListLayer::create(const std::vector<std::string>& lines, std::function<void()> onTap) {
    GameCenterListLayer* layer = new GameCenterListLayer();
    if (layer->initWithLines(lines, std::move(onTap))) {
        layer->autorelease();
        return layer;
    }
    // A failed init happens before autorelease, so the layer has to be deleted here by hand.
    delete layer;
    return nullptr;
}

bool GameCenterListLayer::initWithLines(const std::vector<std::string>& lines, std::function<void()> onTap) {
    if (!CCLayer::init()) return false;
    onTap_ = std::move(onTap);
    engine::CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    addChildWithZ(engine::CCLayerColor::create(engine::ccc4(0, 0, 0, 215), size.width, size.height), 0);
    float y = size.height - kTopMargin;
    // The first line is the title and gets a larger gap. On a screen 320 high the title sits at
    // 260, the next line at 260 - 51 = 209, then 175.
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::CCLabelBMFont* label = engine::CCLabelBMFont::create(lines[i].c_str(), i == 0 ? kTitleFont : kLineFont);
        // A label that can't be made is skipped before y moves, so it leaves no hole.
        if (!label) continue;
        label->setPosition(engine::CCPoint(size.width / 2, y));
        addChildWithZ(label, 1);
        y -= i == 0 ? kLineGap * 1.5f : kLineGap;
    }
    setTouchEnabled(true);
    return true;
}

void GameCenterListLayer::registerWithTouchDispatcher() {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kListTouchPriority, true);
}

bool GameCenterListLayer::ccTouchBegan(engine::CCTouch*, engine::CCEvent*) {
    // Claiming the touch is what makes ccTouchEnded follow and, with the swallowing registration,
    // keeps it from later delegates.
    return true;
}

void GameCenterListLayer::ccTouchEnded(engine::CCTouch*, engine::CCEvent*) {
    // The callback may take the layer down: keep it for the call.
    std::function<void()> tap = onTap_;
    if (tap) tap();
}
