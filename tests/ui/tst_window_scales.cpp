// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at the desktop's scale factor (QT_SCALE_FACTOR, one run per
// factor): no caption is wider than its control, in any language.
#include "WindowRig.h"

#include "KeyboardDialog.h"
#include "Panels.h"
#include "ProgressWindow.h"
#include "StudioWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

Q_DECLARE_METATYPE(velmora::Language)

class WindowScalesTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<Language>("language");
        QVERIFY(Language::available().size() >= 8); // English, Chinese and the six
        for (const Language& language : Language::available())
            QTest::newRow(qPrintable(language.code())) << language;
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(Language, language);
        WindowRig rig(language);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        QStringList clipped;
        const auto tooWide = [&clipped](const QWidget* control, const QString& text, int needed, int room) {
            if (needed > room)
                clipped << QString("%1 \"%2\": needs %3, has %4").arg(control->objectName(), text).arg(needed).arg(room);
        };
        for (QAbstractButton* option : rig.window->findChildren<QAbstractButton*>()) {
            if (!option->isVisible() || option->text().isEmpty())
                continue;
            // Where the style starts the caption, plus the caption's width.
            QStyleOptionButton style;
            style.initFrom(option);
            const bool radio = qobject_cast<QRadioButton*>(option) != nullptr;
            const QRect contents
                = option->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, option);
            const int needed = contents.left() + option->fontMetrics().horizontalAdvance(option->text());
            if (needed > option->width())
                clipped
                    << QString("%1 \"%2\": needs %3, has %4").arg(option->objectName(), option->text()).arg(needed).arg(option->width());
        }
        for (QLabel* label : rig.window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || label->objectName().isEmpty())
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
            if (needed > label->width())
                clipped << QString("%1 \"%2\": needs %3, has %4").arg(label->objectName(), label->text()).arg(needed).arg(label->width());
        }
        // The function buttons and the white keys: each line of the caption
        // within the bevel; a left-aligned one from where it starts, 2 pixels in.
        for (BevelPanel* panel : rig.window->findChildren<BevelPanel*>()) {
            if (panel->width() < 25 || panel->caption().isEmpty())
                continue;
            const int room = panel->captionAlignment() & Qt::AlignLeft ? panel->width() - 4 : panel->width() - 2;
            for (const QString& line : panel->caption().split('\n'))
                tooWide(panel, line, panel->fontMetrics().horizontalAdvance(line), room);
        }
        // Labels that grow to their caption must stop short of the list beside them.
        for (const auto& [labelName, listName] : { std::pair { "Label10", "cbTime" }, std::pair { "Label11", "cbYS" } }) {
            const auto* label = rig.find<QLabel>(labelName);
            const auto* list = rig.find<QComboBox>(listName);
            tooWide(label, label->text(), label->x() + label->fontMetrics().horizontalAdvance(label->text()), list->x() - 2);
        }
        // The test lengths within their narrow list, beside its arrow.
        auto* lengths = rig.find<QComboBox>("cbTime");
        QStyleOptionComboBox box;
        box.initFrom(lengths);
        const int textRoom = lengths->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, lengths).width() - 4;
        for (int item = 0; item < lengths->count(); ++item)
            tooWide(lengths, lengths->itemText(item), lengths->fontMetrics().horizontalAdvance(lengths->itemText(item)), textRoom);
        for (QGroupBox* group : rig.window->findChildren<QGroupBox*>()) {
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
            if (needed > group->width())
                clipped << QString("%1 \"%2\"").arg(group->objectName(), group->title());
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(QString("at scale %1: ").arg(rig.window->devicePixelRatioF()) + clipped.join("; ")));
    }

    // The main window and its dialogs in each language, as pictures to look
    // at (renders/ in the test's working folder): what a fit test cannot
    // judge, a translation that fits but reads badly, shows there. At scale 1
    // the main window and the keyboard dialog, which show nothing that
    // changes from run to run, must match the pictures that were looked at
    // (tests/ui/renders/); after a deliberate change, look at the new ones
    // and copy them there.
    void rendersOfEachLanguage_data() { everyCaptionFitsItsControl_data(); }
    void rendersOfEachLanguage()
    {
        QFETCH(Language, language);
        WindowRig rig(language);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        rig.find<QCheckBox>("cbShowKey")->click();
        rig.window->showKeyboardDialog();
        rig.window->showProgress();
        rig.window->showStudio();
        const QString scale = QString::number(rig.window->devicePixelRatioF());
        QVERIFY(QDir().mkpath("renders"));
        const std::pair<QWidget*, const char*> windows[] = { { rig.window.get(), "main" }, { rig.window->keyboardDialog(), "keyboard" },
            { rig.window->progressWindow(), "progress" }, { rig.window->studioWindow(), "studio" } };
        for (const auto& [window, name] : windows) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QString file = QString("%1-%2-x%3.png").arg(language.code(), name, scale);
            const QImage render = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(render.save("renders/" + file));
            if (scale != "1" || window == rig.window->progressWindow() || window == rig.window->studioWindow())
                continue;
            const QString reference = QStringLiteral(VELMORA_SOURCE_DIR "/tests/ui/renders/") + file;
            QVERIFY2(QImage(reference).convertToFormat(QImage::Format_ARGB32) == render,
                qPrintable(QString("renders/%1 differs from %2").arg(file, reference)));
        }
    }
};

QTEST_MAIN(WindowScalesTest)
#include "tst_window_scales.moc"
