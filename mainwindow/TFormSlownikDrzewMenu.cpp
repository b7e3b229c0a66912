// The main window's menu bar.
#include "mainwindow/TFormSlownikDrzew.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds a top-level menu to the bar and gives it an object name, so it can be found by name.
QMenu *dodajMenu(QMenuBar *pasek, const char *nazwa, const QString &tytul)
{
    QMenu *menu = pasek->addMenu(tytul);
    menu->setObjectName(QLatin1String(nazwa));
    return menu;
}

// With the default empty sequence, setShortcut leaves the command without a key.
QAction *dodajPolecenie(QMenu *menu, const char *nazwa, const QString &tytul, const QKeySequence &skrot = {})
{
    QAction *polecenie = menu->addAction(tytul);
    polecenie->setObjectName(QLatin1String(nazwa));
    polecenie->setShortcut(skrot);
    return polecenie;
}

}

// Builds the menu bar's seven menus in order and connects each command to its slot. The fields
// keep every action, so SprawdzMenu and other code can enable or hide them.
void TFormSlownikDrzew::UtworzMenu()
{
    QMenuBar *pasek = menuBar();
    using T = TFormSlownikDrzew;

    Drzewa1 = dodajMenu(pasek, "Drzewa1", QStringLiteral("&Plik"));
    // Drzewa1Click runs each time the File menu is about to open, before its commands are shown.
    connect(Drzewa1, &QMenu::aboutToShow, this, &T::Drzewa1Click);
    Nowykatalogdanych1 = dodajPolecenie(Drzewa1, "Nowykatalogdanych1", QStringLiteral("Nowy plik ..."),
                                        QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(Nowykatalogdanych1, &QAction::triggered, this, &T::Nowykatalogdanych1Click);
    Otworz1 = dodajPolecenie(Drzewa1, "Otworz1", QStringLiteral("Otwórz ..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(Otworz1, &QAction::triggered, this, &T::OtworzPlikXML);
    Drzewa1->addSeparator();
    Zapisz1 = dodajPolecenie(Drzewa1, "Zapisz1", QStringLiteral("Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Zapisz1, &QAction::triggered, this, &T::Zapisz1Click);
    Zapiszjako1 = dodajPolecenie(Drzewa1, "Zapiszjako1", QStringLiteral("Zapisz jako ..."));
    connect(Zapiszjako1, &QAction::triggered, this, &T::Zapiszjako1Click);
    Drzewa1->addSeparator();
    Twrzkopizapasowpliku1 = dodajPolecenie(Drzewa1, "Twrzkopizapasowpliku1",
                                           QStringLiteral("Twórz kopię zapasową pliku ..."));
    connect(Twrzkopizapasowpliku1, &QAction::triggered, this, &T::Twrzkopizapasowpliku1Click);
    // Both password commands are created and connected, but they start hidden.
    Ustawhaso1 = dodajPolecenie(Drzewa1, "Ustawhaso1", QStringLiteral("Hasło do pliku ..."));
    Ustawhaso1->setVisible(false);
    connect(Ustawhaso1, &QAction::triggered, this, &T::Ustawhaso1Click);
    Usuhaso1 = dodajPolecenie(Drzewa1, "Usuhaso1", QStringLiteral("Usuń hasło"));
    Usuhaso1->setVisible(false);
    connect(Usuhaso1, &QAction::triggered, this, &T::Usuhaso1Click);
    Drzewa1->addSeparator();
    ImportzplikuCSV1 = dodajPolecenie(Drzewa1, "ImportzplikuCSV1", QStringLiteral("Import z pliku CSV ..."));
    connect(ImportzplikuCSV1, &QAction::triggered, this, &T::ImportzplikuCSV1Click);
    Drzewa1->addSeparator();
    // Closing the window is bound to Ctrl+X.
    ZamknijM = dodajPolecenie(Drzewa1, "ZamknijM", QStringLiteral("Z&amknij"), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(ZamknijM, &QAction::triggered, this, &T::ZamknijMClick);

    Ksiazki1 = dodajMenu(pasek, "Ksiazki1", QStringLiteral("Książki"));
    // Like the pop-up, the Books menu re-checks the selection on each opening. "Dodaj" is not in
    // SprawdzMenu's set, so it stays enabled.
    connect(Ksiazki1, &QMenu::aboutToShow, this, &T::SprawdzMenu);
    Dodajnowapozycje1 = dodajPolecenie(Ksiazki1, "Dodajnowapozycje1", QStringLiteral("Dodaj nową pozycję..."),
                                       QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(Dodajnowapozycje1, &QAction::triggered, this, &T::BitBtnNowaOsobaClick);
    // Ctrl+Alt+D copies the selected record. Plain Ctrl+D adds a new record.
    Wstawjakonowy1 = dodajPolecenie(Ksiazki1, "Wstawjakonowy1", QStringLiteral("Utwórz kopię wybranej książki ..."),
                                    QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    connect(Wstawjakonowy1, &QAction::triggered, this, &T::Wstawjakonowy1Click);
    Edytuj1 = dodajPolecenie(Ksiazki1, "Edytuj1", QStringLiteral("Edytuj ..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(Edytuj1, &QAction::triggered, this, &T::BitBtnEdytujDaneOsobyClick);
    Usun1 = dodajPolecenie(Ksiazki1, "Usun1", QStringLiteral("Usuń"), QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(Usun1, &QAction::triggered, this, &T::BitBtnUsunOsobeClick);
    Ksiazki1->addSeparator();
    Szukajksiazki1 = dodajPolecenie(Ksiazki1, "Szukajksiazki1", QStringLiteral("Szukaj książki..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(Szukajksiazki1, &QAction::triggered, this, &T::BitBtnWyszukajOsobyClick);
    Sortuj1 = dodajPolecenie(Ksiazki1, "Sortuj1", QStringLiteral("Sortuj ..."));
    connect(Sortuj1, &QAction::triggered, this, &T::SortujOsoby);

    Widok1 = dodajMenu(pasek, "Widok1", QStringLiteral("Widok"));
    Odswiez1 = dodajPolecenie(Widok1, "Odswiez1", QStringLiteral("Odśwież"), QKeySequence(Qt::Key_F5));
    connect(Odswiez1, &QAction::triggered, this, &T::OdswiezListe);
    Pokaszczegy1 = dodajPolecenie(Widok1, "Pokaszczegy1", QStringLiteral("Pokaż szczegóły"));
    // The details command is checkable and starts checked. Pokaszczegy1Click runs on each toggle.
    Pokaszczegy1->setCheckable(true);
    Pokaszczegy1->setChecked(true);
    connect(Pokaszczegy1, &QAction::triggered, this, &T::Pokaszczegy1Click);
    Dostosujkolumny1 = dodajPolecenie(Widok1, "Dostosujkolumny1", QStringLiteral("Dostosuj kolumny ..."),
                                      QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(Dostosujkolumny1, &QAction::triggered, this, &T::Dostosujkolumny1Click);

    Wydruk1 = dodajMenu(pasek, "Wydruk1", QStringLiteral("Wydruk"));
    Raportszczegowy2 = dodajPolecenie(Wydruk1, "Raportszczegowy2", QStringLiteral("Raport szczegółowy ..."),
                                      QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(Raportszczegowy2, &QAction::triggered, this, &T::Raportszczegowy2Click);
    Wydruklistyobiektw1 = dodajPolecenie(Wydruk1, "Wydruklistyobiektw1", QStringLiteral("Lista obiektów ..."),
                                         QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(Wydruklistyobiektw1, &QAction::triggered, this, &T::Wydruklistyobiektw1Click);
    Statystyka1 = dodajPolecenie(Wydruk1, "Statystyka1", QStringLiteral("Statystyka ..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(Statystyka1, &QAction::triggered, this, &T::Statystyka1Click);

    Ustawienia1 = dodajMenu(pasek, "Ustawienia1", QStringLiteral("Ustawienia"));
    Opcjeprogramu1 = dodajPolecenie(Ustawienia1, "Opcjeprogramu1", QStringLiteral("Ustawienia programu ..."));
    connect(Opcjeprogramu1, &QAction::triggered, this, &T::Opcjeprogramu1Click);
    Usugi1 = dodajPolecenie(Ustawienia1, "Usugi1", QStringLiteral("Słowniki ..."));
    connect(Usugi1, &QAction::triggered, this, &T::Usugi1Click);
    // The field-names submenu's entries get no object name and no field. Each is reached only
    // through its own connection.
    Zmiennazwypol1 = Ustawienia1->addMenu(QStringLiteral("Zmień nazwy pól"));
    Zmiennazwypol1->setObjectName(QStringLiteral("Zmiennazwypol1"));
    // Each entry carries an integer tag, stored with setData and passed to Obiektykultu1Click.
    const std::pair<const char *, int> nazwyPol[] = {{"Shelvio", 1}, {"Obiekty kultu", 2}};
    for (const auto &[tytul, znacznik] : nazwyPol) {
        QAction *polecenie = Zmiennazwypol1->addAction(QString::fromUtf8(tytul));
        polecenie->setData(znacznik);
        // The tag is copied into the lambda by an init-capture, so each action keeps its own value
        // after the loop ends.
        connect(polecenie, &QAction::triggered, this, [this, znacznik = znacznik] { Obiektykultu1Click(znacznik); });
    }

    Narzedzia1 = dodajMenu(pasek, "Narzedzia1", QStringLiteral("Narzędzia"));
    Aktualizujczadozdjidokumentw1 =
        dodajPolecenie(Narzedzia1, "Aktualizujczadozdjidokumentw1",
                       QStringLiteral("Aktualizacja łączy do zdjęć i dokumentów ..."));
    connect(Aktualizujczadozdjidokumentw1, &QAction::triggered, this, &T::Aktualizujczadozdjidokumentw1Click);
    Narzedzia1->addSeparator();
    // The submenu is created empty here. UtworzMenuNarzedzi fills it from the configured tools,
    // and Konfiguruj1Click rebuilds it.
    TwojenarzdziaMenu = Narzedzia1->addMenu(QStringLiteral("Twoje narzędzia"));
    TwojenarzdziaMenu->setObjectName(QStringLiteral("TwojenarzdziaMenu"));
    // The configure command sits in the Tools menu after the submenu, not inside it.
    Konfiguruj1 = dodajPolecenie(Narzedzia1, "Konfiguruj1", QStringLiteral("Konfiguruj narzędzia ..."));
    connect(Konfiguruj1, &QAction::triggered, this, &T::Konfiguruj1Click);

    Pomoc1 = dodajMenu(pasek, "Pomoc1", QStringLiteral("Pomoc"));
    // No shortcut is set here; F1 is handled by the help key filter in every window.
    Pomoc2 = dodajPolecenie(Pomoc1, "Pomoc2", QStringLiteral("Pomoc"));
    connect(Pomoc2, &QAction::triggered, this, &T::Pomoc2Click);
    Sprawdczyjestnowawersjaprogramu1 = dodajPolecenie(Pomoc1, "Sprawdczyjestnowawersjaprogramu1",
                                                      QStringLiteral("Sprawdź czy jest nowa wersja programu"));
    // This command opens the update page in the browser instead of running the silent check.
    connect(Sprawdczyjestnowawersjaprogramu1, &QAction::triggered, this, &T::Sprawdczyjestnowawersjaprogramu1Click);
    Pomoc1->addSeparator();
    Oprogramie1 = dodajPolecenie(Pomoc1, "Oprogramie1", QStringLiteral("O programie"));
    connect(Oprogramie1, &QAction::triggered, this, &T::Oprogramie1Click);
}
