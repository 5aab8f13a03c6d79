/*
 * Condenses what the running scene's pixels depend on into one number, so that a kept picture can
 * stand in for a new drawing. drawsAsNow recomputes that number and compares it with the one
 * stored in the frame. Both functions read live GL state, so they need the view's context current.
 */
#include "engine/layoutcheck/DrawnFrame.h"

#include <GLES2/gl2.h>

#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCScene.h"
#include "engine/CCTexture2D.h"

namespace layoutcheck {

namespace {

// The drawing's state a frame's pixels hang on besides the tree: drawn
// opaque black where nothing is, over the whole target.
bool drawsPlainly() {
    // Alpha starts at 0, so a query that writes nothing makes the answer false.
    GLfloat clear[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    return clear[0] == 0 && clear[1] == 0 && clear[2] == 0 && clear[3] == 1 && glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE;
}

}  // namespace

uint64_t drawnSignature() {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = director->getRunningScene();
    engine::CCEGLViewProtocol* view = director->getOpenGLView();
    // drawsPlainly comes last, so GL is not queried while there is no view.
    if (scene == nullptr || view == nullptr || director->isDisplayStats() || !drawsPlainly()) return 0;
    engine::CCFrameSignature signature;
    signature.addTree(scene);
    if (signature.isChanging()) return 0;
    signature.addValue(director->getWinSize());
    signature.addValue(view->getFrameSize());
    signature.addValue(view->getScaleX());
    signature.addValue(view->getScaleY());
    signature.addValue(view->getViewPortRect());
    signature.addValue(director->getProjection());
    signature.addValue(engine::CCTexture2D::getContentGeneration());
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    signature.addValue(viewport);
    const uint64_t value = signature.value();
    // 0 is kept for "cannot be told", so a computed 0 becomes 1.
    return value == 0 ? 1 : value;
}

bool drawsAsNow(const DrawnFrame& frame, int width, int height) {
    // The cheap tests run first, and the tree is walked only when the sizes fit: 1476 x 720 needs
    // 4250880 bytes.
    return frame.signature != 0 && frame.width == width && frame.height == height &&
           frame.pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4 &&
           frame.signature == drawnSignature();
}

}  // namespace layoutcheck
