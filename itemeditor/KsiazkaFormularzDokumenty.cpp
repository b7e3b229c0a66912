// The item editor's page "Dokumenty/ Strony WWW": the document list is the working copy of the documents.
#include "itemeditor/KsiazkaFormularz.h"

#include "itemeditor/OtwieranieLaczy.h"
#include "itemeditor/PlikiDodatkowe.h"
#include "platform/Prompts.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// Column 0 shows the name and also carries the print text under RolaDoWydruku. Column 1 shows the
// file path, and ButtonPokazClick opens it.
constexpr int KolumnaNazwy = 0;
constexpr int KolumnaPliku = 1;
constexpr int RolaDoWydruku = Qt::UserRole;

// Shows the entry dialog on the texts given; true when it was accepted.
bool edytujWpis(const QString &nazwa, const QString &plik, const QString &doWydruku)
{
    // With no entry dialog this reports a refusal, so callers add or change nothing.
    if (!FormEdycjaPliku)
        return false;
    FormEdycjaPliku->Ustaw(nazwa, plik, doWydruku);
    Prompts::current().exec(*FormEdycjaPliku);
    // On acceptance the caller reads the entered texts back from FormEdycjaPliku's Nazwa, Plik and
    // DoWydruku.
    return FormEdycjaPliku->Zatwierdzono;
}

}

// The print text is not shown in any column; it is stored as item data on the name column.
// dokumentyZListy reads it back from that same column and role, so the two places must stay in
// step.
void TFormDKsiazka::pokazWWierszu(QTreeWidgetItem *wiersz, const QString &nazwa, const QString &plik,
                                  const QString &doWydruku)
{
    wiersz->setText(KolumnaNazwy, nazwa);
    wiersz->setText(KolumnaPliku, plik);
    wiersz->setData(KolumnaNazwy, RolaDoWydruku, doWydruku);
}

// The last step selects the first row, or nothing for an empty list, which also sets the buttons'
// enabled state.
void TFormDKsiazka::wypelnijListeDokumentow(const QList<TPlikM> &dokumenty)
{
    ListViewPlikiDodatkowe->clear();
    for (const TPlikM &dokument : dokumenty)
        pokazWWierszu(new QTreeWidgetItem(ListViewPlikiDodatkowe), dokument.Nazwa, dokument.Sciezka,
                      dokument.NaWydruku);
    zaznaczDokument(dokumenty.isEmpty() ? -1 : 0);
}

// Rows are read top to bottom, so the returned order is the order the user sees.
QList<TPlikM> TFormDKsiazka::dokumentyZListy() const
{
    QList<TPlikM> dokumenty;
    dokumenty.reserve(ListViewPlikiDodatkowe->topLevelItemCount());
    for (int i = 0; i < ListViewPlikiDodatkowe->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *wiersz = ListViewPlikiDodatkowe->topLevelItem(i);
        dokumenty.append({wiersz->text(KolumnaNazwy), wiersz->text(KolumnaPliku),
                          wiersz->data(KolumnaNazwy, RolaDoWydruku).toString()});
    }
    return dokumenty;
}

void TFormDKsiazka::zaznaczDokument(int pozycja)
{
    // topLevelItem returns null for -1 or any position out of range, which leaves the list with no
    // selection.
    QTreeWidgetItem *wiersz = ListViewPlikiDodatkowe->topLevelItem(pozycja);
    ListViewPlikiDodatkowe->clearSelection();
    if (wiersz) {
        ListViewPlikiDodatkowe->setCurrentItem(wiersz);
        wiersz->setSelected(true);
        ListViewPlikiDodatkowe->scrollToItem(wiersz);
    }
    // Runs in every case, so the buttons always follow the new selection.
    ListViewPlikiDodatkoweSelectItem();
}

int TFormDKsiazka::zaznaczonyDokument() const
{
    const QList<QTreeWidgetItem *> zaznaczone = ListViewPlikiDodatkowe->selectedItems();
    return zaznaczone.isEmpty() ? -1 : ListViewPlikiDodatkowe->indexOfTopLevelItem(zaznaczone.constFirst());
}

void TFormDKsiazka::ListViewPlikiDodatkoweSelectItem()
{
    const bool zaznaczony = zaznaczonyDokument() >= 0;
    ButtonUsun->setEnabled(zaznaczony);
    ButtonEdytuj->setEnabled(zaznaczony);
    ButtonPokaz->setEnabled(zaznaczony);
}

// A new entry goes before the selected row, or at the end when nothing is selected. For example,
// with three rows and row 1 selected, the new entry becomes row 1 and the old row 1 moves to row
// 2.
void TFormDKsiazka::Button1Click()
{
    if (!edytujWpis(QString(), QString(), QString()))
        return;
    const int zaznaczony = zaznaczonyDokument();
    const int pozycja = zaznaczony >= 0 ? zaznaczony : ListViewPlikiDodatkowe->topLevelItemCount();
    auto *wiersz = new QTreeWidgetItem;
    ListViewPlikiDodatkowe->insertTopLevelItem(pozycja, wiersz);
    oznaczZmianePlikow();
    pokazWWierszu(wiersz, FormEdycjaPliku->Nazwa, FormEdycjaPliku->Plik, FormEdycjaPliku->DoWydruku);
    zaznaczDokument(pozycja);
}

void TFormDKsiazka::EdycjaPliku()
{
    // With no selection the index is -1, which gives a null row.
    QTreeWidgetItem *wiersz = ListViewPlikiDodatkowe->topLevelItem(zaznaczonyDokument());
    if (!wiersz)
        return;
    if (!edytujWpis(wiersz->text(KolumnaNazwy), wiersz->text(KolumnaPliku),
                    wiersz->data(KolumnaNazwy, RolaDoWydruku).toString()))
        return;
    pokazWWierszu(wiersz, FormEdycjaPliku->Nazwa, FormEdycjaPliku->Plik, FormEdycjaPliku->DoWydruku);
    oznaczZmianePlikow();
}

void TFormDKsiazka::ButtonUsunClick()
{
    const int pozycja = zaznaczonyDokument();
    if (pozycja < 0)
        return;
    if (!zapytajOUsuniecie(QStringLiteral("Czy chcesz usunąć wybrany dokument/stronę WWW?")))
        return;
    delete ListViewPlikiDodatkowe->takeTopLevelItem(pozycja);
    oznaczZmianePlikow();
    // The row above the deleted one becomes selected. Deleting row 0 of three leaves the former
    // row 1 at position 0, and that row is selected. Deleting the only row leaves no selection.
    zaznaczDokument(ListViewPlikiDodatkowe->topLevelItemCount() == 0 ? -1 : qMax(0, pozycja - 1));
}

void TFormDKsiazka::ButtonPokazClick()
{
    const QTreeWidgetItem *wiersz = ListViewPlikiDodatkowe->topLevelItem(zaznaczonyDokument());
    if (wiersz)
        OtworzLacze(wiersz->text(KolumnaPliku));
}
