#include "ui/widgets/KWGKeyboardInput.h"

#include "ui/base/KVStyle.h"

namespace {

constexpr int kNameLength = 25;

}  // namespace

KWGKeyboardInput::KWGKeyboardInput() {
    setMaxLength(kNameLength);
}

KWGKeyboardInput* KWGKeyboardInput::create() {
    auto* keyboard = new KWGKeyboardInput();
    if (keyboard->init()) {
        keyboard->autorelease();
        return keyboard;
    }
    delete keyboard;
    return nullptr;
}

std::string KWGKeyboardInput::getSystemKeyImage() {
    return "btn_option_unchecked_system";
}
std::string KWGKeyboardInput::getKeyImage() {
    return "btn_option_unchecked";
}
std::string KWGKeyboardInput::getPanelImage() {
    return "ui_hoverbox_2.png";
}
std::string KWGKeyboardInput::getKeyFont() {
    return kKVFontModalTitle;
}
std::string KWGKeyboardInput::getTextFont() {
    return kKVFontModalTitle;
}
