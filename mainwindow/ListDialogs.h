#pragma once

#include "core/TObiektyQZ.h"

#include <functional>

class TObiektQZ;

// The dialogs that the main list's commands open. Each part of the program that owns one of them
// connects it here when the forms are created; tests connect scripted ones. A dialog not connected yet
// closes at once without changing anything (Cancel).
struct ListDialogs {
    // The item editor on a record (new or not), modal; true when it closed with OK.
    std::function<bool(TObiektQZ *obiekt, bool nowy)> EdytorPozycji;
    // The program settings dialog, modal; the settings globals hold its result.
    std::function<void()> UstawieniaProgramu;
    // The column layout dialog, modal; true on OK, with the chosen columns.
    std::function<bool(ListaKolumn &kolumny)> DostosujKolumny;
    // The filter dialog, not modal (brought forward when it is shown); its "Zastosuj" hands its filter
    // to the main window's PrzejmijFiltr.
    std::function<void()> SzukajKsiazki;
    // The sort dialog on the catalogue's sort keys, modal; its "Zastosuj" calls the list's take-over.
    std::function<void()> Sortowanie;
    // The report dialogs, modal; the detailed report starts at the selected record's number.
    std::function<void(int numerZaznaczonego)> RaportSzczegolowy;
    std::function<void()> RaportLista;
    std::function<void()> Statystyka;
    // The CSV import dialog, modal.
    std::function<void()> ImportCSV;
    // The external tools configurator, modal.
    std::function<void()> KonfiguratorNarzedzi;
    // The repair of links to photos and documents, modal; true when it changed a record.
    std::function<bool()> NaprawaLaczy;

    // The one set of the program.
    static ListDialogs &biezace();
};
