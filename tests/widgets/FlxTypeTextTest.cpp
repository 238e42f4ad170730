// Typing text on the game's fixed clock: a character per delay, one typing sound per step,
// skip (by call or key) showing everything and completing once, erasing, and line breaks
// placed before typing so words never jump lines.

#include "support/WidgetFixture.h"

#include <flixel/addons/text/FlxTypeText.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <set>

using flixel::FlxG;
using flixel::addons::text::FlxTypeText;

namespace {

class FlxTypeTextTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        startGame([this](flixel::FlxState& state) {
            typed = std::make_shared<FlxTypeText>(10, 10, 0, "", 16);
            state.add(typed);
        });
    }
    std::shared_ptr<FlxTypeText> typed;
    int completions = 0;
};

TEST_F(FlxTypeTextTest, OneCharacterAppearsPerDelayAndTheEndCompletesOnce) {
    const std::string line = "Hello there";
    typed->prefix = "> ";
    typed->resetText(line);
    EXPECT_EQ(typed->text(), "> ");
    // 0.05 s is three fixed steps of 1/60 s.
    typed->start(0.05, true, false, {}, [this] { ++completions; });
    for (int frame = 1; frame <= 3 * int(line.size()) + 6; ++frame) {
        game->frames(1);
        const std::size_t expected = std::min<std::size_t>(frame / 3, line.size());
        ASSERT_EQ(typed->text(), "> " + line.substr(0, expected)) << "frame " << frame;
        EXPECT_EQ(completions, expected == line.size() ? 1 : 0) << "frame " << frame;
    }
    EXPECT_FALSE(typed->typing());
}

TEST_F(FlxTypeTextTest, SkipShowsEverythingAndStillCompletesOnce) {
    typed->resetText("A line that takes a while");
    typed->start(0.1, true, false, {}, [this] { ++completions; });
    game->frames(13);  // two characters
    EXPECT_EQ(typed->text(), "A ");
    typed->skip();
    EXPECT_EQ(typed->text(), "A line that takes a while");
    EXPECT_EQ(completions, 1);
    game->frames(30);
    typed->skip();  // nothing left to skip
    EXPECT_EQ(completions, 1);

    // A skip key does the same on the frame it is pressed.
    typed->resetText("Second line");
    typed->start(0.1, true, false, {13}, [this] { ++completions; });
    game->frames(7);
    backend::Event enter;
    enter.type = backend::EventType::KeyDown;
    enter.keyCode = 13;
    game->backend->inject(enter);
    game->frames(1);
    EXPECT_EQ(typed->text(), "Second line");
    EXPECT_EQ(completions, 2);

    // An empty line completes as well (nothing would ever change on screen otherwise).
    typed->resetText("");
    typed->start(0.04, true);
    game->frames(1);
    EXPECT_EQ(completions, 3);
}

TEST_F(FlxTypeTextTest, EachStepPlaysOneOfTheTypingSoundsAtRandom) {
    auto a = FlxG::sound.load("assets/sounds/dialogue.ogg");
    auto b = FlxG::sound.load("assets/sounds/dialogue.ogg");
    typed->sounds = {a, b};
    FlxG::random.setInitialSeed(12345);
    typed->resetText("abcdefghijklmnopqrstuvwxyz");
    typed->start(1.0 / 30, true);
    EXPECT_FALSE(a->playing() || b->playing());
    std::set<const flixel::sound::FlxSound*> chosen;
    for (int step = 0; step < 20; ++step) {
        game->frames(2);
        ASSERT_TRUE(a->playing() != b->playing()) << "step " << step;
        chosen.insert(a->playing() ? a.get() : b.get());
    }
    EXPECT_EQ(chosen.size(), 2u);
    typed->skip();
    EXPECT_FALSE(a->playing() || b->playing());  // the end stops the typing sound
}

TEST_F(FlxTypeTextTest, AutoEraseWaitsThenErasesAndReportsIt) {
    int erased = 0;
    typed->waitTime = 0.5;
    typed->eraseDelay = 1.0 / 60;
    typed->eraseCallback = [&] { ++erased; };
    typed->resetText("abc");
    typed->start(1.0 / 60, true, true, {}, [this] { ++completions; });
    game->frames(3);
    EXPECT_EQ(typed->text(), "abc");
    EXPECT_EQ(completions, 1);
    game->frames(29);  // still waiting
    EXPECT_EQ(typed->text(), "abc");
    game->frames(1 + 3);
    EXPECT_EQ(typed->text(), "");
    EXPECT_EQ(erased, 1);
    game->frames(5);
    EXPECT_EQ(erased, 1);
}

TEST_F(FlxTypeTextTest, WrappedTextGetsItsBreaksBeforeTyping) {
    const std::string words = "one two three four five six seven eight nine ten";
    auto wrapped = std::make_shared<FlxTypeText>(0, 0, 120, words, 16);
    FlxG::state->add(wrapped);
    wrapped->start(0.01, true);
    // The breaks are where the whole text wraps in that field.
    flixel::text::FlxText reference(0, 0, 120, words, 16);
    ASSERT_GT(reference.lineCount(), 2);
    std::string expected;
    std::size_t at = 0;
    for (int i = 0; i < reference.lineCount(); ++i) {
        const std::size_t n = reference.layout().lines[std::size_t(i)].glyphs.size();
        expected += words.substr(at, n);
        at += n + 1;  // the space the wrap took
        if (i + 1 < reference.lineCount())
            expected += "\n";
    }
    EXPECT_EQ(wrapped->finalText(), expected);
    // While typing, every partial text keeps each character on its final line.
    for (int frame = 0; frame < 60 && wrapped->typing(); ++frame) {
        game->frames(1);
        const int lines = wrapped->lineCount();
        EXPECT_LE(lines, reference.lineCount());
        for (int i = 0; i + 1 < lines; ++i)
            EXPECT_EQ(wrapped->layout().lines[std::size_t(i)].glyphs.size(),
                      reference.layout().lines[std::size_t(i)].glyphs.size());
    }
    EXPECT_EQ(wrapped->text(), expected);
}

}  // namespace
