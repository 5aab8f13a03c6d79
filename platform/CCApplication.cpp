/*
 * Launches the game, keeps the display link running until it ends, and offers uncaught frame and
 * input errors to the game. The constructor registers the object in a pointer that the static
 * methods read. run() blocks inside the display link, whose frames come back here through
 * runGuardedFrame().
 */
#include "platform/CCApplication.h"

#include "engine/CCDirector.h"
#include "platform/CCDisplayLinkDriver.h"
#include "platform/CCEGLView.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

CCApplication* gShared = nullptr;

struct LanguageCode {
    const char* code;
    ccLanguageType language;
};

const LanguageCode kLanguages[] = {
    {"en", kLanguageEnglish},  {"zh", kLanguageChinese},   {"fr", kLanguageFrench},     {"it", kLanguageItalian},
    {"de", kLanguageGerman},   {"es", kLanguageSpanish},   {"ru", kLanguageRussian},    {"ko", kLanguageKorean},
    {"ja", kLanguageJapanese}, {"hu", kLanguageHungarian}, {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
};

// The first locale variable that is set decides, as in gettext.
const char* localeName() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to an empty string counts as unset, and the search goes on to the next.
        if (v && *v) return v;
    }
    return "";
}

}  // namespace

CCApplication::CCApplication() {
    gShared = this;
}

CCApplication::~CCApplication() {
    // An application constructed later may have taken over the pointer, and then it stays
    // registered.
    if (gShared == this) gShared = nullptr;
}

CCApplication* CCApplication::sharedApplication() {
    return gShared;
}

void CCApplication::runGuardedFrame() {
    runGuarded([] { CCDirector::sharedDirector()->mainLoop(); });
}

void CCApplication::runGuarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        CCApplication* application = sharedApplication();
        if (application == nullptr || !application->applicationFrameFailed(std::current_exception())) {
            // Passes on the original exception, also when no application is registered; a handled
            // error lets the loop go on.
            throw;
        }
    }
}

int CCApplication::run() {
    if (!applicationDidFinishLaunching()) {
        CCEGLView::destroySharedView();
        return 1;
    }
    CCDisplayLinkDriver::sharedDriver()->start();
    CCEGLView* view = CCEGLView::existingView();
    // The hook runs while the view still exists, and only after a quit request; a loop ended by
    // stop() alone skips it.
    if (view != nullptr && view->wasQuitRequested()) {
        applicationWillTerminate();
    }
    CCEGLView::destroySharedView();
    return 0;
}

void CCApplication::setAnimationInterval(double interval) {
    CCDisplayLinkDriver::sharedDriver()->setFrameInterval(interval);
}

ccLanguageType CCApplication::getCurrentLanguage() {
    const char* name = localeName();
    for (const LanguageCode& l : kLanguages) {
        // Two letters decide: "de_AT.UTF-8" gives German, while "C" or an empty name matches no
        // entry and ends as English.
        if (std::strncmp(name, l.code, 2) == 0) return l.language;
    }
    return kLanguageEnglish;
}

TargetPlatform CCApplication::getTargetPlatform() {
    // Under --device the game runs as that device, so its phone or tablet
    // layouts apply; otherwise this is a Linux desktop.
    const platform::DeviceProfile* device = platform::Device::current();
    if (device == nullptr) return kTargetLinux;
    return device->idiom == platform::DeviceIdiom::Pad ? kTargetIpad : kTargetIphone;
}

}  // namespace engine
