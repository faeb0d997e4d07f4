// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier window Form3: a still, enlarged copy of the staff, stretched
// to fill the window. Its own close box only hides it.
#pragma once

#include <QPixmap>
#include <QWidget>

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

private:
    StretchedPicture* m_image;
};

} // namespace velmora
