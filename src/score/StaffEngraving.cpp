// SPDX-License-Identifier: GPL-3.0-or-later
#include "StaffEngraving.h"

#include "Engraving.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace velmora {

namespace {

constexpr int StaffGap = 8; // half-spaces between the grand staff's two staves
constexpr int Margin = 3; // half-spaces above and below what may be drawn
// Across, in half-spaces: a head is 4 wide; a sign's centre stands 1.6 before
// its head and each further column of signs 2.4 before that, a sign reaching
// 1.25 either side of its centre; the key signature's first sign stands 11.5
// from the left, the next ones 2.4 apart.
constexpr double HeadWide = 4.0;
constexpr double SignNearest = 1.6;
constexpr double SignStep = 2.4;
constexpr double SignHalfWidth = 1.25;
constexpr double KeySignatureStart = 11.5;
constexpr double Gap = 1.0; // between a head and whatever stands before the next one

// What a column needs before its head: its signs, or the cursor's band.
double roomBefore(int signColumns) { return signColumns == 0 ? 0.8 : SignNearest + SignStep * (signColumns - 1) + SignHalfWidth; }

// Each note's sign and sign column (-1 for none), and how many columns; in a
// line, a note back in the key after the same note altered earlier in it
// carries its sign again.
struct ColumnSigns {
    std::vector<Accidental> signs; // one a note, lowest first
    std::vector<int> columns;
    int count = 0;
};

std::vector<ColumnSigns> placeSigns(const StaffToEngrave& staff)
{
    std::vector<ColumnSigns> placed;
    std::map<int, int> alterAt; // step -> the alteration last written there in the line
    for (const StaffColumn& column : staff.columns) {
        ColumnSigns signs;
        std::vector<std::pair<int, int>> taken; // (column, step) of each sign, top first
        for (auto note = column.notes.rbegin(); note != column.notes.rend(); ++note) {
            Accidental sign = accidentalOf(staff.key, *note);
            if (sign == Accidental::None && staff.columns.size() > 1) {
                const auto earlier = alterAt.find(note->step());
                if (earlier != alterAt.end() && earlier->second != note->alter)
                    sign = note->alter > 0 ? Accidental::Sharp : note->alter < 0 ? Accidental::Flat : Accidental::Natural;
            }
            int signColumn = -1;
            if (sign != Accidental::None) {
                signColumn = signColumnFor(taken, note->step());
                signs.count = std::max(signs.count, signColumn + 1);
            }
            signs.signs.insert(signs.signs.begin(), sign);
            signs.columns.insert(signs.columns.begin(), signColumn);
        }
        for (const WrittenNote& note : column.notes)
            alterAt[note.step()] = note.alter;
        placed.push_back(std::move(signs));
    }
    return placed;
}

} // namespace

StaffPicture engraveStaff(const StaffToEngrave& staff, int width, int height)
{
    StaffPicture picture;
    const std::vector<ColumnSigns> placed = placeSigns(staff);
    const bool grand = staff.staves.size() == 2;
    const StaffClef top = staff.staves.front();
    const StaffClef bottom = staff.staves.back();
    // Half-spaces from the highest place that may be drawn down to the lowest.
    const int above = std::max(staff.highestStep - bottomLineStep(top), 8) + Margin;
    const int below = std::min(staff.lowestStep - bottomLineStep(bottom), 0) - Margin;
    const int tall = above - below + (grand ? 8 + StaffGap : 0);
    // The clef, then the key signature, then each column after what it needs
    // before its head: a sign, or the cursor's band. One question stands a
    // little right of the middle of what is left.
    const int signs = std::abs(staff.key.fifths);
    const double keySignatureEnd = signs > 0 ? KeySignatureStart + SignStep * (signs - 1) + SignHalfWidth : 10.0;
    double x = keySignatureEnd + Gap;
    std::vector<double> heads;
    for (const ColumnSigns& column : placed) {
        x += roomBefore(column.count);
        if (staff.columns.size() == 1)
            x = std::max(x, 32.0);
        heads.push_back(x);
        x += HeadWide + Gap;
    }
    picture.wide = std::max(staff.columns.size() <= 1 ? 44 : 0, static_cast<int>(std::ceil(x)) + 5);
    // Small rather than cut off: a whole line always shows.
    const double h = picture.halfSpace
        = std::clamp(std::min(height / static_cast<double>(tall), width / static_cast<double>(picture.wide)), 1.0, 40.0);
    const double left = picture.left = std::max(0.0, (width - picture.wide * h) / 2);
    const double topBottomLine = (height - tall * h) / 2 + above * h;
    // The bottom line's y of each staff drawn: one, or the treble then the bass.
    std::vector<std::pair<StaffClef, double>> staves;
    staves.emplace_back(top, topBottomLine);
    if (grand)
        staves.emplace_back(bottom, topBottomLine + (8 + StaffGap) * h);
    const auto yOf = [&](StaffClef clef, int step) {
        for (const auto& [staffClef, bottomLine] : staves)
            if (staffClef == clef)
                return bottomLine - (step - bottomLineStep(clef)) * h;
        return 0.0;
    };

    // Staves, clefs and key signature.
    const double staffWidth = (picture.wide - 2) * h;
    for (const auto& [clef, bottomLine] : staves) {
        for (int i = 0; i < 5; ++i)
            picture.background.push_back(
                StaffPicture::Line { left + h, bottomLine - 2 * i * h, left + h + staffWidth, bottomLine - 2 * i * h });
        const int clefLine = clef == StaffClef::Treble ? 4 * 7 + 4 : clef == StaffClef::Bass ? 3 * 7 + 3 : 4 * 7;
        picture.background.push_back(StaffPicture::Clef { clef, left + 2 * h, yOf(clef, clefLine) });
        const Accidental sign = staff.key.fifths > 0 ? Accidental::Sharp : Accidental::Flat;
        double signX = left + KeySignatureStart * h;
        for (int place : keySignaturePositions(clef, staff.key)) {
            picture.background.push_back(StaffPicture::Sign { sign, signX, bottomLine - place * h, -1, {} });
            signX += SignStep * h;
        }
    }
    if (grand) // the brace's plain form: one line joining the staves on the left
        picture.background.push_back(StaffPicture::Line { left + h, staves[0].second - 8 * h, left + h, staves[1].second });
    picture.keySignatureEnd = left + keySignatureEnd * h;

    // The notes, each column's cursor band first, then its notes from the top.
    const double headWidth = HeadWide * h;
    for (std::size_t c = 0; c < staff.columns.size(); ++c) {
        const StaffColumn& column = staff.columns[c];
        const double headX = left + heads[c] * h;
        if (column.cursor && staff.columns.size() > 1) {
            const double bandTop = staves.front().second - 12 * h;
            const double bandBottom = staves.back().second + 4 * h;
            picture.notes.push_back(StaffPicture::Band { { headX - 0.8 * h, bandTop, headWidth + 1.6 * h, bandBottom - bandTop } });
        }
        if (column.hidden)
            continue;
        for (std::size_t n = column.notes.size(); n-- > 0;) {
            const WrittenNote& note = column.notes[n];
            const StaffClef clef = column.clefs[n];
            const double y = yOf(clef, note.step());
            const int place = note.step() - bottomLineStep(clef);
            for (int ledger = -2; ledger >= place; ledger -= 2)
                picture.notes.push_back(StaffPicture::Line { headX - 0.9 * h, yOf(clef, bottomLineStep(clef) + ledger),
                    headX + headWidth + 0.9 * h, yOf(clef, bottomLineStep(clef) + ledger) });
            for (int ledger = 10; ledger <= place; ledger += 2)
                picture.notes.push_back(StaffPicture::Line { headX - 0.9 * h, yOf(clef, bottomLineStep(clef) + ledger),
                    headX + headWidth + 0.9 * h, yOf(clef, bottomLineStep(clef) + ledger) });
            const StaffPicture::Ink ink = column.found[n] ? StaffPicture::Ink::Found
                : column.missed                           ? StaffPicture::Ink::Missed
                                                          : StaffPicture::Ink::Black;
            picture.notes.push_back(StaffPicture::Head { { headX, y - h, headWidth, 2 * h }, ink });
            const Accidental sign = placed[c].signs[n];
            if (sign == Accidental::None)
                continue;
            const int signColumn = placed[c].columns[n];
            const double signX = headX - (SignNearest + SignStep * signColumn) * h;
            picture.notes.push_back(
                StaffPicture::Sign { sign, signX, y, signColumn, { signX - SignHalfWidth * h, y - 2 * h, 2 * SignHalfWidth * h, 4 * h } });
        }
    }
    return picture;
}

} // namespace velmora
