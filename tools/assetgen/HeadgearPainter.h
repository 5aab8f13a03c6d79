// Draws the hats and eyewear of crew portraits on the shared portrait frame:
// caps, helmets, hoods, wide-brimmed hats and the nobles' circlets and crowns
// (some with a part that hangs
// behind the head, drawn as a layer of its own), and glasses, shades,
// goggles, patches and visors. The manifest names a design per picture; a
// design the painter does not know stops the asset build.
#pragma once

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PortraitHead.h"

#include <cairo.h>

#include <string>

namespace assetgen {

class HeadgearPainter {
public:
    struct Colors {
        Rgba cloth;  // fabric of hats and hoods
        Rgba metal;  // shells, frames and rims
        Rgba lens;   // glass
        Rgba glow;   // lit visors and lenses
        Rgba strap;  // straps and patches
    };

    // Creation: draws into cr, in design units, on the given head.
    HeadgearPainter(cairo_t* cr, const PortraitHead& head, const Colors& colors) : cr_(cr), head_(head), c_(colors) {}

    // Changes: draw one piece; false for an unknown design or a design without
    // a part behind the head.
    bool hat(const std::string& design, bool behindHead);
    bool eyewear(const std::string& design, bool altCut);

private:
    using Piece = void (HeadgearPainter::*)();
    struct Designs;
    // The design names with the pieces that draw them.
    static const Designs& designs();

    // A half ellipse standing on a line: the crown of most hats.
    void dome(double bottomY, double halfWidth, double topY);
    // A ring-shaped surround of the face (hoods, open helmets), even-odd.
    void faceSurround(double growX, double growY, double openX, double openY, double bottomY);
    // The seal from the chin down into the collar, for hats that hide the head.
    void neckSeal(double halfWidth, const Rgba& color);
    void lensDisc(double x, double y, double r, double rim);

    void cap();
    void beanie();
    void spaceHelmet();
    void beret();
    void bandana();
    void flatCap();
    void headset();
    void respirator();
    void wideBrim();
    void hood();
    void hoodBack();
    void combatHelmet();
    void desertHat();
    void desertHatFlap();
    void aviatorCap();
    void pilotHelmet();
    void pilotHelmetBack();
    void exoHelmet();
    void circlet();
    void crown();

    void roundGlasses();
    void squareGlasses();
    void shades();
    void goggles();
    void eyePatch();
    void monocle();
    void visor();

    cairo_t* cr_;               // target, in design units
    const PortraitHead& head_;  // the head the piece sits on
    Colors c_;                  // the piece's colours
};

}  // namespace assetgen
