/*
 * Repairs links to photo and document files that have moved. When the dialog is shown, it lists
 * the catalogue's missing links. The user builds a list of search folders, and Aktualizuj passes
 * the whole catalogue and those folders to NaprawLacza, then refreshes the missing list if
 * anything was found. The folder list is the search's only source: Foldery reads it in display
 * order, and ZnajdzWFolderach passes the same list on. Zmieniono tells the caller that a repair
 * took place; this dialog only ever sets it to true.
 */
#include "itemeditor/ListaFolderow.h"

#include "core/LaczaPlikow.h"
#include "core/ZnakiDanych.h"
#include "core/Zmienneglobalne.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The one shared instance; null until it is created.
TFormListaFolderowNaZdjecia *FormListaFolderowNaZdjecia = nullptr;

namespace {

// Builds the two information lists: single selection, uniform item sizes, and the tooltip
// background colour.
QListWidget *listaInformacyjna(const char *nazwa, QWidget *rodzic)
{
    auto *lista = new QListWidget(rodzic);
    lista->setObjectName(QString::fromLatin1(nazwa));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setUniformItemSizes(true);
    QPalette kolory = lista->palette();
    kolory.setColor(QPalette::Base, kolory.color(QPalette::ToolTipBase));
    lista->setPalette(kolory);
    return lista;
}

// With autoDefault off, Enter does not press a button just because it has focus.
QPushButton *przycisk(const char *nazwa, const QString &napis, QWidget *rodzic)
{
    auto *p = new QPushButton(napis, rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setAutoDefault(false);
    p->setMinimumWidth(110);
    return p;
}

// A list with its label above and its buttons at the right.
void dodajCzesc(QVBoxLayout *uklad, const QString &etykieta, QListWidget *lista,
                std::initializer_list<QPushButton *> przyciski)
{
    auto *napis = new QLabel(etykieta);
    napis->setWordWrap(true);
    // The label is linked to its list, so a mnemonic in the label would move focus to that list.
    napis->setBuddy(lista);
    uklad->addWidget(napis);
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(lista, 1);
    auto *kolumna = new QVBoxLayout;
    for (QPushButton *p : przyciski)
        kolumna->addWidget(p);
    kolumna->addStretch(1);
    wiersz->addLayout(kolumna);
    // Each part has stretch 1, so the two lists share the dialog's height equally.
    uklad->addLayout(wiersz, 1);
}

}

TFormListaFolderowNaZdjecia::TFormListaFolderowNaZdjecia(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormListaFolderowNaZdjecia"));
    setWindowTitle(QStringLiteral("Aktualizacja łączy do zdjęć i dokumentów"));
    setModal(true);

    ListBox1 = listaInformacyjna("ListBox1", this);
    ListBoxPliki = listaInformacyjna("ListBoxPliki", this);
    Button4 = przycisk("Button4", QStringLiteral("Aktualizuj"), this);
    Button1 = przycisk("Button1", QStringLiteral("Zamknij"), this);
    Button2 = przycisk("Button2", QStringLiteral("Dodaj folder"), this);
    Button3 = przycisk("Button3", QStringLiteral("Usuń"), this);

    auto *uklad = new QVBoxLayout(this);
    // The first part puts the missing links with Aktualizuj and Zamknij. The second puts the
    // search folders with the buttons that add and remove folders.
    dodajCzesc(uklad, QStringLiteral("Lista brakujących zdjęć i dokumentów"), ListBox1, {Button4, Button1});
    uklad->addSpacing(8);
    dodajCzesc(uklad,
               QStringLiteral("Lista zawiera foldery, które będą przeszukiwane w celu odszukania brakujących "
                              "zdjęć i dokumentów"),
               ListBoxPliki, {Button2, Button3});

    connect(Button4, &QPushButton::clicked, this, &TFormListaFolderowNaZdjecia::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TFormListaFolderowNaZdjecia::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormListaFolderowNaZdjecia::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormListaFolderowNaZdjecia::Button3Click);
    // Fixed at 656 x 473 pixels, so the user cannot resize the dialog.
    setFixedSize(656, 473);
}

bool TFormListaFolderowNaZdjecia::CzyIstnieje(const QString &sciezka) const
{
    return CzyIstniejeLacze(sciezka);
}

QString TFormListaFolderowNaZdjecia::ZnajdzWFolderach(const QString &sciezka) const
{
    // The leading :: calls the free function of the same name, not this member. It is given the
    // folders in list order.
    return ::ZnajdzWFolderach(sciezka, Foldery());
}

QStringList TFormListaFolderowNaZdjecia::Foldery() const
{
    QStringList foldery;
    // Reserves room for one entry per row before copying the texts.
    foldery.reserve(ListBoxPliki->count());
    for (int i = 0; i < ListBoxPliki->count(); ++i)
        foldery << ListBoxPliki->item(i)->text();
    return foldery;
}

// The missing list is rebuilt each time the dialog is shown, so it always reflects the catalogue
// as it is now.
void TFormListaFolderowNaZdjecia::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

void TFormListaFolderowNaZdjecia::FormActivate()
{
    ListBox1->clear();
    ListBox1->addItems(BrakujaceLacza(*Ksiegozbior.Kolekcja));
}

void TFormListaFolderowNaZdjecia::Button4Click()
{
    // Both lists must have entries. If either is empty, a message is shown and no search runs.
    if (ListBox1->count() == 0) {
        Prompts::current().message(
            QStringLiteral("Lista brakująch zdjęć i dokumentów jest pusta. Nie ma czego aktualizować!"));
        return;
    }
    if (ListBoxPliki->count() == 0) {
        Prompts::current().message(
            QStringLiteral("Lista przeszukiwanych folderów jest pusta. Dodaj foldery do przeszukiwania!"));
        return;
    }
    // NaprawLacza returns how many links it re-pointed. A result of 0 leaves Zmieniono and the
    // list unchanged, but the count is reported in both cases.
    const int odszukane = NaprawLacza(*Ksiegozbior.Kolekcja, Foldery());
    if (odszukane > 0) {
        Zmieniono = true;
        FormActivate();
    }
    Prompts::current().message(QStringLiteral("Odszukano [") + QString::number(odszukane) +
                               QStringLiteral("] plików."));
}

void TFormListaFolderowNaZdjecia::Button2Click()
{
    // An empty name means the folder choice was cancelled.
    const QString folder = Prompts::current().folderName(QString(), QString());
    if (folder.isEmpty())
        return;
    // Links found there would not lead to their files once saved.
    if (MaNiedozwoloneZnaki(folder)) {
        Prompts::current().message(QStringLiteral("Nie można dodać folderu, którego nazwa zawiera niedozwolone znaki "
                                                  "(np. znaki sterujące): ") + folder);
        return;
    }
    const QList<QListWidgetItem *> zaznaczone = ListBoxPliki->selectedItems();
    // The new folder goes above the selected one, or at the top when nothing is selected. Example:
    // with A and B listed and B selected, adding C gives A, C, B. Because the search follows the
    // list order, C is searched before B.
    const int pozycja = zaznaczone.isEmpty() ? 0 : ListBoxPliki->row(zaznaczone.constFirst());
    ListBoxPliki->insertItem(pozycja, folder);
}

void TFormListaFolderowNaZdjecia::Button3Click()
{
    const QList<QListWidgetItem *> zaznaczone = ListBoxPliki->selectedItems();
    if (!zaznaczone.isEmpty())
        delete ListBoxPliki->takeItem(ListBoxPliki->row(zaznaczone.constFirst()));
}

void TFormListaFolderowNaZdjecia::Button1Click()
{
    // Closing counts as a rejection. Whether any links changed is reported through Zmieniono, not
    // through the dialog's result.
    reject();
}
