// The engine's side of the GL view: maps the design resolution onto the
// window (which fixes the window size every screen lays out against), sets
// viewports and scissor boxes in design points, and turns the platform's
// touch points (pixels, origin top left) into CCTouch objects in design
// points handed to the touch delegate (the director's touch dispatcher). The
// platform's view derives from it and supplies the four platform operations.
#pragma once

#include <memory>
#include <vector>

#include "engine/CCGeometry.h"

namespace platform {
class InputSink;
}

namespace engine {

class CCSet;
class EGLTouchDelegate;

enum ResolutionPolicy {
    kResolutionExactFit = 0,     // stretch both axes independently
    kResolutionNoBorder = 1,     // fill the screen, cropping one axis
    kResolutionShowAll = 2,      // show everything, bordering one axis
    kResolutionFixedHeight = 3,  // keep the design height, widen the design
    kResolutionFixedWidth = 4,   // keep the design width, heighten the design
    kResolutionUnKnown = 5,
};

class CCEGLViewProtocol {
public:
    CCEGLViewProtocol();
    virtual ~CCEGLViewProtocol();

    // Platform operations.
    virtual void end() = 0;  // stops the frame driver and removes the view
    virtual bool isOpenGLReady() const = 0;
    // True when the surface still holds the last frame after the swap, so a
    // frame may redraw only what changed.
    virtual bool keepsFrameBetweenSwaps() const { return false; }
    virtual void swapBuffers() = 0;
    // A frame drawn only inside these rectangles (design points) goes to the
    // screen; a view that can put just those pixels on screen does, any
    // other swaps the whole frame.
    virtual void swapDamage(const std::vector<CCRect>& damage);
    // The director left the last frame on screen instead of drawing one.
    virtual void keptFrame() {}
    // The director is about to draw a frame: its updates have run and its
    // draw calls come next.
    virtual void frameDrawStarts() {}
    virtual void setIMEKeyboardState(bool open) = 0;
    // Has the platform's frame loop run the director's main loop every
    // interval seconds; a view with no frame loop (a test's) does nothing and
    // its owner calls the main loop itself.
    virtual void startFrameLoop(double interval);
    // The screen's dots per inch (the scroll view's drag threshold): a plain
    // desktop screen's 160 unless the platform knows the device.
    virtual int getDPI() const;

    // Frame and design resolution.
    virtual const CCSize& getFrameSize() const;
    // Sets both the screen size and the design size to (width, height).
    virtual void setFrameSize(float width, float height);
    virtual CCSize getVisibleSize() const;
    virtual CCPoint getVisibleOrigin() const;
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    virtual const CCSize& getDesignResolutionSize() const;

    // Touches go to this delegate; null drops them.
    virtual void setTouchDelegate(EGLTouchDelegate* delegate);

    // GL viewport and scissor in design points.
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    // The scissor between the pixel edges on which the rectangle's own edges
    // fall: rectangles that meet along an edge get boxes that meet along it,
    // with no pixel left between them (the parts a frame is drawn in).
    void setScissorOnPointEdges(float x, float y, float w, float h);
    // Those pixels as a box (left, bottom, width, height).
    void pixelBoxOnPointEdges(float x, float y, float w, float h, int box[4]) const;
    // Narrows the scissor box to its overlap with this rectangle, the
    // rectangle taking the same whole pixels setScissorInPoints gives it, so
    // a clip inside a clip cuts exactly what each cuts alone; no overlap
    // leaves an empty box.
    virtual void narrowScissorInPoints(float x, float y, float w, float h);
    virtual bool isScissorEnabled();
    virtual CCRect getScissorRect();

    // At most 50 characters; an empty or missing name changes nothing.
    virtual void setViewName(const char* viewName);
    const char* getViewName() const { return m_szViewName; }

    // Platform touch events: ids fixed per finger, points in pixels.
    virtual void handleTouchesBegin(int num, int ids[], float xs[], float ys[], int type = 0);
    virtual void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesEnd(int num, int ids[], float xs[], float ys[], int type = 0);
    virtual void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

    // Queries of the mapping.
    const CCRect& getViewPortRect() const { return m_obViewPortRect; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }

    // Where the platform view sends player input: touches come back here,
    // keys go to the keyboard dispatcher, text to the text-input dispatcher.
    platform::InputSink* getInputSink();

    // Forgets every tracked touch (tests and a fresh start).
    static void resetTouchTracking();

protected:
    EGLTouchDelegate* m_pDelegate;  // touch receiver; null = none

    CCSize m_obScreenSize;            // frame size in pixels
    CCSize m_obDesignResolutionSize;  // design area in points
    CCRect m_obViewPortRect;          // design area on the screen, pixels
    char m_szViewName[50];            // name, empty = none
    float m_fScaleX;                  // pixels per design point
    float m_fScaleY;
    ResolutionPolicy m_eResolutionPolicy;               // kResolutionUnKnown until set
    std::unique_ptr<platform::InputSink> m_pInputSink;  // owned bridge from the platform

private:
    CCPoint toDesignPoint(float x, float y) const;
    // The whole pixels (x, y, width, height) a rectangle in points covers as a scissor box.
    void scissorBoxInPixels(float x, float y, float w, float h, int box[4]) const;
    void getSetOfTouchesEndOrCancel(CCSet& set, int num, int ids[], float xs[], float ys[], int type);
};

}  // namespace engine
