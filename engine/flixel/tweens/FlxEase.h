#pragma once
// Easing functions: each maps the linear progress of a tween (0..1) onto the eased progress.
// Every ease gives exactly 0 at 0 and exactly 1 at 1, so a tween lands on its target; back
// and elastic eases leave 0..1 in between.
//
//   FlxTween::tween(sprite, {{"alpha", 1}}, 1, {.ease = FlxEase::circOut});

#include <functional>

namespace flixel::tweens {

using EaseFunction = std::function<double(double)>;

class FlxEase {
public:
    static double linear(double t);

    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);

    static double cubeIn(double t);
    static double cubeOut(double t);
    static double cubeInOut(double t);

    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);

    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);

    // The smooth-step curve 3t² - 2t³ (InOut), and its first and second halves stretched to
    // the whole range (In, Out); likewise for smoother-step 6t⁵ - 15t⁴ + 10t³.
    static double smoothStepIn(double t);
    static double smoothStepOut(double t);
    static double smoothStepInOut(double t);
    static double smootherStepIn(double t);
    static double smootherStepOut(double t);
    static double smootherStepInOut(double t);

    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);

    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);

    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);

    // Overshoot of BACK_OVERSHOOT (about 10 %) before settling.
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);

    // A spring of amplitude 1 and period ELASTIC_PERIOD (1.5 x that period for InOut).
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);

    static constexpr double BACK_OVERSHOOT = 1.70158;
    static constexpr double ELASTIC_PERIOD = 0.4;
};

}  // namespace flixel::tweens
