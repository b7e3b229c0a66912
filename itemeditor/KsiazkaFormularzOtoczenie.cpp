// The item editor's calls on the rest of the program: messages and questions, the main window, the shell.
#include "itemeditor/KsiazkaFormularz.h"

#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "reports/TFormRaportOsobySzczegoly.h"

void TFormDKsiazka::pokazKomunikat(const QString &tekst)
{
    Prompts::current().message(tekst);
}

// Yes and No map to Tak and Nie; any other result counts as Anuluj.
TFormDKsiazka::Odpowiedz TFormDKsiazka::zapytaj(const QString &tekst)
{
    switch (Prompts::current().question(QStringLiteral("Uwaga"), tekst,
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Odpowiedz::Tak;
    case QMessageBox::No:
        return Odpowiedz::Nie;
    default:
        return Odpowiedz::Anuluj;
    }
}

int TFormDKsiazka::pokazModalnie(QDialog &okno)
{
    return Prompts::current().exec(okno);
}

// Does nothing when there is no main tree window.
void TFormDKsiazka::odswiezTytulOknaGlownego()
{
    if (FormSlownikDrzew)
        FormSlownikDrzew->UstawTytulOkna();
}

void TFormDKsiazka::zaznaczSasiedniWiersz(int kierunek)
{
    if (FormSlownikDrzew)
        FormSlownikDrzew->ZaznaczSasiedniWiersz(kierunek);
}

// The detailed report of this record.
void TFormDKsiazka::pokazRaportSzczegolowy()
{
    // Needs both the report window and a current record. The record's number is set before the
    // report is prepared and shown.
    if (!FormRaportOsobySzczegoly || !Obiekt)
        return;
    FormRaportOsobySzczegoly->NumerZaznaczonego = Obiekt->Numer;
    FormRaportOsobySzczegoly->PrzygotujRaport(0, QString());
    Prompts::current().exec(*FormRaportOsobySzczegoly);
}

// Opens the address through the platform shell, as InternetSearch does with a search address.
void TFormDKsiazka::otworzAdres(const QString &adres)
{
    Shell::current().open(adres);
}
