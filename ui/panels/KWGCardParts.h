// Small pieces the panel builder's cards share: formatted numbers, labels
// placed in a card, the card's frame and showing, hiding or re-texting a part
// found by its tag.
#pragma once

#include <string>

class KWGInterfaceBuilder;
namespace engine {
class CCLabelBMFont;
class CCNode;
class CCPoint;
class CCSize;
}  // namespace engine

namespace KWGCardParts {

std::string format1(const char* format, int value);
std::string format2(const char* format, int first, int second);
// A weapon's damage as "low-high": the low end is 30 % of the value plus one.
std::string extraDamageRange(const char* format, int value);

// A builder label anchored and placed in node, keeping node's z-order rules.
engine::CCLabelBMFont* addLabel(KWGInterfaceBuilder& builder, engine::CCNode* node, const std::string& text, int tag,
                                const char* font, float width, const engine::CCPoint& anchor,
                                const engine::CCPoint& position);
// The card's nine-slice frame, flipped to the card's top-left origin.
void addFrame(engine::CCNode* node, const char* frame, int tag, const engine::CCSize& size, bool visible);

// Shrinks an icon to at most side points on its longer side (never grows
// it), so that icons at a card's row spacing keep off their rows' texts.
void fitIcon(engine::CCNode* icon, float side);

void setShown(engine::CCNode* node, int tag, bool visible);
void setText(engine::CCNode* node, int tag, const std::string& text);

}  // namespace KWGCardParts
