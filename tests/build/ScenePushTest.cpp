// The running game opens a screen only through the screen registry
// (game/map/KVScreens), which shows it through the fade helper
// (ui/base/SceneFade): a scene put on the director anywhere else skips the
// registry's toast for a screen that cannot open and the fade every other
// screen takes. The engine's director and the app's start-up are the only
// others that may put a scene there, and in the game's folders only the
// registry calls the fade helper; a screen there closes through navigateBack
// or the helper's popSceneWithFade, never the director's own pop. The
// screens the registry makes, read from
// the game's own installs (the story block player, the fight's screens, the
// wizard's pages...), are built by their makers only.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// A screen of the game's folders closes one way: navigateBack, or the fade
// helper's popSceneWithFade; the director's own pop skips both.
const std::set<std::string> kRawPops = {"popScene"};

// The one file of the game's folders that may call the fade helper: the
// registry, which shows what its makers build, with each screen's own fade.
const std::set<std::string> kFadeCallers = {"game/map/KVScreens.cpp"};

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

// What follows a screen's "::create" in the name of a call that builds it
// (create, createScene, createTab...); a helper such as a fight's
// createShipSpine builds a part, not the screen.
const std::set<std::string> kBuildSuffixes = {"", "Scene", "Screen", "Tab", "For"};

// One call in code that builds a screen: Class::create(...),
// Class::createScene(...)... (a definition, Class* Class::create, is none).
struct ScreenBuild {
    std::string screen;
    size_t at = 0;  // offset in the code
    int line = 0;   // 1-based
};

std::vector<ScreenBuild> screenBuilds(const std::string& code) {
    std::vector<ScreenBuild> builds;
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
        if (before != '*' && code.compare(end, 8, "::create") == 0) {
            size_t call = end + 8;
            while (call < code.size() && isIdentifierChar(code[call])) ++call;
            const std::string suffix = code.substr(end + 8, call - end - 8);
            if (call < code.size() && code[call] == '(' && kBuildSuffixes.count(suffix) != 0) {
                builds.push_back({code.substr(i, end - i), i, line});
            }
        }
        before = code[end - 1];
        i = end;
    }
    return builds;
}

// The 1-based lines where source builds one of the screens itself.
std::vector<int> registryScreenBuildLines(const std::string& source, const std::set<std::string>& screens) {
    std::vector<int> lines;
    for (const ScreenBuild& build : screenBuilds(codeOnly(source))) {
        if (screens.count(build.screen) != 0) lines.push_back(build.line);
    }
    return lines;
}

// ---- The registry's installs and the screens their makers build

size_t skipSpaces(const std::string& code, size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])) != 0) ++at;
    return at;
}

// The offset just past the brace that closes the one opened before at.
size_t closingBrace(const std::string& code, size_t at) {
    for (int depth = 1; at < code.size() && depth > 0; ++at) {
        depth += code[at] == '{' ? 1 : code[at] == '}' ? -1 : 0;
    }
    return at;
}

// A maker's definition, "[Class::]name(const KVScreenArgs& args) { body }".
struct MakerBody {
    std::string file;
    std::string qualifier;  // "" for a free function
    std::string name;
    size_t begin = 0;  // the body, in the file's code
    size_t end = 0;
};

// The name ending just before at (spaces skipped), and where it starts.
std::string nameBefore(const std::string& code, size_t at, size_t& start) {
    while (at > 0 && std::isspace(static_cast<unsigned char>(code[at - 1])) != 0) --at;
    start = at;
    while (start > 0 && isIdentifierChar(code[start - 1])) --start;
    return code.substr(start, at - start);
}

std::vector<MakerBody> makerBodies(const std::string& file, const std::string& code) {
    std::vector<MakerBody> bodies;
    const std::string param = "const KVScreenArgs";
    for (size_t at = code.find(param); at != std::string::npos; at = code.find(param, at + 1)) {
        size_t open = at;
        while (open > 0 && std::isspace(static_cast<unsigned char>(code[open - 1])) != 0) --open;
        if (open == 0 || code[open - 1] != '(') continue;
        size_t close = skipSpaces(code, at + param.size());
        if (close >= code.size() || code[close] != '&') continue;
        close = skipSpaces(code, close + 1);
        while (close < code.size() && isIdentifierChar(code[close])) ++close;
        close = skipSpaces(code, close);
        if (close >= code.size() || code[close] != ')') continue;
        const size_t brace = skipSpaces(code, close + 1);
        if (brace >= code.size() || code[brace] != '{') continue;
        MakerBody body;
        size_t start = 0;
        body.file = file;
        body.name = nameBefore(code, open - 1, start);
        if (start >= 2 && code.compare(start - 2, 2, "::") == 0) body.qualifier = nameBefore(code, start - 2, start);
        body.begin = brace + 1;
        body.end = closingBrace(code, brace + 1);
        bodies.push_back(body);
    }
    return bodies;
}

// One install: the file it is in and its maker, as written
// ("makeShipStatus", "makeForRouter<KVCombatCrew>", "KVZone::make").
struct Install {
    std::string file;
    std::string maker;
};

std::vector<Install> installsIn(const std::string& file, const std::string& code) {
    std::vector<Install> installs;
    const std::string call = "KVScreens::install";
    for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        size_t arg = at + call.size();
        if (code.compare(arg, 8, "WithFade") == 0) arg += 8;
        arg = skipSpaces(code, arg);
        if (arg >= code.size() || code[arg] != '(') continue;
        arg = skipSpaces(code, arg + 1);
        if (code.compare(arg, 12, "KVScreenId::") != 0) continue;
        const size_t comma = code.find(',', arg);
        if (comma == std::string::npos) continue;
        const size_t from = skipSpaces(code, comma + 1);
        size_t to = from;
        while (to < code.size() &&
               (isIdentifierChar(code[to]) || std::string(":<>").find(code[to]) != std::string::npos)) {
            ++to;
        }
        installs.push_back({file, code.substr(from, to - from)});
    }
    return installs;
}

// The screens the registry makes and the bodies of the makers that make
// them, read from a tree's installs: a maker's template argument
// (makeForRouter<KVCombatCrew>), every screen its body builds
// (KVStatusMain::create(...)), and a class's own maker's screen, built
// inside it with a bare create(...).
struct Registry {
    std::set<std::string> screens;
    std::vector<MakerBody> makers;
};

void addTemplateArguments(const std::string& text, std::set<std::string>& screens) {
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const size_t from = skipSpaces(text, open + 1);
        size_t to = from;
        while (to < text.size() && isIdentifierChar(text[to])) ++to;
        if (skipSpaces(text, to) < text.size() && text[skipSpaces(text, to)] == '>' &&
            text.compare(from, 2, "KV") == 0) {
            screens.insert(text.substr(from, to - from));
        }
    }
}

bool callsBareCreate(const std::string& body) {
    for (size_t at = body.find("create"); at != std::string::npos; at = body.find("create", at + 1)) {
        const bool bare = at == 0 || (!isIdentifierChar(body[at - 1]) && body[at - 1] != ':');
        size_t end = at + 6;
        while (end < body.size() && isIdentifierChar(body[end])) ++end;
        if (bare && skipSpaces(body, end) < body.size() && body[skipSpaces(body, end)] == '(') return true;
    }
    return false;
}

Registry registryOf(const std::map<std::string, std::string>& codes) {
    std::vector<MakerBody> definitions;
    std::vector<Install> installs;
    for (const auto& [file, code] : codes) {
        for (const MakerBody& body : makerBodies(file, code)) definitions.push_back(body);
        for (const Install& install : installsIn(file, code)) installs.push_back(install);
    }
    Registry registry;
    for (const Install& install : installs) {
        addTemplateArguments(install.maker, registry.screens);
        const std::string plain = install.maker.substr(0, install.maker.find('<'));
        const size_t colons = plain.rfind("::");
        const std::string qualifier = colons == std::string::npos ? "" : plain.substr(0, colons);
        const std::string name = colons == std::string::npos ? plain : plain.substr(colons + 2);
        for (const MakerBody& body : definitions) {
            const bool same = qualifier.empty() ? body.file == install.file : body.qualifier == qualifier;
            if (!same || body.name != name) continue;
            const std::string text = codes.at(body.file).substr(body.begin, body.end - body.begin);
            for (const ScreenBuild& build : screenBuilds(text)) {
                if (build.screen.compare(0, 2, "KV") == 0) registry.screens.insert(build.screen);
            }
            addTemplateArguments(text, registry.screens);
            if (!qualifier.empty() && callsBareCreate(text)) registry.screens.insert(qualifier);
            registry.makers.push_back(body);
        }
    }
    return registry;
}

// Screens the registry makes that another screen also builds as a part of
// its own, never opened as a screen there: the hold book's cargo page, and
// the weapon and gear lists a contact's store shows in its own panel.
const std::set<std::pair<std::string, std::string>> kBuiltAsParts = {
    {"game/status/KVStatusCargoBook.cpp", "KVStatusCargoList"},
    {"game/contacts/KVZoneContactDetailsEvents.cpp", "KVStatusCrewWeaponList"},
    {"game/contacts/KVZoneContactDetailsEvents.cpp", "KVStatusCrewGearList"}};

bool insideAMaker(const Registry& registry, const std::string& file, size_t at) {
    for (const MakerBody& body : registry.makers) {
        if (body.file == file && body.begin <= at && at < body.end) return true;
    }
    return false;
}

// Installs read from sources of one tree, "screens" of the registry made.
TEST(ScenePush, ReadsTheScreensTheRegistrysMakersBuild) {
    const std::map<std::string, std::string> sources = {
        {"app/Screens.cpp",
         "CCNode* makeStatus(const KVScreenArgs& args) {\n"
         "    return args.regionMap != nullptr ? KVStatusMain::create(nullptr, args.regionMap) : nullptr;\n"
         "}\n"
         "// KVScreens::install(KVScreenId::Orbit, makeLost);\n"
         "void install() {\n"
         "    KVScreens::install(KVScreenId::ShipStatus, makeStatus);\n"
         "    KVScreens::install(KVScreenId::CrewCombat, makeForRouter<KVCombatCrew>);\n"
         "    KVScreens::installWithFade(KVScreenId::ZoneHub, KVZone::make, KVScreens::Show::PushWithFade, 1);\n"
         "    KVScreens::install(KVScreenId::HullPreview, KVNewShip::makePreview);\n"
         "}\n"},
        {"game/zone/KVZone.cpp", "CCNode* KVZone::make(const KVScreenArgs& args) { return create(args.id); }\n"},
        {"game/ships/KVNewShip.cpp",
         "CCNode* KVNewShip::makePreview(const KVScreenArgs& a) {\n return KVHullPreview::createFor(a.id);\n}\n"
         "void KVNewShip::openList() { pushScreenNow(KVShipList::create()); }\n"},
        {"game/lost/KVLost.cpp", "CCNode* makeLost(const KVScreenArgs& args) { return KVLost::create(); }\n"},
    };
    std::map<std::string, std::string> codes;
    for (const auto& [file, source] : sources) codes[file] = codeOnly(source);
    const Registry registry = registryOf(codes);
    EXPECT_EQ(registry.screens, (std::set<std::string>{"KVStatusMain", "KVCombatCrew", "KVZone", "KVHullPreview"}));
    EXPECT_EQ(registry.makers.size(), 3u);
    const std::string& ship = codes.at("game/ships/KVNewShip.cpp");
    EXPECT_TRUE(insideAMaker(registry, "game/ships/KVNewShip.cpp", ship.find("KVHullPreview")));
    EXPECT_FALSE(insideAMaker(registry, "game/ships/KVNewShip.cpp", ship.find("KVShipList")));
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
    const std::set<std::string> screens = {
        "KVBlockPlayer", "KVCombatResolutionVictory", "KVCombatRouter", "KVStatusTalentSummary", "KVCombatShipPreamble",
        "KVCombatShip",  "KVStatusCargoBook",         "KVShipMutiny"};
    for (const Case& c : cases) {
        EXPECT_EQ(registryScreenBuildLines(c.source, screens), c.lines) << c.source;
    }
}

std::string sourceText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sources of the code folders of a tree, by path from its root.
std::map<std::string, std::string> codeSources(const fs::path& root) {
    std::map<std::string, std::string> sources;
    for (const char* folder : {"platform", "db", "models", "rules", "ui", "app", "game"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".mm")) continue;
            sources[fs::relative(entry.path(), root).generic_string()] = sourceText(entry.path());
        }
    }
    return sources;
}

std::map<std::string, std::string> codesOf(const std::map<std::string, std::string>& sources) {
    std::map<std::string, std::string> codes;
    for (const auto& [file, source] : sources) codes[file] = codeOnly(source);
    return codes;
}

// Every push outside the allowed files, and every screen of the registry
// built outside its makers, "file:line" each.
std::string pushesOutsideTheHelpers(const fs::path& root) {
    const std::map<std::string, std::string> sources = codeSources(root);
    const std::map<std::string, std::string> codes = codesOf(sources);
    const Registry registry = registryOf(codes);
    std::string listed;
    for (const auto& [file, source] : sources) {
        if (kAllowed.count(file) == 0) {
            for (int line : scenePushLines(source)) {
                listed += file + ":" + std::to_string(line) + "\n";
            }
        }
        for (const ScreenBuild& build : screenBuilds(codes.at(file))) {
            if (registry.screens.count(build.screen) != 0 && !insideAMaker(registry, file, build.at) &&
                kBuiltAsParts.count({file, build.screen}) == 0) {
                listed += file + ":" + std::to_string(build.line) + " (built outside its registry maker)\n";
            }
        }
        if (file.rfind("game/", 0) == 0 && kFadeCallers.count(file) == 0) {
            for (int line : callLines(source, kFadeHelperCalls)) {
                listed += file + ":" + std::to_string(line) + " (shown through the fade helper, not the registry)\n";
            }
        }
        if (file.rfind("game/", 0) == 0) {
            for (int line : callLines(source, kRawPops)) {
                listed += file + ":" + std::to_string(line) + " (closed by the director's pop, not navigateBack)\n";
            }
        }
    }
    return listed;
}

// The game's installs name the screens they make: the router and its
// fights, the wizard's pages and pickers, the crew studio, a contact's
// mission offers, a zone's hub and the story block player among them.
TEST(ScenePush, TheGamesInstallsNameTheScreensTheyMake) {
    const Registry registry = registryOf(codesOf(codeSources(KELVARI_SOURCE_DIR)));
    for (const char* screen : {"KVCombatRouter", "KVCombatShip", "KVCombatResolutionVictory", "KVNewGameAttributes",
                               "KVNewGameContacts", "KVNewGameMapList", "KVNewGameFactionList", "KVNewGameDifficulty",
                               "KVStatusCrewStudio", "KVZoneContactMissionOffer", "KVZone", "KVBlockPlayer"}) {
        EXPECT_EQ(registry.screens.count(screen), 1u) << screen;
    }
}

TEST(ScenePush, TheGameOpensScreensOnlyThroughTheRegistryOrTheFadeHelper) {
    const std::string listed = pushesOutsideTheHelpers(KELVARI_SOURCE_DIR);
    EXPECT_TRUE(listed.empty()) << "scenes put on the director, or registry screens built, outside the screen "
                                   "registry and the fade helper (open the screen with KVScreens or "
                                   "ui/base/SceneFade):\n"
                                << listed;
}

// A push added in a screen outside the helpers fails the check, and so does
// a screen that closes through the director's own pop; navigateBack, the
// fade helper's pop and the pops inside them do not.
TEST(ScenePush, APushOrAPopAddedOutsideTheHelpersFails) {
    const fs::path root = fs::temp_directory_path() / "kelvari-scene-push-case";
    fs::remove_all(root);
    fs::create_directories(root / "game/demo");
    fs::create_directories(root / "ui/base");
    std::ofstream(root / "game/demo/KVDemo.cpp") << "void KVDemo::open() {\n"
                                                    "    KVScreens::open(KVScreenId::GameMenu, args);\n"
                                                    "    engine::CCDirector::sharedDirector()->pushScene(scene);\n"
                                                    "    navigateBack(true);\n"
                                                    "    popSceneWithFade(director, 0.2f);\n"
                                                    "    engine::CCDirector::sharedDirector()->popScene();\n"
                                                    "}\n";
    std::ofstream(root / "ui/base/SceneFade.cpp") << "void pushSceneWithFade(CCScene* s, float t) {\n"
                                                     "    CCDirector::sharedDirector()->pushScene(fade(s, t));\n"
                                                     "}\n"
                                                     "void popSceneWithFade(CCDirector* d, float t) {\n"
                                                     "    d->popScene();\n"
                                                     "}\n";
    EXPECT_EQ(pushesOutsideTheHelpers(root),
              "game/demo/KVDemo.cpp:3\n"
              "game/demo/KVDemo.cpp:6 (closed by the director's pop, not navigateBack)\n");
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
           "}\n"
           "void install() { KVScreens::install(KVScreenId::BlockPlayer, makePlayer); }\n";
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
