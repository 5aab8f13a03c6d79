// The engine's application object: the game derives its app delegate from it
// and overrides the launch hook; run() launches and then drives the display
// link until the game ends or the player closes the window. It also answers
// which kind of platform this is and the player's language.
#pragma once

#include <exception>
#include <functional>

namespace engine {

// Platform kinds: 0 to 2 desktop systems, 3 Android, 4 phone, 5 tablet.
enum TargetPlatform {
    kTargetWindows = 0,
    kTargetLinux = 1,
    kTargetMacOS = 2,
    kTargetAndroid = 3,
    kTargetIphone = 4,
    kTargetIpad = 5,
};

enum ccLanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageGerman,
    kLanguageSpanish,
    kLanguageRussian,
    kLanguageKorean,
    kLanguageJapanese,
    kLanguageHungarian,
    kLanguagePortuguese,
    kLanguageArabic,
};

class CCApplication {
public:
    // Creation: the one application registers itself as the shared one.
    CCApplication();
    virtual ~CCApplication();
    static CCApplication* sharedApplication();

    // Life-cycle hooks of the game. Launch returns false to abandon the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The player closed the window or asked the program to end: the last
    // chance to keep what was played, before the window goes.
    virtual void applicationWillTerminate() {}
    // A frame ended in an error no screen caught. The game answers whether it
    // took the program to a screen the player can use; false ends the program
    // with the error, as a fault of the program should.
    virtual bool applicationFrameFailed(std::exception_ptr) { return false; }

    // One frame of the director, or one step of input (an event of the
    // window, a tap, a key), its uncaught errors offered to the game.
    static void runGuardedFrame();
    static void runGuarded(const std::function<void()>& step);

    // Launches, then runs the display link until it stops; closes the view.
    // 0 after a normal end, 1 when launching failed.
    int run();

    // Seconds between frames, handed to the display link.
    virtual void setAnimationInterval(double interval);
    // From the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English otherwise.
    virtual ccLanguageType getCurrentLanguage();
    // A Linux desktop, or the phone or tablet of --device.
    virtual TargetPlatform getTargetPlatform();
};

}  // namespace engine
