// The running game opens a screen only through the screen registry
// (game/map/KVScreens) or the fade helper (ui/base/SceneFade): a scene put on
// the director anywhere else skips the registry's toast for a screen that
// cannot open and the fade every other screen takes. The engine's director
// and the app's start-up are the only others that may put a scene there. The
// screens the registry makes (the story block player, the fight's screens)
// are built by their makers only.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CodeText.h"

namespace fs = std::filesystem;

namespace {

// The director's calls that put a scene on the stage.
const std::set<std::string> kScenePushes = {"pushScene", "replaceScene", "runWithScene"};

// Files of the scanned folders that may call the director directly: the fade
// helper itself, and the app's start-up, which shows the first scene and
// brings the main menu back after the platform asks the game to restart.
const std::set<std::string> kAllowed = {"ui/base/SceneFade.cpp", "app/AppDelegate.cpp"};

// The fade helper's calls that put a screen or a scene on the director.
const std::set<std::string> kFadeHelperCalls = {"pushScreenWithFade", "replaceScreenWithFade", "pushScreenNow",
                                                "replaceScreenNow",   "pushSceneWithFade",     "replaceSceneWithFade"};

// The files of the game's folders that may call the fade helper: the
// registry, which shows what its makers build, and the makers that show
// their screen themselves.
const std::set<std::string> kFadeCallers = {"game/map/KVScreens.cpp", "game/scene/KVGameLoadScreens.cpp"};

// Screens of the game that still put the next screen on the director through
// the fade helper themselves. A screen leaves this list when its openings go
// through the registry; none joins it.
const std::set<std::string> kFadeCallersLeft = {
    "game/contacts/KVZoneContactDetailsEvents.cpp",
    "game/newgame/KVNewGame.cpp",
    "game/newgame/KVNewGameMapList.cpp",
    "game/orbit/KVWorldOrbitLinks.cpp",
    "game/scene/KVRegionMapSceneActions.cpp",
    "game/shipyard/KVZoneStarportDryDock.cpp",
    "game/shipyard/KVZoneStarportNewShip.cpp",
    "game/starport/KVZoneStarportComponents.cpp",
    "game/story/KVBlockPlayer.cpp",
    "game/zone/KVZoneScreenSeams.cpp",
};

// The 1-based lines where source calls one of the named functions.
std::vector<int> callLines(const std::string& source, const std::set<std::string>& names) {
    const std::string code = codeOnly(source);
    std::vector<int> lines;
    int line = 1;
    for (size_t i = 0; i < code.size();) {
        if (code[i] == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (!isIdentifierChar(code[i]) || (i > 0 && isIdentifierChar(code[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < code.size() && isIdentifierChar(code[end])) ++end;
        size_t next = end;
        while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next])) != 0) ++next;
        if (next < code.size() && code[next] == '(' && names.count(code.substr(i, end - i)) != 0) {
            lines.push_back(line);
        }
        i = end;
    }
    return lines;
}

// The 1-based lines where source calls one of the director's scene pushes.
std::vector<int> scenePushLines(const std::string& source) {
    return callLines(source, kScenePushes);
}

TEST(ScenePush, FindsTheDirectorsScenePushesInCode) {
    struct Case {
        const char* source;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"void f() {\n  engine::CCDirector::sharedDirector()->pushScene(scene);\n}", {2}},
        {"void f(CCDirector* d) { d->replaceScene(CCTransitionFade::create(0.5f, s)); }", {1}},
        {"void f(CCDirector* d) {\n d->runWithScene (s);\n d->popScene();\n}", {2}},
        // The helpers and the registry are the way, not a fault.
        {"void f() { pushScreenWithFade(screen); replaceSceneWithFade(s, 0.5f); KVScreens::open(id, args); }", {}},
        {"void f() { pushScreenNow(screen); replaceSceneWith(screen); }", {}},
        // Comments and texts are not code.
        {"// a push: director->pushScene(scene)\nvoid f() { log(\"replaceScene(x)\"); /* runWithScene(s) */ }", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scenePushLines(c.source), c.lines) << c.source;
    }
}

// The screens only their registry maker builds: the story block player, the
// screens the combat router asks the registry for, the crew screens, the
// record book and the hold, whose tabs take each other's place, the ship
// status screen, the loading scene, the craft's pilots and the starport's
// dry dock and new hulls. A screen built by hand and pushed or put in
// place skips the registry's toast when it cannot be made, and the arguments
// every other opener hands it.
const std::set<std::string> kRegistryScreens = {"KVBlockPlayer",
                                                "KVStatusCrewList",
                                                "KVStatusCrewBlobList",
                                                "KVStatusTalentSummary",
                                                "KVStatusMain",
                                                "KVStatusRecordBook",
                                                "KVStatusCargoBook",
                                                "KVLoadingSceneRegionMap",
                                                "KVStatusCraftCrewSelect",
                                                "KVZoneStarportDryDock",
                                                "KVZoneStarportNewShip",
                                                "KVCombatRouter",
                                                "KVCombatShipPreamble",
                                                "KVCombatShip",
                                                "KVCombatCrew",
                                                "KVCombatCrewSelect",
                                                "KVShipMutiny",
                                                "KVCombatResolutionDefeat",
                                                "KVCombatResolutionDraw",
                                                "KVCombatResolutionVictory",
                                                "KVCombatResolutionVictoryCargo",
                                                "KVCombatResolutionVictoryEnslave",
                                                "KVCombatResolutionDefeatCrew",
                                                "KVCombatResolutionVictoryCrew"};

// The makers the app installs (and the block player's and the ship fight's,
// which tests install too).
const std::set<std::string> kMakerFiles = {"app/KVGameScreens.cpp", "game/map/KVBlockPlayerScreen.cpp",
                                           "game/combat/KVFightScreens.cpp", "game/status/KVStatusBookScreens.cpp",
                                           "game/scene/KVGameLoadScreens.cpp"};

// What follows a screen's "::create" in the name of a call that builds it
// (create, createScene, createTab...); a helper such as a fight's
// createShipSpine builds a part, not the screen.
const std::set<std::string> kBuildSuffixes = {"", "Scene", "Screen", "Tab", "For"};

// The 1-based lines where source builds one of the registry's screens itself
// (Class::create(...), Class::createScene(...)...); a definition
// (Class* Class::create) is not a call.
std::vector<int> registryScreenBuildLines(const std::string& source) {
    const std::string code = codeOnly(source);
    std::vector<int> lines;
    int line = 1;
    char before = ' ';  // the last character that is not a space before the name
    for (size_t i = 0; i < code.size();) {
        if (!isIdentifierChar(code[i])) {
            if (code[i] == '\n') ++line;
            if (std::isspace(static_cast<unsigned char>(code[i])) == 0) before = code[i];
            ++i;
            continue;
        }
        size_t end = i;
        while (end < code.size() && isIdentifierChar(code[end])) ++end;
        const std::string name = code.substr(i, end - i);
        if (kRegistryScreens.count(name) != 0 && before != '*' && code.compare(end, 8, "::create") == 0) {
            size_t call = end + 8;
            while (call < code.size() && isIdentifierChar(code[call])) ++call;
            const std::string suffix = code.substr(end + 8, call - end - 8);
            if (call < code.size() && code[call] == '(' && kBuildSuffixes.count(suffix) != 0) lines.push_back(line);
        }
        before = code[end - 1];
        i = end;
    }
    return lines;
}

TEST(ScenePush, FindsRegistryScreensBuiltByHand) {
    struct Case {
        const char* source;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"void f() {\n  KVBlockPlayer* p = KVBlockPlayer::create(map, map, 7, rank);\n  pushScreenNow(p);\n}", {2}},
        {"void f() { pushScreenWithFade(KVCombatResolutionVictory::create(d, map, 2)); }", {1}},
        {"void f() {\n return KVCombatRouter::createScene(nullptr, map);\n}", {2}},
        {"void f() { replaceScreenWithFade(KVStatusTalentSummary::create(nullptr, map), 0.18f); }", {1}},
        {"CCNode* f() {\n  return KVCombatShipPreamble::create(this, map, 0);\n}", {2}},
        {"CCNode* f() { return KVCombatShip::create(this, map); }", {1}},
        {"void f() { replaceScreenWithFade(KVStatusCargoBook::createTab(tab, map)); }", {1}},
        // Its own definition, the registry and look-alike names are not a build.
        {"KVBlockPlayer* KVBlockPlayer::create(KVRegionMapBase* m) {\n  return make(m);\n}", {}},
        {"void f() { KVScreens::open(KVScreenId::BlockPlayer, args); KVBlockPlayer::canPlayEvent(b); }", {}},
        {"void f() { KVCombatResolutionVictoryCargoCell::create(); KVCombatShip::createShipSpine(s); }", {}},
        {"// KVBlockPlayer::create(map)\nvoid f() { log(\"KVShipMutiny::create(d, m)\"); }", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registryScreenBuildLines(c.source), c.lines) << c.source;
    }
}

std::string sourceText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every push outside the allowed files, and every registry screen built
// outside the makers, "file:line" each.
std::string pushesOutsideTheHelpers(const fs::path& root) {
    std::string listed;
    for (const char* folder : {"platform", "db", "models", "rules", "ui", "app", "game"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".mm")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string source = sourceText(entry.path());
            if (kAllowed.count(file) == 0) {
                for (int line : scenePushLines(source)) {
                    listed += file + ":" + std::to_string(line) + "\n";
                }
            }
            if (kMakerFiles.count(file) == 0) {
                for (int line : registryScreenBuildLines(source)) {
                    listed += file + ":" + std::to_string(line) + " (built outside its registry maker)\n";
                }
            }
            if (file.rfind("game/", 0) == 0 && kFadeCallers.count(file) == 0 && kFadeCallersLeft.count(file) == 0) {
                for (int line : callLines(source, kFadeHelperCalls)) {
                    listed +=
                        file + ":" + std::to_string(line) + " (shown through the fade helper, not the registry)\n";
                }
            }
        }
    }
    return listed;
}

TEST(ScenePush, TheGameOpensScreensOnlyThroughTheRegistryOrTheFadeHelper) {
    const std::string listed = pushesOutsideTheHelpers(KELVARI_SOURCE_DIR);
    EXPECT_TRUE(listed.empty()) << "scenes put on the director, or registry screens built, outside the screen "
                                   "registry and the fade helper (open the screen with KVScreens or "
                                   "ui/base/SceneFade):\n"
                                << listed;
}

// A push added in a screen outside the helpers fails the check.
TEST(ScenePush, APushAddedOutsideTheHelpersFails) {
    const fs::path root = fs::temp_directory_path() / "kelvari-scene-push-case";
    fs::remove_all(root);
    fs::create_directories(root / "game/demo");
    fs::create_directories(root / "ui/base");
    std::ofstream(root / "game/demo/KVDemo.cpp") << "void KVDemo::open() {\n"
                                                    "    KVScreens::open(KVScreenId::GameMenu, args);\n"
                                                    "    engine::CCDirector::sharedDirector()->pushScene(scene);\n"
                                                    "}\n";
    std::ofstream(root / "ui/base/SceneFade.cpp") << "void pushSceneWithFade(CCScene* s, float t) {\n"
                                                     "    CCDirector::sharedDirector()->pushScene(fade(s, t));\n"
                                                     "}\n";
    EXPECT_EQ(pushesOutsideTheHelpers(root), "game/demo/KVDemo.cpp:3\n");
    fs::remove_all(root);
}

// A story block player built and pushed by a screen, outside its maker,
// fails the check; the same in the maker does not.
TEST(ScenePush, ARegistryScreenBuiltOutsideItsMakerFails) {
    const fs::path root = fs::temp_directory_path() / "kelvari-registry-screen-case";
    fs::remove_all(root);
    fs::create_directories(root / "game/demo");
    fs::create_directories(root / "app");
    std::ofstream(root / "game/demo/KVDemo.cpp") << "void KVDemo::playBlock(int id) {\n"
                                                    "    KVScreens::open(KVScreenId::BlockPlayer, args);\n"
                                                    "    pushScreenNow(KVBlockPlayer::create(map, map, id, rank));\n"
                                                    "}\n";
    std::ofstream(root / "app/KVGameScreens.cpp")
        << "CCNode* makePlayer(const KVScreenArgs& a) {\n"
           "    return KVBlockPlayer::create(a.regionMap, a.regionMap, a.id, a.rank);\n"
           "}\n";
    EXPECT_EQ(pushesOutsideTheHelpers(root),
              "game/demo/KVDemo.cpp:3 (built outside its registry maker)\n"
              "game/demo/KVDemo.cpp:3 (shown through the fade helper, not the registry)\n");
    fs::remove_all(root);
}

// A game screen that puts its next screen on the director through the fade
// helper fails the check; the registry and the shell's own screens outside
// the game's folders do not, nor does leaving a screen.
TEST(ScenePush, AGameScreenShownThroughTheFadeHelperFails) {
    const fs::path root = fs::temp_directory_path() / "kelvari-fade-helper-case";
    fs::remove_all(root);
    fs::create_directories(root / "game/demo");
    fs::create_directories(root / "game/map");
    fs::create_directories(root / "app");
    std::ofstream(root / "game/demo/KVDemo.cpp") << "void KVDemo::nextPage() {\n"
                                                    "    replaceScreenWithFade(KVDemo::create(map), 0.2f);\n"
                                                    "    popSceneWithFade(director, 0.2f);\n"
                                                    "    pushSceneWithFade (scene, 0.5f);\n"
                                                    "}\n";
    std::ofstream(root / "game/map/KVScreens.cpp") << "bool KVScreens::open(KVScreenId id, const KVScreenArgs& a) {\n"
                                                      "    pushScreenWithFade(make(id, a), fadeOf(a));\n"
                                                      "}\n";
    std::ofstream(root / "app/KVEMenuBox.cpp") << "void KVEMenuBox::quit() {\n"
                                                  "    replaceSceneWithFade(KWGMainMenu::scene(), 0.5f);\n"
                                                  "}\n";
    EXPECT_EQ(pushesOutsideTheHelpers(root),
              "game/demo/KVDemo.cpp:2 (shown through the fade helper, not the registry)\n"
              "game/demo/KVDemo.cpp:4 (shown through the fade helper, not the registry)\n");
    fs::remove_all(root);
}

}  // namespace
