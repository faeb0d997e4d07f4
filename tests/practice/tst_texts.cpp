// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texts.h"

#include <QtTest>

using namespace velmora;

namespace {
// Checks the exact wording of the program's texts in English and Chinese, and of note and key
// names in further languages. Qt Test fills the table of a slot ending in _data, then runs the
// slot of the same name once per row, so a new case is usually just a new row. The rest are single
// slots that compare finished strings directly. Results arrive as UTF-8 std::string and pass
// through q, so that QCOMPARE compares and prints them as QString. The slots share no state and
// can run in any order.
QString q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

// Private slots are what Qt Test calls, so a helper placed among them would run as a test.
// Q_OBJECT in a .cpp file is also why the generated .moc is included at the end.
class TextsTest : public QObject {
    Q_OBJECT
private slots:
    // The expected value is a language code: C for Chinese written in simplified characters, E for
    // everything else. A script tag outweighs the region, and the region decides only when no
    // script is given.
    void interfaceLanguageFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("mainland China") << "zh_CN.UTF-8"
                                        << "C";
        QTest::newRow("Singapore") << "zh_SG"
                                   << "C";
        // What follows the dot is ignored, so a different code set does not change the answer.
        QTest::newRow("GB code set") << "zh_CN.GB18030"
                                     << "C";
        // zh_HK alone gives E, so this row passes only if Hans is looked at before the region.
        QTest::newRow("Hans script, Hong Kong") << "zh_Hans_HK"
                                                << "C";
        // A hyphen must separate the parts as well as an underscore does.
        QTest::newRow("BCP 47 form") << "zh-Hans"
                                     << "C";
        QTest::newRow("plain zh") << "zh"
                                  << "C";
        QTest::newRow("Taiwan") << "zh_TW.UTF-8"
                                << "E";
        QTest::newRow("Hong Kong") << "zh_HK"
                                   << "E";
        // The reverse of the Hans row: the region CN alone would give C, but Hant wins and gives
        // E.
        QTest::newRow("Hant script") << "zh_Hant_CN"
                                     << "E";
        // This code only tells C from E, so a language with a translation of its own still gives E
        // here.
        QTest::newRow("Japanese, which has its own translation") << "ja_JP.UTF-8"
                                                                 << "E";
        QTest::newRow("Korean") << "ko_KR.EUC-KR"
                                << "E";
        // The locale named C is not the language code C. Passing the input through, or matching on
        // its first letter, would fail here.
        QTest::newRow("C") << "C"
                           << "E";
        QTest::newRow("POSIX") << "POSIX"
                               << "E";
        QTest::newRow("empty") << ""
                               << "E";
    }
    void interfaceLanguageFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(q(interfaceLanguageCode(locale.toStdString())), language);
    }

    // The share is first rounded to whole tenths of a percent, then written out. 2 of 3 is 66.67
    // percent, so 667 tenths and the text 66.7.
    void precisionIsRoundedHalfUpToOneDecimal_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("text");
        QTest::newRow("2 of 3") << 2 << 3 << "66.7";
        QTest::newRow("1 of 3") << 1 << 3 << "33.3";
        // A whole percentage is written without a decimal: 50, not 50.0.
        QTest::newRow("1 of 2") << 1 << 2 << "50";
        QTest::newRow("all") << 5 << 5 << "100";
        QTest::newRow("none") << 0 << 4 << "0";
        // An exact tie, which tells half-up from half-to-even: 6.25 must become 6.3, where
        // half-to-even would give 6.2.
        QTest::newRow("half rounds up: 1 of 16 is 6.25") << 1 << 16 << "6.3";
        QTest::newRow("1 of 8 is 12.5") << 1 << 8 << "12.5";
        QTest::newRow("199 of 200") << 199 << 200 << "99.5";
        // 99.95 percent is a tie too and carries all the way up, so 100 can appear although one
        // answer was wrong.
        QTest::newRow("1999 of 2000 rounds to 100") << 1999 << 2000 << "100";
        QTest::newRow("1 of 7") << 1 << 7 << "14.3";
    }
    void precisionIsRoundedHalfUpToOneDecimal()
    {
        QFETCH(int, correct);
        QFETCH(int, asked);
        QFETCH(QString, text);
        QCOMPARE(q(precisionText(precisionTenths(correct, asked))), text);
    }

    // Spacing, punctuation and trailing blanks are all part of the expected text, so any change to
    // a label or its padding fails here.
    void statusTextsAreJoinedByteForByte()
    {
        // The arrow directly follows the percent sign and the padding comes after it. With an
        // empty arrow, as in the next check, nothing takes its place.
        QCOMPARE(q(basicStatusText(Language::English, "66.7", "↓", "||-")), QString("Precision: 66.7%↓                  History: ||-"));
        QCOMPARE(q(basicStatusText(Language::Chinese, "100", "", "|")), QString("正确率: 100%                  正误图: |"));
        // This form has no gaps between its parts, and the caller appends the speed-up suffix
        // itself.
        QCOMPARE(q(enhancedStatusText(Language::English, "100", "", "↑", "-|||") + speedUpSuffix(Language::English)),
            QString("Precision:100%Resp.Speed:↑History:-|||SpdUp"));
        QCOMPARE(q(enhancedStatusText(Language::Chinese, "50", "↓", "-", "|-") + speedUpSuffix(Language::Chinese)),
            QString("正确率:50%↓响应速度:-正误图:|-提速"));
        QCOMPARE(q(countdownText(Language::English, 59, 3)), QString("Remain Time: 0:0:59              Total: 3"));
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, written without leading zeros.
        QCOMPARE(q(countdownText(Language::Chinese, 3725, 12)), QString("剩余时间: 1:2:5              题目总数: 12"));
        QCOMPARE(q(modeDescription(Language::English, 4)), QString("4.Integration testing,will issue score report on test finished. "));
        QCOMPARE(q(modeDescription(Language::Chinese, 2)), QString("2.按照正确率智能改变出题速度,这种训练方式非常有效"));
        // A mode number without a description gives an empty text. QString compares a null string
        // equal to an empty one, so QString() serves as the expected value.
        QCOMPARE(q(modeDescription(Language::English, 5)), QString());
    }

    // Hours, minutes and seconds are always all present and never padded: 600 gives 0:10:0.
    void formatSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hour, minutes, seconds") << 3725 << "1:2:5";
        QTest::newRow("ten minutes") << 600 << "0:10:0";
        QTest::newRow("under a minute") << 59 << "0:0:59";
        QTest::newRow("zero") << 0 << "0:0:0";
        QTest::newRow("two hours") << 7200 << "2:0:0";
    }
    void formatSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // The qualification is needed: inside the class, the plain name finds this slot, which
        // takes no arguments and hides the function under test.
        QCOMPARE(q(velmora::formatSeconds(seconds)), text);
    }

    // Both ends of the bands are tested, since each upper edge belongs to the lower band: 20 still
    // reads as the lowest grade and 21 starts the next. 100 is a band of its own, and scores
    // outside 0 to 100 give an empty text.
    void gradeBandsMeetAtTheirEdges_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        const struct {
            int score;
            const char *english, *chinese;
        } rows[] = {
            { 0, "Give up,my boy!", "放弃吧，孩子！" },
            { 20, "Give up,my boy!", "放弃吧，孩子！" },
            { 21, "Go on!", "继续加油！" },
            { 50, "Go on!", "继续加油！" },
            { 51, "you need more exercise!", "还得多练习啊！" },
            { 60, "you need more exercise!", "还得多练习啊！" },
            { 61, "Nice,add oil!", "有些进步！不要懒，继续练！" },
            { 70, "Nice,add oil!", "有些进步！不要懒，继续练！" },
            { 71, "Perfect!", "成绩很不错！看得出你是个很有上进心的人" },
            { 80, "Perfect!", "成绩很不错！看得出你是个很有上进心的人" },
            { 81, "Very Perfect!", "非常棒！" },
            { 99, "Very Perfect!", "非常棒！" },
            { 100, "God is coming!!!~", "你牛B！恭喜！！" },
            { 101, "", "" },
            { -1, "", "" },
        };
        // The score also goes into the row's name, so a failure tells which edge broke.
        for (const auto& row : rows)
            QTest::addRow("score %d", row.score) << row.score << QString(row.english) << QString(row.chinese);
    }
    void gradeBandsMeetAtTheirEdges()
    {
        QFETCH(int, score);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QCOMPARE(q(gradeText(Language::English, score)), english);
        QCOMPARE(q(gradeText(Language::Chinese, score)), chinese);
    }

    // Unlike the precision text, the score drops its fraction: 199 of 200 is 99.5 and gives 99, so
    // 100 needs every answer right.
    void scoreIsTruncated()
    {
        QCOMPARE(testScore(199, 200), 99);
        QCOMPARE(testScore(2, 3), 66);
        // Guards the arithmetic: a result even slightly below 53 would be cut to 52.
        QCOMPARE(testScore(53, 100), 53);
        QCOMPARE(testScore(0, 1), 0);
    }

    // Heading, score, grade and totals are separated by blank lines, which makes seven lines and
    // six line breaks, with none after the last. The wrong count is derived: 3 asked less 2
    // correct leaves 1.
    void scoreReportIsSevenLinesJoinedByCrLf()
    {
        QCOMPARE(q(scoreReportText(Language::English, 66, 3, 2)),
            QString("      = Score Report =\r\n\r\nScore: 66\r\n\r\nNice,add oil!\r\n\r\nTotal: 3; Correct: 2; Wrong: 1"));
        QCOMPARE(q(scoreReportText(Language::Chinese, 0, 1, 0)),
            QString("      = 成 绩 单 =\r\n\r\n你的总分是: 0\r\n\r\n放弃吧，孩子！\r\n\r\n题目数: 1; 正确: 0; 错误: 1"));
        QCOMPARE(q(scoreReportTitle(Language::English)), QString("Score Report"));
        // The Chinese title has no spaces between its characters, while the heading inside the
        // report does, so one cannot stand in for the other.
        QCOMPARE(q(scoreReportTitle(Language::Chinese)), QString("成绩单"));
    }

    // The device picks the opening words and also which codes are known. 66 and 68 have texts for
    // input only, 100 for output only, and a code foreign to the device falls back to the unknown
    // error.
    void midiFailureTextsByResultCode_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("output, 2, English") << false << false << 2
                                            << "Init sound card failed.Device ID out of range,please check the cable connecting well.";
        QTest::newRow("output, 4, English") << false << false << 4 << "Init sound card failed.The resouce is not inough,restart the PC.";
        QTest::newRow("output, 7, Chinese") << false << true << 7 << "初始化声卡失败:不能分配或锁定内存，请重启电脑再试。";
        QTest::newRow("output knows no 66") << false << false << 66 << "Init sound card failed.Unknown error";
        QTest::newRow("output knows no 68, Chinese") << false << true << 68 << "初始化声卡失败:未指定的错误。";
        QTest::newRow("input, 68, Chinese") << true << true << 68 << "初始外接琴失败:MIDI 映射中的端口不存在, 只有打开映射程序才可能发生。";
        QTest::newRow("input, 66, English") << true << false << 66 << "Attached keyboard connecting failed:There has no MIDI mapping now.";
        QTest::newRow("input, 68, English") << true << false << 68 << "Attached keyboard connecting failed:MIDI port not found";
        QTest::newRow("input, 66, Chinese") << true << true << 66 << "初始外接琴失败:当前没有 MIDI 映射, 只有打开映射程序才可能发生。";
        QTest::newRow("input, 2, Chinese") << true << true << 2 << "初始外接琴失败:设备ID超界，请检查钢琴是否连接好。";
        QTest::newRow("input, 4, Chinese") << true << true << 4 << "初始外接琴失败:指定的资源已被分配，请重启电脑再试。";
        QTest::newRow("input, other, English") << true << false << 1 << "Attached keyboard connecting failed:Unknown error";
        QTest::newRow("output, no sound server, English")
            << false << false << 100
            << "Init sound card failed.No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.";
        QTest::newRow("output, no sound server, Chinese")
            << false << true << 100 << "初始化声卡失败:没有声音服务（PulseAudio、PipeWire 或 JACK）响应，程序将静音运行。";
        QTest::newRow("input knows no 100") << true << false << 100 << "Attached keyboard connecting failed:Unknown error";
    }
    void midiFailureTextsByResultCode()
    {
        QFETCH(bool, input);
        QFETCH(bool, chinese);
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(q(midiFailureText(chinese ? Language::Chinese : Language::English, input ? MidiDevice::Input : MidiDevice::Output, code)),
            text);
        // The caption depends on the language alone; it is simply checked again with every row.
        QCOMPARE(q(errorCaption(chinese ? Language::Chinese : Language::English)), chinese ? QString("错误") : QString("Error"));
    }

    // Only the letter and its sign are translated; the octave number stays as it is.
    void notesAreNamedAsEachLanguageNamesThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "en"
                                 << "B3"
                                 << "B3";
        QTest::newRow("Chinese keeps the letters") << "zh_CN"
                                                   << "B3"
                                                   << "B3";
        // German calls B natural H and keeps the letter B for B flat, so this row and the B flat
        // row below must hold together.
        QTest::newRow("German B is H") << "de"
                                       << "B3"
                                       << "H3";
        QTest::newRow("German A stays") << "de"
                                        << "A4"
                                        << "A4";
        // A sign in front of the letter stays there unchanged, whereas one after the letter is
        // turned into a proper ♯ or ♭.
        QTest::newRow("French, sign kept") << "fr"
                                           << "#F4"
                                           << "#Fa4";
        QTest::newRow("Spanish") << "es"
                                 << "G2"
                                 << "Sol2";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "C7"
                                              << "Dó7";
        QTest::newRow("Japanese") << "ja"
                                  << "E5"
                                  << "ミ5";
        QTest::newRow("Russian") << "ru"
                                 << "D3"
                                 << "ре3";
        QTest::newRow("no note: left alone") << "fr"
                                             << "X1"
                                             << "X1";
        QTest::newRow("German sharp") << "de"
                                      << "F#4"
                                      << "Fis4";
        QTest::newRow("German B flat") << "de"
                                       << "Bb3"
                                       << "B3";
        // E flat is Es, not Ees, so the flat ending cannot simply be appended to every letter.
        QTest::newRow("German E flat") << "de"
                                       << "Eb5"
                                       << "Es5";
        QTest::newRow("French flat after the syllable") << "fr"
                                                        << "Bb4"
                                                        << "Si♭4";
        QTest::newRow("English sign") << "en"
                                      << "C#4"
                                      << "C♯4";
    }

    // Fifths count the signature's signs, negative for flats and positive for sharps. Each name
    // pairs the major key with its relative minor: -2 gives B flat major and G minor, 6 gives F
    // sharp major and D sharp minor.
    void keysAreNamedAsEachLanguagesBooksNameThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("fifths");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en" << -2 << "B♭ major / G minor";
        QTest::newRow("de flats") << "de" << -2 << "B-Dur / g-Moll";
        QTest::newRow("de sharps") << "de" << 6 << "Fis-Dur / dis-Moll";
        QTest::newRow("de seven flats") << "de" << -7 << "Ces-Dur / as-Moll";
        QTest::newRow("de E flat") << "de" << -3 << "Es-Dur / c-Moll";
        // Key names spell the sign as a word, where French note names use ♭. The minor key is in
        // lower case.
        QTest::newRow("fr") << "fr" << -2 << "Si bémol majeur / sol mineur";
        QTest::newRow("es") << "es" << 6 << "Fa sostenido mayor / re sostenido menor";
        QTest::newRow("pt_BR") << "pt_BR" << -2 << "Si bemol maior / sol menor";
        QTest::newRow("ru") << "ru" << -2 << "Си-бемоль мажор / соль минор";
        // Japanese keys use their own letter names, not the syllables used for notes, with the
        // sign in front.
        QTest::newRow("ja flats") << "ja" << -2 << "変ロ長調 / ト短調";
        QTest::newRow("ja sharps") << "ja" << 6 << "嬰ヘ長調 / 嬰ニ短調";
        QTest::newRow("zh_CN") << "zh_CN" << -2 << "降B大调 / g小调";
        QTest::newRow("zh_CN C") << "zh_CN" << 0 << "C大调 / a小调";
    }
    void keysAreNamedAsEachLanguagesBooksNameThem()
    {
        QFETCH(QString, language);
        QFETCH(int, fifths);
        QFETCH(QString, name);
        QCOMPARE(q(keyNameIn(Language(language), fifths)), name);
    }
    // Uses the note table above; Qt pairs the two by name, so the key tests standing between them
    // do not matter.
    void notesAreNamedAsEachLanguageNamesThem()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        QFETCH(QString, name);
        QCOMPARE(q(noteNameIn(Language(language), note.toStdString())), name);
    }
};

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
