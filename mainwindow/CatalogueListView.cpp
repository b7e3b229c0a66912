/*
 * Sets up the read-only, row-selecting table of the main list in its constructor and takes Return
 * and Enter in its key handling, sending them out as enterPressed.
 */
#include "mainwindow/CatalogueListView.h"

#include "mainwindow/ListLook.h"

#include <QHeaderView>
#include <QKeyEvent>

CatalogueListView::CatalogueListView(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);

    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, ListLook::tloInfo());
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    // The inactive highlight copies the active one, so the selected row keeps its colour after the
    // list loses focus.
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    setPalette(paleta);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // Rows have a fixed height of the font's line height plus 4, e.g. 20 pixels for a 16-pixel
    // font.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView *naglowek = horizontalHeader();
    naglowek->setSectionsClickable(true);
    naglowek->setHighlightSections(false);
    // Minimum 0 lets a column shrink to width 0, which hides it.
    naglowek->setMinimumSectionSize(0);
    naglowek->setStretchLastSection(false);
    naglowek->setSectionResizeMode(QHeaderView::Interactive);
    naglowek->setTextElideMode(Qt::ElideRight);
}

void CatalogueListView::keyPressEvent(QKeyEvent *event)
{
    // Both keys are accepted here and never reach QTableView.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
