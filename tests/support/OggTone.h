#pragma once
// A short Ogg Vorbis tone for fixture asset folders: 0.1 s of a soft square wave, mono, 22050 Hz.

#include <string>

namespace testing_support {

std::string oggTone();

}  // namespace testing_support
