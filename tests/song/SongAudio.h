#pragma once
// Measurements of the song's decoded audio for the song tests: where sung notes start (a rise
// of short-time energy out of quiet), which side of the stereo field is louder at a moment,
// and the longest quiet stretch.

#include <lime/media/AudioBuffer.h>

#include <memory>
#include <string>
#include <vector>

namespace song_test {

// A generated file of the build's asset folder, decoded; null when it cannot be read.
std::shared_ptr<lime::media::AudioBuffer> decodeBuilt(const std::string& path);

// Times (ms) where the energy of a 5.8 ms window jumps above a floor and to many times what
// it was 6 ms before: the attacks of notes that start out of a gap.
std::vector<double> energyOnsets(const lime::media::AudioBuffer& audio);

// Distance (ms) from a time to the nearest of sorted times.
double nearest(const std::vector<double>& sorted, double ms);

// (left - right) / (left + right) of the energy in the window [ms, ms + lengthMs).
double balance(const lime::media::AudioBuffer& audio, double ms, double lengthMs);

// The pitch (MIDI note number, fractional) of the sound in a 23 ms window from a time, by the
// difference function of the signal against itself delayed (150 Hz to 1.1 kHz).
double pitchAt(const lime::media::AudioBuffer& audio, double ms);

// Longest run (ms) of 50 ms windows quieter than -60 dB between the first and the last window
// that is louder, over the sum of the given tracks (of equal length).
double longestQuietInside(const std::vector<const lime::media::AudioBuffer*>& tracks);

}  // namespace song_test
