/*
 * Plays the vault break-in in one of three versions that close on the same battle line.
 * buildScript sets the backdrop, runs the scene's story rule, then reads two story states to pick
 * queueLoyalLines or queueBetrayalLines, the latter with a flag for its two endings. The order of
 * the queue calls is the order of the talk, so a line moved across a turn in the plot breaks the
 * story. openingStep adds the caption and the strike picture apart from the spoken lines.
 */
#include "game/cinema/KVCinema2022.h"

#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaSceneStory.h"

namespace {

// The safecracker, who stays loyal or, freed of his shackles, escapes
// through the tunnel (the scene's story rule).
const char* const kSafecrackerName = "Jorren Vask";
const char* const kSafecrackerPortrait = "dialogs/contact_2028A.jpg";
const char* const kStrikePicture = "dialogs/cinema_strike.png";
const int kStrikePictureZ = 200;

}  // namespace

KVCinema2022::KVCinema2022() {
    setStepCount(7);
}

KVCinema2022* KVCinema2022::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema2022(), blockId, regionMap);
}

std::string KVCinema2022::titleText() {
    return "The Old Bunker - Vault Door";
}

void KVCinema2022::openingStep() {
    const float width = static_cast<float>(getSceneWidth());
    addOverlayCaption(std::string(), OverlayCaption::Right, kKVCinemaOverlayCaptionTag);
    // The anchor (1, 0.5) is the middle of the picture's right edge, and it is pinned to the right
    // edge of the scene at half height. In a scene of 1024 by 768 that point is (1024, 384), so
    // the picture grows to the left from there whatever its own width.
    addScenePicture(kStrikePicture, engine::CCPoint(1, 0.5f),
                    engine::CCPoint(width, static_cast<float>(getSceneHeight() / 2)), kKVCinemaOverlayPictureTag,
                    kStrikePictureZ);
}

void KVCinema2022::buildScript() {
    addBackdrop("planets/vault_hallway.jpg");
    // The rule runs before either state is read, so the choice below sees the story as the rule
    // has left it.
    KVCinemaSceneStory::play(*this, playStory);
    // Loyalty is tested first and returns at once, so a save that holds both states plays the
    // loyal version and never looks at the shackles.
    if (hasState(KVCinemaFlag::LoyalSafecracker)) {
        queueLoyalLines();
        return;
    }
    queueBetrayalLines(hasState(KVCinemaFlag::SafecrackerFreed));
}

void KVCinema2022::queueSafecrackerLine(const char* text) {
    queuePictureLine(text, kSafecrackerPortrait, kSafecrackerName, 0);
}

// The crew only speak of Vask here; he has no line of his own, so his portrait is not used in this
// version.
void KVCinema2022::queueLoyalLines() {
    queueLine("Vask says the locks have to be turned together. On my count.", 2, 0);
    queueLine("Everyone in position.", 1, 0);
    queueLine("Three... two... one... now!", 1, 0);
    queueLine("It's turning! The vault is opening!", 2, 0);
    queueLine("Stay sharp. Something is moving in there.", 1, 0);
    queueLine("Captain, the walls... there are gun ports in the walls!", 2, 0);
    queueLine("* click * * whirr * * click *", -1, 0);
    queueLine("The turrets are coming alive!", 2, 0);
    queueLine("* BEEP * * BEEP * * BEEP *", -1, 0);
    queueLine("Take cover!", 2, 0);
    queueLine("Open fire!", 1, 0);
    queueLine("Battle is joined!", 1, 1);
}

// Both endings share the first eleven lines and the last one. Freed adds twelve between them, 24
// in all; shackled adds ten, 22 in all. A line that mentions the shackles or the tunnel belongs
// inside its branch, since the shared lines must fit both.
void KVCinema2022::queueBetrayalLines(bool freed) {
    queueSafecrackerLine("Listen close. The security in this bunker is hardwired, older than any of you.");
    queueSafecrackerLine("No codes, no keys. Just relays and pressure plates.");
    queueSafecrackerLine("One wrong step and the whole corridor wakes up.");
    queueSafecrackerLine("So you follow me, and you step where I step.");
    queueLine("Lead on, then.", 1, 0);
    queueSafecrackerLine("Wait here. I'll open it myself.");
    queueLine("Vask! Get back here!", 1, 0);
    queueLine("He is running for the vault door.", 1, 2);
    queueSafecrackerLine("Sorry, Captain. What is in here is worth more than your share.");
    queueLine("Vask, don't do this!", 1, 0);
    queueLine("He never meant to share anything.", 1, 2);
    if (freed) {
        queueLine("We took off his shackles ourselves.", 1, 2);
        queueLine("He played us from the very start.", 1, 2);
        // Vask's last line in this ending: he is gone in the next one, so nothing spoken by him
        // can follow.
        queueSafecrackerLine("There is a tunnel behind the vault. Enjoy my old friends!");
        queueLine("He's gone through the floor!", 2, 0);
        queueLine("The tunnel is sealing behind him!", 2, 0);
        queueLine("* click * * whirr * * click *", -1, 0);
        queueLine("He turned the turrets on us!", 2, 0);
        queueLine("* BEEP * * BEEP * * BEEP *", -1, 0);
        queueLine("Everyone down!", 1, 0);
        queueLine("He will pay for this.", 1, 0);
        queueLine("If we live through it.", 1, 2);
        queueLine("To arms!", 1, 0);
    } else {
        queueLine("He is still shackled.", 1, 2);
        queueLine("We reached him before the door closed.", 1, 2);
        queueLine("Give it up, Vask. You are going nowhere.", 1, 0);
        queueSafecrackerLine("Neither are you. Listen.");
        queueLine("Captain, something is walking in the vault!", 2, 0);
        queueLine("* clank * * clank * * whirr *", -1, 0);
        queueLine("Walking turrets! They're coming for us!", 2, 0);
        queueLine("Form up!", 1, 0);
        queueLine("And Vask has picked his side.", 1, 2);
        queueSafecrackerLine("Nothing personal, Captain.");
    }
    queueLine("Battle is joined!", 1, 1);
}
