// Captain templates: the JSON a player may edit by hand, checked whole
// before any of it reaches the new-captain record.
#include <string>

#include "game/newgame/KVCaptainTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KVCaptainTemplate::checkText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
