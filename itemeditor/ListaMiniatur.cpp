/*
 * Runs the thumbnail column: one non-wrapping column of icon items, each drawn by a delegate from
 * pictures that MiniaturyZdjec supplies in the background. The delegate asks for the picture every
 * time it paints. If the picture is not ready, it draws an empty frame, and the cache's gotowa
 * signal later repaints the viewport so the picture appears. Only drags that carry local file URLs
 * are accepted, and their paths are sent out as plikiUpuszczone after the drop is over.
 */
#include "itemeditor/ListaMiniatur.h"

#include "itemeditor/MiniaturyZdjec.h"
#include "itemeditor/RysowanieZdjec.h"
#include "platform/CzytanieObrazow.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>

namespace {

// Keeps only the URLs that point to local files. A drag that carries only web links gives an empty
// list and is refused.
QStringList plikiLokalne(const QMimeData *dane)
{
    QStringList pliki;
    if (!dane || !dane->hasUrls())
        return pliki;
    for (const QUrl &adres : dane->urls()) {
        if (adres.isLocalFile())
            pliki << adres.toLocalFile();
    }
    return pliki;
}

// Paints each item as its framed picture; the caption and the focus mark are not drawn.
class RysownikMiniatur : public QStyledItemDelegate
{
public:
    RysownikMiniatur(MiniaturyZdjec *miniatury, QListWidget *lista)
        : QStyledItemDelegate(lista), m_miniatury(miniatury), m_lista(lista)
    {
    }

    // Every item has the same fixed size whatever it holds, which matches setUniformItemSizes.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {ListaMiniatur::SzerokoscPozycji, ListaMiniatur::WysokoscPozycji};
    }

    void paint(QPainter *plotno, const QStyleOptionViewItem &opcje, const QModelIndex &indeks) const override
    {
        // The box starts at the item's top-left corner and always uses the fixed item size.
        const QRect pole(opcje.rect.topLeft(), sizeHint(opcje, indeks));
        const QString sciezka = indeks.data(Qt::UserRole).toString();
        // pobierz returns at once. A thumbnail that is not ready starts loading, and this item is
        // repainted once it arrives.
        const MiniaturyZdjec::Miniatura miniatura = m_miniatury->pobierz(sciezka, pole.size());
        plotno->fillRect(pole, m_lista->palette().color(QPalette::Base));
        // While the file is still being read, only an empty frame is drawn on the filled
        // background.
        if (!miniatura.gotowa) {
            RysujPustaRamke(*plotno, pole, ListaMiniatur::Margines);
            return;
        }
        ParametryRysowania p;
        p.Plotno = plotno;
        p.Prostokat = pole;
        p.Margines = ListaMiniatur::Margines;
        p.Zaznaczone = opcje.state.testFlag(QStyle::State_Selected);
        p.Sciezka = sciezka;
        p.KolorTla = m_lista->palette().color(QPalette::Base);
        p.PelnaJakosc = true;
        RysujObraz(p, miniatura.obraz, miniatura.rozmiar);
        // For a file too large to read, the notice text is wrapped inside a margin of 14 pixels
        // (Margines 10 plus 4).
        if (miniatura.zaDuze) {
            const int m = ListaMiniatur::Margines + 4;
            // save and restore stop the pen change from affecting later painting.
            plotno->save();
            plotno->setPen(m_lista->palette().color(QPalette::Text));
            plotno->drawText(pole.adjusted(m, m, -m, -m), Qt::AlignCenter | Qt::TextWordWrap, TekstZaDuzegoZdjecia);
            plotno->restore();
        }
    }

private:
    MiniaturyZdjec *m_miniatury;
    QListWidget *m_lista;
};

}

ListaMiniatur::ListaMiniatur(QWidget *parent) : QListWidget(parent)
{
    // The cache is a child of the list and is destroyed with it. It uses the same Margines as the
    // painter, so pictures are decoded at the size they are drawn at.
    m_miniatury = new MiniaturyZdjec(Margines, this);
    setItemDelegate(new RysownikMiniatur(m_miniatury, this));
    setViewMode(QListView::IconMode);
    // Items run from top to bottom in a single column that never wraps.
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setSpacing(0);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    // Drops arrive at the viewport, the child under the cursor.
    viewport()->setAcceptDrops(true);
    QPalette kolory = palette();
    // The painter fills each item with this white base colour.
    kolory.setColor(QPalette::Base, Qt::white);
    setPalette(kolory);
    // Any finished thumbnail repaints the whole viewport; the path the signal carries is not used.
    connect(m_miniatury, &MiniaturyZdjec::gotowa, viewport(), qOverload<>(&QWidget::update));
}

int ListaMiniatur::zaznaczonaPozycja() const
{
    const QList<QListWidgetItem *> zaznaczone = selectedItems();
    // In single selection mode at most one item can be selected, so the first selected item is the
    // only one.
    return zaznaczone.isEmpty() ? -1 : row(zaznaczone.constFirst());
}

void ListaMiniatur::dragEnterEvent(QDragEnterEvent *zdarzenie)
{
    if (plikiLokalne(zdarzenie->mimeData()).isEmpty())
        zdarzenie->ignore();
    else
        zdarzenie->acceptProposedAction();
}

void ListaMiniatur::dragMoveEvent(QDragMoveEvent *zdarzenie)
{
    // Checked again on every move, so the drop stays accepted wherever the cursor goes over the
    // list.
    if (plikiLokalne(zdarzenie->mimeData()).isEmpty())
        zdarzenie->ignore();
    else
        zdarzenie->acceptProposedAction();
}

void ListaMiniatur::dropEvent(QDropEvent *zdarzenie)
{
    const QStringList pliki = plikiLokalne(zdarzenie->mimeData());
    if (pliki.isEmpty()) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->acceptProposedAction();
    // Handled once the drop has ended: adding a file may show a message or a dialog.
    QMetaObject::invokeMethod(this, [this, pliki] { emit plikiUpuszczone(pliki); }, Qt::QueuedConnection);
}
