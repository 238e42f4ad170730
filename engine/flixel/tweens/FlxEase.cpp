/*
 * Turns linear tween progress into eased progress with stateless closed-form curves. Each public
 * function hands its t to pinned(), which answers the ends itself, so a number outside 0..1 never
 * reaches a formula. Most InOut forms squeeze a rise into the first half and its point mirror into
 * the second, and the two meet at 0.5. The smooth-step, bounce and elastic families share a helper
 * curve and derive their directions from it by mirroring, halving or stretching the input.
 */
#include <flixel/tweens/FlxEase.h>

#include <cmath>
#include <numbers>

namespace flixel::tweens {

namespace {

constexpr double PI = std::numbers::pi;

// The formulas below drift from 0 and 1 at the ends by rounding (sine, elastic, bounce) or by
// construction (expo), so the ends are pinned for every ease alike.
template <class F>
double pinned(double t, F&& curve) {
    // Besides pinning, this clamps: -0.2 gives 0 and 1.3 gives 1. The square roots in the circ
    // eases rely on it, as x beyond 1 would make their argument negative.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return curve(t);
}

// Point-symmetric about (0.5, 0.5), as is smootherStep(); the In and Out forms need that midpoint
// value to scale their half to 0..1.
double smoothStep(double t) {
    return t * t * (3 - 2 * t);
}
double smootherStep(double t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

// Four parabolas of equal steepness that meet at height 1. Since k is d squared, the first arc
// reaches 1 exactly at t = 1/d; changing one constant without the other opens gaps between the
// arcs.
double bounce(double t) {
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d)
        return k * t * t;
    if (t < 2 / d) {
        // Centres the arc on its lowest point, 0.75. At t = 2/d the offset is 0.5/d, so the result
        // is 0.25 + 0.75 = 1, where the next arc takes over.
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

// The spring of period p, amplitude 1: rising from 0 (In), its mirror settles on 1 (Out).
double elasticRise(double t, double p) {
    const double s = p / 4;  // asin(1 / amplitude) * p / 2π with amplitude 1
    // At t = 1 the sine is taken at -π/2, so the result is 1. At t = 0 with p = 0.4 it is about
    // -0.001 instead of 0, which pinned() hides.
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * PI / p);
}

}  // namespace

double FlxEase::linear(double t) {
    return pinned(t, [](double x) { return x; });
}

double FlxEase::quadIn(double t) {
    return pinned(t, [](double x) { return x * x; });
}
double FlxEase::quadOut(double t) {
    // Equals 1 - (1 - x)², so 0.5 gives 0.75.
    return pinned(t, [](double x) { return -x * (x - 2); });
}
double FlxEase::quadInOut(double t) {
    return pinned(t, [](double x) { return x <= 0.5 ? 2 * x * x : 1 - 2 * (x - 1) * (x - 1); });
}

double FlxEase::cubeIn(double t) {
    return pinned(t, [](double x) { return x * x * x; });
}
double FlxEase::cubeOut(double t) {
    return pinned(t, [](double x) { return 1 + (x - 1) * (x - 1) * (x - 1); });
}
double FlxEase::cubeInOut(double t) {
    return pinned(t, [](double x) {
        // The factor 4 makes the first half end on 0.5: 4 * 0.125. In the second half u runs from
        // -0.5 to 0, so its cube is negative and is added to 1.
        if (x <= 0.5)
            return 4 * x * x * x;
        const double u = x - 1;
        return 1 + 4 * u * u * u;
    });
}

double FlxEase::quartIn(double t) {
    return pinned(t, [](double x) { return x * x * x * x; });
}
double FlxEase::quartOut(double t) {
    return pinned(t, [](double x) {
        const double u = x - 1;
        return 1 - u * u * u * u;
    });
}
double FlxEase::quartInOut(double t) {
    return pinned(t, [](double x) {
        if (x <= 0.5)
            return 8 * x * x * x * x;
        const double u = x - 1;
        // An even power of the negative u is positive, so it is subtracted here, whereas the cube
        // and quint forms add theirs.
        return 1 - 8 * u * u * u * u;
    });
}

double FlxEase::quintIn(double t) {
    return pinned(t, [](double x) { return x * x * x * x * x; });
}
double FlxEase::quintOut(double t) {
    return pinned(t, [](double x) {
        const double u = x - 1;
        return 1 + u * u * u * u * u;
    });
}
double FlxEase::quintInOut(double t) {
    return pinned(t, [](double x) {
        if (x <= 0.5)
            return 16 * x * x * x * x * x;
        const double u = x - 1;
        return 1 + 16 * u * u * u * u * u;
    });
}

double FlxEase::smoothStepIn(double t) {
    // Uses the curve's first half: x = 1 reads smoothStep(0.5) = 0.5, doubled to 1.
    return pinned(t, [](double x) { return 2 * smoothStep(x / 2); });
}
double FlxEase::smoothStepOut(double t) {
    // Uses the second half: inputs 0.5..1 give 0.5..1, which doubling and subtracting 1 spreads
    // over 0..1.
    return pinned(t, [](double x) { return 2 * smoothStep(x / 2 + 0.5) - 1; });
}
double FlxEase::smoothStepInOut(double t) {
    return pinned(t, smoothStep);
}

double FlxEase::smootherStepIn(double t) {
    return pinned(t, [](double x) { return 2 * smootherStep(x / 2); });
}
double FlxEase::smootherStepOut(double t) {
    return pinned(t, [](double x) { return 2 * smootherStep(x / 2 + 0.5) - 1; });
}
double FlxEase::smootherStepInOut(double t) {
    return pinned(t, smootherStep);
}

double FlxEase::sineIn(double t) {
    return pinned(t, [](double x) { return 1 - std::cos(x * PI / 2); });
}
double FlxEase::sineOut(double t) {
    return pinned(t, [](double x) { return std::sin(x * PI / 2); });
}
double FlxEase::sineInOut(double t) {
    return pinned(t, [](double x) { return (1 - std::cos(x * PI)) / 2; });
}

double FlxEase::bounceIn(double t) {
    // bounce() settles on 1, so the In form runs it backwards and upside down.
    return pinned(t, [](double x) { return 1 - bounce(1 - x); });
}
double FlxEase::bounceOut(double t) {
    return pinned(t, bounce);
}
double FlxEase::bounceInOut(double t) {
    return pinned(t, [](double x) {
        // Each half runs the whole bounce at double speed and half height. For x = 0.25,
        // bounce(0.5) is 0.765625 and the result is 0.1171875.
        return x < 0.5 ? (1 - bounce(1 - 2 * x)) / 2 : (1 + bounce(2 * x - 1)) / 2;
    });
}

double FlxEase::circIn(double t) {
    return pinned(t, [](double x) { return 1 - std::sqrt(1 - x * x); });
}
double FlxEase::circOut(double t) {
    return pinned(t, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); });
}
double FlxEase::circInOut(double t) {
    return pinned(t, [](double x) {
        if (x <= 0.5)
            return (1 - std::sqrt(1 - 4 * x * x)) / 2;
        const double u = 2 * x - 2;
        return (1 + std::sqrt(1 - u * u)) / 2;
    });
}

double FlxEase::expoIn(double t) {
    // Near x = 0 this tends to 2^-10, about 0.001, so the pinned start hides a small step; expoOut
    // has the same gap at its end.
    return pinned(t, [](double x) { return std::pow(2, 10 * (x - 1)); });
}
double FlxEase::expoOut(double t) {
    return pinned(t, [](double x) { return 1 - std::pow(2, -10 * x); });
}
double FlxEase::expoInOut(double t) {
    return pinned(t, [](double x) {
        return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, 10 - 20 * x)) / 2;
    });
}

double FlxEase::backIn(double t) {
    return pinned(t, [](double x) {
        constexpr double s = BACK_OVERSHOOT;
        // Negative while x is below s / (s + 1), about 0.63, with its lowest point near -0.1 at x
        // = 0.42. This is the pull back before the rise.
        return x * x * ((s + 1) * x - s);
    });
}
double FlxEase::backOut(double t) {
    return pinned(t, [](double x) {
        constexpr double s = BACK_OVERSHOOT;
        const double u = x - 1;
        return 1 + u * u * ((s + 1) * u + s);
    });
}
double FlxEase::backInOut(double t) {
    return pinned(t, [](double x) {
        // Each half is drawn at half height, which would halve the overshoot too; the larger
        // factor brings it back to about 0.1.
        constexpr double s = BACK_OVERSHOOT * 1.525;
        const double u = 2 * x;
        if (u < 1)
            return u * u * ((s + 1) * u - s) / 2;
        const double v = u - 2;
        return (v * v * ((s + 1) * v + s) + 2) / 2;
    });
}

double FlxEase::elasticIn(double t) {
    return pinned(t, [](double x) { return elasticRise(x, ELASTIC_PERIOD); });
}
double FlxEase::elasticOut(double t) {
    return pinned(t, [](double x) { return 1 - elasticRise(1 - x, ELASTIC_PERIOD); });
}
double FlxEase::elasticInOut(double t) {
    return pinned(t, [](double x) {
        // Each half runs through the spring at double speed, so the period of 0.6 here lasts 0.3
        // of the tween.
        constexpr double p = ELASTIC_PERIOD * 1.5;
        return x < 0.5 ? elasticRise(2 * x, p) / 2 : 1 - elasticRise(2 - 2 * x, p) / 2;
    });
}

}  // namespace flixel::tweens
