/*
 * Types a text out character by character, waits if asked, and erases it again. The flags typing_,
 * waiting_ and erasing_ hold the phase, and length_ says how many characters of finalText_ show.
 * update() turns elapsed time into steps of length_, rebuilds the shown string with refreshText(),
 * and ends a phase through onComplete() or onErased(). skip() jumps to the end of a phase by the
 * same two methods, so callbacks and automatic erasing work alike either way.
 */
#include <flixel/addons/text/FlxTypeText.h>

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/math/FlxRandom.h>
#include <openfl/text/TextLayout.h>

#include <algorithm>
#include <cmath>

namespace flixel::addons::text {
namespace {

// A frame time that lands on a multiple of the delay counts as reaching it, whatever the last
// bit of the sum says.
constexpr double kTimeSlack = 1e-9;

// Characters `steps` delays bring, given the time gathered so far; takes that time away.
int takeSteps(double& timer, double delay) {
    // No delay means everything at once: a step count larger than a usual text, which update()
    // cuts to the text's bounds.
    if (delay <= 0) {
        timer = 0;
        return 1 << 30;
    }
    // With a delay of 0.05 and 0.12 gathered, this gives 2 steps and leaves 0.02 for the next
    // update.
    const int steps = int(std::floor((timer + kTimeSlack) / delay));
    // The slack can grant a step slightly early, so the remainder is kept from going below 0.
    if (steps > 0)
        timer = std::max(0.0, timer - steps * delay);
    return steps;
}

}  // namespace

FlxTypeText::FlxTypeText(double x, double y, int width, const std::string& text, int size,
                         bool embeddedFont)
    : FlxText(x, y, width, "", size, embeddedFont) {
    // Kept as code points, so length_ never cuts a UTF-8 sequence in half.
    finalText_ = openfl::text::decodeUtf8(text);
}

std::string FlxTypeText::finalText() const {
    return openfl::text::encodeUtf8(finalText_);
}

void FlxTypeText::start(double newDelay, bool forceRestart, bool newAutoErase,
                        const std::vector<int>& newSkipKeys, std::function<void()> onComplete) {
    if (newDelay >= 0)
        delay = newDelay;
    typing_ = true;
    erasing_ = false;
    waiting_ = false;
    paused = false;
    // Without a restart, typing goes on from the characters already shown.
    if (forceRestart) {
        length_ = 0;
        timer_ = 0;
    }
    autoErase = newAutoErase;
    if (!newSkipKeys.empty())
        skipKeys = newSkipKeys;
    if (onComplete)
        completeCallback = std::move(onComplete);
    // Fixing the wraps beforehand keeps a half-typed word from jumping to the next line as it
    // grows.
    insertBreakLines();
    refreshText();
}

void FlxTypeText::erase(double newDelay, bool forceRestart, const std::vector<int>& newSkipKeys,
                        std::function<void()> onErased) {
    if (newDelay >= 0)
        eraseDelay = newDelay;
    erasing_ = true;
    typing_ = false;
    waiting_ = false;
    paused = false;
    if (forceRestart) {
        // A restart erases from the full text, even if typing had not reached its end.
        length_ = int(finalText_.size());
        timer_ = 0;
    }
    if (!newSkipKeys.empty())
        skipKeys = newSkipKeys;
    if (onErased)
        eraseCallback = std::move(onErased);
    refreshText();
}

void FlxTypeText::resetText(const std::string& text) {
    finalText_ = openfl::text::decodeUtf8(text);
    typing_ = erasing_ = waiting_ = false;
    paused = false;
    length_ = 0;
    timer_ = 0;
    refreshText();
}

void FlxTypeText::skip() {
    // Skipping the wait skips the erasing after it as well, so the text goes straight to empty.
    if (erasing_ || waiting_) {
        length_ = 0;
        waiting_ = false;
        erasing_ = true;
    } else if (typing_) {
        length_ = int(finalText_.size());
    } else {
        return;
    }
    // The text is brought up to date before the callbacks run, so they see the finished state.
    refreshText();
    if (typing_)
        onComplete();
    else if (erasing_)
        onErased();
}

void FlxTypeText::insertBreakLines() {
    if (!wordWrap() || autoSize() || fieldWidth() <= 0 || finalText_.empty())
        return;
    // Lay out the whole text once and put a break where each wrapped line ends.
    const std::u32string prefixChars = openfl::text::decodeUtf8(prefix);
    std::u32string full = prefixChars + finalText_;
    // The field holds the whole text only for measuring; start() calls refreshText() right after.
    setText(openfl::text::encodeUtf8(full));
    std::vector<std::size_t> lineLengths;
    for (const auto& line : layout().lines)
        lineLengths.push_back(line.glyphs.size());

    std::u32string out;
    std::size_t i = 0;
    for (std::size_t k = 0; k < lineLengths.size(); ++k) {
        // If "hello world" wraps after 5 glyphs, "hello" is copied, the space becomes a line break
        // and "world" follows. Breaks already in the text are copied unchanged, not doubled.
        const std::size_t end = std::min(full.size(), i + lineLengths[k]);
        out.append(full, i, end - i);
        i = end;
        if (k + 1 == lineLengths.size() || i >= full.size())
            break;
        const char32_t next = full[i];
        if (next == U'\r' || next == U'\n') {
            out += next;
            ++i;
            if (next == U'\r' && i < full.size() && full[i] == U'\n')
                out += full[i++];
        } else if (next == U' ') {
            // Inside the prefix the space stays, since only finalText_ may receive breaks.
            out += i >= prefixChars.size() ? U'\n' : U' ';  // a wrap at a space
            ++i;
        } else if (i > prefixChars.size()) {
            out += U'\n';  // a word wider than the field, cut
        }
    }
    out.append(full, std::min(i, full.size()));
    // Nothing was added to or taken from the prefix, so its old length still marks where the text
    // begins.
    finalText_ = out.substr(std::min(prefixChars.size(), out.size()));
}

void FlxTypeText::refreshText() {
    std::string shown = prefix;
    const std::size_t n = std::size_t(std::clamp(length_, 0, int(finalText_.size())));
    shown += openfl::text::encodeUtf8(std::u32string_view(finalText_).substr(0, n));
    if (showCursor && cursorShown_)
        shown += cursorCharacter;
    setText(shown);
}

void FlxTypeText::playTypingSound() {
    std::vector<std::shared_ptr<flixel::sound::FlxSound>> usable;
    for (const auto& sound : sounds)
        if (sound)
            usable.push_back(sound);
    if (usable.empty())
        return;
    // Without finishSounds the previous sound is cut off before the next one, picked at random,
    // starts.
    if (!finishSounds)
        for (const auto& sound : usable)
            sound->stop();
    const int pick = usable.size() == 1 ? 0 : FlxG::random.int_(0, int(usable.size()) - 1);
    usable[std::size_t(pick)]->play(!finishSounds);
}

void FlxTypeText::stopSounds() {
    for (const auto& sound : sounds)
        if (sound)
            sound->stop();
}

void FlxTypeText::onComplete() {
    // The phase is settled before the callback runs, so a callback that calls start(), erase() or
    // resetText() has the last word.
    timer_ = 0;
    typing_ = false;
    if (!finishSounds)
        stopSounds();
    if (autoErase && waitTime <= 0) {
        erasing_ = true;
    } else if (autoErase) {
        waitTimer_ = waitTime;
        waiting_ = true;
    }
    if (completeCallback) {
        // Run from a copy, because the callback may replace completeCallback, for instance by
        // calling start().
        auto run = completeCallback;
        run();
    }
}

void FlxTypeText::onErased() {
    timer_ = 0;
    erasing_ = false;
    if (eraseCallback) {
        auto run = eraseCallback;
        run();
    }
}

void FlxTypeText::update(double elapsed) {
    FlxText::update(elapsed);
    // Checked even while paused, so a skip key still finishes the current phase.
    if (!skipKeys.empty() && FlxG::keys.anyJustPressed(skipKeys))
        skip();

    if (waiting_ && !paused) {
        waitTimer_ -= elapsed;
        // Once the wait is over, erasing begins within this same update.
        if (waitTimer_ <= kTimeSlack) {
            waiting_ = false;
            erasing_ = true;
        }
    }
    const int total = int(finalText_.size());
    bool stepped = false;
    if (!paused && !waiting_) {
        if (typing_ && length_ < total) {
            timer_ += elapsed;
            const int steps = takeSteps(timer_, delay);
            if (steps > 0) {
                // Added as long long so that a huge step count cannot overflow before it is cut to
                // total.
                length_ = int(std::min<long long>(total, (long long)length_ + steps));
                stepped = true;
            }
        } else if (erasing_ && length_ > 0) {
            timer_ += elapsed;
            const int steps = takeSteps(timer_, eraseDelay);
            if (steps > 0) {
                length_ = int(std::max<long long>(0, (long long)length_ - steps));
                stepped = true;
            }
        }
    }
    if (stepped)
        playTypingSound();

    if (showCursor && cursorBlinkSpeed > 0) {
        cursorTimer_ += elapsed;
        if (cursorTimer_ >= cursorBlinkSpeed) {
            // Keeps the remainder, so blinking does not drift. A long frame still toggles once: at
            // speed 0.5, a timer of 1.2 becomes 0.2.
            cursorTimer_ = std::fmod(cursorTimer_, cursorBlinkSpeed);
            cursorShown_ = !cursorShown_;
        }
    } else {
        cursorShown_ = true;
    }
    // Comes before the completion checks, so text changed by a callback is not overwritten in this
    // update.
    refreshText();

    // Checked on the length, not on a change of the text: an empty line completes too.
    if (typing_ && !waiting_ && length_ >= total)
        onComplete();
    else if (erasing_ && !waiting_ && length_ <= 0)
        onErased();
}

void FlxTypeText::destroy() {
    // Lets go of the sounds and of anything the callbacks captured before the base class is torn
    // down.
    sounds.clear();
    skipKeys.clear();
    completeCallback = nullptr;
    eraseCallback = nullptr;
    FlxText::destroy();
}

}  // namespace flixel::addons::text
