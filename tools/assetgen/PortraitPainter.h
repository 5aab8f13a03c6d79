// The "portrait" drawing style: one layer of a crew member's layered portrait
// (a face with its skin and hair, the same face trimmed to sit under a hat, an
// outfit, a piece worn over the chest, a hat or the part of it behind the
// head, eyewear, or the transparent filler layer). The picture number (the
// face, outfit, hat or eyewear id) picks the face's looks and the outfit's
// colours, and the manifest's "designs" map gives each id its design, so every
// id keeps its look from build to build. All layers share one canvas and one
// head (PortraitHead), so the game can stack them at one anchor.
#pragma once

#include "tools/assetgen/HeadgearPainter.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PortraitHead.h"

#include <cairo.h>

#include <cstdint>
#include <random>
#include <string>

namespace faces {
struct FaceLook;
}

namespace assetgen {

class Painter;
class Params;
struct ExpandedName;

class PortraitPainter {
public:
    // Creation: the item's parameters and expanded name; the painter resolves colours.
    PortraitPainter(const Painter& painter, const Params& params, const ExpandedName& name);

    // Draws the layer named by "layer" on a w x h surface; false with an error
    // for an unknown layer, a missing design or an unknown colour.
    bool paint(cairo_t* cr, double w, double h, std::string& error);

    // The contact portraits draw the crew's faces and outfits from looks of
    // their own, in design units on this painter's head, so a contact and a
    // crew member of one look are drawn alike. The outfit designs are the
    // crew's plus robe, labcoat, regalia and uniform.
    struct Outfit {
        std::string design;
        Rgba cloth, trim, shirt;
        bool armband = false;
        Rgba band;
        bool gloved = false;
        Rgba glove;
    };
    void drawFace(cairo_t* cr, const faces::FaceLook& look, bool underHat, std::string& error);
    void drawOutfit(cairo_t* cr, const Outfit& outfit, std::string& error);
    // An over-chest piece (scarf, cowl, gorget) in the given cloth.
    void drawOverChest(cairo_t* cr, const std::string& design, const Rgba& cloth, std::string& error);

private:
    struct FaceLook;

    // Queries of the parameters.
    std::string design(std::string& error) const;
    // A colour list parameter's entry by a pick number, or its single colour.
    Rgba pickColor(const char* key, uint32_t pick, const char* fallback) const;
    HeadgearPainter::Colors headgearColors();
    FaceLook lookOf(const faces::FaceLook& shared) const;
    // Points the painting helpers at a target until the matching end().
    void begin(cairo_t* cr, std::string& error);
    void end();

    // The layers.
    void face(const FaceLook& look, bool underHat);
    void outfit(const Outfit& o);
    void overChest(const std::string& design, const Rgba& cloth);

    // Parts of a face.
    void backHair(const FaceLook& look, bool underHat);
    void neck(const FaceLook& look);
    void ears(const FaceLook& look);
    void beard(const FaceLook& look);
    void eyes(const FaceLook& look);
    void mouth(const FaceLook& look);
    void frontHair(const FaceLook& look, bool underHat);
    void hairCap(double grow, double hairlineY, double templeY, double sweep);
    void sideLocks(double bottomY);

    // Parts of an outfit.
    void torsoPath();
    void outfitDetails(const std::string& design, const Rgba& cloth, const Rgba& trim, const Rgba& shirt);
    void courtDetails(const std::string& design, const Rgba& cloth, const Rgba& trim, const Rgba& shirt);
    void epaulettes(const Rgba& trim);
    void foldedArms(const Rgba& cloth, bool gloved, const Rgba& glove);
    void armband(const Rgba& band);

    const Painter& painter_;        // colour lookup
    const Params& p_;               // the item's parameters
    const ExpandedName& n_;         // the item's name; its index is the picture id
    PortraitHead head_;             // the man's or woman's head of this layer
    cairo_t* cr_ = nullptr;         // target while painting; null otherwise
    std::string* error_ = nullptr;  // first error while painting
    std::mt19937 rng_;              // choices seeded by the picture id
};

}  // namespace assetgen
