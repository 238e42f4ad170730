#include "PlayState.h"

PlayState::PlayState() {
    instance = this;
}

PlayState::~PlayState() {
    if (instance == this) {
        instance = nullptr;
    }
}
