// Stacks recorded at the throw, with our own frames as file and line.

#include <haxe/CallStack.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ThrowHelper.h"

namespace {

using haxe::CallStack;
using haxe::StackItem;

// Errors thrown through ThrowHelper, or by the standard library, are caught here and their
// recorded stacks read back through CallStack. The stack is asked for in three ways: for the
// exception being handled, for a stored exception_ptr, and outside a catch. Most checks pass the
// result through positioned(), which keeps the order, so index 0 is the innermost frame that has a
// file and line.
std::vector<StackItem> positioned(const std::vector<StackItem>& stack) {
    std::vector<StackItem> out;
    std::copy_if(stack.begin(), stack.end(), std::back_inserter(out),
                 [](const StackItem& item) { return item.hasPosition(); });
    return out;
}

// Compares the whole path, so a bare file name does not match; an empty stack gives false.
bool names(const std::vector<StackItem>& stack, const std::string& file) {
    return std::any_of(stack.begin(), stack.end(), [&](const StackItem& item) {
        return item.hasPosition() && item.file == file;
    });
}

TEST(CallStack, ExceptionStackStartsAtTheThrow) {
    try {
        startup_test::throwFromHelper();
    } catch (const std::exception&) {
        std::vector<StackItem> stack = positioned(CallStack::exceptionStack());
        // Stops the test before stack[1] is read from a shorter stack.
        ASSERT_GE(stack.size(), 2u);
        EXPECT_EQ(stack[0].toString(), "tests/startup/ThrowHelper.cpp (line " +
                                           std::to_string(startup_test::kThrowLine) + ")");
        EXPECT_EQ(stack[1].file, "tests/startup/CallStackTest.cpp");
        // Just above zero, so edits that move the call do not break the test.
        EXPECT_GT(stack[1].line, 0);
    }
}

TEST(CallStack, KeepsTheStackOfTheHandledExceptionWhileOthersAreThrown) {
    try {
        startup_test::throwFromHelper();
    } catch (...) {
        // A throw caught inside the handler must not replace the stack being handled.
        try {
            throw std::logic_error("inner");
        } catch (...) {
        }
        // With the inner handler left, the helper's error is the one being handled again, though
        // "inner" was thrown later. The lookup must go by the handled exception, not by the newest
        // throw.
        std::vector<StackItem> stack = positioned(CallStack::exceptionStack());
        ASSERT_FALSE(stack.empty());
        EXPECT_EQ(stack[0].file, "tests/startup/ThrowHelper.cpp");
    }
}

TEST(CallStack, AStoredErrorKeepsItsStackAfterTheCatch) {
    std::exception_ptr stored;
    try {
        startup_test::throwFromHelper();
    } catch (...) {
        stored = std::current_exception();
    }
    try {
        throw std::logic_error("later");
    } catch (...) {
    }
    // The newest throw is now "later", so the right stack can be found only through the stored
    // pointer.
    std::vector<StackItem> stack = positioned(CallStack::exceptionStack(stored));
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack[0].file, "tests/startup/ThrowHelper.cpp");
    // A rethrow is the same error with the same stack.
    try {
        std::rethrow_exception(stored);
    } catch (...) {
        EXPECT_EQ(positioned(CallStack::exceptionStack())[0].file, "tests/startup/ThrowHelper.cpp");
    }
}

TEST(CallStack, OutsideACatchItIsTheLastThrowOfThisThread) {
    try {
        startup_test::throwFromHelper();
    } catch (...) {
    }
    // The handler has ended and no exception is current, so the call falls back on the last
    // recorded throw.
    std::vector<StackItem> stack = positioned(CallStack::exceptionStack());
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack[0].file, "tests/startup/ThrowHelper.cpp");
}

TEST(CallStack, ThrowsFromTheStandardLibraryAreRecordedToo) {
    std::vector<int> empty;
    try {
        (void)empty.at(3);
    } catch (const std::out_of_range&) {
        // Left unfiltered, because the check on the front entry needs the library's frames.
        std::vector<StackItem> stack = CallStack::exceptionStack();
        ASSERT_TRUE(names(stack, "tests/startup/CallStackTest.cpp"));
        // The throw itself happened in the library, whose frames are never positions of ours.
        EXPECT_FALSE(stack.front().hasPosition()) << stack.front().toString();
    }
}

TEST(CallStack, CurrentStackStartsAtTheCaller) {
    std::vector<StackItem> stack = CallStack::callStack();
    std::vector<StackItem> own = positioned(stack);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own[0].file, "tests/startup/CallStackTest.cpp");
    // Searches the raw stack, so a frame of CallStack's own source would be noticed at any depth.
    EXPECT_FALSE(names(stack, "engine/haxe/CallStack.cpp"));
}

TEST(CallStack, UnrecordedErrorsHaveNoStack) {
    EXPECT_TRUE(CallStack::exceptionStack(std::exception_ptr()).empty());
    // make_exception_ptr does not throw, so nothing recorded this object.
    EXPECT_TRUE(CallStack::exceptionStack(std::make_exception_ptr(1)).empty());
}

TEST(CallStack, OtherKindsPrintAsText) {
    StackItem item;
    item.kind = StackItem::Kind::Method;
    item.function = "SDL_PollEvent";
    item.module = "/usr/lib/libSDL2.so";
    EXPECT_EQ(item.toString(), "SDL_PollEvent in /usr/lib/libSDL2.so");
    // The function name is still set but must not appear: a Module entry prints its module and the
    // address in hexadecimal.
    item.kind = StackItem::Kind::Module;
    item.address = 0x1234;
    EXPECT_EQ(item.toString(), "module /usr/lib/libSDL2.so (0x1234)");
    EXPECT_FALSE(item.hasPosition());
}

}  // namespace
