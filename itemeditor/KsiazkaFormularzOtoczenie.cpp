// The item editor's calls on the rest of the program: messages and questions, the main window, the shell.
#include "itemeditor/KsiazkaFormularz.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void TFormDKsiazka::pokazKomunikat(const QString &tekst)
{
    QMessageBox::information(this, QString(), tekst);
}

TFormDKsiazka::Odpowiedz TFormDKsiazka::zapytaj(const QString &tekst)
{
    switch (QMessageBox::question(this, QStringLiteral("Uwaga"), tekst,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Odpowiedz::Tak;
    case QMessageBox::No:
        return Odpowiedz::Nie;
    default:
        return Odpowiedz::Anuluj;
    }
}

void TFormDKsiazka::odswiezTytulOknaGlownego()
{
}

void TFormDKsiazka::zaznaczSasiedniWiersz(int)
{
}

void TFormDKsiazka::pokazRaportSzczegolowy()
{
}

void TFormDKsiazka::otworzAdres(const QString &adres)
{
    QDesktopServices::openUrl(QUrl(adres));
}
