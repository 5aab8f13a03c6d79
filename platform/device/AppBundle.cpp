/*
 * Looks texts up in the package's property lists, reading the file afresh on each call. A missing
 * file, a missing key and a value that is no string all come back from lookUp as an empty string,
 * which its callers then interpret.
 */
#include "platform/device/AppBundle.h"

#include "engine/CCDictionary.h"
#include "engine/CCPropertyList.h"
#include "engine/CCString.h"
#include "platform/base/PlatformPaths.h"

namespace platform {

std::string AppBundle::shortVersion() {
    return KELVARI_VERSION;
}

std::string AppBundle::lookUp(const char* file, const std::string& key) {
    engine::CCObject* root = engine::CCPropertyList::readFile(PlatformPaths::resourcePath() + file);
    if (!root) return "";
    std::string value;
    if (auto* dictionary = dynamic_cast<engine::CCDictionary*>(root)) {
        if (auto* text = dynamic_cast<engine::CCString*>(dictionary->objectForKey(key))) value = text->getCString();
    }
    // `text` belongs to the dictionary, so its characters are copied into `value` before the root
    // goes.
    root->release();
    return value;
}

std::string AppBundle::localizedString(const std::string& key) {
    std::string text = lookUp("Localizable", key);
    return text.empty() ? key : text;
}

std::string AppBundle::deviceModelName(const std::string& machine) {
    return lookUp("iOSDeviceModelMapping", machine);
}

}  // namespace platform
