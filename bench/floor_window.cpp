// SPDX-License-Identifier: GPL-3.0-or-later
// The floor Velmora's start-up is measured against: a bare Qt Widgets window
// of the same size, with the same font set-up and a line of text in each of
// the scripts Velmora's first frame shows (its instrument list names each
// instrument in Chinese too), that reports its start-up the way Velmora does.
// Nothing else is linked.
#include "StartupReport.h"
#include "WindowFont.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    velmora::StartupReport startup;
    startup.stepDone("main");
    QApplication application(argc, argv);
    startup.stepDone("application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFont(velmora::windowFont());
    window.setFixedSize(915, 341);
    auto* text = new QLabel(QStringLiteral("Basic practice: 0 right, 0 wrong. Precision 0.0%"), &window);
    text->setGeometry(8, 300, 600, 16);
    auto* chinese = new QLabel(QStringLiteral("Acoustic Grand Piano 大钢琴（声学钢琴）"), &window);
    chinese->setGeometry(8, 320, 600, 16);
    startup.stepDone("window built");
    startup.watchFirstPaint(&window);
    window.show();
    return application.exec();
}
