/*
 * Holds fixed colours and draws a 12-pixel arrow icon for the main list.
 */
#include "mainwindow/ListLook.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace ListLook {

QColor tloInfo()
{
    return QColor(0xFF, 0xFF, 0xE1);
}

QColor tloParzyste()
{
    return QColor(Qt::white);
}

QIcon strzalka(bool malejaco)
{
    constexpr int bok = 12;
    QPixmap obraz(bok, bok);
    // A transparent fill leaves only the triangle visible.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    // Descending has its base at y 4 and its tip at y 9, so it points down; ascending mirrors this
    // with its tip at y 3.
    const QPolygonF trojkat = malejaco ? QPolygonF({QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)})
                                       : QPolygonF({QPointF(2, 8), QPointF(10, 8), QPointF(6, 3)});
    p.drawPolygon(trojkat);
    p.end();
    return QIcon(obraz);
}

}
