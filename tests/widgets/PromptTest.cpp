// The yes-or-no prompt: the rounded panel's exact corner pixels and its 2-pixel rim, the
// layout of the buttons and the message, a click on either button running its callback
// before the prompt closes, and the prompt that accepts at once.

#include "support/WidgetFixture.h"

#include "Prompt.h"

#include <flixel/FlxSubState.h>

#include <string>
#include <vector>

using flixel::FlxG;

namespace {

class PromptTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        startGame([](flixel::FlxState&) { FlxG::camera->bgColor = 0xFF204060; });
    }
    // Opens the prompt over the running state and lets it be created.
    std::shared_ptr<Prompt> open(std::shared_ptr<Prompt> prompt) {
        FlxG::state->openSubState(prompt);
        game->frames(1);
        return prompt;
    }
    void clickAt(double x, double y) {
        moveTo(x, y);
        press();
        release();
    }
    void clickOn(const flixel::ui::FlxButton& button) {
        clickAt(button.x + button.width / 2, button.y + button.height / 2);
    }
};

constexpr uint32_t kGrey = 0xFF999999, kBlack = 0xFF000000, kClear = 0;

TEST_F(PromptTest, ThePanelHasTheRoundedCornersAsDrawn) {
    auto prompt = open(std::make_shared<Prompt>("Proceed?"));
    ASSERT_TRUE(prompt->panel);
    const auto& px = *prompt->panel->pixels();
    ASSERT_EQ(px.width(), 300);
    ASSERT_EQ(px.height(), 150);

    struct Probe {
        int x, y;
        uint32_t argb;
    } probes[] = {{0, 0, kClear},   {0, 9, kClear},    {9, 0, kClear},     {299, 7, kClear},
                  {1, 8, kGrey},    {299, 8, kGrey},   {0, 10, kGrey},     {150, 0, kGrey},
                  {0, 149, kClear}, {150, 149, kGrey}, {299, 149, kClear}, {150, 75, kGrey}};
    for (const auto& p : probes)
        EXPECT_EQ(px.getPixel32(p.x, p.y), p.argb) << p.x << "," << p.y;

    // Row by row inside the 10 x 10 corner squares: where the fill starts on the left, and
    // how far it runs from x 290 on the right; the bottom rows mirror the top ones.
    const int leftStart[] = {8, 6, 5, 4, 3, 2, 2, 1, 1};
    const int rightRun[] = {3, 5, 6, 7, 8, 9, 9, 10, 10};
    for (int row = 1; row <= 9; ++row) {
        SCOPED_TRACE(row);
        for (int y : {row, 149 - row}) {
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(px.getPixel32(x, y), x >= leftStart[row - 1] ? kGrey : kClear) << x;
            for (int x = 290; x < 300; ++x)
                EXPECT_EQ(px.getPixel32(x, y), x < 290 + rightRun[row - 1] ? kGrey : kClear) << x;
        }
    }
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(px.getPixel32(x, 0), kClear);
        EXPECT_EQ(px.getPixel32(290 + x, 0), kClear);
    }

    // The black panel behind: the same shape, 4 pixels larger each way.
    const auto& bg = *prompt->panelbg->pixels();
    ASSERT_EQ(bg.width(), 304);
    ASSERT_EQ(bg.height(), 154);
    EXPECT_EQ(bg.getPixel32(0, 0), kClear);
    EXPECT_EQ(bg.getPixel32(1, 8), kBlack);
    EXPECT_EQ(bg.getPixel32(303, 8), kBlack);
    EXPECT_EQ(bg.getPixel32(303, 7), kClear);
    EXPECT_EQ(bg.getPixel32(0, 153), kClear);
}

TEST_F(PromptTest, ThePanelSitsCentredWithATwoPixelRimOnScreen) {
    auto prompt =
        open(std::make_shared<Prompt>("This action will clear current progress.\n\nProceed?"));
    EXPECT_EQ(prompt->panel->x, 490);
    EXPECT_EQ(prompt->panel->y, 285);
    EXPECT_EQ(prompt->panelbg->x, 488);
    EXPECT_EQ(prompt->panelbg->y, 283);
    EXPECT_EQ(prompt->panel->scrollFactor.x, 0);
    EXPECT_EQ(prompt->panelbg->scrollFactor.y, 0);

    FlxG::camera->scroll.set(400, 250);  // screen-fixed: the scroll changes nothing
    game->frames(1);
    ScreenPixels screen(*game);
    // Left rim: columns 488 and 489 black, 490 grey (mid-height, away from the corners).
    EXPECT_EQ(screen.at(487, 360), 0xFF204060u);
    EXPECT_EQ(screen.at(488, 360), kBlack);
    EXPECT_EQ(screen.at(489, 360), kBlack);
    EXPECT_EQ(screen.at(490, 360), kGrey);
    // Top and bottom rims; right rim.
    EXPECT_EQ(screen.at(560, 283), kBlack);
    EXPECT_EQ(screen.at(560, 284), kBlack);
    EXPECT_EQ(screen.at(560, 285), kGrey);
    EXPECT_EQ(screen.at(560, 435), kBlack);
    EXPECT_EQ(screen.at(560, 436), kBlack);
    EXPECT_EQ(screen.at(790, 360), kBlack);
    EXPECT_EQ(screen.at(791, 360), kBlack);
    EXPECT_EQ(screen.at(792, 360), 0xFF204060u);
    // The cut corners let the background through.
    EXPECT_EQ(screen.at(488, 283), 0xFF204060u);

    // The message: 300 wide, centred, wrapped inside its field with its breaks kept, and
    // drawn over the panel.
    ASSERT_TRUE(prompt->textshit);
    EXPECT_EQ(prompt->textshit->width, 300);
    EXPECT_EQ(prompt->textshit->x, 490);
    EXPECT_EQ(prompt->textshit->size(), 16);
    EXPECT_EQ(prompt->textshit->alignment(), flixel::text::FlxTextAlign::CENTER);
    EXPECT_GE(prompt->textshit->lineCount(), 4);
    int white = 0;
    for (int y = 285; y < 435; ++y)
        for (int x = 490; x < 790; ++x)
            if (screen.at(x, y) == 0xFFFFFFFF)
                ++white;
    EXPECT_GT(white, 100);
}

TEST_F(PromptTest, ButtonsAreLabelledAndPlacedUnderTheMessage) {
    struct Case {
        std::optional<std::string> one, two;
        const char* accept;
        const char* cancel;
    } cases[] = {{std::nullopt, std::nullopt, "OK", "CANCEL"}, {"Yes", "No", "Yes", "No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accept);
        auto prompt = open(std::make_shared<Prompt>("?", 0, nullptr, nullptr, false, c.one, c.two));
        EXPECT_EQ(prompt->buttonAccept->text(), c.accept);
        EXPECT_EQ(prompt->buttonNo->text(), c.cancel);
        const double w = prompt->buttonNo->width;
        EXPECT_DOUBLE_EQ(prompt->buttonAccept->x, (1280 - w) / 2 - w / 1.5);
        EXPECT_DOUBLE_EQ(prompt->buttonNo->x, (1280 - w) / 2 + w / 1.5);
        EXPECT_DOUBLE_EQ(prompt->buttonAccept->y, 285 + 150 - 30);
        EXPECT_DOUBLE_EQ(prompt->buttonNo->y, 285 + 150 - 30);
        // Back to front: rim, panel, the buttons, then the message.
        ASSERT_EQ(prompt->members.size(), 5u);
        EXPECT_EQ(prompt->members[0], prompt->panelbg);
        EXPECT_EQ(prompt->members[1], prompt->panel);
        EXPECT_EQ(prompt->members[2], prompt->buttonAccept);
        EXPECT_EQ(prompt->members[3], prompt->buttonNo);
        EXPECT_EQ(prompt->members[4], prompt->textshit);
        prompt->close();
        game->frames(1);
    }
}

TEST_F(PromptTest, ACancelClickRunsItsCallbackBeforeTheClose) {
    std::vector<std::string> events;
    std::shared_ptr<Prompt> prompt;
    prompt = std::make_shared<Prompt>(
        "Proceed?", 0, [&] { events.push_back("ok"); },
        [&] {
            // Still open while the owner's callback runs.
            events.push_back(FlxG::state->subState == prompt ? "cancel while open" : "cancel late");
        });
    prompt->closeCallback = [&] { events.push_back("closed"); };
    open(prompt);
    clickOn(*prompt->buttonNo);
    game->frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel while open", "closed"}));
    EXPECT_EQ(FlxG::state->subState, nullptr);

    // The accept button the same way; a prompt without callbacks closes too.
    events.clear();
    auto accepting = open(std::make_shared<Prompt>("Proceed?", 0, [&] { events.push_back("ok"); }));
    clickOn(*accepting->buttonAccept);
    game->frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"ok"});
    EXPECT_EQ(FlxG::state->subState, nullptr);
    auto bare = open(std::make_shared<Prompt>("Proceed?"));
    clickOn(*bare->buttonNo);
    game->frames(1);
    EXPECT_EQ(FlxG::state->subState, nullptr);

    // A click beside the buttons does nothing.
    auto idle = open(std::make_shared<Prompt>(
        "Proceed?", 0, [&] { events.push_back("ok"); }, [&] { events.push_back("cancel"); }));
    clickAt(640, 300);
    game->frames(1);
    EXPECT_EQ(FlxG::state->subState, idle);
    EXPECT_EQ(events, std::vector<std::string>{"ok"});
}

TEST_F(PromptTest, AcceptOnDefaultAcceptsOnceShowsNothingAndCloses) {
    int accepted = 0, cancelled = 0;
    auto prompt = open(std::make_shared<Prompt>(
        "Proceed?", 0, [&] { ++accepted; }, [&] { ++cancelled; }, true));
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(prompt->members.empty());
    EXPECT_EQ(prompt->panel, nullptr);
    game->frames(3);
    EXPECT_EQ(FlxG::state->subState, nullptr);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
