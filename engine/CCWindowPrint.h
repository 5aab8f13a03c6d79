// A print of one node's picture at the window's pixels: the node drawn once
// into a picture as large as the viewport and a margin around it, then
// copied into later frames, moved by whole pixels, instead of being drawn
// again. Mesa's software rasteriser copies such a picture as plain memory
// when it is stored as the window is (BGRA, top row first): a twentieth of
// what filtering a scaled picture over the whole window costs there. Where
// the GL offers no such copy, or the node does not cover the whole print
// with one opaque rectangle, the node draws itself as before.
// Used by CCSprite for a sprite given print margins (the main menu's gliding
// backdrop).
#pragma once

#include <GLES2/gl2.h>

#include <functional>

#include "engine/CCMatrixStack.h"

namespace engine {

class CCWindowPrint {
public:
    // What the node's pixels depend on besides where it stands.
    struct Look {
        kmVec3 corners[4];  // the drawn rectangle's corners in the node's space
        GLuint texture;
        size_t state;  // colours, blending, program, texture rectangle, as a hash
    };

    // Margins in window pixels beyond each edge of the viewport: how far the
    // node may move (right, left, up, down) and still be copied.
    CCWindowPrint(int left, int right, int bottom, int top);
    ~CCWindowPrint();
    CCWindowPrint(const CCWindowPrint&) = delete;
    CCWindowPrint& operator=(const CCWindowPrint&) = delete;

    // Puts the node's picture into the bound framebuffer: true when copied
    // from the print (printed first with drawNode when due), false when the
    // node must draw itself. drawNode draws the node with the current
    // matrices, setting its program's uniforms itself. The print is made
    // when the node keeps one look for two draws in a row.
    bool draw(const Look& look, const std::function<void()>& drawNode);

    // Whether this GL can copy a print as plain memory (a blit between BGRA
    // framebuffers stored alike, top row first or last).
    static bool isOffered();

private:
    struct Place {
        Look look;
        GLint viewport[4];
        GLint framebuffer;
        float left, bottom, width, height;  // the rectangle in window pixels
    };

    bool placeOf(const Look& look, Place* place) const;
    bool coversPrint(const Place& place) const;
    bool sameLook(const Place& a, const Place& b) const;
    bool makePrint(const Place& place, const std::function<void()>& drawNode);
    bool copyMoved(const Place& place) const;
    void release();

    int m_margins[4];  // left, right, bottom, top
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    bool m_broken = false;  // the print's framebuffer could not be made
    bool m_printed = false;
    bool m_seen = false;  // m_last holds the previous draw's place
    Place m_print{};      // where the node stood when printed
    Place m_last{};
};

}  // namespace engine
