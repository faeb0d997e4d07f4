// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include "Engraving.h"
#include "MusicFont.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace velmora {

// Engraves each part in turn to the width of the page and paints its systems down the sheet,
// starting a new page where the next system would run into the foot. Drawing is in the writer's
// device units, 300 to the inch, while the engraving measures in staff spaces, so `space` converts
// between the two. A file that cannot be opened is noticed at painter.begin, before anything is
// drawn.
bool writeWorksheet(
    const QString& path, const std::vector<Music>& parts, const QString& title, const QString& subtitle, const MusicFont& font)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velmora"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const double pageWidth = writer.width();
    const double pageHeight = writer.height();
    // About 20.7 units at 300 to the inch, so the 174 mm between the side margins give engrave a
    // width of about 99 staff spaces.
    const double space = 1.75 / 25.4 * writer.resolution(); // a staff space of 1.75 mm, as printed music has
    const double systemGap = 3 * space;
    int page = 1;
    const auto pageNumber = [&] {
        QFont small(QStringLiteral("DejaVu Serif"));
        small.setPointSizeF(9);
        painter.setFont(small);
        painter.drawText(QRectF(0, pageHeight - 60, pageWidth, 60), Qt::AlignCenter, QString::number(page));
    };

    QFont heading(QStringLiteral("DejaVu Serif"));
    heading.setPointSizeF(18);
    painter.setFont(heading);
    const QRectF titleBox(0, 0, pageWidth, 110);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop, title);
    QFont line(QStringLiteral("DejaVu Serif"));
    line.setPointSizeF(10);
    line.setItalic(true);
    painter.setFont(line);
    painter.drawText(QRectF(0, titleBox.bottom(), pageWidth, 60), Qt::AlignHCenter | Qt::AlignTop, subtitle);
    double y = titleBox.bottom() + 100;
    for (const Music& music : parts) {
        const Engraving engraving = engrave(music, pageWidth / space);
        for (const SystemPlace& system : engraving.systems) {
            const double height = (system.bottom - system.top) * space;
            // The foot keeps 80 units clear, 60 of them for the page number.
            if (y + height > pageHeight - 80 && y > 0) {
                // The number goes on before newPage, since the painter then draws on the next
                // sheet.
                pageNumber();
                writer.newPage();
                ++page;
                y = 0;
            }
            paintEngraving(painter, engraving, font, QPointF(0, y), space, system.top, system.bottom + 0.01);
            y += height + systemGap;
        }
    }
    // The loop numbers a page only on leaving it, so the last one is numbered here.
    pageNumber();
    return painter.end();
}

} // namespace velmora
