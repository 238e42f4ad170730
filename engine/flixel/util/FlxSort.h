#pragma once
// Orderings for group sorts: a comparison takes (order, a, b) and is negative when a comes
// first.
//
//   notes.sort(FlxSort::byY, FlxSort::DESCENDING);

namespace flixel::util {

struct FlxSort {
    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;

    // Compares two numbers for `order`: -1, 0 or 1.
    static int byValues(int order, double a, double b) {
        if (a < b)
            return order;
        if (a > b)
            return -order;
        return 0;
    }

    // By the objects' y (members are pointers).
    struct ByY {
        template <class A, class B>
        int operator()(int order, const A& a, const B& b) const {
            return byValues(order, a->y, b->y);
        }
    };
    static constexpr ByY byY{};
};

}  // namespace flixel::util
