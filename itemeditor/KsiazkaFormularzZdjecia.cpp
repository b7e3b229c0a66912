// The item editor's photo column: the working photo list and its commands.
#include "itemeditor/KsiazkaFormularz.h"

#include "core/KopiaZdjecia.h"
#include "core/ZnakiDanych.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/ListaMiniatur.h"
#include "itemeditor/OtwieranieLaczy.h"
#include "itemeditor/PowiekszeniePlikuGraficznego.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormPytanie.h"
#include "platform/Prompts.h"

#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

namespace {

// A file whose path holds characters the data file cannot hold would lose its link at the next save.
const QString NiedozwolonaNazwa = QStringLiteral("Nie można dodać pliku, którego nazwa zawiera niedozwolone znaki "
                                                 "(np. znaki sterujące): ");

// Each entry is a description and its patterns, and every part is joined by '|'. The first pair
// offers all accepted extensions at once.
const QString FiltrZdjec = QStringLiteral("All (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg)|*.jpg|"
                                          "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp");

}

// Rebuilds the thumbnail widget from Zdjecia. Zdjecia is the working list the commands change; the
// widget only shows it. The entry at indeksZdjecia becomes the selected one; an index outside the
// list, such as -1, selects nothing. Each item stores its path under Qt::UserRole, where the
// thumbnail painter reads it.
void TFormDKsiazka::OdswiezListyPlikow(int indeksZdjecia)
{
    ListView1->clear();
    QListWidgetItem *wybrana = nullptr;
    for (qsizetype i = 0; i < Zdjecia.size(); ++i) {
        auto *pozycja = new QListWidgetItem(Zdjecia.at(i).Nazwa, ListView1);
        pozycja->setData(Qt::UserRole, Zdjecia.at(i).Sciezka);
        pozycja->setToolTip(Zdjecia.at(i).Nazwa);
        if (i == indeksZdjecia)
            wybrana = pozycja;
    }
    // Both buttons are turned off first, and ListView1SelectItem below turns them back on from the
    // actual selection.
    BitBtnUsun->setEnabled(false);
    BitBtnPowieksz->setEnabled(false);
    if (wybrana) {
        ListView1->setCurrentItem(wybrana);
        wybrana->setSelected(true);
        ListView1->scrollToItem(wybrana);
    }
    ListView1SelectItem();
    // The documents list is refilled from the record only while a record is being loaded. Changes
    // to the photos alone leave the documents page as it is.
    if (Wczytywanie && Obiekt)
        wypelnijListeDokumentow(Obiekt->Dokumenty);
}

// Remove and enlarge need a selection. Up needs a row above the selected one, and down needs a row
// below it. Example: with three photos and the middle one selected, all four buttons are on; with
// the last one selected, down is off.
void TFormDKsiazka::ListView1SelectItem()
{
    const int pozycja = ListView1->zaznaczonaPozycja();
    const bool zaznaczone = pozycja >= 0;
    BitBtnUsun->setEnabled(zaznaczone);
    BitBtnPowieksz->setEnabled(zaznaczone);
    SpeedButtonGora->setEnabled(zaznaczone && pozycja > 0);
    SpeedButtonDol->setEnabled(zaznaczone && pozycja < ListView1->count() - 1);
}

// Changes made while a record is loading are its starting state, so they do not mark the record as
// changed.
void TFormDKsiazka::oznaczZmianePlikow()
{
    if (!Wczytywanie)
        UstawZmiany(true);
}

// Adds the chosen file by its absolute path, without copying it. The entry's name is the file name
// without its extension, its third field is "1", and the new entry becomes the selected one.
void TFormDKsiazka::BitBtn4Click()
{
    FileChoice wybor;
    wybor.filter = FiltrZdjec;
    const QString sciezka = Prompts::current().openFileName(wybor);
    if (sciezka.isEmpty())
        return;
    // The check is made on the absolute path because that is the path that gets stored.
    const QString pelna = QFileInfo(sciezka).absoluteFilePath();
    if (MaNiedozwoloneZnaki(pelna)) {
        pokazKomunikat(NiedozwolonaNazwa + sciezka);
        return;
    }
    oznaczZmianePlikow();
    Zdjecia.append({NazwaBezRozszerzenia(sciezka), pelna, QStringLiteral("1")});
    OdswiezListyPlikow(int(Zdjecia.size()) - 1);
}

// Unlike BitBtn4Click, a dropped file is copied into FolderZdjec, and the new entry points to that
// copy. For this reason the folder must exist first.
void TFormDKsiazka::DodajUpuszczonyPlik(const QString &sciezka)
{
    if (sciezka.isEmpty())
        return;
    // If there is no usable photo folder, the settings open and this file is skipped.
    if (FolderZdjec.isEmpty() || !QFileInfo(FolderZdjec).isDir()) {
        pokazKomunikat(QStringLiteral("Aby użyć tej funkcji, ustaw katalog na zdjęcia w ustawieniach programu!"));
        pokazUstawieniaProgramu();
        return;
    }
    if (!CzyRozszerzenieZdjecia(sciezka)) {
        pokazKomunikat(QStringLiteral("Program umożliwia wstawienie tylko plików z rozszerzeniem (jpg, jpeg, gif, bmp)!"));
        return;
    }
    // The copy's target name is checked before anything is copied.
    const QString cel = CelKopiiZdjecia(FolderZdjec, sciezka);
    if (MaNiedozwoloneZnaki(cel)) {
        pokazKomunikat(NiedozwolonaNazwa + cel);
        return;
    }
    // If the copy fails, the photo list stays unchanged.
    if (!KopiujBezNadpisania(sciezka, cel)) {
        pokazKomunikat(QStringLiteral("Nie można skopiować pliku: ") + sciezka + QStringLiteral(" do katalogu: ") +
                       FolderZdjec);
        return;
    }
    Zdjecia.append({NazwaBezRozszerzenia(cel), cel, QStringLiteral("1")});
    OdswiezListyPlikow(int(Zdjecia.size()) - 1);
    oznaczZmianePlikow();
}

// The settings dialog, where the photo folder is chosen.
void TFormDKsiazka::pokazUstawieniaProgramu()
{
    // Nothing opens when no settings handler is registered.
    if (ListDialogs::biezace().UstawieniaProgramu)
        ListDialogs::biezace().UstawieniaProgramu();
}

bool TFormDKsiazka::zapytajOUsuniecie(const QString &pytanie)
{
    // Without the question dialog the answer counts as no, so nothing is removed.
    return FormPytanie && FormPytanie->Zapytaj(pytanie);
}

void TFormDKsiazka::BitBtnUsunClick()
{
    const int pozycja = ListView1->zaznaczonaPozycja();
    if (pozycja < 0 || pozycja >= Zdjecia.size())
        return;
    if (!zapytajOUsuniecie(QStringLiteral("Czy chcesz usunąć wybrany plik?")))
        return;
    Zdjecia.removeAt(pozycja);
    oznaczZmianePlikow();
    // The previous entry becomes selected, or entry 0 when the first was removed, or nothing when
    // the list is now empty. Example: removing entry 3 selects 2, and removing entry 0 selects the
    // new entry 0.
    OdswiezListyPlikow(Zdjecia.isEmpty() ? -1 : qMax(0, pozycja - 1));
}

void TFormDKsiazka::SpeedButtonGoraClick()
{
    przesunZdjecie(-1);
}

void TFormDKsiazka::SpeedButtonDolClick()
{
    przesunZdjecie(1);
}

// The whole entry moves, its print flag with it.
void TFormDKsiazka::przesunZdjecie(int oIle)
{
    // Swaps the selected entry with its neighbour and keeps it selected at its new place. With
    // nothing selected, or when the move would pass either end, nothing happens.
    const int pozycja = ListView1->zaznaczonaPozycja();
    const int nowa = pozycja + oIle;
    if (pozycja < 0 || nowa < 0 || nowa >= Zdjecia.size())
        return;
    Zdjecia.swapItemsAt(pozycja, nowa);
    oznaczZmianePlikow();
    OdswiezListyPlikow(nowa);
}

void TFormDKsiazka::Powieksz()
{
    const int pozycja = ListView1->zaznaczonaPozycja();
    if (pozycja < 0 || pozycja >= Zdjecia.size())
        return;
    const QString sciezka = Zdjecia.at(pozycja).Sciezka;
    // The enlargement window is shown without blocking when it can show the file.
    if (FormPwiekszenie && FormPwiekszenie->Pokaz(sciezka, PanelTytul->text(), QString())) {
        // A window of the editor's own is not blocked by the modal editor, and stays when it closes.
        if (FormPwiekszenie->parentWidget() != this)
            FormPwiekszenie->setParent(this, FormPwiekszenie->windowFlags());
        FormPwiekszenie->show();
        FormPwiekszenie->raise();
        return;
    }
    // Used when the window is missing or cannot show the file: the path is handed to the system as
    // a link instead.
    OtworzLacze(sciezka);
}
