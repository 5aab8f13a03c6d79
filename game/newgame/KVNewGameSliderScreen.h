// The frame the two slider sub-screens of the template editor share (the
// attributes and the skills): the framed one- or two-column layout of value
// labels, descriptions and sliders, the hover layer, the Reset and Save bar
// and the sub-screen contract (created with the wizard's record holder,
// closed through the owning priority list). KVNewGameAttributes and
// KVNewGameSkills fill it.
#pragma once

#include <string>

#include "db/KVBaseGameActivity.h"
#include "engine/extensions/CCControl.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
namespace extension {
class CCControlSlider;
}  // namespace extension
}  // namespace engine

class KVELinearLayerColumns;
class KVNewGameDelegate;
class KVNewGamePriorityList;
class KVXHoverLayer;

// Tags of the header and of the value labels (plus the value's id).
constexpr int kKVSliderHeaderTag = 100;
constexpr int kKVSliderLabelTagBase = 1000;

class KVNewGameSliderScreen : public KVLayer, public KVBaseGameActivity {
public:
    ~KVNewGameSliderScreen() override;

    // The list that opened the screen and receives Save; the record holder.
    KVNewGamePriorityList* getOwner() { return m_owner; }
    void setOwner(KVNewGamePriorityList* owner) { m_owner = owner; }
    KVNewGameDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVNewGameDelegate* delegate) { m_delegate = delegate; }
    KVELinearLayerColumns* getLayout() { return m_layout; }
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    bool isCompact() const { return m_compact; }
    // The slider of a value id (a child of the layout); null when none.
    engine::extension::CCControlSlider* sliderFor(int id);

    // Save closes the screen through the owner.
    void onSave(engine::CCObject* sender);
    // Keys are on while shown; the back key belongs to the owner.
    void keyBackClicked() override;

protected:
    KVNewGameSliderScreen() = default;

    // Building steps, in screen order.
    bool initFrame(KVNewGameDelegate* delegate, int width, int height, int columnWidth, int hoverPriority);
    void addHeader(const std::string& text);
    void addExplanation(const std::string& text, float width, int gap);
    // Starts the group's column: column 1 or 2 (the compact layout has one).
    void addGroup(const char* title, int column);
    // A value row in the current group's column; handler hears the slider.
    engine::extension::CCControlSlider* addValueRow(int id, const std::string& labelText,
                                                    const std::string& description, float descriptionWidth, int value,
                                                    int minimumAllowed, int maximum,
                                                    engine::extension::SEL_CCControlHandler handler);
    void addSpacer();
    void finishLayout(engine::SEL_MenuHandler resetSelector);
    // Sets a label of the layout by tag.
    void setLabelText(int tag, const std::string& text);

    int m_width = 0;        // content width W
    int m_height = 0;       // content height H
    int m_columnWidth = 0;  // width of one column

private:
    KVNewGamePriorityList* m_owner = nullptr;   // not retained; null until opened
    KVNewGameDelegate* m_delegate = nullptr;    // not retained
    KVELinearLayerColumns* m_layout = nullptr;  // child of the screen or its scroll container
    KVXHoverLayer* m_hoverLayer = nullptr;      // child at z 1000
    bool m_compact = false;                     // one column in a scroll view
    int m_column = 1;                           // column the rows go into
};
