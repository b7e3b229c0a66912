/*
 * Asks the user for a target file, then writes the catalogue's books as CSV on another thread
 * through ZapiszEksportCSV while the wait cursor shows and the catalogue's Czekanie runs, and
 * finally reports the outcome. The writer fills three values: a success flag, a failure reason,
 * and whether it fell back to UTF-8. The message shown is chosen from those three.
 */
#include "reports/EksportListyCSV.h"

#include "core/TObiektQZ.h"
#include "core/Zmienneglobalne.h"
#include "platform/Prompts.h"
#include "platform/TWaitCursor.h"
#include "platform/WorkAside.h"

void ZapiszListeJakoCSV(const QList<KolumnaEksportuCSV> &kolumny, bool pozycjeFiltru, QChar separator)
{
    FileChoice wybor;
    wybor.title = QStringLiteral("Zapisz plik z danymi w formacie CSV");
    wybor.filter = QStringLiteral("Tekst CSV|*.csv");
    wybor.defaultSuffix = QStringLiteral("csv");
    const QString sciezka = Prompts::current().saveFileName(wybor);
    // An empty path means the user cancelled the file dialog, so nothing is written and no message
    // is shown.
    if (sciezka.isEmpty())
        return;
    QString powod;
    bool zapisany = false;
    bool wUtf8 = false;
    {
        // The block is scoped so the wait cursor is gone before the result message box appears.
        TWaitCursor klepsydra;
        const TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
        FormatujKwote(0);   // made here: the other thread only reads the money pattern
        runWhileWaiting([&] { zapisany = ZapiszEksportCSV(katalog, kolumny, pozycjeFiltru, separator, sciezka, powod,
                                                          &wUtf8); },
                        katalog.Czekanie);
    }
    if (zapisany && wUtf8)
        Prompts::current().message(QStringLiteral("Plik został utworzony\nNiektórych wartości nie da się zapisać w "
                                                  "kodowaniu Windows-1250 tak, by odczytały się bez zmian, "
                                                  "dlatego plik zapisano w kodowaniu UTF-8."));
    else if (zapisany)
        Prompts::current().message(QStringLiteral("Plik został utworzony"));
    else
        Prompts::current().message(QStringLiteral("Nie można utworzyć pliku :") + sciezka + QLatin1Char('\n') + powod);
}
