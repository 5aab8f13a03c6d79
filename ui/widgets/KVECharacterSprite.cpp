/*
 * Passes set-up on to the base sprite and reports its own class name.
 */
#include "ui/widgets/KVECharacterSprite.h"

bool KVECharacterSprite::init() {
    return KVEBaseSprite::init();
}

std::string KVECharacterSprite::className() {
    return "KVECharacterSprite";
}
