/*
 * Creates the handler and autoreleases it when the inherited initialisation succeeds; otherwise
 * releases it at once and returns null.
 */
#include "engine/CCStandardTouchHandler.h"

namespace engine {

CCStandardTouchHandler* CCStandardTouchHandler::handlerWithDelegate(CCTouchDelegate* delegate, int priority) {
    auto* handler = new CCStandardTouchHandler();
    if (handler->initWithDelegate(delegate, priority)) {
        handler->autorelease();
        return handler;
    }
    handler->release();
    return nullptr;
}

}  // namespace engine
