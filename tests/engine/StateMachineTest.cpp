// The life cycle of states and sub-states as the game runs them frame by frame.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxState.h>
#include <flixel/FlxSubState.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flixel::FlxG;

namespace {

// Drives a headless game frame by frame and checks in what order states and sub-states are
// created, updated and destroyed. The logging state and sub-state append a line to this shared
// journal on each life-cycle call, and the tests compare the whole list, so a missing, extra or
// misplaced call fails. A state's entries are written before the base class runs, so whatever the
// base call sets off is listed after them. SetUp empties the journal before a game is built, since
// building one already creates the first state.
std::vector<std::string> journal;

// A plain member added to a logged state. Its counters show whether the state's members are being
// updated and drawn, which the journal does not record for drawing.
class Probe : public flixel::FlxBasic {
public:
    explicit Probe(std::string name) : name(std::move(name)) {}
    std::string name;
    int updates = 0, draws = 0;
    void update(double) override { ++updates; }
    void draw() override { ++draws; }
};

class LoggedSub : public flixel::FlxSubState {
public:
    explicit LoggedSub(std::string name) : name(std::move(name)) {}
    std::string name;
    // Taken inside create(), so it tells how far the parent had got by then: 1 would mean the
    // parent's create() had not yet added its camera, 2 that it had.
    size_t camerasAtCreate = 0;
    void create() override {
        camerasAtCreate = FlxG::cameras.list.size();
        journal.push_back(name + ".create");
    }
    void update(double e) override {
        journal.push_back(name + ".update");
        FlxSubState::update(e);
    }
    void destroy() override {
        journal.push_back(name + ".destroy");
        FlxSubState::destroy();
    }
};

class LoggedState : public flixel::FlxState {
public:
    LoggedState() = default;
    explicit LoggedState(std::string n) : name(std::move(n)) {}
    std::string name = "state";
    std::shared_ptr<Probe> probe = std::make_shared<Probe>("probe");
    std::shared_ptr<LoggedSub> openInCreate;
    // Runs inside update() before FlxState::update, so a test can make a request while the state
    // is in the middle of its own step.
    std::function<void(LoggedState&)> onUpdate;
    int updates = 0;

    void create() override {
        journal.push_back(name + ".create");
        add(probe);
        // Opening here only files a request. The sub-state's create() must not run before this
        // method returns, which is why "create done" is logged as the very last step.
        if (openInCreate)
            openSubState(openInCreate);
        // Cameras added after opening the sub-state are there when it is created.
        FlxG::cameras.add(std::make_shared<flixel::FlxCamera>(), false);
        journal.push_back(name + ".create done");
    }
    void update(double e) override {
        ++updates;
        journal.push_back(name + ".update");
        if (onUpdate)
            onUpdate(*this);
        FlxState::update(e);
    }
    void destroy() override {
        journal.push_back(name + ".destroy");
        FlxState::destroy();
    }
};

class StateMachineTest : public testing_support::GameTest {
protected:
    void SetUp() override { journal.clear(); }
    // The cast is unchecked, so call this only while the running state is a LoggedState. The
    // reference belongs to that state and must not be used after a switch.
    LoggedState& current() { return static_cast<LoggedState&>(*FlxG::state); }
};

TEST_F(StateMachineTest, SwitchTakesEffectAtTheNextFrame) {
    HeadlessGame g([] { return std::make_shared<LoggedState>("A"); });
    ASSERT_NE(FlxG::state, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.create done"}));
    bool asked = false;
    // The callback captures a local by reference, which is fine because the game runs only within
    // this test body.
    current().onUpdate = [&](LoggedState&) {
        if (!asked)
            FlxG::switchState(std::make_shared<LoggedState>("B"));
        asked = true;
    };
    journal.clear();
    g.frames(1);
    // The request came during A's update, yet A stays in place for the rest of that frame. The
    // next frame destroys A, creates B and also gives B its first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update"}));
    journal.clear();
    g.frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.destroy", "B.create", "B.create done", "B.update"}));
    EXPECT_EQ(current().name, "B");
    // The switch started again from one default camera, then B added its own.
    EXPECT_EQ(FlxG::cameras.list.size(), 2u);
}

TEST_F(StateMachineTest, SubStateOpenedInCreateIsCreatedAtTheNextUpdateWithTheParentsCameras) {
    auto sub = std::make_shared<LoggedSub>("S");
    HeadlessGame g([sub] {
        auto s = std::make_shared<LoggedState>("A");
        s->openInCreate = sub;
        return s;
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.create done"}));
    g.frames(1);
    // The journal was not cleared, so the list still starts with the entries from building the
    // game. The sub-state is created and updated in the same step, after its parent's update.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.create done", "A.update",
                                                 "S.create", "S.update"}));
    EXPECT_EQ(sub->camerasAtCreate, 2u);
    EXPECT_EQ(sub->parentState(), FlxG::state);
    EXPECT_EQ(sub->bgColor, 0u);
}

TEST_F(StateMachineTest, ParentDrawsButDoesNotUpdateUnderASubState) {
    HeadlessGame g([] { return std::make_shared<LoggedState>("A"); });
    auto& a = current();
    g.frames(2);
    EXPECT_EQ(a.probe->updates, 2);
    EXPECT_EQ(a.probe->draws, 2);
    a.openSubState(std::make_shared<LoggedSub>("S"));
    g.frames(1);  // the parent still updates in the step that opens the sub-state
    g.frames(3);
    // Two frames before opening plus the opening one make 3 updates; the three frames after that
    // add none. Drawing went on throughout: 2 + 1 + 3 = 6.
    EXPECT_EQ(a.probe->updates, 3);
    EXPECT_EQ(a.probe->draws, 6);
    a.persistentUpdate = true;
    a.persistentDraw = false;
    g.frames(2);
    // With both flags turned round the counts swap roles: updates go on, 3 + 2 = 5, while draws
    // stay at 6.
    EXPECT_EQ(a.probe->updates, 5);
    EXPECT_EQ(a.probe->draws, 6);
}

TEST_F(StateMachineTest, ASecondSubStateReplacesTheFirst) {
    HeadlessGame g([] { return std::make_shared<LoggedState>("A"); });
    auto& a = current();
    auto s1 = std::make_shared<LoggedSub>("S1");
    auto s2 = std::make_shared<LoggedSub>("S2");
    int closed = 0, opened = 0;
    s1->closeCallback = [&] { ++closed; };
    s2->openCallback = [&] { ++opened; };
    a.openSubState(s1);
    g.frames(1);
    ASSERT_EQ(a.subState, s1);
    journal.clear();
    a.openSubState(s2);
    g.frames(1);
    EXPECT_EQ(a.subState, s2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
    // The first sub-state is destroyed before the second is created. There is no "A.update"
    // because S1 still covered the parent when this step began.
    EXPECT_EQ(journal, (std::vector<std::string>{"S1.destroy", "S2.create", "S2.update"}));
    // The local pointer keeps S1 alive after its destruction as a sub-state, so it can still be
    // asked for its parent.
    EXPECT_EQ(s1->parentState(), nullptr);
}

TEST_F(StateMachineTest, CloseWorksOnlyForTheCurrentSubState) {
    HeadlessGame g([] { return std::make_shared<LoggedState>("A"); });
    auto& a = current();
    auto s1 = std::make_shared<LoggedSub>("S1");
    auto stranger = std::make_shared<LoggedSub>("X");
    a.openSubState(s1);
    g.frames(1);
    // This sub-state was never opened, so its request to close must not remove the one that is
    // open.
    stranger->close();
    g.frames(1);
    EXPECT_EQ(a.subState, s1);
    s1->close();
    // Cleared after close(), so the "S1.destroy" expected below must come from the next frame and
    // not from the call itself.
    journal.clear();
    g.frames(1);
    EXPECT_EQ(a.subState, nullptr);
    // The frame that removes the sub-state updates neither it nor the parent; A resumes one frame
    // later.
    EXPECT_EQ(journal, (std::vector<std::string>{"S1.destroy"}));
    g.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"S1.destroy", "A.update"}));
}

TEST_F(StateMachineTest, SwitchDestroysTheSubStateWithItsState) {
    HeadlessGame g([] { return std::make_shared<LoggedState>("A"); });
    current().openSubState(std::make_shared<LoggedSub>("S"));
    g.frames(1);
    journal.clear();
    FlxG::switchState(std::make_shared<LoggedState>("B"));
    g.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.destroy", "S.destroy", "B.create",
                                                 "B.create done", "B.update"}));
}

// Has no default constructor, so a new instance needs a generation from somewhere. makeFresh()
// hands on its own plus one, which lets a test tell a remade state from the original.
class FreshByOverride : public LoggedState {
public:
    explicit FreshByOverride(int generation) : LoggedState("F"), generation(generation) {}
    int generation;
    std::shared_ptr<FlxState> makeFresh() const override {
        return std::make_shared<FreshByOverride>(generation + 1);
    }
};

TEST_F(StateMachineTest, ResetStateMakesANewInstanceOfTheSameClass) {
    HeadlessGame g([] { return std::make_shared<LoggedState>("A"); });
    FlxG::switchState(std::make_shared<LoggedState>());
    g.frames(1);
    flixel::FlxState* before = FlxG::state;
    FlxG::resetState();
    g.frames(1);
    // The old pointer is only compared, not followed, since its state may be gone by now.
    ASSERT_NE(FlxG::state, before);
    // typeid on the dereferenced pointer gives the dynamic type, so a plain FlxState or a derived
    // class would fail.
    EXPECT_EQ(typeid(*FlxG::state), typeid(LoggedState));
    EXPECT_TRUE(FlxG::state->created());

    // A state made with arguments offers its own way back.
    FlxG::switchState(std::make_shared<FreshByOverride>(1));
    g.frames(1);
    FlxG::resetState();
    g.frames(1);
    auto* fresh = dynamic_cast<FreshByOverride*>(FlxG::state);
    ASSERT_NE(fresh, nullptr);
    // Generation 1 was switched to, so 2 proves that the reset went through makeFresh() exactly
    // once.
    EXPECT_EQ(fresh->generation, 2);
}

}  // namespace
