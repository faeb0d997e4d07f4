// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace velmora {

namespace {

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool chinese(Language language) { return language == Language::Chinese; }

} // namespace

Language languageOfLocale(std::string_view localeName)
{
    // "zh_CN.UTF-8", "zh_Hans_SG", "zh-Hans", "zh_TW.Big5@stroke": the part
    // before the code set or modifier, split at "_" or "-".
    const auto end = localeName.find_first_of(".@");
    const std::string_view tag = localeName.substr(0, end);
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= tag.size()) {
        const auto cut = tag.find_first_of("_-", from);
        parts.push_back(lower(tag.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from)));
        if (cut == std::string_view::npos)
            break;
        from = cut + 1;
    }
    if (parts.empty() || parts[0] != "zh")
        return Language::English;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hans" || parts[i] == "cn" || parts[i] == "sg")
            return Language::Chinese;
        if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
            return Language::English;
    }
    // Plain "zh" is written in Simplified characters.
    return parts.size() == 1 ? Language::Chinese : Language::English;
}

std::string interfaceLanguageCode(std::string_view localeName) { return languageOfLocale(localeName) == Language::Chinese ? "C" : "E"; }

int precisionTenths(int correct, int asked)
{
    if (asked <= 0)
        return 0;
    // 1000 * c / q rounded half up, in exact integer arithmetic.
    const long long numerator = 2000LL * correct + asked;
    return static_cast<int>(numerator / (2LL * asked));
}

std::string precisionText(int tenths, std::string_view decimalSeparator)
{
    const int whole = tenths / 10;
    const int fraction = tenths % 10;
    return fraction == 0 ? std::to_string(whole) : std::to_string(whole) + std::string(decimalSeparator) + std::to_string(fraction);
}

std::string trendArrow(int tenths, int lastTenths)
{
    if (tenths > lastTenths)
        return "↑";
    if (tenths < lastTenths)
        return "↓";
    return {};
}

std::string basicStatusText(Language language, const std::string& precision, const std::string& arrow, const std::string& history)
{
    const std::string blanks(18, ' ');
    if (chinese(language))
        return "正确率: " + precision + "%" + arrow + blanks + "正误图: " + history;
    return "Precision: " + precision + "%" + arrow + blanks + "History: " + history;
}

std::string enhancedStatusText(
    Language language, const std::string& precision, const std::string& arrow, const std::string& speedMark, const std::string& history)
{
    if (chinese(language))
        return "正确率:" + precision + "%" + arrow + "响应速度:" + speedMark + "正误图:" + history;
    return "Precision:" + precision + "%" + arrow + "Resp.Speed:" + speedMark + "History:" + history;
}

std::string speedUpSuffix(Language language) { return chinese(language) ? "提速" : "SpdUp"; }

std::string formatSeconds(int seconds)
{
    const int h = seconds / 3600;
    const int m = seconds / 60 - h * 60;
    const int r = seconds - (h * 3600 + m * 60);
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(r);
}

std::string countdownText(Language language, int secondsLeft, int questionCount)
{
    const std::string blanks(14, ' ');
    const std::string time = formatSeconds(secondsLeft);
    if (chinese(language))
        return "剩余时间: " + time + blanks + "题目总数: " + std::to_string(questionCount);
    return "Remain Time: " + time + blanks + "Total: " + std::to_string(questionCount);
}

int testScore(int correct, int asked) { return asked <= 0 ? 0 : static_cast<int>((100LL * correct) / asked); }

std::string gradeText(Language language, int score)
{
    struct Band {
        int low, high;
        const char* english;
        const char* chinese;
    };
    static constexpr Band Bands[] = {
        { 0, 20, "Give up,my boy!", "放弃吧，孩子！" },
        { 21, 50, "Go on!", "继续加油！" },
        { 51, 60, "you need more exercise!", "还得多练习啊！" },
        { 61, 70, "Nice,add oil!", "有些进步！不要懒，继续练！" },
        { 71, 80, "Perfect!", "成绩很不错！看得出你是个很有上进心的人" },
        { 81, 99, "Very Perfect!", "非常棒！" },
        { 100, 100, "God is coming!!!~", "你牛B！恭喜！！" },
    };
    for (const Band& band : Bands)
        if (score >= band.low && score <= band.high)
            return chinese(language) ? band.chinese : band.english;
    return {};
}

std::string scoreReportTitle(Language language) { return chinese(language) ? "成绩单" : "Score Report"; }

std::string scoreReportText(Language language, int score, int asked, int correct)
{
    const std::string crlf = "\r\n";
    const std::string n = std::to_string(asked);
    const std::string c = std::to_string(correct);
    const std::string w = std::to_string(asked - correct);
    if (chinese(language))
        return "      = 成 绩 单 =" + crlf + crlf + "你的总分是: " + std::to_string(score) + crlf + crlf + gradeText(language, score) + crlf
            + crlf + "题目数: " + n + "; 正确: " + c + "; 错误: " + w;
    return "      = Score Report =" + crlf + crlf + "Score: " + std::to_string(score) + crlf + crlf + gradeText(language, score) + crlf
        + crlf + "Total: " + n + "; Correct: " + c + "; Wrong: " + w;
}

std::string modeDescription(Language language, int button)
{
    switch (button) {
    case 1:
        return chinese(language) ? "1.进行基本的音符助记练习" : "1.Grounded Practise";
    case 2:
        return chinese(language) ? "2.按照正确率智能改变出题速度,这种训练方式非常有效" : "2.Smart issue note to enhanced learning effect";
    case 3:
        return chinese(language) ? "3.通过演奏查看对应音符" : "3.Show the note by play";
    case 4:
        return chinese(language) ? "4.对整体水平进行完整测试，有综合评估和成绩单"
                                 : "4.Integration testing,will issue score report on test finished. ";
    default:
        return {};
    }
}

std::string reasonText(Language language, MidiDevice device, int resultCode)
{
    const bool known = resultCode == 2 || resultCode == 4 || resultCode == 7
        || (device == MidiDevice::Input && (resultCode == 66 || resultCode == 68)) || (device == MidiDevice::Output && resultCode == 100);
    switch (known ? resultCode : 0) {
    case 2:
        return chinese(language) ? "设备ID超界，请检查钢琴是否连接好。" : "Device ID out of range,please check the cable connecting well.";
    case 4:
        return chinese(language) ? "指定的资源已被分配，请重启电脑再试。" : "The resouce is not inough,restart the PC.";
    case 7:
        return chinese(language) ? "不能分配或锁定内存，请重启电脑再试。" : "Can not allocate RAM,restart the PC.";
    case 66:
        return chinese(language) ? "当前没有 MIDI 映射, 只有打开映射程序才可能发生。" : "There has no MIDI mapping now.";
    case 68:
        return chinese(language) ? "MIDI 映射中的端口不存在, 只有打开映射程序才可能发生。" : "MIDI port not found";
    case 100: // no sound server answered: said as what it is, not as a cable
        return chinese(language) ? "没有声音服务（PulseAudio、PipeWire 或 JACK）响应，程序将静音运行。"
                                 : "No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.";
    default:
        return chinese(language) ? "未指定的错误。" : "Unknown error";
    }
}

std::string midiFailureText(Language language, MidiDevice device, int resultCode)
{
    std::string prefix;
    if (device == MidiDevice::Output)
        prefix = chinese(language) ? "初始化声卡失败:" : "Init sound card failed.";
    else
        prefix = chinese(language) ? "初始外接琴失败:" : "Attached keyboard connecting failed:";
    return prefix + reasonText(language, device, resultCode);
}

std::string errorCaption(Language language) { return chinese(language) ? "错误" : "Error"; }

} // namespace velmora
