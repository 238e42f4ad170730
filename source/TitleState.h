#pragma once
// The title screen, the game's first state. Its first visit in a process does the start-up
// duties (players, settings and bindings, scores, the saved full-screen flag, rich presence),
// sends a start whose save never answered the flashing-lights question to the warning, and then
// plays the intro: text lines on the beats of the title music, beat 17 revealing the logo, the
// pepper, the visualizer and the start prompt. Accept (ENTER, the accept action, or START on the
// gamepad used last) reveals the screen during the intro and leaves for the main menu after it.
// Later visits show the title screen at once.
//
// The volume key lists follow the key bindings whenever the settings announce them.

#include "ColorSwap.h"
#include "GraphicWarmup.h"
#include "MusicBeatState.h"

#include <flixel/group/FlxGroup.h>
#include <flixel/util/FlxSubscription.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Alphabet;
namespace flixel {
class FlxSprite;
}

class TitleState : public MusicBeatState {
public:
    // ---- the screen
    std::shared_ptr<flixel::FlxSprite> blackScreen;
    // blackScreen and every intro line; leaves the state when the title is revealed.
    std::shared_ptr<flixel::group::FlxGroup> credGroup;
    // The intro lines shown now (also members of credGroup).
    std::shared_ptr<flixel::group::FlxGroup> textGroup;
    std::shared_ptr<flixel::FlxSprite> ngSpr;

    // The start prompt's colour cycle: ARGB colours and opacities it moves between.
    static constexpr std::array<uint32_t, 2> titleTextColors = {0xFF56D700, 0xFF6333CC};
    static constexpr std::array<double, 2> titleTextAlphas = {1, 0.64};

    // The intro's own pair of lines, picked once per visit; a missing part is absent.
    std::vector<std::optional<std::string>> curWacky;
    // Set: the accept flow opens the update notice instead of the main menu.
    bool mustUpdate = false;

    std::shared_ptr<flixel::FlxSprite> logoBl;
    std::shared_ptr<flixel::FlxSprite> titleText;
    std::shared_ptr<ColorSwap> swagShader;
    std::shared_ptr<flixel::FlxSprite> pepperTitle;
    std::shared_ptr<flixel::FlxSprite> visualizer;

    bool transitioning = false;
    // The start prompt's sheet has the newer idle, press and freeze frames.
    bool newTitle = false;
    // Phase of the colour cycle, seconds in [0, 2].
    double titleTimer = 0;
    int sickBeats = 0;
    bool skippedIntro = false;

    // ---- process-wide
    static bool initialized;
    static bool closedState;
    static std::vector<int> muteKeys;
    static std::vector<int> volumeDownKeys;
    static std::vector<int> volumeUpKeys;
    // The newer version the update notice names; nothing checks for one.
    static std::string updateVersion;
    // True once the one-time start-up duties have run in this process.
    static bool startedUp() { return startedUp_; }

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;

    void startIntro();
    void skipIntro();
    // The intro text file's rows, each split at "--"; a missing file gives one empty pair.
    static std::vector<std::vector<std::string>> getIntroTextShit();
    void createCoolText(const std::vector<std::optional<std::string>>& textArray,
                        double offset = 0);
    void addMoreText(const std::optional<std::string>& text, double offset = 0);
    void deleteCoolText();

    // The start prompt's colour and opacity at that phase of the cycle.
    struct PromptLook {
        uint32_t color;
        double alpha;
    };
    static PromptLook promptLookAt(double titleTimer);

private:
    friend struct TitleStateReset;
    static void startUp();
    // The intro's pictures and sounds, decoded on worker threads (and the pictures uploaded,
    // a few a frame) in the second before it starts, so that no frame of the intro waits for
    // them.
    void preloadIntro();
    GraphicWarmup introPictures_;
    bool acceptPressed() const;
    void acceptTitle();
    void addIntroLine(const std::optional<std::string>& text, int row, double offset);

    static inline bool startedUp_ = false;
    // Held for the whole run: the key lists above are process-wide too.
    static flixel::util::FlxSubscription bindingsSubscription_;
};
