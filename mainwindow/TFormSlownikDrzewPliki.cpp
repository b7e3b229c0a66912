// The main window's data-file commands: open, new, save, save as, backup and the file password.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/Zmienneglobalne.h"
#include "platform/Application.h"
#include "platform/CabArchive.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/TWaitCursor.h"
#include "storage/DMModule.h"
#include "storage/UZmianaHasla.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextBoundaryFinder>

#include <climits>

namespace {

const QString tytulPytania = QStringLiteral("Uwaga");

}

bool TFormSlownikDrzew::OtworzPlik(const QString &sciezka)
{
    TObiektyQZ &kolekcja = *Ksiegozbior.Kolekcja;
    Ksiegozbior.UstawSciezke(QString());
    kolekcja.WyczyscObiekty();
    kolekcja.UstawZmiane(false);

    bool wczytany = false;
    if (QFileInfo(sciezka).isFile()) {
        Ksiegozbior.UstawSciezke(sciezka);
        try {
            wczytany = Ksiegozbior.WczytajPlik();
        } catch (...) {
            wczytany = false;
        }
    }

    if (!wczytany) {
        Prompts::current().message(QStringLiteral("Nie można wczytać danych z pliku :") + sciezka);
        setWindowTitle(TytulZWersja() + QStringLiteral("  [ Brak danych ]"));
        // No command may write what was partly read over the file that could not be read.
        Ksiegozbior.UstawSciezke(QString());
        WypelnijListe(-1, false);
        OtwartyPlik.clear();
        return false;
    }

    setWindowTitle(TytulZWersja() + QStringLiteral("  [ ") + sciezka + QStringLiteral(" ]"));
    ZapamietajPlik(sciezka);
    OtwartyPlik = sciezka;
    PoczatekStrony = 0;
    {
        TWaitCursor kursor(kolekcja.CzyDuzy());
        kolekcja.Sortuj();
        WypelnijListe(-1, false);
    }
    PageControl1->show();
    return true;
}

FileChoice TFormSlownikDrzew::WyborPlikuDanych(const QString &tytul) const
{
    const TObiektyQZ &kolekcja = *Ksiegozbior.Kolekcja;
    FileChoice wybor;
    wybor.title = tytul;
    wybor.defaultSuffix = kolekcja.KodProgramu;
    wybor.filter = kolekcja.NazwaProgramu + QStringLiteral("|*.") + kolekcja.KodProgramu;
    if (!OtwartyPlik.isEmpty())
        wybor.folder = QFileInfo(OtwartyPlik).absolutePath();
    return wybor;
}

// Unsaved changes are saved, or dropped, only when the user says so; false cancels the command.
bool TFormSlownikDrzew::ZapytajOZapisanie()
{
    if (!Ksiegozbior.CzyZmieniona())
        return true;
    const Prompts::Answer odpowiedz = Prompts::current().question(
        tytulPytania, QStringLiteral("Czy zapisać dane?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (odpowiedz == QMessageBox::Yes)
        return ZapiszDane() == WynikZapisu::Zapisano;
    return odpowiedz == QMessageBox::No;
}

void TFormSlownikDrzew::OtworzPlikXML()
{
    if (!ZapytajOZapisanie())
        return;
    const QString sciezka = Prompts::current().openFileName(WyborPlikuDanych(QStringLiteral("Otwórz plik")));
    if (!sciezka.isEmpty())
        OtworzPlik(sciezka);
}

void TFormSlownikDrzew::Nowykatalogdanych1Click()
{
    if (!ZapytajOZapisanie())
        return;
    const QString sciezka = Prompts::current().saveFileName(WyborPlikuDanych(QStringLiteral("Nowy plik")));
    if (sciezka.isEmpty())
        return;

    QString powod;
    if (!TDM::UtworzPustyPlik(sciezka, Ksiegozbior.Kolekcja->NazwaKolekcji, &powod)) {
        Prompts::current().message(QStringLiteral("Nie można utworzyć pliku :") + sciezka + QLatin1Char('\n') + powod);
        return;
    }
    DM->Haslo.clear();
    OtworzPlik(sciezka);
}

// Writes the catalogue to its path; a failure is shown and leaves the catalogue marked modified. A file
// that another program changed since it was opened or saved here is replaced only when the user says so.
TFormSlownikDrzew::WynikZapisu TFormSlownikDrzew::ZapiszKatalog()
{
    if (DM->PlikZmienionyPrzezInnych(Ksiegozbior.SciezkaPliku)
        && Prompts::current().question(tytulPytania,
                                       QStringLiteral("Plik został zmieniony przez inny program. Czy zapisać mimo to?"),
                                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return WynikZapisu::Anulowano;

    QString powod;
    bool zapisany = false;
    try {
        zapisany = Ksiegozbior.ZapiszPlik(&powod);
    } catch (...) {
        Application::showCurrentException();
        return WynikZapisu::Blad;
    }
    if (!zapisany) {
        QString tekst = QStringLiteral("Nie można zapisać danych do pliku :") + Ksiegozbior.SciezkaPliku;
        if (!powod.isEmpty())
            tekst += QLatin1Char('\n') + powod;
        Prompts::current().message(tekst);
    }
    return zapisany ? WynikZapisu::Zapisano : WynikZapisu::Blad;
}

TFormSlownikDrzew::WynikZapisu TFormSlownikDrzew::ZapiszDane()
{
    if (OtwartyPlik.isEmpty())
        return ZapiszDaneJako();
    WynikZapisu wynik;
    {
        TWaitCursor kursor;
        wynik = ZapiszKatalog();
    }
    UstawTytulOkna();
    return wynik;
}

TFormSlownikDrzew::WynikZapisu TFormSlownikDrzew::ZapiszDaneJako()
{
    const QString sciezka = Prompts::current().saveFileName(WyborPlikuDanych(QStringLiteral("Zapisz pod nazwą")));
    if (sciezka.isEmpty())
        return WynikZapisu::Anulowano;

    TWaitCursor kursor;
    const QString poprzednia = Ksiegozbior.SciezkaPliku;
    Ksiegozbior.UstawSciezke(sciezka);
    const WynikZapisu wynik = ZapiszKatalog();
    if (wynik != WynikZapisu::Zapisano) {
        Ksiegozbior.UstawSciezke(poprzednia);
        UstawTytulOkna();
        return wynik;
    }
    OtwartyPlik = sciezka;
    UstawTytulOkna();
    ZapamietajPlik(OtwartyPlik);
    return WynikZapisu::Zapisano;
}

void TFormSlownikDrzew::Zapisz1Click()
{
    ZapiszDane();
}

void TFormSlownikDrzew::Zapiszjako1Click()
{
    ZapiszDaneJako();
}

// The data file's name with the date, time and ".cab"; a long name is cut at a whole character (a letter
// with its marks, a pair of surrogates) so that the archive's name fits in a folder.
QString TFormSlownikDrzew::NazwaKopiiZapasowej(const QString &plikDanych, const QDateTime &chwila)
{
    const QString dopisek =
        QLatin1Char(' ') + chwila.toString(QStringLiteral("dd-MM-yyyy hh-mm")) + QStringLiteral(".cab");
    const QString nazwa = QFileInfo(plikDanych).completeBaseName();
    const qsizetype miejsce = NAME_MAX - QFile::encodeName(dopisek).size();
    qsizetype koniec = 0;
    qsizetype bajty = 0;
    QTextBoundaryFinder znaki(QTextBoundaryFinder::Grapheme, nazwa);
    for (qsizetype nastepny = znaki.toNextBoundary(); nastepny > 0; nastepny = znaki.toNextBoundary()) {
        bajty += QFile::encodeName(nazwa.mid(koniec, nastepny - koniec)).size();
        if (bajty > miejsce)
            break;
        koniec = nastepny;
    }
    return QDir(FolderKopii).filePath(nazwa.left(koniec) + dopisek);
}

void TFormSlownikDrzew::Twrzkopizapasowpliku1Click()
{
    if (FolderKopii.isEmpty() || !QFileInfo(FolderKopii).isDir()) {
        Prompts::current().message(
            QStringLiteral("Aby użyć tej funkcji, ustaw katalog na kopie plików w ustawieniach programu!"));
        Opcjeprogramu1Click();
        return;
    }
    if (OtwartyPlik.isEmpty()) {
        Prompts::current().message(QStringLiteral("Brak otwartego pliku z danymi."));
        return;
    }

    CabArchive archiwum;
    archiwum.addFile(OtwartyPlik);
    QString powod;
    if (!archiwum.write(NazwaKopiiZapasowej(OtwartyPlik, Clock::now()), &powod)) {
        Prompts::current().message(QStringLiteral("Nie można utworzyć kopii zapasowej pliku z danymi.\n") + powod);
        return;
    }
    Prompts::current().message(QStringLiteral("Utworzono kopię zapasową pliku z danymi."));
}

// "Hasło do pliku ...": the new password takes effect at the next save.
void TFormSlownikDrzew::Ustawhaso1Click()
{
    Prompts::current().exec(*PasswordDlg);
}

// "Usuń hasło": the file is written plain at once.
void TFormSlownikDrzew::Usuhaso1Click()
{
    DM->Haslo.clear();
    ZapiszKatalog();
}

// Opening "&Plik": "Usuń hasło" only for a protected file.
void TFormSlownikDrzew::Drzewa1Click()
{
    Usuhaso1->setEnabled(!DM->Haslo.isEmpty());
}
