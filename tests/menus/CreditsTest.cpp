// The credits over the generated assets: the table's layout, moving over headers and spacers
// (one row, three with SHIFT, and held), the picture of its one row, a person's page, and
// leaving; drawn, every row reads against the backdrop and every header fits the window.

#include "CreditsState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "KeyboardScheme.h"
#include "MainMenuState.h"
#include "PlayerSettings.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/text/FlxText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

class CreditsTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        testing_support::soloKeyboardPlayer();
        CoolUtil::processLauncher = [this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        };
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<CreditsState>(); });
        // Keys reach the screen once its opening door has gone.
        game->frames(40);
        credits = dynamic_cast<CreditsState*>(FlxG::state);
        ASSERT_NE(credits, nullptr);
    }
    void TearDown() override {
        game.reset();
        BuiltAssetsTest::TearDown();
    }
    void tap(int key) { game->tap(key); }

    std::unique_ptr<HeadlessGame> game;
    CreditsState* credits = nullptr;
    std::vector<std::vector<std::string>> launched;
};

TEST_F(CreditsTest, TheTableHasItsSectionsAndEveryPersonAnIcon) {
    const auto& rows = credits->creditsStuff;
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], (CreditsState::Row{"Versus Pelmo"}));
    EXPECT_EQ(rows[12], (CreditsState::Row{"Vorne Engine"}));
    for (int i : {0, 10, 11, 12, 18, 19, 20})
        EXPECT_TRUE(credits->unselectableCheck(i)) << i;
    int people = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 2)
            continue;
        ++people;
        ASSERT_EQ(rows[i].size(), 5u) << i;
        EXPECT_EQ(rows[i][4].empty(), i > 9) << "only the edition's team has a long description";
        EXPECT_TRUE(Paths::assetExists("images/credits/" + rows[i][1] + ".png",
                                       openfl::utils::AssetType::IMAGE))
            << rows[i][1];
    }
    EXPECT_EQ(people, 18);
    EXPECT_EQ(int(credits->iconArray.size()), 18);
    EXPECT_EQ(credits->curSelected, 1);
}

TEST_F(CreditsTest, MovesSkipHeadersAndSpacersAndWrap) {
    struct Move {
        int key;
        bool shift;
        int lands;
    };
    // From row 1: up wraps past the header to the last person, down comes back; from 9 the
    // spacers and the header are skipped both ways; SHIFT moves three rows, and three more
    // when it lands on a header.
    const Move moves[] = {{FlxKey::UP, false, 24},   {FlxKey::DOWN, false, 1},
                          {FlxKey::DOWN, true, 4},   {FlxKey::DOWN, true, 7},
                          {FlxKey::DOWN, false, 8},  {FlxKey::DOWN, false, 9},
                          {FlxKey::DOWN, false, 13}, {FlxKey::UP, false, 9},
                          {FlxKey::DOWN, true, 15},  {FlxKey::UP, true, 9}};
    for (const Move& m : moves) {
        if (m.shift)
            game->press(FlxKey::SHIFT);
        tap(m.key);
        if (m.shift)
            game->release(FlxKey::SHIFT);
        EXPECT_EQ(credits->curSelected, m.lands);
        // The picture shows only on its own row.
        EXPECT_EQ(credits->why->alpha, m.lands == CreditsState::kWhyRow ? 1 : 0);
    }
}

TEST_F(CreditsTest, TheDescriptionSlidesDownToItsPlace) {
    tap(FlxKey::DOWN);
    const auto& row = credits->creditsStuff[2];
    EXPECT_EQ(credits->descText->text(), row[2] + "\n\n" + row[4]);
    EXPECT_LT(credits->descText->y, 90);
    game->frames(30);
    EXPECT_NEAR(credits->descText->y, 125, 1e-6);
}

TEST_F(CreditsTest, HoldingMovesOnceThenEveryTenthOfASecond) {
    game->press(FlxKey::DOWN);
    game->frames(24);  // 0.4 s: only the press moved it
    EXPECT_EQ(credits->curSelected, 2);
    game->frames(36);  // to 1 s: five more steps
    game->release(FlxKey::DOWN);
    game->frames(1);
    EXPECT_NEAR(credits->curSelected, 7, 1);
}

TEST_F(CreditsTest, APageWithoutASchemeGetsOneAndAShortLinkOpensNothing) {
    struct Case {
        const char* link;
        const char* opened;  // null: nothing
    };
    for (const Case c :
         {Case{"briskovspelmo.example/x", "https://briskovspelmo.example/x"},
          Case{"http://a.example", "http://a.example"}, Case{"abcd", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.link);
        launched.clear();
        credits->creditsStuff[1][3] = c.link;
        tap(FlxKey::ENTER);
        if (c.opened) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0].back(), c.opened);
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
}

TEST_F(CreditsTest, AcceptOpensThePersonsPageAndBackLeavesOnce) {
    tap(FlxKey::ENTER);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), credits->creditsStuff[1][3]);

    tap(FlxKey::ESCAPE);
    EXPECT_TRUE(credits->quitting);
    tap(FlxKey::DOWN);
    tap(FlxKey::ENTER);
    EXPECT_EQ(credits->curSelected, 1) << "input is ignored once leaving";
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_TRUE(
        game->runUntil([] { return dynamic_cast<MainMenuState*>(FlxG::state) != nullptr; }, 120));
}

}  // namespace

// ---------------------------------------------------------------- the picture

namespace {

// Relative luminance of an opaque ARGB pixel, 0..1.
double luminance(uint32_t argb) {
    auto channel = [](uint32_t v) {
        const double c = double(v & 0xFF) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
}

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Box {
    double left, top, right, bottom;
};

// Where a text's letters are drawn.
Box drawnBox(const Alphabet& text) {
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const auto& letter : text.letters) {
        const double x = letter->x - letter->offset.x, y = letter->y - letter->offset.y;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + letter->frameWidth * letter->scale.x);
        box.bottom = std::max(box.bottom, y + letter->frameHeight * letter->scale.y);
    }
    return box;
}

class CreditsPictureTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        testing_support::soloKeyboardPlayer();
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<CreditsState>(); }, 1280,
                                              720, backend::HeadlessDrawing::Offscreen);
        game->frames(90);
        credits = dynamic_cast<CreditsState*>(FlxG::state);
        ASSERT_NE(credits, nullptr);
    }
    void TearDown() override {
        game.reset();
        BuiltAssetsTest::TearDown();
    }
    std::vector<uint32_t> picture() {
        game->frames(1);
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        EXPECT_TRUE(game->backend->renderer().readPixels(nullptr, w, h, px));
        EXPECT_EQ(w * h, 1280 * 720);
        return px;
    }

    std::unique_ptr<HeadlessGame> game;
    CreditsState* credits = nullptr;
};

TEST_F(CreditsPictureTest, EveryRowReadsAgainstTheBackdropAndEveryHeaderFitsTheWindow) {
    std::set<std::string> seen;
    // Still pictures: the drifting backdrop would change every pixel between two frames.
    credits->active = false;
    // These selections bring every row onto the screen. Row 9's own picture, which covers the
    // whole backdrop while that row is selected, is left out: it is not the list's backdrop.
    for (int selected : {1, 5, 8, 13, 17, 21, 24}) {
        credits->changeSelection(selected - credits->curSelected);
        ASSERT_EQ(credits->curSelected, selected);
        // Each row where its glide ends.
        for (const auto& row : credits->grpOptions) {
            row->snapToPosition();
            if (!row->bold)
                row->setX(row->targetY == 0 ? 320 : 200);
        }
        const auto with = picture();
        for (const auto& row : credits->grpOptions)
            row->setVisible(false);
        const auto without = picture();
        for (const auto& row : credits->grpOptions)
            row->setVisible(true);

        for (const auto& row : credits->grpOptions) {
            if (row->letters.empty())
                continue;
            const Box box = drawnBox(*row);
            SCOPED_TRACE(row->text());
            if (row->bold) {
                EXPECT_GE(box.left, 0);
                EXPECT_LE(box.right, 1280);
            }
            // The text's own pixels: those it changes. Their median contrast with what lies
            // behind them (antialiased edges are lower, the strokes' middles higher).
            std::vector<double> ink;
            for (int y = std::max(0, int(box.top)); y < std::min(720, int(box.bottom)); ++y)
                for (int x = std::max(0, int(box.left)); x < std::min(1280, int(box.right)); ++x) {
                    const std::size_t p = std::size_t(y) * 1280 + std::size_t(x);
                    if (with[p] != without[p])
                        ink.push_back(contrast(with[p], without[p]));
                }
            if (ink.size() < 500)
                continue;  // off the screen, or nearly
            seen.insert(row->text());
            std::nth_element(ink.begin(), ink.begin() + long(ink.size() / 2), ink.end());
            EXPECT_GE(ink[ink.size() / 2], 4.5) << "alpha " << row->alpha;
        }
    }
    for (const auto& row : credits->grpOptions) {
        if (!row->letters.empty()) {
            EXPECT_TRUE(seen.count(row->text())) << row->text() << " was never on the screen";
        }
    }
}

}  // namespace
