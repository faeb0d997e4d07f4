// SPDX-License-Identifier: GPL-3.0-or-later
// Music the program plays with the learner: an accompaniment written for a
// generated page (a bass note and a chord of the key on each strong beat, a
// cadence at its end), the other part's notes a learner reaches when the run
// waits for them, and the tempo a part follows when the learner plays in time.
// No widgets, no real time: times are milliseconds handed in.
#pragma once

#include "Music.h"
#include "Playback.h"

#include <cstdint>
#include <vector>

namespace velmora {

// The balance and the part played with the learner, remembered between runs.
struct PlayAlong {
    bool otherHand = true; // a piece practised with one hand: the program plays the other
    bool accompaniment = false; // a generated page: the program plays an accompaniment
    bool showAccompaniment = true; // as a staff below the page
    bool follows = false; // in time: the part follows the learner's tempo (else keeps strict time)
    int keysVolume = 100; // the learner's notes the program sounds, 0 to 127
    int partVolume = 90; // the other part's
    int partProgram = 0; // its General MIDI instrument, 0 to 127
    bool operator==(const PlayAlong&) const = default;
};

enum class KeyMode { Major, Minor };

// The strong beats of a bar of this meter, from its start: the downbeat, and
// the middle of a bar of four counted beats (4/4, 12/8).
std::vector<Fraction> strongBeatsOf(const TimeSignature& time);

// The degree (0 the tonic) of each harmony of an accompaniment, one a strong
// beat of `bars` bars, ending in a cadence: the dominant, then the tonic.
// Where a page's melody note is given for a strong beat (its degree in the
// scale, 0 to 6, or -1 for none), a chord holding it is preferred. The same
// seed gives the same degrees.
std::vector<int> harmonyOf(int harmonies, KeyMode mode, const std::vector<int>& melodyDegrees, std::uint32_t seed);

// The triad of a degree as written in the key, its root the first such
// letter from `lowestStep` up: in a minor key the dominant takes the raised
// leading note, where one sign can write it (not in keys of five sharps or more).
std::vector<WrittenNote> chordOfDegree(KeySignature key, KeyMode mode, int degree, int lowestStep);

// The accompaniment of a page: one bass staff, measure for measure, each
// strong beat a bass note (the chord's root, F2 to E3) under a close chord
// (F3 to E4, moving as little as it can), held to the next strong beat.
Music accompanimentOf(const Music& page, KeyMode mode, std::uint32_t seed);

// Waiting for the learner: the notes of `part` a learner reaching onset
// `reached` of a page (whose onsets fall at `onsetMs`, from its start) sets
// going, from that onset's time up to the next one's (from the page's start
// for -1, to the end after the last onset), their times made relative to it.
std::vector<PlaybackNote> notesReached(const Playback& part, const std::vector<double>& onsetMs, int reached);
// Each onset's time in a page played at a tempo, from its start.
std::vector<double> onsetTimesOf(const Playback& page);

// Following a learner in time. The part keeps the written tempo until the
// learner's notes say otherwise, and then only within musical limits:
// - a note counts only when it comes within half a beat of where the part
//   expects it (further off is a slip, not a new tempo);
// - the tempo is the line through the learner's notes of the last beat (at
//   least the last two, a half beat apart or more), so that a steady change
//   is taken up within one beat and one early note moves nothing far;
// - a change under 3 % is the player's unevenness and is not followed;
// - the tempo stays between three quarters and four thirds of the written one;
// - the part moves to where the learner is (phase) by at most a quarter beat
//   at a time, and never back before what it has already played.
class TempoFollower {
public:
    // `startMs`: where beat 0 (the page's downbeat) falls, on the clock.
    TempoFollower(double beatMs, double startMs, bool follows);
    // Where a beat falls on the clock now (beats from the downbeat; the count-in's are below 0).
    double timeOf(double beat) const;
    double beatMs() const { return m_beatMs; }
    // A learner's note of the page at `beat` was heard at `atMs`; false when it is not taken.
    bool heard(double beat, double atMs);

private:
    struct Heard {
        double beat;
        double atMs;
    };
    double m_writtenBeatMs;
    double m_beatMs;
    double m_anchorBeat = 0;
    double m_anchorMs;
    bool m_follows;
    std::vector<Heard> m_heard;
};

// The part's notes are handed to the sound this far ahead when it follows:
// a new tempo applies to every note after them.
inline constexpr int FollowAheadMs = 120;

} // namespace velmora
