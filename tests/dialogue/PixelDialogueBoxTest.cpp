// The pixel dialogue box on the fixed clock: how lines split into speaker and text, what each
// academy song shows, the background tint, accept skipping / advancing / closing, the timed
// closing, and the boxes with nothing to show.

#include "dialogue/PixelBoxFixture.h"

#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flixel::FlxG;

// Drives one dialogue box by hand, frame by frame, and checks its state after chosen numbers of
// steps. A test picks the song first, because the box decides from it while being built which
// sprites, music and opening sound it gets. It then opens the box, presses accept and reads the
// public fields: dialogueEnded says the current line is fully typed, dialogueOpened that the
// opening is over, isEnding that closing has begun. Expected times are counted in frames of a
// sixtieth of a second, so one extra step before a check can move a timer tick across it.
int playedCopies(const std::string& soundKey) {
    const auto sound = Paths::sound(soundKey);
    int n = 0;
    // Entries are matched by the sound they hold, whether or not they still play, so tests compare
    // counts before and after an action. A key that gives no sound counts as 0 instead of matching
    // empty entries.
    for (const auto& member : FlxG::sound.list.members)
        if (member && sound && member->sound() == sound)
            ++n;
    return n;
}

// Accept until the current line has typed and its hand shows.
void finishLine(DialogueBox& box, void (*press)(DialogueBox&)) {
    // An already typed line gets no press, since that press would move on to the next line. The
    // cap of five keeps a box that never finishes its line from hanging the test.
    for (int i = 0; i < 5 && !box.dialogueEnded; ++i)
        press(box);
}

}  // namespace

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PixelDialogueBoxTest : public PixelBoxFixture {};

// Calls cleanDialog directly on a list set by hand. Only the first two colons delimit the speaker,
// so later ones stay in the text, and blanks around the text are trimmed. A line without a leading
// colon must also clear the speaker left by the case before it.
TEST_F(PixelDialogueBoxTest, LinesSplitIntoSpeakerAndText) {
    setSong("harbor");  // cleanDialog needs no sheets
    DialogueBox box(true, {});
    struct Case {
        const char* line;
        const char* speaker;
        const char* text;
    };
    // In this order, so a line without a speaker follows one with a speaker.
    const Case cases[] = {
        {":rival:text: with colon", "rival", "text: with colon"},
        {"plain text", "", "plain text"},
        {"::x", "", "x"},
        {":hero:   hi there \t", "hero", "hi there"},
        {"  plain, spaced \r", "", "plain, spaced"},
        {":rival", "rival", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The second entry shows that only the front line is rewritten.
        box.dialogueList = {c.line, "next"};
        box.cleanDialog();
        EXPECT_EQ(box.curCharacter, c.speaker);
        EXPECT_EQ(box.dialogueList, (std::vector<std::string>{c.text, "next"}));
    }
}

TEST_F(PixelDialogueBoxTest, ElderRivalShowsLeftPortraitAndHeroTheRight) {
    setSong("Elder");  // the name is matched in lower case
    // The four lines cover each change of speaker in turn: rival to hero swaps the portraits, hero
    // to teacher leaves them alone, and teacher to rival swaps them back.
    DialogueBox box(true, {":rival:Hello", ":hero:Hi", ":teacher:Settle down", ":rival:Again"});
    ASSERT_TRUE(box.swagDialogue && box.dropText && box.portraitLeft && box.portraitRight);
    EXPECT_EQ(box.swagDialogue->color, 0x3F2021u);
    EXPECT_EQ(box.dropText->color, 0xD89494u);
    EXPECT_EQ(box.swagDialogue->font(), "Pixel Arial 11 Bold");
    EXPECT_FALSE(box.portraitLeft->visible);
    EXPECT_FALSE(box.portraitRight->visible);
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_TRUE(FlxG::sound.music->looped);
    EXPECT_TRUE(FlxG::sound.music->fading());

    open(box);
    EXPECT_EQ(box.box->animation.name(), "normal");
    EXPECT_EQ(box.box->animation.frameName(), "Text Box Appear instance 10004");
    EXPECT_TRUE(box.portraitLeft->visible);
    EXPECT_EQ(box.portraitLeft->animation.name(), "enter");
    EXPECT_FALSE(box.portraitRight->visible);

    // The drop text follows what has been typed so far.
    steps(box, 5);
    // After five frames the text must be partly typed, neither empty nor whole; otherwise the
    // comparison with the drop text would not show that it follows the typing.
    EXPECT_FALSE(box.swagDialogue->text().empty());
    EXPECT_NE(box.swagDialogue->text(), "Hello");
    EXPECT_EQ(box.dropText->text(), box.swagDialogue->text());

    // Two stages: finishLine brings the line to its end, then one more accept moves to the next
    // line.
    finishLine(box, accept);
    accept(box);
    EXPECT_EQ(box.curCharacter, "hero");
    EXPECT_FALSE(box.portraitLeft->visible);
    EXPECT_TRUE(box.portraitRight->visible);

    // Another speaker changes no portrait.
    finishLine(box, accept);
    accept(box);
    EXPECT_EQ(box.curCharacter, "teacher");
    EXPECT_EQ(box.dialogueList.front(), "Settle down");
    EXPECT_FALSE(box.portraitLeft->visible);
    EXPECT_TRUE(box.portraitRight->visible);

    finishLine(box, accept);
    accept(box);
    EXPECT_TRUE(box.portraitLeft->visible);
    EXPECT_FALSE(box.portraitRight->visible);
}

TEST_F(PixelDialogueBoxTest, TulipsNeverShowsTheLeftPortraitAndSnapsOnce) {
    setSong("tulips");
    DialogueBox box(true, {":rival:Grr", ":hero:Uh", ":rival:GRR"});
    EXPECT_EQ(playedCopies("ANGRY_TEXT_BOX"), 1);
    EXPECT_FALSE(FlxG::sound.music);  // no music of its own
    // Accept goes down on every third frame until the last line is the only one left and has
    // typed. The limit of 600 frames turns a stuck box into a failure instead of an endless loop.
    int frames = 0;
    while (box.dialogueList.size() > 1 || !box.dialogueEnded) {
        ASSERT_LT(++frames, 600);
        step(box, frames % 3 == 0);
        EXPECT_FALSE(box.portraitLeft->visible) << "frame " << frames;
    }
    EXPECT_EQ(box.box->animation.frameName(), "ELDER ANGRY IMPACT SPEECH instance 10004");
    EXPECT_EQ(box.curCharacter, "rival");
    // Still one copy after three lines, two of them the rival's: the sound belongs to the opening
    // of the box and not to a line.
    EXPECT_EQ(playedCopies("ANGRY_TEXT_BOX"), 1);
}

TEST_F(PixelDialogueBoxTest, BriarsTypesWhiteOverBlackWithTheFace) {
    setSong("briars");
    DialogueBox box(true, {":rival:Boo"});
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_TRUE(FlxG::sound.music->fading());

    bool foundFace = false;
    // The face is looked up among the box's members by its position, so moving it means changing
    // these coordinates too.
    for (const auto& member : box.members())
        if (member && member->x == 320 && member->y == 170) {
            foundFace = true;
            EXPECT_DOUBLE_EQ(member->scale.x, 6);
        }
    EXPECT_TRUE(foundFace);

    open(box);
    EXPECT_EQ(box.swagDialogue->color, 0xFFFFFFu);
    EXPECT_EQ(box.dropText->color, 0x000000u);
    EXPECT_EQ(box.box->animation.frameName(), "Wraith Textbox spawn instance 10011");
    // Half a second of typing for a rival line, in which the left portrait must stay hidden on
    // every frame.
    for (int i = 0; i < 30; ++i) {
        step(box);
        EXPECT_FALSE(box.portraitLeft->visible);
    }
}

TEST_F(PixelDialogueBoxTest, BackgroundTintsToSevenTenthsInFiveTicks) {
    setSong("elder");
    DialogueBox box(true, {":hero:Take your time."});
    EXPECT_DOUBLE_EQ(box.bgFade->alpha, 0);
    ASSERT_NE(box.bgFade->pixels(), nullptr);
    EXPECT_EQ(box.bgFade->pixels()->getPixel32(0, 0), 0xFFB3DFD8u);
    EXPECT_DOUBLE_EQ(box.bgFade->width, 1664);  // 1.3 x the game
    // Each tick adds 0.7 / 5 = 0.14. Ticks fall near frames 49.8, 99.6, 149.4, 199.2 and 249, so
    // the checks at 48, 51, 247 and 251 frames see none, one, four and five of them. The last 300
    // frames show that the tint stops there.
    steps(box, 48);                             // one tick every 0.83 s: 49.8 frames
    EXPECT_DOUBLE_EQ(box.bgFade->alpha, 0);
    steps(box, 3);
    EXPECT_NEAR(box.bgFade->alpha, 0.14, 1e-9);
    steps(box, 196);  // 4.12 s
    EXPECT_NEAR(box.bgFade->alpha, 0.56, 1e-9);
    steps(box, 4);  // 4.18 s
    EXPECT_DOUBLE_EQ(box.bgFade->alpha, 0.7);
    steps(box, 300);
    EXPECT_DOUBLE_EQ(box.bgFade->alpha, 0.7);
}

TEST_F(PixelDialogueBoxTest, ClosingFadesOutThenFinishesOnceAndKillsTheBox) {
    setSong("elder");
    DialogueBox box(true, {":rival:Bye"});
    int finished = 0;
    box.finishThing = [&] { ++finished; };
    // 260 frames are about 4.33 s, past the fifth tint tick at 4.15 s. The line must be typed as
    // well, or the accept below would only complete it instead of closing the box.
    steps(box, 260);  // the tint is full and the line has typed
    ASSERT_TRUE(box.dialogueEnded);
    accept(box);
    ASSERT_TRUE(box.isEnding);
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_TRUE(FlxG::sound.music->fading());

    steps(box, 10);
    EXPECT_DOUBLE_EQ(box.box->alpha, 1);
    // Closing takes a fifth of the full value off at each 0.2 s tick: the box goes from 1 to 0.8,
    // the tint from 0.7 to 0.56.
    steps(box, 4);  // 0.23 s: one tick of 0.2 s
    EXPECT_NEAR(box.box->alpha, 0.8, 1e-9);
    EXPECT_NEAR(box.bgFade->alpha, 0.56, 1e-9);
    EXPECT_NEAR(box.dropText->alpha, 0.8, 1e-9);
    EXPECT_FALSE(box.portraitLeft->visible);

    // These five presses take a frame each and count towards the time: 14 + 5 + 43 = 62 frames, or
    // 1.03 s, just after the fifth fade tick.
    for (int i = 0; i < 5; ++i)
        accept(box);  // presses while closing change nothing
    steps(box, 43);   // 1.03 s
    EXPECT_NEAR(box.box->alpha, 0, 1e-9);
    EXPECT_NEAR(box.bgFade->alpha, 0, 1e-9);
    EXPECT_NEAR(box.swagDialogue->alpha, 0, 1e-9);
    EXPECT_NEAR(box.handSelect->alpha, 0, 1e-9);
    EXPECT_DOUBLE_EQ(box.dropText->alpha, box.swagDialogue->alpha);
    // Being invisible is not the end: the callback and the kill come at 1.5 s, half a second after
    // the fade is done.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(box.alive);

    steps(box, 26);  // 1.47 s
    EXPECT_EQ(finished, 0);
    steps(box, 3);  // 1.52 s
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box.alive);
    // Two more seconds show that the callback does not run again.
    steps(box, 120);
    EXPECT_EQ(finished, 1);
}

TEST_F(PixelDialogueBoxTest, AcceptShowsTheWholeLineThenTheHandThenAdvances) {
    setSong("elder");
    DialogueBox box(true, {":hero:A rather long line to type out", ":rival:Short"});
    int skips = 0, nexts = 0;
    // The counters tell the two meanings of accept apart: completing a line counts as a skip,
    // starting a line as a next. The first line counts as a next too, although no press started
    // it.
    box.skipDialogueThing = [&] { ++skips; };
    box.nextDialogueThing = [&] { ++nexts; };

    accept(box);  // before the first line has started: nothing
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(nexts, 0);
    open(box);
    EXPECT_EQ(nexts, 1);
    steps(box, 3);
    EXPECT_FALSE(box.handSelect->visible);
    // Taken as a baseline, so only the clicks of the two presses below are measured.
    const int clicks = playedCopies("clickText");

    accept(box);
    EXPECT_EQ(box.swagDialogue->text(), "A rather long line to type out");
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(box.dialogueEnded);
    EXPECT_TRUE(box.handSelect->visible);
    EXPECT_EQ(playedCopies("clickText"), clicks + 1);
    // The drop text copies the typed text during an update, so it is compared after one more
    // frame.
    step(box);
    EXPECT_EQ(box.dropText->text(), box.swagDialogue->text());

    accept(box);
    EXPECT_EQ(box.dialogueList, std::vector<std::string>{"Short"});
    EXPECT_EQ(nexts, 2);
    EXPECT_FALSE(box.dialogueEnded);
    EXPECT_FALSE(box.handSelect->visible);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(playedCopies("clickText"), clicks + 2);
}

TEST_F(PixelDialogueBoxTest, OneLineAcceptWhileTypingShowsItThenNextAcceptCloses) {
    setSong("elder");
    DialogueBox box(true, {":rival:Only this"});
    // No callbacks are set: the box still closes and ends.
    open(box);
    accept(box);
    EXPECT_EQ(box.swagDialogue->text(), "Only this");
    EXPECT_FALSE(box.isEnding);
    accept(box);
    EXPECT_TRUE(box.isEnding);
    steps(box, 100);
    EXPECT_FALSE(box.alive);
}

TEST_F(PixelDialogueBoxTest, EmptyListClosesOnceTheBoxHasOpened) {
    setSong("briars");
    DialogueBox box(true, {});
    int finished = 0, nexts = 0;
    box.finishThing = [&] { ++finished; };
    box.nextDialogueThing = [&] { ++nexts; };
    // Accept is pressed on every frame of the opening, and closing must not start before the box
    // is open. Once it is, isEnding is already set, because there is no line to wait for.
    for (int i = 0; i < 60 && !box.dialogueOpened; ++i) {
        EXPECT_FALSE(box.isEnding);
        accept(box);
    }
    ASSERT_TRUE(box.dialogueOpened);
    EXPECT_TRUE(box.isEnding);
    for (int i = 0; i < 100; ++i)
        step(box, i % 2 == 0);
    EXPECT_EQ(finished, 1);
    // No line was ever started, so the callback for the next line must not have run, while
    // finishThing still runs once.
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(box.alive);
}

TEST_F(PixelDialogueBoxTest, BoxForAnotherSongStaysEmptyAndUpdates) {
    for (const char* song : {"harbor", ""}) {
        SCOPED_TRACE(song);
        if (*song)
            setSong(song);
        else
            PlaySession::SONG = SongChart();  // no chart at all
        DialogueBox box(true, {":hero:Nobody hears this"});
        // These parts stay null for a song without a pixel box, so the updates and presses below
        // also show that the box copes without them.
        EXPECT_FALSE(box.swagDialogue);
        EXPECT_FALSE(box.dropText);
        EXPECT_FALSE(box.portraitLeft);
        EXPECT_FALSE(box.handSelect);
        EXPECT_FALSE(FlxG::sound.music);
        for (int i = 0; i < 120; ++i)
            step(box, i % 4 == 0);
        EXPECT_FALSE(box.dialogueOpened);
        EXPECT_FALSE(box.isEnding);
        // The line is still queued: with no opening there is nothing that starts or consumes it.
        EXPECT_EQ(box.dialogueList.size(), 1u);
        EXPECT_TRUE(box.alive);
    }
}

TEST_F(PixelDialogueBoxTest, AnOwnerMayDropTheBoxInFinishThing) {
    // The play state removes the box when it has finished: that may free it while the box's
    // own timer is still running (checked by the sanitizer builds).
    setSong("elder");
    auto box = std::make_shared<DialogueBox>(true, std::vector<std::string>{":hero:Done"});
    // The callback empties the shared pointer, so the steps before that go through this raw one.
    // It must not be used once box is null.
    DialogueBox* raw = box.get();
    bool wasAlive = true;
    // The pointer is captured by reference, so the callback stored in the box does not keep the
    // box alive. The alive flag has to be read before the reset, which frees the object.
    box->finishThing = [&] {
        wasAlive = raw->alive;
        box.reset();
    };
    open(*raw);
    accept(*raw);
    accept(*raw);
    ASSERT_TRUE(raw->isEnding);
    // The frame is spelled out here because the timer update may run the callback and free the
    // box; the pointer is therefore tested again before the box's own update.
    for (int i = 0; i < 100 && box; ++i) {
        inputtest::frame();
        flixel::util::FlxTimer::globalManager->update(kStep);
        if (box)
            box->update(kStep);
    }
    EXPECT_FALSE(box);
    EXPECT_FALSE(wasAlive);  // the box had killed itself before handing back
}
