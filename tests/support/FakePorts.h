// SPDX-License-Identifier: GPL-3.0-or-later
// Test stand-ins for the engine's ports: a clock whose time moves only when a
// test says so (firing the timers that fall due on the way), a sound output and
// a report box that record what they were given, and a scripted generator.
#pragma once

#include "Ports.h"

#include <algorithm>
#include <deque>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace velmora::test {

class FakeTimeline final : public Clock, public TimerFactory {
public:
    std::int64_t nowMs() const override { return m_now; }

    std::unique_ptr<Timer> createTimer(bool singleShot) override { return std::make_unique<FakeTimer>(*this, singleShot); }

    // Moves time on by ms, firing every timer that falls due, in order.
    void advance(std::int64_t ms)
    {
        const std::int64_t target = m_now + ms;
        for (;;) {
            FakeTimer* next = nullptr;
            for (FakeTimer* timer : m_timers)
                if (timer->active && timer->deadline <= target && (!next || timer->deadline < next->deadline))
                    next = timer;
            if (!next)
                break;
            m_now = next->deadline;
            if (next->singleShot)
                next->active = false;
            else
                next->deadline += next->interval;
            if (next->onTimeout)
                next->onTimeout();
        }
        m_now = target;
    }

private:
    struct FakeTimer final : Timer {
        FakeTimer(FakeTimeline& owner, bool once)
            : timeline(owner)
            , singleShot(once)
        {
            timeline.m_timers.push_back(this);
        }
        ~FakeTimer() override { std::erase(timeline.m_timers, this); }
        void start(int intervalMs) override
        {
            interval = intervalMs;
            deadline = timeline.m_now + intervalMs;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        FakeTimeline& timeline;
        bool singleShot;
        bool active = false;
        int interval = 0;
        std::int64_t deadline = 0;
    };

    std::int64_t m_now = 1000;
    std::vector<FakeTimer*> m_timers;
};

class RecordingSound final : public SoundOutput {
public:
    void noteOn(int midiNote) override { notes.push_back(midiNote); }
    void click(bool accented, int volume) override { clicks.emplace_back(accented, volume); }
    std::vector<std::pair<bool, int>> clicks;
    // Parts' notes handed to the sound's clock (only while `schedules`), and struck now.
    struct PartNote {
        PlayedPart part;
        int midiNote;
        int velocity;
        int delayMs;
        int lengthMs;
        bool operator==(const PartNote&) const = default;
    };
    bool schedules = false;
    std::vector<PartNote> scheduled;
    bool playLater(PlayedPart part, int midiNote, int velocity, int delayMs, int lengthMs) override
    {
        if (schedules) {
            scheduled.push_back({ part, midiNote, velocity, delayMs, lengthMs });
            scheduledAt.push_back(clock ? clock->nowMs() : 0);
        }
        return schedules;
    }
    // With a clock: when each was handed over.
    const Clock* clock = nullptr;
    std::vector<std::int64_t> scheduledAt;
    void cancelClicks() override { ++cancels; }
    int cancels = 0;
    std::vector<PartNote> struck; // delay and length 0; velocity 0 a note let go
    void partNote(PlayedPart part, int midiNote, int velocity) override
    {
        struck.push_back({ part, midiNote, velocity, 0, 0 });
        struckAt.push_back(clock ? clock->nowMs() : 0);
    }
    std::vector<std::int64_t> struckAt;
    void resetSound() override { ++resets; }
    // The balance as last set: the learner's keys, and each part's instrument and volume.
    int keysVolume = -1;
    void setKeysVolume(int volume) override { keysVolume = volume; }
    std::vector<std::tuple<PlayedPart, int, int>> partSounds;
    void setPartSound(PlayedPart part, int program, int volume) override { partSounds.emplace_back(part, program, volume); }
    int partsSilenced = 0;
    std::vector<PlayedPart> silenced; // each part silenced, in turn
    void silencePart(PlayedPart part) override
    {
        ++partsSilenced;
        silenced.push_back(part);
    }
    std::vector<int> notes;
    int resets = 0;
};

class RecordingReports final : public ReportSink {
public:
    void showScoreReport(const std::string& title, const std::string& text) override { shown.emplace_back(title, text); }
    std::vector<std::pair<std::string, std::string>> shown;
};

// Draws the numbers it is given, then zeros.
class ScriptedRandom final : public RandomSource {
public:
    int uniform(int maxInclusive) override
    {
        lastMax = maxInclusive;
        if (script.empty())
            return 0;
        const int value = script.front();
        script.pop_front();
        return value;
    }
    std::deque<int> script;
    int lastMax = -1;
};

} // namespace velmora::test
