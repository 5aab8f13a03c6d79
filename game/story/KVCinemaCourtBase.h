// A noble court: the members of the court as portrait buttons under the
// court's title and banner. Tapping a member hands that member's story block
// to the block player, which tests and queues it, and leaves the court. A
// member appears only when the story has brought it to court (a GameState
// flag) and it has a block that may run now, found through a block group of
// that member. The two courts (event ids 2 and 2020 of a "CinemaEvent"
// block) derive from this screen and seat the members KVCourts lists.
#pragma once

#include <string>

#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCMenu;
class CCObject;
}  // namespace engine

class KVEBlock2Model;
class KVESelectBlockBoxDelegate;
class KVRegionMapBase;
class KVXBlockEngineDelegate;

class KVCinemaCourtBase : public KVLayer, public KVMapGameActivity {
public:
    // Creation (by each court's create): the block id is not used;
    // blockEngine is the running game's side of the block rules.
    using KVLayer::init;
    virtual bool init(int blockId, KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine);
    ~KVCinemaCourtBase() override;

    // The members shown: KVEGenericTableItem rows (item id = the member's
    // block, image = portrait, title = name, text = the block's name).
    virtual engine::CCArray* getMembers() { return m_members; }
    virtual void setMembers(engine::CCArray* members);
    // Each court sets its title and banner and adds its members.
    virtual void buildMembers() = 0;
    virtual void buildCourt();
    // Input off, then back to the block player; the back button plays the tap first.
    virtual void close(engine::CCObject* sender);
    void onBackTapped(engine::CCObject* sender);
    // The block a member would play, or an empty row (_id -1).
    virtual KVEBlock2Model* resolveMemberBlock(int blockId);
    virtual KVESelectBlockBoxDelegate* getBlockDelegate() { return m_blockDelegate; }
    virtual void setBlockDelegate(KVESelectBlockBoxDelegate* delegate) { m_blockDelegate = delegate; }
    virtual void onMemberTapped(engine::CCObject* sender);
    virtual std::string getBackdropPath() { return m_backdropPath; }
    virtual void setBackdropPath(const std::string& path) { m_backdropPath = path; }
    virtual std::string getTitle() { return m_title; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    virtual int getBannerFaction() { return m_bannerFaction; }
    virtual void setBannerFaction(int factionId) { m_bannerFaction = factionId; }

    // The menus of the members at even and odd places; null before buildCourt.
    engine::CCMenu* getLeftMenu() { return m_leftMenu; }
    engine::CCMenu* getRightMenu() { return m_rightMenu; }

    void keyBackClicked() override;
    void keyReleased(int) override {}
    void onDialogResult(int, int) override {}

protected:
    KVCinemaCourtBase() = default;

    // Adds the court's members (KVCourts::kMembers) in their order, each
    // when its flag is set (stateType 0: always) and its block resolves.
    void addMembersOf(int court);
    // The court's title, and the captain's faction for the banner.
    void takeCourtTitle(const char* title);

private:
    void addMember(int stateType, const char* portraitPath, const char* name, int blockId);
    bool blockMayRun(KVEBlock2Model* block);
    // The first eligible member of the block's group; empty when none.
    KVEBlock2Model* firstEligibleMember(int groupId);
    // Pops the court once, however many ways out are taken at once.
    void leaveCourt();
    engine::CCNode* memberImage(const std::string& portraitPath, const std::string& name, const std::string& subtitle,
                                int index, bool selected);
    // The height of the tallest member's labels, so every portrait stands
    // at the same height above them and the row of portraits stays level.
    float tallestSubtitle();

    engine::CCArray* m_members = nullptr;                  // retained; KVEGenericTableItem rows
    KVESelectBlockBoxDelegate* m_blockDelegate = nullptr;  // not retained; null = none
    KVXBlockEngineDelegate* m_blockEngine = nullptr;       // not retained; null = no game tests
    std::string m_backdropPath = "tiles/Spacebox_1.jpg";
    std::string m_title = "Prince's Court";
    int m_bannerFaction = 0;                // faction of the banner shown
    engine::CCMenu* m_leftMenu = nullptr;   // child; members 1, 3...
    engine::CCMenu* m_rightMenu = nullptr;  // child; members 2, 4...
    bool m_leaving = false;                 // the court is popping
    float m_subtitleHeight = 0;             // the tallest member's subtitle, points
};
