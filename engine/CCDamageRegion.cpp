#include "engine/CCDamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float damageArea(const CCRect& rect) {
    return rect.size.width * rect.size.height;
}

}  // namespace

CCDamageRegion::Extent CCDamageRegion::extentOf(const CCRect& rect, unsigned int made) {
    return Extent{rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMaxY(), damageArea(rect), made, 0};
}

void CCDamageRegion::add(const CCRect& damage, const CCSize& window) {
    constexpr float kMargin = 2;
    const float left = std::max(0.0f, std::floor(damage.getMinX()) - kMargin);
    const float bottom = std::max(0.0f, std::floor(damage.getMinY()) - kMargin);
    const float right = std::min(window.width, std::ceil(damage.getMaxX()) + kMargin);
    const float top = std::min(window.height, std::ceil(damage.getMaxY()) + kMargin);
    if (right > left && top > bottom) {
        m_rects.emplace_back(left, bottom, right - left, top - bottom);
    }
}

// One sweep over every pair not known to stay apart; true when any two were
// joined. A rectangle found apart from all after it at some count of joins
// stays apart from every one made by then: a rectangle only moves to an
// earlier place, so those after it now were after it then.
bool CCDamageRegion::joinOnce(float passArea) {
    bool joined = false;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        for (size_t j = i + 1; j < m_rects.size();) {
            if (m_extents[j].made <= m_extents[i].apartUntil) {
                ++j;
            } else if (joinPair(i, j, passArea)) {
                joined = true;
                j = i + 1;  // the grown rectangle may now reach earlier ones
            } else {
                ++j;
            }
        }
        m_extents[i].apartUntil = m_uJoins;
    }
    return joined;
}

bool CCDamageRegion::joinPair(size_t first, size_t second, float passArea) {
    const Extent& a = m_extents[first];
    const Extent& b = m_extents[second];
    const float left = std::min(a.minX, b.minX);
    const float bottom = std::min(a.minY, b.minY);
    const float width = std::max(a.maxX, b.maxX) - left;
    const float height = std::max(a.maxY, b.maxY) - bottom;
    if (!(width * height - a.area - b.area < passArea)) {
        return false;
    }
    m_rects[first] = CCRect(left, bottom, width, height);
    m_extents[first] = extentOf(m_rects[first], ++m_uJoins);
    m_rects[second] = m_rects.back();
    m_extents[second] = m_extents.back();
    m_extents[second].apartUntil = 0;
    m_rects.pop_back();
    m_extents.pop_back();
    return true;
}

void CCDamageRegion::startJoining() {
    m_uJoins = 1;
    m_extents.clear();
    for (const CCRect& rect : m_rects) {
        m_extents.push_back(extentOf(rect, m_uJoins));
    }
}

void CCDamageRegion::join(float passArea) {
    startJoining();
    while (joinOnce(passArea)) {
    }
    while (m_rects.size() > kMostRects) {
        passArea *= 2;
        startJoining();
        while (joinOnce(passArea)) {
        }
    }
}

void CCDamageRegion::carve(size_t index, const CCRect& core) {
    const CCRect whole = m_rects[index];
    m_rects[index] = core;
    const CCRect strips[] = {
        CCRect(whole.getMinX(), whole.getMinY(), whole.size.width, core.getMinY() - whole.getMinY()),
        CCRect(whole.getMinX(), core.getMaxY(), whole.size.width, whole.getMaxY() - core.getMaxY()),
        CCRect(whole.getMinX(), core.getMinY(), core.getMinX() - whole.getMinX(), core.size.height),
        CCRect(core.getMaxX(), core.getMinY(), whole.getMaxX() - core.getMaxX(), core.size.height),
    };
    for (const CCRect& strip : strips) {
        if (strip.size.width > 0 && strip.size.height > 0) {
            m_rects.push_back(strip);
        }
    }
}

float CCDamageRegion::area() const {
    float sum = 0;
    for (const CCRect& rect : m_rects) {
        sum += damageArea(rect);
    }
    return sum;
}

}  // namespace engine
