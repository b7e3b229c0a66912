// Values saved and opened again: random books whose values, photos and documents hold whatever a user can
// enter come back exactly, from a plain and a protected file, read whole and read in pieces.
#include "core/Bazaunit.h"
#include "core/ImportCSV.h"
#include "core/KodowanieCSV.h"
#include "storage/DMModule.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// Pieces of values that are hard on the data file: U+FEFF, astral characters, markup and references written
// as text, quotes, tabs and every line break, blanks at the ends, C1 and other characters XML leaves as they are.
const QStringList &trudneKawalki()
{
    static const QStringList kawalki{
        QStringLiteral("\uFEFF"),   QStringLiteral("\uFEFF\uFEFF"), QStringLiteral("📚"),      QStringLiteral("𝄞"),
        QStringLiteral("<"),        QStringLiteral(">"),            QStringLiteral("&"),       QStringLiteral("]]>"),
        QStringLiteral("&amp;"),    QStringLiteral("&#10;"),        QStringLiteral("<!--"),    QStringLiteral("-->"),
        QStringLiteral("<?x ?>"),   QStringLiteral("<Obiekt ID=\"1\"/>"), QStringLiteral("\""), QStringLiteral("'"),
        QStringLiteral("\t"),       QStringLiteral("\r"),           QStringLiteral("\n"),      QStringLiteral("\r\n"),
        QStringLiteral("\n\r"),     QStringLiteral(" "),            QStringLiteral("  "),      QStringLiteral("\u00A0"),
        QStringLiteral("\u0085"),   QStringLiteral("\u007F"),       QStringLiteral("\u2028"),  QStringLiteral("\uFFFD"),
        QStringLiteral("ąćęłńóśźż"), QStringLiteral("ŻÓŁW"),        QStringLiteral("„cytat”"), QStringLiteral("学期"),
        QStringLiteral("Lalka"),    QStringLiteral("a"),            QStringLiteral("1"),       QStringLiteral("12,50"),
    };
    return kawalki;
}

// Draws every choice from the caller's generator, so one seed always gives the same values in the
// same order. rodzaj 0 to 19 gives an empty value (20 in 100), 99 gives 4000 pieces, and any other
// gives 1 to 8, for example rodzaj 37 with a draw of 3 gives three pieces joined.
QString losowaWartosc(std::mt19937 &los)
{
    const QStringList &kawalki = trudneKawalki();
    const int rodzaj = std::uniform_int_distribution<int>(0, 99)(los);
    if (rodzaj < 20)
        return QString();
    // Now and then a value far longer than the pieces the reader takes.
    const int ile = rodzaj == 99 ? 4000 : std::uniform_int_distribution<int>(1, 8)(los);
    QString wartosc;
    for (int i = 0; i < ile; ++i)
        wartosc += kawalki[std::uniform_int_distribution<qsizetype>(0, kawalki.size() - 1)(los)];
    return wartosc;
}

QList<TPlikM> losowePliki(std::mt19937 &los)
{
    QList<TPlikM> pliki;
    // Between none and three files per book, each of three random texts.
    for (int i = std::uniform_int_distribution<int>(0, 3)(los); i > 0; --i)
        pliki.append({losowaWartosc(los), losowaWartosc(los), losowaWartosc(los)});
    return pliki;
}

// Every stored value set: the first book holds U+FEFF alone, at the start, inside and at the end.
void wypelnijLosowo(TObiektyQZ &katalog, int ksiazek, unsigned ziarno)
{
    // The generator is seeded so a failing catalogue can be built again from the seed reported in
    // the failure.
    std::mt19937 los(ziarno);
    ListaPozycji pola;
    katalog.WypelnijPolaZapisu(pola, true);
    // Above every book number (100 to 219 for 120 books), so the counter is kept apart from the
    // books and compared on its own.
    katalog.OstatniNumer = 5000;
    for (int n = 0; n < ksiazek; ++n) {
        auto ksiazka = std::make_unique<TObiektQZ>(&katalog);
        ksiazka->Numer = 100 + n;
        for (const PozycjaListy &pole : std::as_const(pola))
            ksiazka->UstawWartosc(pole.Id, losowaWartosc(los));
        ksiazka->Zdjecia = losowePliki(los);
        ksiazka->Dokumenty = losowePliki(los);
        katalog.DodajObiekt(std::move(ksiazka));
    }
    // Needs at least one book, since front() is taken without a check.
    TObiektQZ *pierwsza = katalog.Obiekty().front();
    // The same value ids the CSV test imports into, each holding U+FEFF alone, at the start or
    // inside.
    pierwsza->UstawWartosc(2, QStringLiteral("\uFEFF"));
    pierwsza->UstawWartosc(4, QStringLiteral("\uFEFFPrus"));
    pierwsza->UstawWartosc(31, QStringLiteral("a\uFEFFb\uFEFF"));
    pierwsza->Zdjecia = {{QStringLiteral("\uFEFFOkładka"), QStringLiteral("\uFEFF/z/1.jpg"), QStringLiteral("\uFEFF")}};
    pierwsza->Dokumenty = {{QStringLiteral("\uFEFF"), QStringLiteral("\uFEFFhttps://e.org"), QStringLiteral("1")}};
}

QString widoczny(const QString &tekst)
{
    QString wynik;
    for (const QChar c : tekst)
        wynik += c.unicode() < 0x20 || c.unicode() > 0x7E ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'))
                                                          : QString(c);
    // Cut to 300 characters so a 4000-piece value does not flood the failure message.
    return wynik.left(300);
}

// The first difference between two catalogues, or an empty text when they hold the same.
QString roznica(const TObiektyQZ &przed, const TObiektyQZ &po)
{
    // Books are compared by position below, so the count and the counter must agree first and the
    // order must be kept.
    if (po.OstatniNumer != przed.OstatniNumer || po.Obiekty().size() != przed.Obiekty().size())
        return QStringLiteral("%1 books up to %2, not %3 up to %4")
            .arg(po.Obiekty().size()).arg(po.OstatniNumer).arg(przed.Obiekty().size()).arg(przed.OstatniNumer);
    const auto inny = [](const TObiektQZ *o, const QString &co, const QString &byl, const QString &jest) {
        return QStringLiteral("book %1, %2: [%3] became [%4]").arg(o->Numer).arg(co, widoczny(byl), widoczny(jest));
    };
    for (qsizetype i = 0; i < przed.Obiekty().size(); ++i) {
        const TObiektQZ *a = przed.Obiekty()[i];
        const TObiektQZ *b = po.Obiekty()[i];
        if (a->Numer != b->Numer)
            return QStringLiteral("book %1 read as %2").arg(a->Numer).arg(b->Numer);
        // Every value position is compared as text, so a lost empty value and a changed one both
        // show.
        for (int pozycja = 0; pozycja < a->LiczbaWartosci(); ++pozycja) {
            const QString byl = a->WartoscNaPozycji(pozycja).toString();
            const QString jest = b->WartoscNaPozycji(pozycja).toString();
            if (byl != jest)
                return inny(a, QStringLiteral("value %1").arg(pozycja), byl, jest);
        }
        // Pointers to members let one loop check photos and documents alike, with nazwa naming
        // which in the message.
        for (const auto &[lista, nazwa] : {std::pair{&TObiektQZ::Zdjecia, "photo"}, {&TObiektQZ::Dokumenty, "doc"}}) {
            const QList<TPlikM> &x = a->*lista;
            const QList<TPlikM> &y = b->*lista;
            if (x.size() != y.size())
                return QStringLiteral("book %1: %2 %3s, not %4").arg(a->Numer).arg(y.size()).arg(nazwa).arg(x.size());
            for (qsizetype k = 0; k < x.size(); ++k) {
                const QString co = QStringLiteral("%1 %2").arg(nazwa).arg(k + 1);
                if (x[k].Nazwa != y[k].Nazwa)
                    return inny(a, co + QStringLiteral(" name"), x[k].Nazwa, y[k].Nazwa);
                if (x[k].Sciezka != y[k].Sciezka)
                    return inny(a, co + QStringLiteral(" path"), x[k].Sciezka, y[k].Sciezka);
                if (x[k].NaWydruku != y[k].NaWydruku)
                    return inny(a, co + QStringLiteral(" flag"), x[k].NaWydruku, y[k].NaWydruku);
            }
        }
    }
    // Empty means no difference was found.
    return {};
}

}

class ValuesRoundTripTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

    // Saves the catalogue through the data module, plain or protected, and opens the file into another: read
    // whole (pieces larger than the file) or in pieces of that size on several threads. Gives the difference.
    QString zapiszIOtworz(DGBaza &zapisywana, const QString &haslo, qsizetype porcja, bool wPorcjach)
    {
        // Every call saves to the same file, overwriting the one before.
        const QString sciezka = m_katalog.filePath(QStringLiteral("ksiazki.sv"));
        TDM dm;
        // DM points at this local module for the save and the open and is cleared once the open
        // has finished.
        DM = &dm;
        dm.Haslo = haslo;
        zapisywana.SciezkaPliku = sciezka;
        if (!zapisywana.ZapiszPlik())
            return QStringLiteral("not saved");
        // Threads, piece size and the password answer are set after the save, since they govern
        // only how the file is read back.
        dm.Watki = 4;
        dm.RozmiarPorcji = porcja;
        // Answers any password question with the password saved under, so a protected file opens
        // without a prompt.
        dm.ZapytajOHaslo = [haslo](QString &odpowiedz) {
            odpowiedz = haslo;
            return true;
        };
        DGBaza otwarta;
        otwarta.SciezkaPliku = sciezka;
        const bool wczytany = otwarta.WczytajPlik();
        DM = nullptr;
        if (!wczytany)
            return QStringLiteral("not opened");
        // Checks the read took the expected path, so a row meant to test pieces cannot pass by
        // reading the file whole.
        if (dm.CzytanyWPorcjach != wPorcjach)
            return wPorcjach ? QStringLiteral("read whole, not in pieces") : QStringLiteral("read in pieces");
        // The module must still hold the password after opening a file saved under it.
        if (dm.Haslo != haslo)
            return QStringLiteral("password not kept");
        return roznica(*zapisywana.Kolekcja, *otwarta.Kolekcja);
    }

    static void wierszeOdczytow()
    {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<qsizetype>("porcja");
        QTest::addColumn<bool>("wPorcjach");
        const QString haslo = QStringLiteral("tajne_haslo");
        // Pieces of 1 << 30 bytes exceed the file, so it is read whole; 64-byte pieces make values
        // cross many piece boundaries.
        QTest::newRow("plain, read whole") << QString() << (qsizetype(1) << 30) << false;
        QTest::newRow("plain, in pieces") << QString() << qsizetype(4096) << true;
        QTest::newRow("plain, in small pieces") << QString() << qsizetype(64) << true;
        QTest::newRow("protected, read whole") << haslo << (qsizetype(1) << 30) << false;
        QTest::newRow("protected, in pieces") << haslo << qsizetype(4096) << true;
    }

private slots:
    void randomBooksComeBackExactly_data() { wierszeOdczytow(); }

    void randomBooksComeBackExactly()
    {
        QFETCH(QString, haslo);
        QFETCH(qsizetype, porcja);
        QFETCH(bool, wPorcjach);
        // Two seeds of 120 books each; the failure message names the seed that failed.
        for (const unsigned ziarno : {43u, 4343u}) {
            DGBaza baza;
            wypelnijLosowo(*baza.Kolekcja, 120, ziarno);
            const QString rozne = zapiszIOtworz(baza, haslo, porcja, wPorcjach);
            if (!rozne.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(ziarno).arg(rozne)));
        }
    }

    // A CSV file whose values start with U+FEFF (after the file's own mark), imported, saved and opened.
    void importedValuesComeBackExactly_data() { wierszeOdczytow(); }

    void importedValuesComeBackExactly()
    {
        QFETCH(QString, haslo);
        QFETCH(qsizetype, porcja);
        QFETCH(bool, wPorcjach);
        // EF BB BF is UTF-8 for U+FEFF: the first in the file is the file's own mark, every later
        // one belongs to a value, including the one inside the quoted value that also holds a line
        // break.
        const QByteArray plik = "\xEF\xBB\xBF" "Tytul;Autor;Uwagi\r\n"
                                "\xEF\xBB\xBF" "Lalka;\xEF\xBB\xBF;\"a\xEF\xBB\xBF\r\n\xEF\xBB\xBF" "b\"\r\n"
                                "\xEF\xBB\xBF\xEF\xBB\xBF;Prus;<&]]>\r\n";
        QString tekst;
        QVERIFY(DekodujPlikCSV(plik, tekst));
        DGBaza baza;
        // The three columns go to value ids 2, 4 and 31 in that order; the header line adds no
        // book, so two are added.
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(*baza.Kolekcja, tekst, QLatin1Char(';'), {2, 4, 31});
        QCOMPARE(wynik.Dodane, 2);
        const QList<TObiektQZ *> &ksiazki = baza.Kolekcja->Obiekty();
        QCOMPARE(ksiazki[0]->PobierzWartosc(2), QStringLiteral("\uFEFFLalka"));
        QCOMPARE(ksiazki[0]->PobierzWartosc(4), QStringLiteral("\uFEFF"));
        // The quoted value keeps its U+FEFF on both sides of the line break and the line break
        // itself.
        QCOMPARE(ksiazki[0]->PobierzWartosc(31), QStringLiteral("a\uFEFF\r\n\uFEFFb"));
        QCOMPARE(ksiazki[1]->PobierzWartosc(2), QStringLiteral("\uFEFF\uFEFF"));
        // If each import again adds the same two books, the catalogue reaches 6002 books, enough
        // for the file to be split into 4096-byte pieces.
        for (int i = 0; i < 3000; ++i)   // enough for the pieces to be read
            ImportujKsiazkiCSV(*baza.Kolekcja, tekst, QLatin1Char(';'), {2, 4, 31});
        const QString rozne = zapiszIOtworz(baza, haslo, porcja, wPorcjach);
        // QVERIFY2 shows the first difference found when the values did not come back the same.
        QVERIFY2(rozne.isEmpty(), qPrintable(rozne));
    }
};

SHELVIO_TEST_MAIN_CORE(ValuesRoundTripTest)
#include "values_roundtrip_test.moc"
