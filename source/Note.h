#pragma once
// One scrolling note of a chart lane, or one piece of a sustain (hold) trail.
//
// A note carries its chart time, lane and owner, its type and the hit-window state that its
// update keeps, plus per-note overrides the frame loop applies when it places the note against
// its lane's receptor. The play state makes every note of a song before the song starts and
// keeps them all alive until it ends: the links between notes (prevNote, nextNote, parent,
// tail) do not own what they point to.

#include "ColorSwap.h"

#include <flixel/FlxSprite.h>

#include <string>
#include <vector>

class Note : public flixel::FlxSprite {
public:
    // Horizontal distance between lanes, in pixels.
    static constexpr double swagWidth = 112;

    // A note of `noteData` (0 left, 1 down, 2 up, 3 right; -1 for a note without lane) at
    // `strumTime` ms. A null prevNote means the note is its own predecessor.
    Note(double strumTime, int noteData, Note* prevNote = nullptr, bool sustainNote = false,
         bool inEditor = false);

    double strumTime = 0;
    bool mustPress = false;
    int noteData = 0;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    bool ignoreNote = false;
    bool hitByOpponent = false;
    Note* prevNote = nullptr;
    Note* nextNote = nullptr;
    bool spawned = false;
    std::vector<Note*> tail;
    Note* parent = nullptr;
    bool blockHit = false;
    double sustainLength = 0;
    bool isSustainNote = false;

    std::string eventName;
    int eventLength = 0;
    std::string eventVal1;
    std::string eventVal2;

    ColorSwap colorSwap;
    bool inEditor = false;

    std::string animSuffix;
    bool partnerNote = false;
    double earlyHitMult = 0.5;
    double lateHitMult = 1;
    bool lowPriority = false;

    std::vector<std::string> colArray{"purple", "blue", "green", "red"};
    std::vector<int> pixelInt{0, 1, 2, 3};

    bool noteSplashDisabled = false;
    std::string noteSplashTexture;
    double noteSplashHue = 0;
    double noteSplashSat = 0;
    double noteSplashBrt = 0;

    double offsetX = 0;
    double offsetY = 0;
    double offsetAngle = 0;
    double multAlpha = 1;
    double multSpeed = 1;

    bool copyX = true;
    bool copyY = true;
    bool copyAngle = true;
    bool copyAlpha = true;

    double hitHealth = 0.023;
    double missHealth = 0.0475;
    std::string rating = "unknown";
    double ratingMod = 0;
    bool ratingDisabled = false;

    bool noAnimation = false;
    bool noMissAnimation = false;
    bool hitCausesMiss = false;
    double distance = 2000;

    bool hitsoundDisabled = false;
    double lastNoteOffsetXForPixelAutoAdjusting = 0;
    double originalHeightForCalcs = 6;

    // The note type name; empty until one is set. Setting it applies the type's rules.
    const std::string& noteType() const { return noteType_; }
    const std::string& set_noteType(const std::string& value);

    // The skin name; empty means the chart's skin. Setting another value reloads the skin.
    const std::string& texture() const { return texture_; }
    const std::string& set_texture(const std::string& value);

    // Loads the skin `prefix` + name + `suffix` (the last part of a "/"-path) and its
    // animations.
    void reloadNote(const std::string& prefix = "", const std::string& texture = "",
                    const std::string& suffix = "");
    void loadNoteAnims();
    void loadPixelNoteAnims();

    // A sustain piece that is not an end piece is stretched by `ratio` (the scroll speed
    // changed).
    void resizeByRatio(double ratio);

    // Keeps the hit window: canBeHit, tooLate and the opponent's wasGoodHit.
    void update(double elapsed) override;

private:
    // The lane's colour name; lanes past the fourth wrap round.
    const std::string& laneColour(int lane) const;

    std::string noteType_;
    std::string texture_;
    bool textureSet_ = false;
};
