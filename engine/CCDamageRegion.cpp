#include "engine/CCDamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float damageArea(const CCRect& rect) {
    return rect.size.width * rect.size.height;
}

CCRect damageUnion(const CCRect& a, const CCRect& b) {
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return CCRect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

}  // namespace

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

// One sweep over every pair; true when any two were joined.
bool CCDamageRegion::joinOnce(float passArea) {
    bool joined = false;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        for (size_t j = i + 1; j < m_rects.size();) {
            const CCRect both = damageUnion(m_rects[i], m_rects[j]);
            if (damageArea(both) - damageArea(m_rects[i]) - damageArea(m_rects[j]) < passArea) {
                m_rects[i] = both;
                m_rects[j] = m_rects.back();
                m_rects.pop_back();
                joined = true;
                j = i + 1;  // the grown rectangle may now reach earlier ones
            } else {
                ++j;
            }
        }
    }
    return joined;
}

void CCDamageRegion::join(float passArea) {
    while (joinOnce(passArea)) {
    }
    while (m_rects.size() > kMostRects) {
        passArea *= 2;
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
