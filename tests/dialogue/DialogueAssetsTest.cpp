// The dialogue box over the assets the build made: the speech bubble sheet, the portraits the
// song's dialogue file names, the accept sound, and the file itself played from its first line
// to the box's end. A real-window screenshot shows the box with a line (kept as a PNG in the
// temporary folder for a look; skipped where Xvfb is not available).

#include "support/BuiltAssetsTest.h"

#include "DialogueBoxVorne.h"
#include "DialogueCharacter.h"
#include "support/InputFixture.h"
#include "support/RealWindowShot.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>

using flixel::FlxG;

namespace {

const std::string kSong = "l4st-b3ll";

class DialogueAssetsTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
    }

    static DialogueScript songScript() {
        return DialogueBoxVorne::parseDialogue(Paths::dataJsonPath(kSong + "/dialogue"));
    }
};

// Every frame of an animation must share one untrimmed size: the box centres the bubble on its
// frame once per animation change, and a prefix that also caught another kind's frames would
// show up here as mixed sizes.
void expectOneFrameSize(const flixel::FlxSprite& sprite, const flixel::animation::FlxAnimation& a) {
    const auto& first = *sprite.frames->frames[size_t(a.frames.front())];
    for (int index : a.frames) {
        const auto& frame = *sprite.frames->frames[size_t(index)];
        EXPECT_EQ(frame.sourceSize.x, first.sourceSize.x) << a.name << " " << frame.name;
        EXPECT_EQ(frame.sourceSize.y, first.sourceSize.y) << a.name << " " << frame.name;
    }
}

TEST_F(DialogueAssetsTest, BubbleSheetHasEveryKindWithOpeningsToPlayBackwards) {
    const struct {
        const char* prefix;
        bool opening;
    } kinds[] = {{"speech bubble normal", false},     {"Speech Bubble Normal Open", true},
                 {"AHH speech bubble", false},        {"speech bubble loud open", true},
                 {"speech bubble middle", false},     {"Speech Bubble Middle Open", true},
                 {"AHH Speech Bubble middle", false}, {"speech bubble Middle loud open", true}};
    flixel::FlxSprite bubble;
    bubble.setFrames(Paths::sparrowFrames("speech_bubble"));
    ASSERT_TRUE(bubble.frames);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.prefix);
        bubble.animation.addByPrefix(kind.prefix, kind.prefix, 24, !kind.opening);
        const auto anim = bubble.animation.getByName(kind.prefix);
        ASSERT_TRUE(anim);
        EXPECT_GE(anim->frames.size(), kind.opening ? 2u : 1u);
        expectOneFrameSize(bubble, *anim);
    }
    // The opening ends where the loop starts, so the bubble does not jump when it settles.
    for (const auto& [open, loop] : {std::pair{"Speech Bubble Normal Open", "speech bubble normal"},
                                     {"speech bubble loud open", "AHH speech bubble"}}) {
        const auto& a = *bubble.animation.getByName(open);
        const auto& b = *bubble.animation.getByName(loop);
        const auto& last = *bubble.frames->frames[size_t(a.frames.back())];
        const auto& first = *bubble.frames->frames[size_t(b.frames.front())];
        EXPECT_EQ(last.frame.x, first.frame.x) << open;  // one place in the sheet: same pixels
        EXPECT_EQ(last.frame.y, first.frame.y) << open;
    }
}

TEST_F(DialogueAssetsTest, SongDialogueUsesThreeSidesBothKindsAndKnownExpressions) {
    const DialogueScript script = songScript();
    const auto lines = script.dialogue();
    ASSERT_GE(lines.size(), 4u);

    std::map<std::string, std::shared_ptr<DialogueCharacter>> portraits;
    std::set<std::string> kinds, sides;
    std::set<double> speeds;
    bool emptyLoop = false, loopIsIdle = false;
    for (const DialogueEntry& line : lines) {
        ASSERT_TRUE(line.portrait());
        const std::string name = *line.portrait();
        SCOPED_TRACE(name);
        if (!portraits.count(name)) {
            auto portrait = std::make_shared<DialogueCharacter>(0, 0, name);
            ASSERT_TRUE(portrait->jsonFile.loaded());
            ASSERT_TRUE(portrait->frames);
            EXPECT_EQ(portrait->curCharacter, name);
            // Both forms of every expression are on the sheet: the talking form plays once,
            // the idle form loops.
            for (const auto& [anim, entry] : portrait->dialogueAnimations) {
                SCOPED_TRACE(anim);
                const auto idle =
                    portrait->animation.getByName(anim + DialogueCharacter::IDLE_SUFFIX);
                ASSERT_TRUE(idle);
                EXPECT_TRUE(idle->looped);
                expectOneFrameSize(*portrait, *idle);
                if (entry.loopName.empty()) {
                    emptyLoop = true;
                    continue;
                }
                loopIsIdle = loopIsIdle || entry.loopName == entry.idleName;
                const auto loop = portrait->animation.getByName(anim);
                ASSERT_TRUE(loop);
                EXPECT_FALSE(loop->looped);
                expectOneFrameSize(*portrait, *loop);
            }
            EXPECT_GE(portrait->dialogueAnimations.size(), 3u);
            sides.insert(portrait->jsonFile.dialoguePos());
            portraits[name] = portrait;
        }
        // A line's expression must be one of its portrait's, or the box picks one at random.
        ASSERT_TRUE(line.expression());
        EXPECT_TRUE(portraits[name]->dialogueAnimations.count(*line.expression()))
            << *line.expression();
        EXPECT_FALSE(line.text().empty());
        kinds.insert(line.boxState());
        speeds.insert(line.speed());
    }
    EXPECT_TRUE(portraits.count(DialogueCharacter::DEFAULT_CHARACTER));
    EXPECT_EQ(sides, (std::set<std::string>{"left", "center", "right"}));
    EXPECT_EQ(kinds, (std::set<std::string>{"normal", "angry"}));
    EXPECT_GE(speeds.size(), 3u);
    EXPECT_TRUE(emptyLoop) << "no expression that only has an idle form";
    EXPECT_TRUE(loopIsIdle) << "no expression whose talking form is its idle form";

    // The portrait built without a name is the hero.
    DialogueCharacter unnamed;
    EXPECT_EQ(unnamed.curCharacter, "hero");
    EXPECT_TRUE(unnamed.jsonFile.loaded());

    // The sounds the box plays.
    EXPECT_TRUE(Paths::sound("dialogueClose"));
    for (const DialogueEntry& line : lines)
        EXPECT_TRUE(Paths::sound(line.sound())) << line.sound();
}

TEST_F(DialogueAssetsTest, SongDialoguePlaysThroughWithAcceptPresses) {
    using Key = flixel::input::keyboard::FlxKey;
    inputtest::soloPlayerOne();

    const DialogueScript script = songScript();
    const auto lines = script.dialogue();
    ASSERT_FALSE(lines.empty());
    DialogueBoxVorne box(script);
    ASSERT_TRUE(box.box);
    ASSERT_EQ(box.arrayCharacters.size(), 3u);

    // Each line as it starts: its portrait speaks its expression in the bubble of its kind.
    int started = 0, finished = 0;
    auto checkLine = [&] {
        SCOPED_TRACE("line " + std::to_string(box.currentText - 1));
        const DialogueEntry& line = lines[size_t(box.currentText - 1)];
        ASSERT_GE(box.lastCharacter, 0);
        const auto& speaker = *box.arrayCharacters[size_t(box.lastCharacter)];
        EXPECT_EQ(speaker.curCharacter, *line.portrait());
        ASSERT_TRUE(speaker.animation.curAnim);
        const std::string playing = speaker.animation.name();
        EXPECT_TRUE(playing == *line.expression() ||
                    playing == *line.expression() + DialogueCharacter::IDLE_SUFFIX)
            << playing;
        ASSERT_TRUE(box.box->animation.curAnim);
        const std::string prefix = speaker.jsonFile.dialoguePos() == "center" ? "center-" : "";
        const std::string bubble = box.box->animation.name();
        EXPECT_TRUE(bubble == prefix + line.boxState() ||
                    bubble == prefix + line.boxState() + "Open")
            << bubble;
        ++started;
    };
    checkLine();
    box.nextDialogueThing = checkLine;
    box.finishThing = [&] { ++finished; };

    // A press every 20 frames: one finishes the typing, the next shows the next line.
    for (int frame = 0; frame < 60 * 60 && box.alive; ++frame) {
        inputtest::frame();
        const bool press = frame % 20 == 1 && !box.dialogueEnded;
        if (press)
            inputtest::press(Key::ENTER);
        box.update(1.0 / 60);
        if (press)
            inputtest::release(Key::ENTER);
    }
    EXPECT_EQ(started, int(lines.size()));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box.alive);
    EXPECT_TRUE(box.arrayCharacters.empty());

    inputtest::noPlayers();
}

// ---------------------------------------------------------------- on a real window

constexpr uint32_t kBackground = 0xFF2A3550;

// The box from the song's file, moved on to one line, typed out and left to settle.
struct BoxState : flixel::FlxState {
    static inline int line = 0;
    void create() override {
        FlxG::camera->bgColor = kBackground;
        auto box = std::make_shared<DialogueBoxVorne>(
            DialogueBoxVorne::parseDialogue(Paths::dataJsonPath(kSong + "/dialogue")));
        for (int i = 0; i < line; ++i)
            box->startNextDialog();
        box->daText->finishText();
        box->finishThing = [] {};
        add(box);
    }
};

bool isInk(uint32_t c) {
    return ((c >> 16) & 0xFF) < 70 && ((c >> 8) & 0xFF) < 70 && (c & 0xFF) < 90;
}

TEST_F(DialogueAssetsTest, OnARealWindowTheBubbleHoldsTheTextBelowTheSpeaker) {
    // Lines of the song's file: a left, a right and a centre speaker, normal and angry.
    const struct {
        int line;
        const char* tag;
        int portraitLeft;  // the speaker's face is in [portraitLeft, portraitLeft + 420)
    } shots[] = {{0, "left-normal", 90},
                 {3, "right-angry", 760},
                 {4, "centre-normal", 430},
                 {5, "centre-angry", 430}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.tag);
        BoxState::line = shot.line;
        testing_support::Screen screen;
        const std::string noPicture = testing_support::shootOnRealWindow(
            1280, 720, "dialogue", flixel::FlxGame::factoryOf<BoxState>(), 40, screen);
        if (!noPicture.empty())
            GTEST_SKIP() << noPicture;
        const std::string kept = (std::filesystem::temp_directory_path() /
                                  ("bvp-dialogue-" + std::string(shot.tag) + ".png"))
                                     .string();
        testing_support::savePng(kept, screen);
        std::cout << "screenshot: " << kept << "\n";

        // The bubble's body: white under and around the text's rows...
        int white = 0, total = 0;
        for (int y = 420; y < 600; y += 4)
            for (int x = 160; x < 1150; x += 4, ++total)
                white += screen.at(x, y) == 0xFFFFFFFF;
        EXPECT_GT(white, total / 2);
        // ...with the typed text in ink on its first row, from x 175 on.
        int inkInText = 0, inkLeftOfText = 0;
        for (int y = 500; y < 540; ++y) {
            for (int x = 175; x < 700; ++x)
                inkInText += isInk(screen.at(x, y));
            for (int x = 150; x < 170; ++x)
                inkLeftOfText += isInk(screen.at(x, y));
        }
        EXPECT_GT(inkInText, 600);
        EXPECT_EQ(inkLeftOfText, 0);
        // The speaker above the bubble: a drawn face, many colours and ink outlines.
        std::set<uint32_t> colours;
        int inkInFace = 0;
        for (int y = 110; y < 390; ++y)
            for (int x = shot.portraitLeft; x < shot.portraitLeft + 420; ++x) {
                colours.insert(screen.at(x, y));
                inkInFace += isInk(screen.at(x, y));
            }
        EXPECT_GT(colours.size(), 60u);
        EXPECT_GT(inkInFace, 2000);
    }
}

}  // namespace
