#pragma once
// The headless game lives with the shared test support now.
#include "support/HeadlessGame.h"
