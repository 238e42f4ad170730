#pragma once
// Sprite-font text that types itself: the letters come out one by one, every `delay` seconds
// (at most one per frame; all at once with a delay of 0 or less), with the typing sound for
// each letter - or for every other letter when the delay is 0.025 s or less - and onFinish
// runs once when the last letter is out. A new text starts typing from its first letter.

#include "Alphabet.h"

#include <functional>
#include <string>

class TypedAlphabet : public Alphabet {
public:
    TypedAlphabet(double x, double y, const std::string& text = "", double delay = 0.05,
                  bool bold = false);

    std::function<void()> onFinish;
    bool finishedText = false;
    double delay = 0.05;
    std::string sound = "dialogue";  // sound key; "" types silently
    double volume = 1;

    std::string set_text(const std::string& newText) override;
    // Hides every letter and starts typing again.
    void resetDialogue();
    // Shows the letters from the last one shown up to upTo (both included).
    void showCharacterUpTo(int upTo);
    // Shows the rest at once and finishes.
    void finishText();

    void update(double elapsed) override;

    int _curLetter = -1;
    double _timeToUpdate = 0;

private:
    void playTypingSound();
};
