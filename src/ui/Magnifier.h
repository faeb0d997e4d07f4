// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier window Form3: a still, enlarged copy of the staff, stretched
// to fill the window. Its own close box only hides it.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace velmora {

class StretchedPicture : public QWidget {
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget* parent)
        : QWidget(parent)
    {
    }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
};

class Magnifier : public QWidget {
    Q_OBJECT
public:
    Magnifier();
    void setPicture(const QPixmap& picture) { m_image->setPicture(picture); }
    const QPixmap& picture() const { return m_image->picture(); }
    // Runs `then` once the window, shown, has its frame from the window
    // manager: at once if it has been painted since it was shown, else after
    // its first paint (on X11 the frame comes some events after show()).
    void whenFramed(std::function<void()> then);
    // After the window was moved, by the learner or the program.
    std::function<void()> onMoved;

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    StretchedPicture* m_image;
    bool m_painted = false;
    std::function<void()> m_whenFramed;
};

} // namespace velmora
