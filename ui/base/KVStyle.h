// The UI kit's named fonts and the frames of the conversation's speech
// bubbles: every screen, panel and cinematic names a font or a bubble frame
// through these, so a font file or a frame is renamed in one place.
#pragma once

#include "engine/CCGeometry.h"

// Bitmap fonts of the resource folder.
constexpr const char* kKVFontBody = "fonts/kvx_font_body.fnt";
constexpr const char* kKVFontBodyItalics = "fonts/kvx_font_body_italics.fnt";
constexpr const char* kKVFontBodyYellow = "fonts/kvx_body_yellow.fnt";
constexpr const char* kKVFontBodySmallBlue = "fonts/kvx_body_small_blue.fnt";
constexpr const char* kKVFontBodySmallWhite = "fonts/kvx_body_small_white.fnt";
constexpr const char* kKVFontBodySmallGold = "fonts/font_kvx_body_small_gold.fnt";
constexpr const char* kKVFontBodyGold = "fonts/font_body_gold.fnt";
constexpr const char* kKVFontBodyRed = "fonts/font_body_red.fnt";
constexpr const char* kKVFontTableTitle = "fonts/font_kvx_table4_title.fnt";
constexpr const char* kKVFontModalTitle = "fonts/font_kvx_modal_title.fnt";
constexpr const char* kKVFontYellow = "fonts/font_kvx_yellow.fnt";
constexpr const char* kKVFontWhite = "fonts/font_kvx_white.fnt";
constexpr const char* kKVFontItalics4 = "fonts/font_kvx_italics4.fnt";
constexpr const char* kKVFontNumbersRed = "fonts/font_kvx_numbers_red.fnt";
constexpr const char* kKVFontNumbersBold = "fonts/font_kvx_numbers_bold.fnt";

// Speech bubbles of the conversation box, the block player's court scenes
// and the cinematics: the text frame of a speaker on the right and on the
// left, stretched around its middle (kvBubbleInsets), the pointers below
// them, the dots of a speaker still thinking, and the portrait's frame and
// backdrop.
constexpr const char* kKVBubbleRightFrame = "ui_blockplayer_textbg.png";
constexpr const char* kKVBubbleLeftFrame = "ui_blockplayer_textbg_left.png";
constexpr const char* kKVBubbleRightArrowFrame = "ui_blockplayer_arrow1.png";
constexpr const char* kKVBubbleLeftArrowFrame = "ui_blockplayer_arrow1_left.png";
constexpr const char* kKVBubbleThinkingFrame = "ui_blockplayer_bubbles.png";
constexpr const char* kKVPortraitFrame = "ui_blockplayer_dialogbox.png";
constexpr const char* kKVPortraitBackdropFrame = "ui_blockplayer_dialogbg.png";

// The stretchable middle of a bubble's text frame.
inline engine::CCRect kvBubbleInsets() {
    return engine::CCRect(20, 20, 237, 89);
}
