/*
 * Scroll area that draws a report's pages one under another, either at a percentage scale or
 * fitted to the page width or the whole page. The vertical scroll value and the current page are
 * kept in step both ways: przejdzDoStrony scrolls to a page, scrollContentsBy works the page back
 * out of the scroll value, and both emit stronaZmieniona on a change. Any change of pages, scale
 * or size recomputes the scroll ranges in ulozPaski, and paintEvent draws only the pages that
 * cross the area being repainted.
 */
#include "reports/WidokStron.h"

#include "reports/document/ReportPages.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Odstep = 12;    // around and between pages, in screen pixels

}

WidokStron::WidokStron(QWidget *parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void WidokStron::ustawStrony(std::shared_ptr<const ReportPages> strony)
{
    m_strony = std::move(strony);
    // A new set of pages starts at page 1, or at 0 when there are none.
    m_biezaca = liczbaStron() > 0 ? 1 : 0;
    if (m_dopasowanie != Dopasowanie::Brak)
        dopasuj();
    ulozPaski();
    przejdzDoStrony(m_biezaca);
    viewport()->update();
}

int WidokStron::liczbaStron() const
{
    return m_strony ? m_strony->pageCount() : 0;
}

QSize WidokStron::rozmiarStrony() const
{
    if (!m_strony)
        return {};
    const QSize strona = m_strony->setup().pageSize;
    // For example, an 800 by 1130 page at 75% is 600 by 848.
    return {int(std::lround(strona.width() * m_skala / 100.0)), int(std::lround(strona.height() * m_skala / 100.0))};
}

int WidokStron::krok() const
{
    return rozmiarStrony().height() + Odstep;
}

int WidokStron::szerokoscTresci() const
{
    return rozmiarStrony().width() + 2 * Odstep;
}

void WidokStron::ulozPaski()
{
    const QSize widok = viewport()->size();
    // Pages and gaps are summed in 64 bits so that many pages cannot overflow; for example, 3
    // pages with krok 860 give 2592, and a 600 pixel high view gets a range up to 1992.
    const qint64 wysokosc = qint64(liczbaStron()) * krok() + Odstep;
    const int max = int(std::min<qint64>(wysokosc - widok.height(), std::numeric_limits<int>::max()));
    verticalScrollBar()->setRange(0, std::max(0, max));
    verticalScrollBar()->setPageStep(widok.height());
    horizontalScrollBar()->setRange(0, std::max(0, szerokoscTresci() - widok.width()));
    horizontalScrollBar()->setPageStep(widok.width());
}

void WidokStron::przejdzDoStrony(int strona)
{
    if (liczbaStron() == 0)
        return;
    strona = std::clamp(strona, 1, liczbaStron());
    // Near the end, the scroll value can be cut to the range maximum, so the page is taken from
    // the request rather than worked out of that value in scrollContentsBy.
    m_przewijanieZKodu = true;
    verticalScrollBar()->setValue((strona - 1) * krok());
    m_przewijanieZKodu = false;
    const bool zmiana = strona != m_biezaca;
    m_biezaca = strona;
    viewport()->update();
    if (zmiana)
        emit stronaZmieniona(m_biezaca);
}

void WidokStron::ustawSkale(int procent)
{
    m_dopasowanie = Dopasowanie::Brak;
    zmienSkale(procent);
}

void WidokStron::ustawDopasowanie(Dopasowanie dopasowanie)
{
    m_dopasowanie = dopasowanie;
    dopasuj();
}

void WidokStron::dopasuj()
{
    if (!m_strony || m_dopasowanie == Dopasowanie::Brak)
        return;
    const QSize strona = m_strony->setup().pageSize;
    const QSize widok = viewport()->size() - QSize(2 * Odstep + verticalScrollBar()->sizeHint().width(), 2 * Odstep);
    // For example, a free width of 744 pixels and an 800 pixel page give 93%; the whole-page mode
    // takes the height ratio instead if it is smaller, and at least 1% is kept.
    int procent = widok.width() * 100 / std::max(1, strona.width());
    if (m_dopasowanie == Dopasowanie::CalaStrona)
        procent = std::min(procent, widok.height() * 100 / std::max(1, strona.height()));
    zmienSkale(std::max(procent, 1));
}

void WidokStron::zmienSkale(int procent)
{
    const int strona = m_biezaca;
    const bool zmiana = procent != m_skala;
    m_skala = procent;
    ulozPaski();
    // krok changes with the scale, so the current page is scrolled to again.
    if (strona > 0)
        przejdzDoStrony(strona);
    viewport()->update();
    if (zmiana)
        emit skalaZmieniona(m_skala);
}

void WidokStron::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fit modes follow the window size.
    if (m_dopasowanie != Dopasowanie::Brak)
        dopasuj();
    ulozPaski();
}

void WidokStron::scrollContentsBy(int, int)
{
    viewport()->update();
    if (m_przewijanieZKodu || liczbaStron() == 0)
        return;
    // For example, a scroll value of 900 with krok 860 gives page 2.
    const int strona = std::clamp(verticalScrollBar()->value() / std::max(1, krok()) + 1, 1, liczbaStron());
    if (strona != m_biezaca) {
        m_biezaca = strona;
        emit stronaZmieniona(m_biezaca);
    }
}

void WidokStron::paintEvent(QPaintEvent *event)
{
    if (liczbaStron() == 0)
        return;
    QPainter painter(viewport());
    const QSize rozmiar = rozmiarStrony();
    const int widokSzer = viewport()->width();
    // The page is centred when it and its gaps fit in the view; otherwise it is shifted by the
    // horizontal scroll.
    const int lewo = rozmiar.width() + 2 * Odstep <= widokSzer ? (widokSzer - rozmiar.width()) / 2
                                                                : Odstep - horizontalScrollBar()->value();
    const qint64 gora = verticalScrollBar()->value();
    const QRect obszar = event->rect();
    // Only the pages that meet the repaint area are drawn.
    const int pierwsza = int(std::max<qint64>(0, (gora + obszar.top() - Odstep) / krok()));
    const int ostatnia = int(std::min<qint64>(liczbaStron() - 1, (gora + obszar.bottom()) / krok()));
    const qreal skala = m_skala / 100.0;
    for (int i = pierwsza; i <= ostatnia; ++i) {
        const QRect ramka(lewo, int(Odstep + qint64(i) * krok() - gora), rozmiar.width(), rozmiar.height());
        // A shadow 3 pixels down and to the right sits under the white page.
        painter.fillRect(ramka.translated(3, 3), palette().shadow());
        painter.fillRect(ramka, Qt::white);
        painter.save();
        painter.setClipRect(ramka);
        painter.translate(ramka.topLeft());
        // Pages paint in their own unscaled coordinates, and the painter scales them and clips
        // them to the frame.
        painter.scale(skala, skala);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_strony->paintPage(painter, i);
        painter.restore();
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(ramka.adjusted(0, 0, -1, -1));
        // the margins, dotted
        const QRect druk = m_strony->setup().printArea();
        const QRect marginesy(ramka.left() + int(druk.left() * skala), ramka.top() + int(druk.top() * skala),
                              int(druk.width() * skala), int(druk.height() * skala));
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawRect(marginesy);
    }
}
