#include "game/roller/KVRollerLayout.h"

#include <algorithm>

namespace {

constexpr int kRollerCardWidth = 248;
constexpr int kRollerCardHeight = 401;
// The HUD's side button (the links drawer's arrow) stands in the left
// edge's first 100 points at mid-height, beside the cards: a row starts
// clear of it in both forms.
constexpr int kRollerLeastRowStart = 135;
// The lower panels keep this far in from the screen's sides, clear of the
// edge under that button, however little margin the row leaves.
constexpr int kRollerLeastPanelMargin = 50;

// The card scale that takes `missing` points off the row: one point of card
// width for every five missing.
float rollerShrink(int missing) {
    return static_cast<float>(kRollerCardWidth - missing / 5) / kRollerCardWidth;
}

void rollerScaleCards(KVRollerLayout& layout, float scale) {
    layout.cardScale = scale;
    layout.cardSize = engine::CCSize(kRollerCardWidth * scale, kRollerCardHeight * scale);
}

// The margin that centres five cards of the current size with their gaps.
int rollerCentredMargin(int width, const KVRollerLayout& layout) {
    return static_cast<int>((width - 5 * (layout.cardSize.width + layout.cardGap)) / 2);
}

// The lower panels' distance from the screen's sides: half the row's
// margin, between the least margin and 60.
int rollerPanelMargin(const KVRollerLayout& layout) {
    return std::max(std::min(layout.cardRowMargin / 2, 60), kRollerLeastPanelMargin);
}

void rollerCompact(KVRollerLayout& layout, int width, int avail) {
    const int m = avail - 212;
    const int row = width - 5 * (kRollerCardWidth + layout.cardGap);
    if (kRollerCardHeight < m) {
        if (row < 0) {
            rollerScaleCards(layout, rollerShrink(-row));
            layout.cardRowMargin += rollerCentredMargin(width, layout);
        } else {
            layout.cardRowMargin += row / 2;
        }
    } else {
        const float ratio = static_cast<float>(m) / kRollerCardHeight;
        float fit = 1;
        if (row < 0) {
            fit = rollerShrink(-row);
        } else {
            layout.cardRowMargin += row / 2;
        }
        rollerScaleCards(layout, std::min(ratio, fit));
        // Centred for the cards' new size, not the whole cards'.
        layout.cardRowMargin = rollerCentredMargin(width, layout);
    }
    const int r = rollerPanelMargin(layout);
    layout.panelSize = engine::CCSize(static_cast<float>(width / 2 - r - 50), 192);
    layout.leftPanelOrigin = engine::CCPoint(static_cast<float>(r), static_cast<float>(layout.bottomMargin + 36));
    layout.rightPanelOrigin = engine::CCPoint(static_cast<float>(width / 2 + 44), layout.leftPanelOrigin.y);
}

void rollerWide(KVRollerLayout& layout, int width, int avail) {
    const int m = avail - 250;
    const int diff = width - (layout.cardRowMargin + 5 * (kRollerCardWidth + layout.cardGap));
    int panelHeight = 230;
    if (kRollerCardHeight < m) {
        if (diff > 39) {
            layout.cardRowMargin += (diff - 40) / 2;
        } else {
            rollerScaleCards(layout, rollerShrink(40 - diff));
        }
        panelHeight = std::max(0, static_cast<int>(m - layout.cardSize.height)) + 230;
    } else {
        const float ratio = static_cast<float>(m) / kRollerCardHeight;
        float fit = 1;
        if (diff < 0) {
            fit = rollerShrink(-diff);
        } else {
            layout.cardRowMargin += diff / 2;
        }
        rollerScaleCards(layout, std::min(ratio, fit));
    }
    const int r = rollerPanelMargin(layout);
    layout.panelSize = engine::CCSize(static_cast<float>(width / 2 - r - 50), static_cast<float>(panelHeight));
    layout.leftPanelOrigin = engine::CCPoint(static_cast<float>(r), static_cast<float>(layout.bottomMargin + 46));
    layout.rightPanelOrigin = engine::CCPoint(static_cast<float>(width / 2 + 44), layout.leftPanelOrigin.y);
}

// Where the first card's left side stands: the margin and a lead of 15
// points (compact) or 60 (wide), never left of the HUD's side button.
int rollerRowStart(const KVRollerLayout& layout, bool compact) {
    return std::max(layout.cardRowMargin + (compact ? 15 : 60), kRollerLeastRowStart);
}

// The row's last card must end inside the screen, as far from the right
// edge as the row's start keeps at least from the left: the first card's
// lead can push a row that only just fits the width past the right edge.
void rollerKeepRowOnScreen(KVRollerLayout& layout, int width, bool compact) {
    const float start = static_cast<float>(rollerRowStart(layout, compact));
    const float room = (width - start - kRollerLeastRowStart - 4 * layout.cardGap) / 5;
    if (room > 0 && room < layout.cardSize.width) {
        rollerScaleCards(layout, room / kRollerCardWidth);
    }
}

}  // namespace

KVRollerLayout KVRollerLayout::compute(int width, int height, bool compact) {
    KVRollerLayout layout;
    rollerScaleCards(layout, 1);
    const int avail = height - layout.topBarHeight - layout.bottomMargin - 2 * layout.cardGap;
    if (compact) {
        rollerCompact(layout, width, avail);
    } else {
        rollerWide(layout, width, avail);
    }
    rollerKeepRowOnScreen(layout, width, compact);
    layout.panelInset = engine::CCPoint(48, 36);
    return layout;
}

engine::CCPoint KVRollerLayout::cardPosition(int index, int height, bool compact) const {
    const float w = cardSize.width;
    const float h = cardSize.height;
    const float step = index * (w + cardGap);
    // The row's top keeps below the HUD's link bar.
    return engine::CCPoint(static_cast<float>(rollerRowStart(*this, compact)) + step + w / 2,
                           height - topBarHeight + 20 - h / 2);
}
