#include "engine/CCDamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kWordBits = 64;

float damageArea(const CCRect& rect) {
    return rect.size.width * rect.size.height;
}

}  // namespace

CCDamageRegion::Extent CCDamageRegion::extentOf(const CCRect& rect) {
    return Extent{rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMaxY(), damageArea(rect)};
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
// joined.
bool CCDamageRegion::joinOnce(float passArea) {
    bool joined = false;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        size_t j = nextUnchecked(i, i + 1);
        while (j < m_rects.size()) {
            if (joinPair(i, j, passArea)) {
                joined = true;
                j = i + 1;  // the grown rectangle may now reach earlier ones
            } else {
                setChecked(i, j, true);
                ++j;
            }
            j = nextUnchecked(i, j);
        }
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
    m_extents[first] = extentOf(m_rects[first]);
    forgetChecksOf(first);
    const size_t last = m_rects.size() - 1;
    m_rects[second] = m_rects[last];
    m_extents[second] = m_extents[last];
    moveChecks(last, second);
    m_rects.pop_back();
    m_extents.pop_back();
    return true;
}

void CCDamageRegion::join(float passArea) {
    m_extents.clear();
    for (const CCRect& rect : m_rects) {
        m_extents.push_back(extentOf(rect));
    }
    forgetChecks();
    while (joinOnce(passArea)) {
    }
    while (m_rects.size() > kMostRects) {
        passArea *= 2;
        forgetChecks();
        while (joinOnce(passArea)) {
        }
    }
}

void CCDamageRegion::forgetChecks() {
    m_uRowWords = (m_rects.size() + kWordBits - 1) / kWordBits;
    m_checked.assign(m_rects.size() * m_uRowWords, 0);
}

bool CCDamageRegion::checked(size_t first, size_t second) const {
    return (m_checked[first * m_uRowWords + second / kWordBits] >> (second % kWordBits) & 1) != 0;
}

void CCDamageRegion::setChecked(size_t first, size_t second, bool value) {
    uint64_t& word = m_checked[first * m_uRowWords + second / kWordBits];
    const uint64_t bit = uint64_t{1} << (second % kWordBits);
    word = value ? word | bit : word & ~bit;
}

size_t CCDamageRegion::nextUnchecked(size_t first, size_t from) const {
    const uint64_t* row = m_checked.data() + first * m_uRowWords;
    size_t word = from / kWordBits;
    if (word >= m_uRowWords) {
        return from;
    }
    uint64_t open = ~row[word] & (~uint64_t{0} << (from % kWordBits));
    while (open == 0) {
        if (++word == m_uRowWords) {
            return word * kWordBits;
        }
        open = ~row[word];
    }
    return word * kWordBits + static_cast<size_t>(__builtin_ctzll(open));
}

void CCDamageRegion::forgetChecksOf(size_t index) {
    std::fill_n(m_checked.begin() + static_cast<std::ptrdiff_t>(index * m_uRowWords), m_uRowWords, 0);
    for (size_t other = 0; other < m_rects.size(); ++other) {
        setChecked(other, index, false);
    }
}

void CCDamageRegion::moveChecks(size_t from, size_t to) {
    std::copy_n(m_checked.begin() + static_cast<std::ptrdiff_t>(from * m_uRowWords), m_uRowWords,
                m_checked.begin() + static_cast<std::ptrdiff_t>(to * m_uRowWords));
    for (size_t other = 0; other < m_rects.size(); ++other) {
        setChecked(other, to, checked(other, from));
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
