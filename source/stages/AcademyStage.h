#pragma once
// The "academy" stage: a school drawn as pixel art on a small grid and scaled up six times
// without smoothing: the sky, the school, the street, two rows of trees, falling petals and the
// girls cheering behind.

#include "stages/Stage.h"

#include <memory>

class BackgroundGirls;

class AcademyStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
    void beat() override;
    // The girls change their mood and dance at once.
    void bgFreaksExpression() override;

    std::shared_ptr<BackgroundGirls> bgGirls;
};
