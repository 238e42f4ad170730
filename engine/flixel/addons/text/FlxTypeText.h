#pragma once
// Text that types itself: resetText gives the text to type, start shows it one character per
// `delay` seconds (after `prefix`), playing a typing sound for each step, and calls the
// completion callback once the whole text shows. erase takes it away again, one character per
// `eraseDelay`. skip shows the whole text at once (or, while erasing, clears it) and still
// runs the callback that ends that phase.
//
//   auto line = std::make_shared<FlxTypeText>(240, 500, 768, "", 32);
//   line->sounds = {FlxG::sound.load(Paths::sound("pixelText"), 0.6)};
//   line->resetText("Hello there");
//   line->start(0.04, true, false, {}, [] { /* the line is all there */ });
//
// Time is the update's elapsed time, so on the fixed clock the characters appear exactly at
// multiples of the delay; a long frame types several at once (and plays one sound).
//
// With word wrap the text to type gets its line breaks before typing starts, where the whole
// text wraps, so a word never jumps to the next line half-way through.

#include <flixel/sound/FlxSound.h>
#include <flixel/text/FlxText.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flixel::addons::text {

class FlxTypeText : public flixel::text::FlxText {
public:
    FlxTypeText(double x = 0, double y = 0, int width = 0, const std::string& text = "",
                int size = 8, bool embeddedFont = true);

    /** Seconds per typed character. */
    double delay = 0.05;
    /** Seconds per erased character. */
    double eraseDelay = 0.02;
    /** Shown before the typed part, never typed or erased. */
    std::string prefix;
    /** Erase by itself once typed, after waitTime seconds. */
    bool autoErase = false;
    double waitTime = 1.0;
    bool paused = false;
    /** Keys (engine key codes) that skip, checked each update. */
    std::vector<int> skipKeys;
    /** A cursor after the text, blinking every cursorBlinkSpeed seconds. */
    bool showCursor = false;
    std::string cursorCharacter = "|";
    double cursorBlinkSpeed = 0.5;
    /** The typing sounds: one chosen at random plays at each step. */
    std::vector<std::shared_ptr<flixel::sound::FlxSound>> sounds;
    /** Let a sound finish instead of restarting it at the next character. */
    bool finishSounds = false;

    std::function<void()> completeCallback;
    std::function<void()> eraseCallback;

    /**
     * Starts typing. delay < 0 keeps the current delay; forceRestart starts from an empty
     * text; skipKeys and onComplete replace the current ones only when given.
     */
    void start(double delay = -1, bool forceRestart = false, bool autoErase = false,
               const std::vector<int>& skipKeys = {}, std::function<void()> onComplete = {});
    /** Starts erasing (the same rules for the arguments). */
    void erase(double eraseDelay = -1, bool forceRestart = false,
               const std::vector<int>& skipKeys = {}, std::function<void()> onErased = {});
    /** A new text to type: nothing shows, nothing types until start. */
    void resetText(const std::string& text);
    /** Shows the whole text now (or empties it while erasing or waiting to erase). */
    void skip();

    /** The text being typed, without prefix or cursor. */
    std::string finalText() const;
    bool typing() const { return typing_; }
    bool erasing() const { return erasing_; }
    /** Characters of the final text shown. */
    int shownLength() const { return length_; }

    void update(double elapsed) override;
    void destroy() override;

private:
    void insertBreakLines();
    void refreshText();
    void playTypingSound();
    void stopSounds();
    void onComplete();
    void onErased();

    std::u32string finalText_;
    int length_ = 0;
    double timer_ = 0;
    double waitTimer_ = 0;
    double cursorTimer_ = 0;
    bool cursorShown_ = true;
    bool typing_ = false;
    bool erasing_ = false;
    bool waiting_ = false;
};

}  // namespace flixel::addons::text
