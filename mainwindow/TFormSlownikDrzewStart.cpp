// The main window's start-up sequence at its first activation, and its close sequence.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TSelectFunkcja.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString tytulPytania = QStringLiteral("Uwaga");
const QMessageBox::StandardButtons takNieAnuluj = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

}

void TFormSlownikDrzew::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The start-up sequence runs once the window is on the screen and the event loop is running.
    if (PierwszaAktywacja)
        QTimer::singleShot(0, this, &TFormSlownikDrzew::FormActivate);
}

void TFormSlownikDrzew::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFormSlownikDrzew::FormActivate()
{
    if (!PierwszaAktywacja)
        return;
    KoniecProgramu = false;
    PierwszaAktywacja = false;

    QString sciezka;
    if (ParametryWywolania.isEmpty()) {
        sciezka = IniFile(PlikKonfiguracji).readString(QStringLiteral("Dane"), QStringLiteral("Baza"));
    } else {
        const QFileInfo parametr(ParametryWywolania.first());
        if (parametr.suffix().toUpper() == QLatin1String("SV") && parametr.isFile()) {
            // Remembered for the next start, which may be made from another folder.
            sciezka = parametr.absoluteFilePath();
        } else {
            Prompts::current().message(QStringLiteral(
                "Błędny parametr wejściowy do programu. Brak pliku lub plik ma niewłaściwe rozszerzenie!"));
        }
    }

    const bool otwarty = QFileInfo(sciezka).isFile() && OtworzPlik(sciezka);
    if (!otwarty) {
        if (!sciezka.isEmpty())
            Prompts::current().message(QStringLiteral("Nie można otworzyć pliku : [") + sciezka + QLatin1Char(']'));
        do {
            Prompts::current().exec(*SelectFunkcja);
            if (SelectFunkcja->Zakoncz) {
                KoniecProgramu = true;
                Application::endProgram();
                break;
            }
            if (SelectFunkcja->NowyPlik())
                Nowykatalogdanych1Click();
            else
                OtworzPlikXML();
        } while (OtwartyPlik.isEmpty());
    }

    PageControl1->show();
    if (!KoniecProgramu) {
        UtworzMenuNarzedzi();
        setWindowState(windowState() | Qt::WindowMaximized);
        SprawdzAktualizacjeNaStarcie();
        UstawWygladPol();
    }
    if (ListViewOsoby->isVisible() && ListViewOsoby->isEnabled())
        ListViewOsoby->setFocus();
}

// "Sprawdz" holds the day after which the update check is due; a first start sets it four days ahead.
void TFormSlownikDrzew::SprawdzAktualizacjeNaStarcie()
{
    try {
        IniFile ini(PlikKonfiguracji);
        const QString sekcja = QStringLiteral("Aktualizacja");
        const QString klucz = QStringLiteral("Sprawdz");
        const int dzis = Clock::dayNumber(Clock::today());
        int termin = ini.readInteger(sekcja, klucz, 0);
        if (termin == 0) {
            termin = dzis + 4;
            ini.writeInteger(sekcja, klucz, termin);
        }
        if (AktualizujNaStarcie != 0 && termin < dzis && SprawdzAktualizacje()) {
            const Prompts::Answer odpowiedz = Prompts::current().question(
                tytulPytania, QStringLiteral("Jest nowa wersja programu. Czy chcesz pobrać nową wersję?"),
                takNieAnuluj);
            if (odpowiedz == QMessageBox::Yes)
                Sprawdczyjestnowawersjaprogramu1Click();
        }
    } catch (...) {
        // The update check never stops the start-up.
    }
}

void TFormSlownikDrzew::ZamknijMClick()
{
    close();
}

void TFormSlownikDrzew::closeEvent(QCloseEvent *event)
{
    // Ending from the start-up choice asks nothing and writes no settings.
    if (KoniecProgramu) {
        event->accept();
        return;
    }
    if (Ksiegozbior.CzyZmieniona() && FormPytanie->Zapytaj(QStringLiteral("Czy zapisać dane?"))) {
        if (ZapiszDane() == WynikZapisu::Blad) {
            event->ignore();
            return;
        }
    }
    if (Prompts::current().question(tytulPytania, QStringLiteral("Czy zamknąć program?"), takNieAnuluj) !=
        QMessageBox::Yes) {
        event->ignore();
        return;
    }
    ZapiszKolumny(ListViewOsoby, Ksiegozbior.Kolekcja->NazwaKolekcji);
    ZapiszKonfiguracje();
    event->accept();
    // Closing the main window ends the program, whatever other windows are open.
    Application::endProgram();
}
