// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at the desktop's scale factor (QT_SCALE_FACTOR, one run per
// factor): no caption is wider than its control, in either language.
#include "WindowRig.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

class WindowScalesTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(bool, chinese);
        WindowRig rig(chinese ? Language::Chinese : Language::English);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        QStringList clipped;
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
        for (QGroupBox* group : rig.window->findChildren<QGroupBox*>()) {
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
            if (needed > group->width())
                clipped << QString("%1 \"%2\"").arg(group->objectName(), group->title());
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(QString("at scale %1: ").arg(rig.window->devicePixelRatioF()) + clipped.join("; ")));
    }
};

QTEST_MAIN(WindowScalesTest)
#include "tst_window_scales.moc"
