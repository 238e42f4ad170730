#pragma once
// Free play: every song of the unlocked weeks as a list of sprite-font rows with their health
// icons, over a grey background tinted with the selected song's colour, with the personal best
// and a difficulty picker in the top right corner. SPACE previews a song (its instrumental as
// the music, its voices beside it, both kept playing after the menu is left), CONTROL opens the
// gameplay modifiers, RESET the score prompt, accept starts the song outside a story run
// (SHIFT + accept opens it in the chart editor), back returns to the main menu.
//
// A chart that cannot be read is reported and leaves the menu and its preview as they were;
// with no song to list only back works.

#include "MusicBeatState.h"
#include "SongMetadata.h"

#include <flixel/group/FlxTypedGroup.h>
#include <flixel/util/FlxCallbackOwner.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Alphabet;
class HealthIcon;

namespace flixel {
class FlxSprite;
namespace sound {
class FlxSound;
}
namespace text {
class FlxText;
}
namespace tweens {
class FlxTween;
}
}  // namespace flixel

class FreeplayState : public MusicBeatState {
public:
    // The selected row, kept across visits.
    static int curSelected;
    // The difficulty last shown here, kept across visits.
    static std::string lastDifficultyName;
    // The voices of the running preview; they outlive the menu.
    static std::shared_ptr<flixel::sound::FlxSound> vocals;
    // The background colour of a row whose week gives none: (146, 113, 253).
    static constexpr uint32_t DEFAULT_COLOR = 0xFF9271FD;
    // Rows wider than this are squeezed to it.
    static constexpr double MAX_ROW_WIDTH = 980;

    // Stops and destroys the preview's voices, when there are any.
    static void destroyFreeplayVocals();
    // The personal-best accuracy as shown: rounded down to 2 places, always 2 decimals.
    static std::string accuracyText(double rating);

    void create() override;
    void update(double elapsed) override;
    void closeSubState() override;

    void addSong(const std::string& songName, int weekNum, const std::string& songCharacter,
                 uint32_t color);
    void changeSelection(int change = 0, bool playSound = true);
    void changeDiff(int change = 0);
    void positionHighscore();

    std::vector<SongMetadata> songs;
    int curDifficulty = -1;
    std::shared_ptr<flixel::FlxSprite> scoreBG;
    std::shared_ptr<flixel::text::FlxText> scoreText;
    std::shared_ptr<flixel::text::FlxText> diffText;
    int lerpScore = 0;
    double lerpRating = 0;
    int intendedScore = 0;
    double intendedRating = 0;
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpSongs;
    std::vector<std::shared_ptr<HealthIcon>> iconArray;
    std::shared_ptr<flixel::FlxSprite> bg;
    uint32_t intendedColor = DEFAULT_COLOR;
    std::shared_ptr<flixel::tweens::FlxTween> colorTween;
    int instPlaying = -1;
    double holdTime = 0;

private:
    // Rows from the weeks free play shows, leaving the locked ones out.
    void collectSongs();
    void moveWithHeldKeys(double elapsed, int step);
    // SPACE: the selected song's instrumental and voices start; false when its chart is unusable.
    void playPreview();
    // Accept: the selected song starts in the play state, or in the chart editor with SHIFT.
    void startSong(bool inEditor);
    void cancelColorTween();
    flixel::util::FlxCallbackOwner callbacks_;
};
