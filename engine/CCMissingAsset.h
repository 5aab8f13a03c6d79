// What the game asked the engine to draw and the resources lack: a sprite
// frame no loaded sheet holds, a texture file that cannot be read, a
// character a bitmap font has no glyph for. Each is drawn as nothing (or as
// the font's mark for a missing character), so the engine reports it here:
// the first report of a name is logged, and each name is kept (once) until
// the reports are taken.
// Tests fail for the reports left after them (HeadlessStage), and the
// script line `check` fails a run for them.
//
// A character beyond plain ASCII is not reported: those come from what a
// player types (a captain's name), which a fallback face draws; every
// character of the game's own texts is plain ASCII.
#pragma once

#include <string>
#include <vector>

namespace engine {

class CCMissingAsset {
public:
    // Reporting: kind is "sprite frame", "texture" or "glyph", name what was
    // asked ("weapon_laser.png", "fonts/kvx_body.fnt 'q'"); an empty name
    // (an optional picture left out) is no report.
    static void report(const char* kind, const std::string& name);
    // A glyph the font fntFile lacks for the character unit (a UTF-16 unit);
    // passed over beyond plain ASCII.
    static void reportGlyph(const std::string& fntFile, unsigned short unit);

    // Queries. The reports since they were last taken, "kind name" each in
    // the order made; taking them clears them (a test that asks for a
    // missing name on purpose takes its report).
    static const std::vector<std::string>& reports();
    static std::vector<std::string> takeReports();
};

}  // namespace engine
