// Writes the seed corpus of every harness with the program's own writers:
//   fuzz_make_seeds tests/fuzz/corpus
// Run it again after a change of a file format; the files are kept in the repository.
#include "core/EksportCSV.h"
#include "core/PlikKategorii.h"
#include "core/TObiektyQZ.h"
#include "core/UkladKolumn.h"
#include "platform/Codec.h"
#include "platform/IniFile.h"
#include "reports/PlikSchematow.h"
#include "storage/DMModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstdio>

namespace {

// The corpus root from the command line; each harness gets a subfolder of its own name, made by
// zapisz.
QDir korzen;

// Writes one seed as korzen/harness/nazwa, creating the subfolder first; a failed open or short
// write only prints a warning, so the remaining seeds are still produced.
void zapisz(const QString &harness, const QString &nazwa, const QByteArray &bajty)
{
    korzen.mkpath(harness);
    QFile plik(korzen.filePath(harness + QLatin1Char('/') + nazwa));
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik.fileName()));
}

// Returns the whole file, or an empty array when it cannot be opened, which then becomes an empty
// seed.
QByteArray czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Three books whose values carry quotes, markup characters, Polish letters, semicolons, CRLF and
// embedded newlines, so that every writer below has escaping to do.
void wypelnij(TObiektyQZ &k)
{
    const QStringList tytuly{QStringLiteral("Pan Tadeusz"), QStringLiteral("Lalka \"wydanie\" <II> & więcej"),
                             QStringLiteral("Żółć")};
    for (int i = 0; i < tytuly.size(); ++i) {
        auto o = std::make_unique<TObiektQZ>(&k);
        o->Numer = k.NadajNumer();
        o->UstawWartosc(2, tytuly[i]);
        o->UstawWartosc(4, QStringLiteral("Autor %1; Współautor").arg(i));
        o->UstawWartosc(9, QString::number(1990 + i));
        // For i == 1 the value is the shorter form 05-2003 and for i == 0 and 2 it is 12-05-2003,
        // so both shapes reach the seeds.
        o->UstawWartosc(16, i == 1 ? QStringLiteral("05-2003") : QStringLiteral("12-05-2003"));
        // For i == 1 the value is "1" and for i == 0 and 2 it is empty, so both set and empty
        // values occur.
        o->UstawWartosc(28, i % 2 ? QStringLiteral("1") : QString());
        o->UstawWartosc(31, QStringLiteral("Pierwsza linia,\r\n\"druga\"; trzecia"));
        o->UstawWartosc(34, QString::number(123456 * (i + 1)));
        o->UstawWartosc(33, QStringLiteral("01-02-2024"));
        // Only the first book gets a picture and a document, so the other two cover empty lists.
        if (i == 0) {
            o->Zdjecia.append({QStringLiteral("okładka"), QStringLiteral("/zdjecia/a.jpg"), QStringLiteral("1")});
            o->Dokumenty.append({QStringLiteral("strona"), QStringLiteral("https://example.org/?a=1&b=2"), {}});
        }
        k.DodajObiekt(std::move(o));
    }
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        return 1;
    }
    korzen = QDir(QString::fromLocal8Bit(argv[1]));

    TObiektyQZ katalog;
    wypelnij(katalog);
    const QByteArray plik = TDM::ZbudujPlik(katalog);
    // A file with no books, under the same collection name, as a minimal seed.
    const QByteArray pusty = TDM::PustyPlik(katalog.NazwaKolekcji);
    // Also the seeds of the protected-file and round-trip harnesses.
    zapisz(QStringLiteral("datafile"), QStringLiteral("ksiazki.sv"), plik);
    zapisz(QStringLiteral("datafile"), QStringLiteral("pusty.sv"), pusty);

    // One scratch file shared by the blocks below; each block removes it first, so its writer
    // starts from nothing rather than from the previous block's output.
    const QString tymczasowy = korzen.filePath(QStringLiteral("tymczasowy"));
    {
        QFile::remove(tymczasowy);
        IniFile ini(tymczasowy);
        ini.writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("/dom/książki.sv"));
        ini.writeInteger(QStringLiteral("Widok"), QStringLiteral("RozmiarGrupy"), 100);
        ini.writeString(QStringLiteral("Ogolne"), QStringLiteral("KatalogZdjecia"), QStringLiteral("\"/zdjęcia\""));
        // The largest 32-bit int, to seed the upper boundary of integer reading.
        ini.writeInteger(QStringLiteral("Aktualizacja"), QStringLiteral("Ostatnie"), 0x7fffffff);
        zapisz(QStringLiteral("ini"), QStringLiteral("config.ini"), czytaj(tymczasowy));
    }
    {
        QFile::remove(tymczasowy);
        ListaKolumn kolumny;
        katalog.WypelnijKolumnyDomyslne(kolumny, true);
        // Assumes the default list has at least three columns; the header is given a comma and
        // quotes and a zero width, to exercise quoting and edge values.
        kolumny[1].Naglowek = QStringLiteral("Tytuł, \"cytat\"");
        kolumny[2].Szerokosc = 0;
        UkladKolumn::Zapisz(tymczasowy, kolumny);
        zapisz(QStringLiteral("column_layout"), QStringLiteral("ksiazki.col"), czytaj(tymczasowy));
    }
    {
        QFile::remove(tymczasowy);
        PlikSchematow schematy(tymczasowy);
        const QStringList lista{QStringLiteral("Krótki"), QStringLiteral("Pełny"), QStringLiteral("Krótki")};
        ListaKolumn kolumny;
        katalog.WypelnijKolumnyDomyslne(kolumny, true);
        schematy.ZapiszNowy(QStringLiteral("Krótki"), lista);
        schematy.ZapiszKolumny(QStringLiteral("Pełny"), PlikSchematow::Teksty(kolumny), lista);
        // Krótki is written as new and then again with only the first three columns, and the name
        // list repeats it, so the seed holds a rewritten set and a duplicate name.
        schematy.ZapiszKolumny(QStringLiteral("Krótki"), PlikSchematow::Teksty(kolumny.mid(0, 3)), lista);
        zapisz(QStringLiteral("column_schemes"), QStringLiteral("Ksiazki.sch"), czytaj(tymczasowy));
    }
    {
        QDir folder(korzen.filePath(QStringLiteral("slownik")));
        folder.mkpath(QStringLiteral("."));
        // The entries with '=' in several places and an empty part before '=' seed the line
        // splitting; Zapisz returns the path it wrote, which is read before the scratch folder is
        // deleted so that folder stays out of the corpus.
        const QString zapisany = PlikKategorii::Zapisz(
            {QStringLiteral("Fantastyka=1"), QStringLiteral("Literatura piękna"), QStringLiteral("=pusta"),
             QStringLiteral("Poradniki=a=b")},
            folder.path() + QLatin1Char('/'), folder.filePath(QStringLiteral("uzytkownik")));
        zapisz(QStringLiteral("category_dictionary"), QStringLiteral("kategorie.txt"), czytaj(zapisany));
        folder.removeRecursively();
    }
    {
        QList<KolumnaEksportuCSV> kolumny;
        ListaKolumn domyslne;
        katalog.WypelnijKolumnyDomyslne(domyslne, true);
        // Every default column is exported, keyed by its numeric id.
        for (const WierszKolumny &w : domyslne)
            kolumny.append({w.Naglowek, QString::number(w.Id)});
        QByteArray eksport;
        QString blad;
        ZbudujEksportCSV(katalog, kolumny, false, QLatin1Char(';'), eksport, blad);
        // The leading byte is consumed by csv_import as its separator choice, not as file content.
        zapisz(QStringLiteral("csv_import"), QStringLiteral("eksport_cp1250.csv"), ';' + eksport);
        const QString utf8 = QStringLiteral("Tytul,Autor,Cena,Przeczytana,Data zakupu\n"
                                            "\"Żółć, tom 1\",Nowak,\"1 234,50\",TRUE,2003-05-12 10:30\n"
                                            "\"niezamknięty,x\nkolejny,wiersz,0.29,t,05-2003,nadmiar\n");
        // '\x01' has its low bit set, so csv_import reads these two seeds with a comma; the text's
        // unclosed quote and extra field seed the error paths, once with a UTF-8 byte order mark
        // and once without.
        zapisz(QStringLiteral("csv_import"), QStringLiteral("utf8_bom.csv"), "\x01\xEF\xBB\xBF" + utf8.toUtf8());
        zapisz(QStringLiteral("csv_import"), QStringLiteral("utf8.csv"), '\x01' + utf8.toUtf8());
    }
    QFile::remove(tymczasowy);

    // Each seed is mask, newline, text: the layout mask_fuzz splits at the first newline.
    const char *maski[] = {"*kowal*\nkowalski", "a?c\nabc", "[a-z]*[!0-9]\nx1y", "[]\n[]", "*[ł-ż]?\nżółw",
                           "ala\nala"};
    int n = 0;
    for (const char *maska : maski)
        zapisz(QStringLiteral("mask"), QStringLiteral("maska_%1").arg(++n), maska);
    // Full, month-year and year-only dates, a day that does not exist, amounts with a decimal
    // comma, space grouping and a minus sign, and a number beyond the int range.
    const char *wartosci[] = {"12-05-2003", "05-2003", "2003", "31-02-2003", "0,29", "1 234,50", "-19.99",
                              "99999999999", "123456"};
    n = 0;
    for (const char *wartosc : wartosci)
        zapisz(QStringLiteral("dates_money"), QStringLiteral("wartosc_%1").arg(++n), wartosc);
    return 0;
}
