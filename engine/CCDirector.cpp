#include "engine/CCDirector.h"

#include <exception>

#include "engine/CCAnimationCache.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSpriteFrameCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/CCAccelerometer.h"
#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDisplayLinkDirector.h"
#include "engine/CCDrawingPrimitives.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCFileUtils.h"
#include "engine/CCDamageRegion.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCLabelAtlas.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/CCScriptEngineManager.h"
#include "engine/CCShaderCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTransitionScene.h"
#include "engine/CCWholeFrameCheck.h"
#include "engine/ccGLStateCache.h"
#include "platform/base/CCImage.h"
#include "platform/base/CCUserDefault.h"

namespace engine {

unsigned int g_uNumberOfDraws = 0;

namespace {

CCDisplayLinkDirector* theDirector = nullptr;  // null until first use or after the purge

// 32-bit FNV-style hash of a type name, upper-cased byte by byte.
uint32_t typeNameHash(const char* name) {
    uint32_t hash = 0;
    for (const char* c = name; *c != '\0'; ++c) {
        hash = (hash * 16777619u) ^ static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(*c)));
    }
    return hash;
}

// Seconds from one clock reading to another.
float secondsBetween(const cc_timeval& from, const cc_timeval& to) {
    return static_cast<float>(to.tv_sec - from.tv_sec) + (to.tv_usec - from.tv_usec) / 1000000.0f;
}

void releaseNode(CCNode*& node) {
    if (node != nullptr) {
        node->release();
        node = nullptr;
    }
}

// The statistics glyphs: '.', '/' and the ten digits in 12 x 32 cells.
const char* const kStatsGlyphFile = "fonts/fps_images.png";
const char* const kStatsTextureKey = "cc_fps_images";
constexpr unsigned int kStatsGlyphWidth = 12;
constexpr unsigned int kStatsGlyphHeight = 32;
constexpr float kStatsDesignHeight = 320;

// The glyph texture, or null when the image is missing or cannot be decoded.
CCTexture2D* loadStatsGlyphs() {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(CCFileUtils::sharedFileUtils()->getFileData(kStatsGlyphFile, "rb", &size));
    CCImage image;
    if (bytes == nullptr || !image.initWithImageData(bytes.get(), static_cast<int>(size))) {
        return nullptr;
    }
    return CCTextureCache::sharedTextureCache()->addUIImage(&image, kStatsTextureKey);
}

// One retained statistics label, drawn in glyph pixels and scaled by factor.
CCNode* makeStatsLabel(const char* text, CCTexture2D* glyphs, float factor, const CCPoint& position) {
    CCLabelAtlas* label = CCLabelAtlas::create(text, glyphs, kStatsGlyphWidth, kStatsGlyphHeight, '.');
    if (label == nullptr) {
        return nullptr;
    }
    label->retain();
    label->setIgnoreContentScaleFactor(true);
    label->setScale(factor);
    label->setPosition(position);
    return label;
}

void setStatsText(CCNode* label, const char* text) {
    static_cast<CCLabelAtlas*>(label)->setString(text);
}

// Drawing the scene once more (the scissor, the clear, the draws that reach
// the part, their vertices and state) costs about as much as filling this
// part of the window: measured on the voyage, whose starfield's squares
// around the moving map make thirty parts a frame at a quarter of this
// share and about twenty-four at this one, the frame cheaper by a tenth.
constexpr float kPassShareOfWindow = 1.0f / 800;
// Drawing only the damage pays while it is less than this part of the window.
constexpr float kMostOfTheWindow = 0.6f;
// A part an opaque node holds is drawn on its own, apart from the strips
// around it (up to four more passes), when it is at least this many passes
// large: inside it the clear and what the node hides are left out.
constexpr float kPassesWorthACore = 8;
// A frame that must be drawn whole is drawn in parts instead when the parts
// opaque nodes hold over a scene of their own (at least kLeastNodesUnder
// nodes drawn before them) come to at least this share of the window: each
// is drawn without the clear and what its node hides (a list over the map
// leaves the map out), the strips around them as before. A backdrop at the
// foot of its screen hides nothing but the clear, and its frames stay whole.
constexpr float kCoveredShareWorthParts = 0.25f;
constexpr size_t kLeastNodesUnder = 8;
// Most parts a frame drawn whole is cut into.
constexpr size_t kMostPartsOfAWhole = 16;

// Narrows the scissor box GL holds to its overlap with `outer` (x, y, width,
// height in pixels).
void narrowScissorToBox(const GLint outer[4]) {
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const GLint left = std::max(box[0], outer[0]);
    const GLint bottom = std::max(box[1], outer[1]);
    const GLint right = std::min(box[0] + box[2], outer[0] + outer[2]);
    const GLint top = std::min(box[1] + box[3], outer[1] + outer[3]);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

}  // namespace

// Creation --------------------------------------------------------------------

CCDirector* CCDirector::sharedDirector() {
    if (theDirector == nullptr) {
        theDirector = new CCDisplayLinkDirector();
        theDirector->init();
    }
    return theDirector;
}

CCDirector* CCDirector::existingDirector() {
    return theDirector;
}

CCDirector::CCDirector()
    : m_pFPSLabel(nullptr),
      m_pSPFLabel(nullptr),
      m_pDrawsLabel(nullptr),
      m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_pTouchDispatcher(nullptr),
      m_pKeyboardDispatcher(nullptr),
      m_pKeypadDispatcher(nullptr),
      m_pAccelerometer(nullptr),
      m_fDeltaTime(0.0f),
      m_bPurgeDirectorInNextLoop(false),
      m_pobOpenGLView(nullptr),
      m_dAnimationInterval(0.0),
      m_dOldAnimationInterval(0.0),
      m_bDisplayStats(false),
      m_fAccumDt(0.0f),
      m_fFrameRate(0.0f),
      m_bPaused(false),
      m_uTotalFrames(0),
      m_uFrames(0),
      m_fSecondsPerFrame(0.0f),
      m_pRunningScene(nullptr),
      m_pNextScene(nullptr),
      m_bSendCleanupToScene(false),
      m_pobScenesStack(nullptr),
      m_lastUpdate{0, 0},
      m_eProjection(kCCDirectorProjectionDefault),
      m_fContentScaleFactor(1.0f),
      m_pszFPS{},
      m_pProjectionDelegate(nullptr) {}

bool CCDirector::init() {
    setDefaultValues();
    m_pRunningScene = nullptr;
    m_pNextScene = nullptr;
    m_pProjectionDelegate = nullptr;
    m_pobScenesStack = new CCArray();
    m_pobScenesStack->init();
    m_fAccumDt = 0.0f;
    m_fFrameRate = 0.0f;
    m_pFPSLabel = m_pSPFLabel = m_pDrawsLabel = nullptr;
    m_uTotalFrames = m_uFrames = 0;
    std::memset(m_pszFPS, 0, sizeof(m_pszFPS));
    m_lastUpdate = cc_timeval{0, 0};
    m_bPaused = false;
    m_bPurgeDirectorInNextLoop = false;
    m_obWinSizeInPoints = CCSizeZero;
    m_pobOpenGLView = nullptr;
    m_fContentScaleFactor = 1.0f;

    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    // Actions advance before every other update of the frame.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pTouchDispatcher->init();
    m_pKeyboardDispatcher = new CCKeyboardDispatcher();
    m_pKeypadDispatcher = new CCKeypadDispatcher();
    m_pAccelerometer = new CCAccelerometer();

    CCPoolManager::sharedPoolManager()->push();
    return true;
}

CCDirector::~CCDirector() {
    dropHeldChanges();
    releaseNode(m_pFPSLabel);
    releaseNode(m_pSPFLabel);
    releaseNode(m_pDrawsLabel);
    if (m_pRunningScene != nullptr) {
        m_pRunningScene->release();
    }
    m_pobScenesStack->release();
    m_pScheduler->release();
    m_pActionManager->release();
    m_pTouchDispatcher->release();
    m_pKeyboardDispatcher->release();
    m_pKeypadDispatcher->release();
    delete m_pAccelerometer;

    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::purgePoolManager();
    CCScriptEngineManager::purgeSharedManager();
    if (theDirector == this) {
        theDirector = nullptr;
    }
}

void CCDirector::setDefaultValues() {
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    const double fps = conf->getNumber("engine.fps", 60);
    m_dOldAnimationInterval = m_dAnimationInterval = 1.0 / fps;
    m_bDisplayStats = conf->getBool("engine.display_fps", false);

    const char* projection = conf->getCString("engine.gl.projection", "3d");
    if (std::strcmp(projection, "3d") == 0) {
        m_eProjection = kCCDirectorProjection3D;
    } else if (std::strcmp(projection, "2d") == 0) {
        m_eProjection = kCCDirectorProjection2D;
    } else if (std::strcmp(projection, "custom") == 0) {
        m_eProjection = kCCDirectorProjectionCustom;
    }

    const char* pixelFormat = conf->getCString("engine.texture.pixel_format_for_png", "rgba8888");
    if (std::strcmp(pixelFormat, "rgba8888") == 0) {
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    } else if (std::strcmp(pixelFormat, "rgba4444") == 0) {
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    } else if (std::strcmp(pixelFormat, "rgba5551") == 0) {
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGB5A1);
    }
    CCTexture2D::setPVRImagesHavePremultipliedAlpha(
        conf->getBool("engine.texture.pvrv2_has_alpha_premultiplied", false));
}

uint32_t CCDirector::getClassTypeInfo() {
    static const uint32_t id = typeNameHash("N6engine10CCDirectorE");
    return id;
}

// Shared services ---------------------------------------------------------------

CCScheduler* CCDirector::getScheduler() {
    return m_pScheduler;
}

void CCDirector::setScheduler(CCScheduler* scheduler) {
    if (m_pScheduler != scheduler) {
        scheduler->retain();
        m_pScheduler->release();
        m_pScheduler = scheduler;
    }
}

CCActionManager* CCDirector::getActionManager() {
    return m_pActionManager;
}

void CCDirector::setActionManager(CCActionManager* actionManager) {
    if (m_pActionManager != actionManager) {
        actionManager->retain();
        m_pActionManager->release();
        m_pActionManager = actionManager;
    }
}

CCTouchDispatcher* CCDirector::getTouchDispatcher() {
    return m_pTouchDispatcher;
}

void CCDirector::setTouchDispatcher(CCTouchDispatcher* touchDispatcher) {
    if (m_pTouchDispatcher != touchDispatcher) {
        touchDispatcher->retain();
        m_pTouchDispatcher->release();
        m_pTouchDispatcher = touchDispatcher;
    }
}

CCKeyboardDispatcher* CCDirector::getKeyboardDispatcher() {
    return m_pKeyboardDispatcher;
}

void CCDirector::setKeyboardDispatcher(CCKeyboardDispatcher* keyboardDispatcher) {
    keyboardDispatcher->retain();
    m_pKeyboardDispatcher->release();
    m_pKeyboardDispatcher = keyboardDispatcher;
}

CCKeypadDispatcher* CCDirector::getKeypadDispatcher() {
    return m_pKeypadDispatcher;
}

void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* keypadDispatcher) {
    keypadDispatcher->retain();
    m_pKeypadDispatcher->release();
    m_pKeypadDispatcher = keypadDispatcher;
}

CCAccelerometer* CCDirector::getAccelerometer() {
    return m_pAccelerometer;
}

void CCDirector::setAccelerometer(CCAccelerometer* accelerometer) {
    if (m_pAccelerometer != accelerometer) {
        delete m_pAccelerometer;
        m_pAccelerometer = accelerometer;
    }
}

float CCDirector::getDeltaTime() {
    return m_fDeltaTime;
}

// View and projection -------------------------------------------------------------

void CCDirector::setOpenGLView(CCEGLViewProtocol* openGLView) {
    if (m_pobOpenGLView == openGLView) {
        return;
    }
    CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    delete m_pobOpenGLView;
    m_pobOpenGLView = openGLView;
    if (m_pobOpenGLView == nullptr) {
        return;
    }
    m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
    setGLDefaultValues();
    m_pobOpenGLView->setTouchDelegate(m_pTouchDispatcher);
    m_pTouchDispatcher->setDispatchEvents(true);
}

void CCDirector::updateWinSizeFromView() {
    if (m_pobOpenGLView != nullptr) {
        m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
    }
}

void CCDirector::setGLDefaultValues() {
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setDepthTest(false);
    setProjection(m_eProjection);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void CCDirector::setDepthTest(bool on) {
    if (on) {
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void CCDirector::setProjection(int projection) {
    const CCSize size = m_obWinSizeInPoints;
    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->setViewPortInPoints(0, 0, size.width, size.height);
    }
    switch (projection) {
    case kCCDirectorProjection2D: {
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmMat4 ortho;
        kmMat4OrthographicProjection(&ortho, 0, size.width, 0, size.height, -1024, 1024);
        kmGLMultMatrix(&ortho);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        break;
    }
    case kCCDirectorProjection3D: {
        const float zEye = size.height / 1.1566f;
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmMat4 perspective;
        // A degenerate window leaves the identity in place.
        if (kmMat4PerspectiveProjection(&perspective, 60, size.width / size.height, 0.1f, zEye * 2) != nullptr) {
            kmGLMultMatrix(&perspective);
        }
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        kmVec3 eye;
        kmVec3 center;
        kmVec3 up;
        kmVec3Fill(&eye, size.width / 2, size.height / 2, zEye);
        kmVec3Fill(&center, size.width / 2, size.height / 2, 0.0f);
        kmVec3Fill(&up, 0.0f, 1.0f, 0.0f);
        kmMat4 lookAt;
        kmMat4LookAt(&lookAt, &eye, &center, &up);
        kmGLMultMatrix(&lookAt);
        break;
    }
    case kCCDirectorProjectionCustom:
        if (m_pProjectionDelegate != nullptr) {
            m_pProjectionDelegate->updateProjection();
        }
        break;
    default:
        break;
    }
    m_eProjection = projection;
    ccSetProjectionMatrixDirty();
}

CCSize CCDirector::getWinSize() {
    return m_obWinSizeInPoints;
}

CCSize CCDirector::getWinSizeInPixels() {
    return CCSize(m_obWinSizeInPoints.width * m_fContentScaleFactor,
                  m_obWinSizeInPoints.height * m_fContentScaleFactor);
}

void CCDirector::setContentScaleFactor(float scaleFactor) {
    if (scaleFactor != m_fContentScaleFactor) {
        m_fContentScaleFactor = scaleFactor;
        createStatsLabel();
    }
}

kmMat4 CCDirector::getModelViewProjectionMatrix() {
    kmMat4 projection;
    kmMat4 modelview;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    kmMat4 result;
    kmMat4Multiply(&result, &projection, &modelview);
    return result;
}

CCPoint CCDirector::convertToGL(const CCPoint& viewPoint) {
    kmMat4 transform = getModelViewProjectionMatrix();
    kmMat4 inverse;
    kmMat4Identity(&inverse);
    kmMat4Inverse(&inverse, &transform);

    const float zClip = transform.mat[14] / transform.mat[15];
    const CCSize size = m_pobOpenGLView != nullptr ? m_pobOpenGLView->getDesignResolutionSize() : m_obWinSizeInPoints;
    kmVec3 clip;
    kmVec3Fill(&clip, 2 * viewPoint.x / size.width - 1, 1 - 2 * viewPoint.y / size.height, zClip);
    kmVec3 gl;
    kmVec3TransformCoord(&gl, &clip, &inverse);
    return CCPoint(gl.x, gl.y);
}

// Scene stack ------------------------------------------------------------------

void CCDirector::runWithScene(CCScene* scene) {
    pushScene(scene);
    startAnimation();
}

void CCDirector::pushScene(CCScene* scene) {
    changeScenes(
        [this, scene] {
            m_bSendCleanupToScene = false;
            m_pobScenesStack->addObject(scene);
            m_pNextScene = scene;
        },
        scene);
}

void CCDirector::replaceScene(CCScene* scene) {
    changeScenes(
        [this, scene] {
            m_bSendCleanupToScene = true;
            const unsigned int count = m_pobScenesStack->count();
            // Replacing on an empty stack would index before its start; the
            // scene simply becomes the stack's only entry.
            if (count == 0) {
                m_pobScenesStack->addObject(scene);
            } else {
                m_pobScenesStack->replaceObjectAtIndex(count - 1, scene);
            }
            m_pNextScene = scene;
        },
        scene);
}

void CCDirector::popScene() {
    changeScenes([this] {
        if (m_pobScenesStack->count() > 0) {
            m_pobScenesStack->removeLastObject();
        }
        const unsigned int count = m_pobScenesStack->count();
        if (count == 0) {
            end();
            return;
        }
        m_bSendCleanupToScene = true;
        m_pNextScene = static_cast<CCScene*>(m_pobScenesStack->objectAtIndex(count - 1));
    });
}

void CCDirector::popToRootScene() {
    popToSceneStackLevel(1);
}

// It does not wait for a transition: the scenes it drops go at once, a
// transition among them with its incoming scene, and so do the changes
// waiting for it, asked for by the screens it drops.
void CCDirector::popToSceneStackLevel(int level) {
    if (level == 0) {
        end();
        return;
    }
    int count = static_cast<int>(m_pobScenesStack->count());
    if (level >= count) {
        return;
    }
    dropHeldChanges();
    while (count > level) {
        auto* current = static_cast<CCScene*>(m_pobScenesStack->lastObject());
        // The running scene exits as the next one is shown (setNextScene).
        if (current->isRunning() && current != m_pRunningScene) {
            current->onExitTransitionDidStart();
            current->onExit();
        }
        current->cleanup();
        m_pobScenesStack->removeLastObject();
        --count;
    }
    m_pNextScene = static_cast<CCScene*>(m_pobScenesStack->lastObject());
    m_bSendCleanupToScene = false;
}

bool CCDirector::isTransitionUnderWay() const {
    return dynamic_cast<CCTransitionScene*>(m_pRunningScene) != nullptr ||
           dynamic_cast<CCTransitionScene*>(m_pNextScene) != nullptr;
}

void CCDirector::changeScenes(const std::function<void()>& steps, CCObject* kept) {
    if (!m_bMakingChange && isTransitionUnderWay()) {
        if (kept != nullptr) {
            kept->retain();
        }
        m_heldChanges.push_back(HeldChange{steps, kept});
        return;
    }
    // The steps of one change go together, a pop and the transition to the
    // scene below it, say; a step that throws ends the change.
    struct Making {
        bool& flag;
        bool outer;
        ~Making() { flag = outer; }
    } making{m_bMakingChange, m_bMakingChange};
    m_bMakingChange = true;
    steps();
}

void CCDirector::handOverFromTransition(CCScene* incoming) {
    const bool outer = m_bMakingChange;
    m_bMakingChange = true;
    replaceScene(incoming);
    m_bMakingChange = outer;
}

void CCDirector::makeHeldChanges() {
    while (!m_heldChanges.empty() && !isTransitionUnderWay()) {
        HeldChange held = m_heldChanges.front();
        m_heldChanges.erase(m_heldChanges.begin());
        changeScenes(held.steps);
        if (held.kept != nullptr) {
            held.kept->release();
        }
    }
}

void CCDirector::dropHeldChanges() {
    for (const HeldChange& held : m_heldChanges) {
        if (held.kept != nullptr) {
            held.kept->release();
        }
    }
    m_heldChanges.clear();
}

void CCDirector::end() {
    m_bPurgeDirectorInNextLoop = true;
}

unsigned int CCDirector::getSceneStackCount() const {
    return m_pobScenesStack->count();
}

// The swap always completes: what a scene's exit or arrival raises (a
// screen that reads a damaged file as its fade ends, in the transition's
// exit) reaches the frame once the new scene runs, so the frame's guard
// can act on it and the next frame does not swap again.
void CCDirector::setNextScene() {
    // A transition that handed over has entered its incoming scene; one
    // dropped before that has entered nothing that is shown now.
    auto* runningTransition = dynamic_cast<CCTransitionScene*>(m_pRunningScene);
    const bool runningIsTransition = runningTransition != nullptr && runningTransition->isHandedOver();
    const bool newIsTransition = dynamic_cast<CCTransitionScene*>(m_pNextScene) != nullptr;
    std::exception_ptr raised;

    // A transition sends the outgoing scene's exit calls itself.
    if (!newIsTransition && m_pRunningScene != nullptr) {
        try {
            m_pRunningScene->onExitTransitionDidStart();
            m_pRunningScene->onExit();
        } catch (...) {
            raised = std::current_exception();
        }
        if (m_bSendCleanupToScene) {
            m_pRunningScene->cleanup();
        }
    }
    if (m_pRunningScene != nullptr) {
        m_pRunningScene->release();
    }
    m_pRunningScene = m_pNextScene;
    m_pNextScene->retain();
    m_pNextScene = nullptr;

    // After a transition's hand-over the incoming scene was entered by the
    // transition.
    if (!runningIsTransition && m_pRunningScene != nullptr) {
        try {
            m_pRunningScene->onEnter();
            m_pRunningScene->onEnterTransitionDidFinish();
        } catch (...) {
            raised = raised ? raised : std::current_exception();
        }
    }
    if (raised) {
        std::rethrow_exception(raised);
    }
}

// Pausing -----------------------------------------------------------------------

void CCDirector::pause() {
    if (m_bPaused) {
        return;
    }
    m_dOldAnimationInterval = m_dAnimationInterval;
    setAnimationInterval(1 / 4.0);
    m_bPaused = true;
}

void CCDirector::resume() {
    if (!m_bPaused) {
        return;
    }
    setAnimationInterval(m_dOldAnimationInterval);
    currentTimeOfDay(&m_lastUpdate);
    m_bPaused = false;
    m_fDeltaTime = 0;
}

// Frames -------------------------------------------------------------------------

void CCDirector::calculateDeltaTime() {
    cc_timeval now;
    if (currentTimeOfDay(&now) != 0) {
        m_fDeltaTime = 0;
        return;
    }
    const float elapsed = secondsBetween(m_lastUpdate, now);
    m_fDeltaTime = elapsed > 0 ? elapsed : 0;
    m_lastUpdate = now;
}

void CCDirector::setSkipsUnchangedFrames(bool skips) {
    m_bSkipsUnchangedFrames = skips;
    m_bLastFrameKnown = false;
}

CCDirector::FramePlan CCDirector::planFrame() {
    if (!m_bSkipsUnchangedFrames || m_bDisplayStats || m_pRunningScene == nullptr || m_pobOpenGLView == nullptr) {
        m_bLastFrameKnown = false;
        return FramePlan::kEverything;
    }
    // What every pixel depends on: the window, the projection, the target
    // and the textures' contents.
    CCFrameSignature whole;
    whole.addValue(m_obWinSizeInPoints);
    whole.addValue(m_pobOpenGLView->getFrameSize());
    whole.addValue(m_eProjection);
    whole.addValue(CCTexture2D::getContentGeneration());
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    whole.addValue(framebuffer);
    // The signature before last is walked again into, its lists' storage
    // kept: a frame allocates nothing for its signature once warm.
    std::unique_ptr<CCFrameSignature> frame =
        m_pSpareFrame != nullptr ? std::move(m_pSpareFrame) : std::make_unique<CCFrameSignature>();
    frame->reset();
    frame->addTree(m_pRunningScene);
    const bool known = m_bLastFrameKnown && !frame->isChanging() && whole.value() == m_uLastFrameWhole;
    const bool wholeAsked = m_bWholeFrameAsked;
    m_bWholeFrameAsked = false;
    m_bLastFrameKnown = !frame->isChanging();
    m_uLastFrameWhole = whole.value();
    if (!known) {
        m_pSpareFrame = std::move(m_pLastFrame);
        m_pLastFrame = std::move(frame);
        return wholeAsked ? FramePlan::kEverything : planWholeUnderCovers();
    }
    m_changed.clear();
    frame->damageSince(*m_pLastFrame, &m_changed);
    m_pSpareFrame = std::move(m_pLastFrame);
    m_pLastFrame = std::move(frame);
    if (m_pDamage == nullptr) {
        m_pDamage = std::make_unique<CCDamageRegion>();
    }
    m_pDamage->clear();
    for (const CCRect& changed : m_changed) {
        m_pDamage->add(changed, m_obWinSizeInPoints);
    }
    if (m_pDamage->isEmpty()) {
        return FramePlan::kKeepLast;  // nothing changed, or all of it outside the window
    }
    // Drawing only the damage needs what lies outside it still on the
    // surface, and pays when the damage is a small part of the window.
    const float window = m_obWinSizeInPoints.width * m_obWinSizeInPoints.height;
    m_pDamage->join(kPassShareOfWindow * window);
    if (!m_pobOpenGLView->keepsFrameBetweenSwaps() || m_pDamage->area() > kMostOfTheWindow * window) {
        return planWholeUnderCovers();
    }
    carveCoveredCores(kPassesWorthACore * kPassShareOfWindow * window, 0);
    return FramePlan::kDamageOnly;
}

// The whole window as parts (m_pDamage) that tile it: the parts the last
// frame's opaque nodes hold and the strips around them, when those parts
// are worth it; else everything, drawn whole.
CCDirector::FramePlan CCDirector::planWholeUnderCovers() {
    if (m_pDamage == nullptr) {
        m_pDamage = std::make_unique<CCDamageRegion>();
    }
    m_pDamage->clear();
    m_pDamage->add(CCRect(0, 0, m_obWinSizeInPoints.width, m_obWinSizeInPoints.height), m_obWinSizeInPoints);
    const float window = m_obWinSizeInPoints.width * m_obWinSizeInPoints.height;
    carveCoveredCores(kPassesWorthACore * kPassShareOfWindow * window, kMostPartsOfAWhole);
    float covered = 0;
    for (const CCRect& part : m_pDamage->rects()) {
        if (m_pLastFrame->coverOf(part) > kLeastNodesUnder) {
            covered += part.size.width * part.size.height;
        }
    }
    return covered >= kCoveredShareWorthParts * window ? FramePlan::kWholeInParts : FramePlan::kEverything;
}

// A damaged rectangle that an opaque node holds most of (a map moved under
// its ship: where it was and where it is) is cut into the part the node
// holds and the thin strips around it; the strips are cut again in turn
// while there are fewer than mostParts rectangles.
void CCDirector::carveCoveredCores(float leastCoreArea, size_t mostParts) {
    size_t count = m_pDamage->rects().size();
    for (size_t i = 0; i < count; ++i) {
        const CCRect& part = m_pDamage->rects()[i];
        const CCRect core = m_pLastFrame->coveredCoreOf(part);
        if (core.size.width * core.size.height >= leastCoreArea && !core.equals(part)) {
            m_pDamage->carve(i, core);
        }
        if (m_pDamage->rects().size() <= mostParts) {
            count = m_pDamage->rects().size();
        }
    }
}

// Clears and draws the scene inside each damaged rectangle, within the
// scissor box the frame began with when there is one (a headless run paints
// its frames within one pixel); clipping scroll views narrow it to their
// windows and give it back.
void CCDirector::drawInDamage() {
    GLint outer[4] = {0, 0, 0, 0};
    const bool withinOuter = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (withinOuter) {
        glGetIntegerv(GL_SCISSOR_BOX, outer);
    }
    glEnable(GL_SCISSOR_TEST);
    for (const CCRect& damage : m_pDamage->rects()) {
        m_pobOpenGLView->setScissorOnPointEdges(damage.origin.x, damage.origin.y, damage.size.width,
                                                damage.size.height);
        if (withinOuter) {
            narrowScissorToBox(outer);
        }
        // Under an opaque cover the clear and everything drawn before the
        // cover would be painted over.
        const size_t cover = m_pLastFrame->coverOf(damage);
        if (cover == 0) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        kmGLPushMatrix();
        CCNode::setDrawingPart(&damage);
        CCNode::setPartCoveredAt(cover);
        m_pRunningScene->visit();
        CCNode::setPartCoveredAt(0);
        CCNode::setDrawingPart(nullptr);
        kmGLPopMatrix();
    }
    if (withinOuter) {
        glScissor(outer[0], outer[1], outer[2], outer[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void CCDirector::drawWhole() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    kmGLPushMatrix();
    if (m_pRunningScene != nullptr) {
        m_pRunningScene->visit();
    }
    if (m_bDisplayStats) {
        showStats();
    }
    kmGLPopMatrix();
}

void CCDirector::checkAgainstWhole(FramePlan plan) {
    if (m_pWholeFrameCheck == nullptr || m_pobOpenGLView == nullptr) {
        return;
    }
    const CCSize pixels = m_pobOpenGLView->getFrameSize();
    m_pWholeFrameCheck->readAsDrawn(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    drawWhole();
    m_pWholeFrameCheck->compareWithWhole(m_uTotalFrames, plan == FramePlan::kKeepLast);
}

void CCDirector::drawScene() {
    calculateDeltaTime();
    if (!m_bPaused) {
        m_pScheduler->update(m_fDeltaTime);
    }
    if (m_pNextScene != nullptr) {
        setNextScene();
    }
    makeHeldChanges();
    if (m_bNextFrameUndrawn) {
        m_bNextFrameUndrawn = false;
        m_uTotalFrames++;
        return;
    }
    const FramePlan plan = planFrame();
    if (plan == FramePlan::kKeepLast) {
        m_uSkippedFrames++;
        checkAgainstWhole(plan);
        m_pobOpenGLView->keptFrame();
        return;
    }
    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->frameDrawStarts();
    }
    if (plan == FramePlan::kDamageOnly) {
        m_uPartialFrames++;
        m_uPartsDrawn += m_pDamage->rects().size();
        drawInDamage();
        checkAgainstWhole(plan);
    } else if (plan == FramePlan::kWholeInParts) {
        drawInDamage();
        checkAgainstWhole(plan);
    } else {
        drawWhole();
    }
    m_uTotalFrames++;
    if (m_pobOpenGLView != nullptr && plan == FramePlan::kDamageOnly) {
        m_pobOpenGLView->swapDamage(m_pDamage->rects());
    } else if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->swapBuffers();
    }
    if (m_bDisplayStats) {
        calculateMPF();
    }
}

void CCDirector::calculateMPF() {
    cc_timeval now;
    currentTimeOfDay(&now);
    m_fSecondsPerFrame = secondsBetween(m_lastUpdate, now);
}

void CCDirector::showStats() {
    m_uFrames++;
    m_fAccumDt += m_fDeltaTime;
    if (m_bDisplayStats && m_pFPSLabel != nullptr && m_pSPFLabel != nullptr && m_pDrawsLabel != nullptr) {
        if (m_fAccumDt > 0.5f) {
            std::snprintf(m_pszFPS, sizeof(m_pszFPS), "%.3f", m_fSecondsPerFrame);
            setStatsText(m_pSPFLabel, m_pszFPS);
            m_fFrameRate = static_cast<float>(m_uFrames) / m_fAccumDt;
            m_uFrames = 0;
            m_fAccumDt = 0;
            std::snprintf(m_pszFPS, sizeof(m_pszFPS), "%.1f", m_fFrameRate);
            setStatsText(m_pFPSLabel, m_pszFPS);
            // Up to ten digits: more than the shared text buffer holds.
            char draws[16];
            std::snprintf(draws, sizeof(draws), "%4lu", static_cast<unsigned long>(g_uNumberOfDraws));
            setStatsText(m_pDrawsLabel, draws);
        }
        m_pDrawsLabel->visit();
        m_pFPSLabel->visit();
        m_pSPFLabel->visit();
    }
    g_uNumberOfDraws = 0;
}

void CCDirector::setDisplayStats(bool displayStats) {
    m_bDisplayStats = displayStats;
    // The labels (and their glyph image) are made only while statistics
    // are on, so a game that never shows them never reads the image.
    if (displayStats && m_pFPSLabel == nullptr) {
        createStatsLabel();
    }
}

void CCDirector::createStatsLabel() {
    if (m_pFPSLabel != nullptr || m_pSPFLabel != nullptr || m_pDrawsLabel != nullptr) {
        releaseNode(m_pFPSLabel);
        releaseNode(m_pSPFLabel);
        releaseNode(m_pDrawsLabel);
        CCTextureCache::sharedTextureCache()->removeTextureForKey(kStatsTextureKey);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }
    if (!m_bDisplayStats) {
        return;  // made when statistics are switched on
    }
    const CCTexture2DPixelFormat savedFormat = CCTexture2D::getDefaultAlphaPixelFormat();
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    CCTexture2D* glyphs = loadStatsGlyphs();
    CCTexture2D::setDefaultAlphaPixelFormat(savedFormat);
    if (glyphs == nullptr) {
        return;  // no labels; showStats then draws nothing
    }
    const float designHeight =
        m_pobOpenGLView != nullptr ? m_pobOpenGLView->getDesignResolutionSize().height : m_obWinSizeInPoints.height;
    const float factor = designHeight / kStatsDesignHeight;
    const CCPoint origin = m_pobOpenGLView != nullptr ? m_pobOpenGLView->getVisibleOrigin() : CCPoint(0, 0);
    m_pFPSLabel = makeStatsLabel("00.0", glyphs, factor, origin);
    m_pSPFLabel = makeStatsLabel("0.000", glyphs, factor, CCPoint(origin.x, origin.y + 17 * factor));
    m_pDrawsLabel = makeStatsLabel("000", glyphs, factor, CCPoint(origin.x, origin.y + 34 * factor));
}

void CCDirector::purgeDirector() {
    dropHeldChanges();
    m_pScheduler->unscheduleAll();
    m_pTouchDispatcher->removeAllDelegates();
    // Scenes covered by pushed ones stop their actions and timers too, so
    // nothing they hold outlives the director.
    for (unsigned int i = 0; i < m_pobScenesStack->count(); ++i) {
        auto* covered = static_cast<CCScene*>(m_pobScenesStack->objectAtIndex(i));
        if (covered != m_pRunningScene) {
            covered->cleanup();
        }
    }
    if (m_pRunningScene != nullptr) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        m_pRunningScene->release();
    }
    m_pRunningScene = nullptr;
    m_pNextScene = nullptr;
    m_pobScenesStack->removeAllObjects();
    stopAnimation();
    releaseNode(m_pFPSLabel);
    releaseNode(m_pSPFLabel);
    releaseNode(m_pDrawsLabel);

    // Shared caches, fonts and frames before the textures they hold.
    CCLabelBMFont::purgeFontCache();
    ccDrawFree();
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    CCShaderCache::purgeSharedShaderCache();
    CCFileUtils::purgeFileUtils();
    CCConfiguration::purgeConfiguration();
    CCUserDefault::purgeSharedUserDefault();
    ccGLInvalidateStateCache();

    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->end();
        m_pobOpenGLView = nullptr;
    }
    release();
}

}  // namespace engine
