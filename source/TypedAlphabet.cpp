/*
 * Reveals the letters that Alphabet has built by switching their visibility on in order. update()
 * collects time and advances _curLetter, set_text() and resetDialogue() start over, and
 * finishText() jumps to the end.
 */
#include "TypedAlphabet.h"

#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <algorithm>

TypedAlphabet::TypedAlphabet(double x, double y, const std::string& newText, double newDelay,
                             bool isBold)
    : Alphabet(x, y, newText, isBold) {
    // The base built the letters through its own setter; ours hides them for typing.
    TypedAlphabet::set_text(newText);
    delay = newDelay;
}

std::string TypedAlphabet::set_text(const std::string& newText) {
    const std::string result = Alphabet::set_text(newText);
    resetDialogue();
    return result;
}

void TypedAlphabet::resetDialogue() {
    _curLetter = -1;
    finishedText = false;
    _timeToUpdate = 0;
    for (const auto& letter : letters) {
        if (letter)
            letter->visible = false;
    }
}

void TypedAlphabet::showCharacterUpTo(int upTo) {
    // _curLetter is -1 before the first letter, so the start is raised to 0. Indexes past the last
    // letter are ignored.
    for (int i = std::max(_curLetter, 0); i <= upTo; ++i) {
        if (i < int(letters.size()) && letters[size_t(i)])
            letters[size_t(i)]->visible = true;
    }
}

void TypedAlphabet::playTypingSound() {
    if (sound.empty())
        return;
    if (auto typing = Paths::sound(sound))
        flixel::FlxG::sound.play(typing, volume);
}

void TypedAlphabet::update(double elapsed) {
    if (!finishedText) {
        _timeToUpdate += elapsed;
        if (_timeToUpdate >= delay) {
            bool playedSound = false;
            while (true) {
                showCharacterUpTo(_curLetter + 1);
                // With a short delay only even values of _curLetter sound, tested before it
                // advances.
                if (!playedSound && !sound.empty() && (delay > 0.025 || _curLetter % 2 == 0))
                    playTypingSound();
                playedSound = true;

                ++_curLetter;
                // Five letters finish at index 4; an empty text finishes on its first step.
                if (_curLetter >= int(letters.size()) - 1) {
                    // Set before onFinish runs, so a callback that assigns a new text leaves the
                    // flag cleared and typing starts again.
                    finishedText = true;
                    if (onFinish)
                        onFinish();
                    _timeToUpdate = 0;
                    break;
                }
                _timeToUpdate = 0;
                if (delay > 0)
                    break;
            }
        }
    }
    Alphabet::update(elapsed);
}

void TypedAlphabet::finishText() {
    if (finishedText)
        return;
    showCharacterUpTo(int(letters.size()) - 1);
    playTypingSound();
    finishedText = true;
    if (onFinish)
        onFinish();
    _timeToUpdate = 0;
}
