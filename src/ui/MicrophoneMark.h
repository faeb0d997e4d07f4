// SPDX-License-Identifier: GPL-3.0-or-later
// A small microphone beside the keys: shown while the program listens to the
// learner's instrument. Drawn as lines, so it is sharp at any scale.
#pragma once

#include <QWidget>

namespace velmora {

class MicrophoneMark : public QWidget {
    Q_OBJECT
public:
    explicit MicrophoneMark(QWidget* parent);
    QSize sizeHint() const override { return { 16, 16 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
