// The "contact" drawing style: the portrait of a contact a captain meets
// (the contact screens' "dialogs/contact_<face>.jpg") and the speakers the
// cinematics show. It is drawn from who the contact is: species, sex, age,
// the dress of the role (outfit, hat, eyewear, a piece over the chest), the
// faction's colour, and a badge with the role's symbol. People are drawn by
// the crew portrait routines on the crew's head, so contacts and crew are
// drawn alike; the daruru and roviru speakers wear the colours of the xeno
// figures the crew fights show.
#pragma once

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PortraitHead.h"

#include <cairo.h>

#include <string>

namespace assetgen {

class Painter;
class Params;
struct ExpandedName;

class ContactPortraitPainter {
public:
    // Creation: the item's parameters and expanded name; the face id is the
    // name's number, or "seed" for names without one.
    ContactPortraitPainter(const Painter& painter, const Params& params, const ExpandedName& name);

    // Draws the portrait on a w x h surface; false with an error for an
    // unknown species, design, symbol or colour.
    bool paint(cairo_t* cr, double w, double h, std::string& error);

private:
    // Colours of the parameters: a named colour, or the fallback.
    Rgba color(const char* key, const Rgba& fallback) const;
    // The faction's banner colour ("faction" 0-12, 50, 51), or the role's tone.
    Rgba factionColor() const;

    // The parts of the picture.
    void backdrop(double w, double h);
    void human();
    void ageLines(bool old);
    void daruru();
    void daruruCrest(const Rgba& skin, const Rgba& mark, int spines);
    void roviru();
    void badge(double w, double h);

    const Painter& painter_;        // colour lookup
    const Params& p_;               // the item's parameters
    const ExpandedName& n_;         // the item's name
    int seed_;                      // the face id that picks the looks
    PortraitHead head_;             // the man's or woman's head
    cairo_t* cr_ = nullptr;         // target while painting; null otherwise
    std::string* error_ = nullptr;  // first error while painting
};

}  // namespace assetgen
