/*
 * Reads and writes the desktop clipboard's text through SDL.
 */
#include "platform/device/Pasteboard.h"

#include <SDL.h>

namespace platform {

std::string Pasteboard::text() {
    if (!SDL_HasClipboardText()) return "";
    // SDL hands over an allocated copy, which has to go back through SDL_free.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void Pasteboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
