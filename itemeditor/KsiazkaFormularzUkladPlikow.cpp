// The item editor's photo column and its page of documents and web links.
#include "itemeditor/KsiazkaFormularz.h"

#include "itemeditor/ListaMiniatur.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

// Builds two parts of the item editor's window: a fixed-width column of photo thumbnails with a
// row of five tool buttons, and a documents page with a two-column list of names and files or URLs
// next to a column of push buttons. Each builder creates its widgets, stores them in the editor's
// members and connects their signals to the editor's slots. The handlers elsewhere in the editor
// then work through these members. The two move buttons start disabled, and ListView1SelectItem
// enables them from the selection. The documents page runs its own selection handler once at the
// end, so its buttons start in the state that handler gives for an empty list.
QWidget *TFormDKsiazka::zbudujKolumneZdjec()
{
    auto *kolumna = new QFrame(this);
    kolumna->setObjectName(QStringLiteral("PanelZdjecia"));
    auto *uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);

    ListView1 = new ListaMiniatur(kolumna);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // A change of selection sets which of the buttons below can be used. A double-click opens the
    // enlargement, as BitBtnPowieksz does.
    connect(ListView1, &QListWidget::itemSelectionChanged, this, &TFormDKsiazka::ListView1SelectItem);
    connect(ListView1, &QListWidget::doubleClicked, this, &TFormDKsiazka::Powieksz);
    // Dropped files are added one by one, in the order they were dropped. Each file goes through
    // DodajUpuszczonyPlik's checks on its own, so a rejected file does not stop the files after
    // it.
    connect(ListView1, &ListaMiniatur::plikiUpuszczone, this, [this](const QStringList &pliki) {
        for (const QString &plik : pliki)
            DodajUpuszczonyPlik(plik);
    });
    // With stretch factor 1 the thumbnail list takes all the column height that the button row
    // below does not use.
    uklad->addWidget(ListView1, 1);

    // The buttons are children of the column, so they are deleted with it. Their icons come from
    // the current style's standard set.
    const auto przycisk = [kolumna](const char *nazwa, QStyle::StandardPixmap ikona, const QString &podpowiedz) {
        auto *p = new QToolButton(kolumna);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setIcon(kolumna->style()->standardIcon(ikona));
        p->setToolTip(podpowiedz);
        p->setIconSize(QSize(16, 16));
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    BitBtnPowieksz = przycisk("BitBtnPowieksz", QStyle::SP_FileDialogContentsView,
                              QStringLiteral("Powiększenie wybranego zdjęcia"));
    BitBtn4 = przycisk("BitBtn4", QStyle::SP_FileDialogNewFolder, QStringLiteral("Wstawienie nowego zdjęcia"));
    BitBtnUsun = przycisk("BitBtnUsun", QStyle::SP_TrashIcon, QStringLiteral("Usunięcie zaznaczonego zdjęcia"));
    SpeedButtonGora = przycisk("SpeedButtonGora", QStyle::SP_ArrowUp, QStringLiteral("Przesuń w górę"));
    SpeedButtonDol = przycisk("SpeedButtonDol", QStyle::SP_ArrowDown, QStringLiteral("Przesuń w dół"));
    // Neither direction is allowed until a selection makes a move possible. ListView1SelectItem
    // decides this from the selected position.
    SpeedButtonGora->setEnabled(false);
    SpeedButtonDol->setEnabled(false);
    connect(BitBtnPowieksz, &QToolButton::clicked, this, &TFormDKsiazka::Powieksz);
    connect(BitBtn4, &QToolButton::clicked, this, &TFormDKsiazka::BitBtn4Click);
    connect(BitBtnUsun, &QToolButton::clicked, this, &TFormDKsiazka::BitBtnUsunClick);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormDKsiazka::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormDKsiazka::SpeedButtonDolClick);

    auto *przyciski = new QHBoxLayout;
    przyciski->setSpacing(1);
    for (QToolButton *p : {BitBtnPowieksz, BitBtn4, BitBtnUsun, SpeedButtonGora, SpeedButtonDol})
        przyciski->addWidget(p);
    uklad->addLayout(przyciski);

    // The width is one thumbnail item plus 30 pixels: 120 + 30 = 150. The list never wraps and has
    // no horizontal scroll bar, so this width holds the whole column.
    kolumna->setFixedWidth(ListaMiniatur::SzerokoscPozycji + 30);
    return kolumna;
}

QWidget *TFormDKsiazka::zbudujStroneDokumenty()
{
    auto *strona = new QWidget;
    strona->setObjectName(QStringLiteral("TabSheetDokumenty"));
    auto *uklad = new QHBoxLayout(strona);
    uklad->setContentsMargins(8, 8, 8, 8);

    ListViewPlikiDodatkowe = new QTreeWidget(strona);
    ListViewPlikiDodatkowe->setObjectName(QStringLiteral("ListViewPlikiDodatkowe"));
    ListViewPlikiDodatkowe->setColumnCount(2);
    ListViewPlikiDodatkowe->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Plik / URL")});
    ListViewPlikiDodatkowe->setColumnWidth(0, 120);
    ListViewPlikiDodatkowe->setColumnWidth(1, 300);
    // No tree decoration is drawn, because the rows form a flat list of name and file/URL pairs.
    ListViewPlikiDodatkowe->setRootIsDecorated(false);
    ListViewPlikiDodatkowe->setUniformRowHeights(true);
    ListViewPlikiDodatkowe->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPlikiDodatkowe->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows cannot be edited in place. Editing goes through EdycjaPliku, which a double-click or
    // ButtonEdytuj reaches.
    ListViewPlikiDodatkowe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPlikiDodatkowe->setAllColumnsShowFocus(true);
    // The list uses the tooltip background colour. Its inactive highlight colours are copied from
    // the active ones, so the selected row looks the same when focus moves to a button.
    QPalette kolory = ListViewPlikiDodatkowe->palette();
    kolory.setColor(QPalette::Base, kolory.color(QPalette::ToolTipBase));
    kolory.setColor(QPalette::Inactive, QPalette::Highlight, kolory.color(QPalette::Active, QPalette::Highlight));
    kolory.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    kolory.color(QPalette::Active, QPalette::HighlightedText));
    ListViewPlikiDodatkowe->setPalette(kolory);
    connect(ListViewPlikiDodatkowe, &QTreeWidget::itemSelectionChanged, this,
            &TFormDKsiazka::ListViewPlikiDodatkoweSelectItem);
    connect(ListViewPlikiDodatkowe, &QTreeWidget::itemDoubleClicked, this, &TFormDKsiazka::EdycjaPliku);
    uklad->addWidget(ListViewPlikiDodatkowe, 1);

    const auto przycisk = [strona](const char *nazwa, const QString &napis) {
        auto *p = new QPushButton(napis, strona);
        p->setObjectName(QString::fromLatin1(nazwa));
        // With autoDefault off, Enter never presses one of these buttons just because it has
        // focus.
        p->setAutoDefault(false);
        p->setMinimumWidth(90);
        return p;
    };
    Button1 = przycisk("Button1", QStringLiteral("Dodaj ..."));
    ButtonEdytuj = przycisk("ButtonEdytuj", QStringLiteral("Edytuj ..."));
    ButtonPokaz = przycisk("ButtonPokaz", QStringLiteral("Pokaż"));
    ButtonUsun = przycisk("ButtonUsun", QStringLiteral("Usuń ..."));
    connect(Button1, &QPushButton::clicked, this, &TFormDKsiazka::Button1Click);
    connect(ButtonEdytuj, &QPushButton::clicked, this, &TFormDKsiazka::EdycjaPliku);
    connect(ButtonPokaz, &QPushButton::clicked, this, &TFormDKsiazka::ButtonPokazClick);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormDKsiazka::ButtonUsunClick);

    auto *przyciski = new QVBoxLayout;
    for (QPushButton *p : {Button1, ButtonEdytuj, ButtonPokaz, ButtonUsun})
        przyciski->addWidget(p);
    // The stretch keeps the four buttons together at the top of their column.
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    // The list is still empty here, so the buttons start in the state the handler gives when
    // nothing is selected.
    ListViewPlikiDodatkoweSelectItem();
    return strona;
}
