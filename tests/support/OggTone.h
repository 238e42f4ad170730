#pragma once
// A short Ogg Vorbis tone for fixture asset folders: a soft square wave, mono, 22050 Hz, 0.1 s
// unless a length is given.

#include <string>

namespace testing_support {

std::string oggTone(double seconds = 0.1);

}  // namespace testing_support
