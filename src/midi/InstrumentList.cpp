// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentList.h"

#include <array>

namespace velmora {

namespace {

// Counted in GBK bytes, as gbkLength() gives them, not in UTF-8 bytes or characters.
constexpr std::size_t RowWidth = 42;

// An entry's place in Programs is its program number, and eight entries in a row make a family.
// Moving or inserting one renumbers those after it and shifts them between families.
struct Program {
    const char* english;
    const char* chinese;
    int blanks = -1; // -1: pad to RowWidth; otherwise this many, for rows that break the column
};

// clang-format off
constexpr std::array<Program, 128> Programs = {{
    {"Acoustic Grand Piano", "大钢琴（声学钢琴）", 3}, {"Bright Acoustic Piano", "明亮的钢琴"},
    {"Electric Grand Piano", "电钢琴"}, {"Honky-tonk Piano", "酒吧钢琴"}, {"Rhodes Piano", "柔和的电钢琴"},
    {"Chorused Piano", "加合唱效果的电钢琴"}, {"Harpsichord", "羽管键琴"}, {"Clavichord", "科拉维科特琴"},
    {"Celesta", "钢片琴"}, {"Glockenspiel", "钟琴"}, {"Music box", "八音盒"}, {"Vibraphone", "颤音琴"},
    {"Marimba", "马林巴"}, {"Xylophone", "木琴"}, {"Tubular Bells", "管钟"}, {"Dulcimer", "大扬琴"},
    {"Hammond Organ", "击杆风琴"}, {"Percussive Organ", "打击式风琴"}, {"Rock Organ", "摇滚风琴"},
    {"Church Organ", "教堂风琴"}, {"Reed Organ", "簧管风琴"}, {"Accordian", "手风琴"}, {"Harmonica", "口琴"},
    {"Tango Accordian", "探戈手风琴"},
    {"Acoustic Guitar (nylon)", "尼龙弦吉他"}, {"Acoustic Guitar (steel)", "钢弦吉他"},
    {"Electric Guitar (jazz)", "爵士电吉他"}, {"Electric Guitar (clean)", "清音电吉他"},
    {"Electric Guitar (muted)", "闷音电吉他"}, {"Overdriven Guitar", "加驱动效果的电吉他"},
    {"Distortion Guitar", "失真电吉他"}, {"Guitar Harmonics", "吉他泛音"},
    {"Acoustic Bass", "大贝司（声学贝司）"}, {"Electric Bass(finger)", "电贝司（指弹）"},
    {"Electric Bass (pick)", "电贝司（拨片）"}, {"Fretless Bass", "无品贝司"}, {"Slap Bass 1", "掌击Bass 1", 19},
    {"Slap Bass 2", "掌击Bass 2"}, {"Synth Bass 1", "合成贝司 1"}, {"Synth Bass 2", "合成贝司 2"},
    {"Violin", "小提琴"}, {"Viola", "中提琴"}, {"Cello", "大提琴"}, {"Contrabass", "低音大提琴"},
    {"Tremolo Strings", "弦乐群颤音音色"}, {"Pizzicato Strings", "弦乐群拨弦音色"}, {"Orchestral Harp", "竖琴"},
    {"Timpani", "定音鼓"},
    {"String Ensemble 1", "弦乐合奏音色 1"}, {"String Ensemble 2", "弦乐合奏音色 2"},
    {"Synth Strings 1", "合成弦乐合奏音色 1"}, {"Synth Strings 2", "合成弦乐合奏音色 2"},
    {"Choir Aahs", "人声合唱“啊”"}, {"Voice Oohs", "人声“嘟”"}, {"Synth Voice", "合成人声"},
    {"Orchestra Hit", "管弦乐敲击齐奏"},
    {"Trumpet", "小号"}, {"Trombone", "长号"}, {"Tuba", "大号"}, {"Muted Trumpet", "加弱音器小号"},
    {"French Horn", "法国圆号"}, {"Brass Section", "铜管组（铜管乐器合奏音色）", 1},
    {"Synth Brass 1", "合成铜管音色 1"}, {"Synth Brass 2", "合成铜管音色 2"},
    {"Soprano Sax", "高音萨克斯风"}, {"Alto Sax", "次中音萨克斯风"}, {"Tenor Sax", "中音萨克斯风"},
    {"Baritone Sax", "低音萨克斯风"}, {"Oboe", "双簧管"}, {"English Horn", "英国管"}, {"Bassoon", "巴松（大管）"},
    {"Clarinet", "单簧管（黑管）"},
    {"Piccolo", "短笛"}, {"Flute", "长笛"}, {"Recorder", "竖笛"}, {"Pan Flute", "排箫"}, {"Bottle Blow", "吹瓶口"},
    {"Shakuhachi", "日本尺八"}, {"Whistle", "口哨声"}, {"Ocarina", "奥卡雷那"},
    {"Lead 1 (square)", "合成主音1（方波）"}, {"Lead 2 (sawtooth)", "合成主音2（锯齿波）"},
    {"Lead 3 (caliope lead)", "合成主音3"}, {"Lead 4 (chiff lead)", "合成主音4"},
    {"Lead 5 (charang)", "合成主音5"}, {"Lead 6 (voice)", "合成主音6（人声）"},
    {"Lead 7 (fifths)", "合成主音7（五度）"}, {"Lead 8 (bass+lead)", "合成主音8（贝司加主音）", 0},
    {"Pad 1 (new age)", "合成音色1（新世纪）"}, {"Pad 2 (warm)", "合成音色2（温暖）"},
    {"Pad 3 (polysynth)", "合成音色3"}, {"Pad 4 (choir)", "合成音色4（合唱）"}, {"Pad 5 (bowed)", "合成音色5"},
    {"Pad 6 (metallic)", "合成音色6（金属声）"}, {"Pad 7 (halo)", "合成音色7（光环）"},
    {"Pad 8 (sweep)", "合成音色8"},
    {"FX 1 (rain)", "合成效果 1 雨声"}, {"FX 2 (soundtrack)", "合成效果 2 音轨"}, {"FX 3 (crystal)", "合成效果 3 水晶"},
    {"FX 4 (atmosphere)", "合成效果 4 大气"}, {"FX 5 (brightness)", "合成效果 5 明亮"},
    {"FX 6 (goblins)", "合成效果 6 鬼怪"}, {"FX 7 (echoes)", "合成效果 7 回声"}, {"FX 8 (sci-fi)", "合成效果 8 科幻"},
    {"Sitar", "西塔尔"}, {"Banjo", "班卓琴"}, {"Shamisen", "三味线"}, {"Koto", "十三弦筝"}, {"Kalimba", "卡林巴"},
    {"Bagpipe", "风笛"}, {"Fiddle", "民族提琴"}, {"Shanai", "山奈"},
    {"Tinkle Bell", "叮当铃"}, {"Agogo", "不知是神马"}, {"Steel Drums", "钢鼓"}, {"Woodblock", "木鱼"},
    {"Taiko Drum", "太鼓"}, {"Melodic Tom", "通通鼓"}, {"Synth Drum", "合成鼓"}, {"Reverse Cymbal", "铜钹"},
    {"Guitar Fret Noise", "吉他换把杂音"}, {"Breath Noise", "呼吸声"}, {"Seashore", "海浪声"},
    {"Bird Tweet", "鸟鸣"}, {"Telephone Ring", "电话铃"}, {"Helicopter", "直升机"}, {"Applause", "鼓掌声"},
    {"Gunshot", "枪声"},
}};

// In the order of the families: entry n heads programs 8n to 8n + 7, so entry 5 stands above
// programs 40 to 47.
constexpr std::array<const char*, 16> FamilyHeaders = {
    "Piano", "色彩打击乐", "风琴", "吉他", "贝司", "弦乐", "合奏/合唱", "铜管",
    "簧管", "笛", "合成主音", "合成音色", "合成效果", "民间乐器", "打击乐器", "声音效果",
};
// clang-format on

constexpr int StringsFamily = 5;

// Pads between the two names so that the whole row takes RowWidth. Program 1 has 23 bytes up to
// its English name's end and 10 for five Chinese characters, 33 in all, so 9 blanks go between. A
// row with a count of its own skips this: program 0 takes 40 bytes and would get 2 blanks, but its
// entry says 3.
std::string programRow(int number, const Program& program)
{
    std::string row = std::to_string(number) + " " + program.english;
    std::size_t blanks = 1;
    if (program.blanks >= 0) {
        blanks = static_cast<std::size_t>(program.blanks);
    } else {
        // The number and the English name are ASCII, so size() is already their length in GBK; the
        // Chinese name has to be measured.
        const std::size_t used = row.size() + gbkLength(program.chinese);
        // A row that fills the width or overruns it still gets one blank; the test also keeps the
        // unsigned subtraction from wrapping round.
        blanks = used < RowWidth ? RowWidth - used : 1;
    }
    return row + std::string(blanks, ' ') + program.chinese;
}

// Each family gives a header, a blank row and eight programs. With 15 blank rows between families
// and one extra in the strings, that makes 160 + 15 + 1 = 176.
std::vector<std::string> buildRows()
{
    std::vector<std::string> rows;
    for (int family = 0; family < 16; ++family) {
        if (family > 0)
            rows.emplace_back();
        rows.emplace_back(FamilyHeaders[static_cast<std::size_t>(family)]);
        rows.emplace_back();
        // This second blank row moves every later row down by one, so a program's row cannot be
        // worked out from its number by one formula; programOfRow() reads the number from the text
        // instead.
        if (family == StringsFamily)
            rows.emplace_back();
        for (int number = family * 8; number < family * 8 + 8; ++number)
            rows.push_back(programRow(number, Programs[static_cast<std::size_t>(number)]));
    }
    return rows;
}

} // namespace

const std::vector<std::string>& instrumentRows()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> rows = buildRows();
    return rows;
}

// Counts only the byte that starts each UTF-8 character and skips the continuation bytes
// (10xxxxxx). "掌击Bass 1" gives 2 × 2 + 6 = 10.
std::size_t gbkLength(std::string_view utf8)
{
    std::size_t length = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80)
            ++length;
        else if ((c & 0xC0) != 0x80)
            length += 2; // every non-ASCII character we use is a double-byte one in GBK
    }
    return length;
}

std::string shortenBlanks(std::string_view row)
{
    std::string text(row);
    // A pass halves each run of blanks, rounding up, so three passes leave one blank of up to
    // eight and two of nine to sixteen: 9 becomes 5, then 3, then 2. Single blanks stay, so the
    // words of a name are never joined.
    for (int pass = 0; pass < 3; ++pass) {
        std::string shortened;
        shortened.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            shortened += text[i];
            // Skips the second blank of the pair; a third one starts a new pair, which is why one
            // pass does not remove the whole run.
            if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')
                ++i;
        }
        text = std::move(shortened);
    }
    return text;
}

std::optional<int> programOfRow(std::string_view row)
{
    // Count characters, not bytes: a Chinese header's first three characters
    // are never digits, whatever their encoding.
    std::size_t end = 0;
    // Three characters are enough for the largest number, 127. The inner loop takes in a
    // character's continuation bytes, so the cut never falls inside one.
    for (int characters = 0; characters < 3 && end < row.size(); ++characters) {
        ++end;
        while (end < row.size() && (static_cast<unsigned char>(row[end]) & 0xC0) == 0x80)
            ++end;
    }
    std::string_view head = row.substr(0, end);
    // "12 Marimba" is cut to "12 " and then to "12". In "127 Gunshot" the three characters hold no
    // blank, find() gives npos and all of them stay.
    head = head.substr(0, head.find(' '));
    // Empty for a blank row, and also for a row that begins with a blank.
    if (head.empty())
        return std::nullopt;
    int number = 0;
    for (char c : head) {
        // One character that is no digit rejects the row: the header "Piano" fails at its P.
        if (c < '0' || c > '9')
            return std::nullopt;
        // At most three digits get here, so the int cannot overflow. The result is not held to
        // 127: text from elsewhere could give up to 999.
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace velmora
