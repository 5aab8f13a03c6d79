/*
 * Logs an alert's texts and, when the engine's view has a real window, shows them in an SDL
 * message box. The box is modal, so show() returns only after the player has closed it.
 */
#include "platform/device/AlertView.h"

#include <SDL.h>

#include <utility>

#include "platform/CCEGLView.h"
#include "platform/base/CCLog.h"

namespace platform {

AlertView::AlertView(std::string title, std::string message, std::string button)
    : title_(std::move(title)), message_(std::move(message)), button_(std::move(button)) {}

void AlertView::show() const {
    engine::CCLog("Alert: %s: %s", title_.c_str(), message_.c_str());
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    if (!view || view->isHeadless() || !view->getWindowId()) return;
    // Both SDL structures hold bare pointers into the member strings and to `ok`, which stay alive
    // through the blocking call below.
    SDL_MessageBoxButtonData ok = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, button_.c_str()};
    SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION,
                              SDL_GetWindowFromID(view->getWindowId()),
                              title_.c_str(),
                              message_.c_str(),
                              1,
                              &ok,
                              nullptr};
    // With a single button the answer carries no choice, so it is not read afterwards.
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace platform
