/*
 * Checks that reading a catalogue file in pieces on several threads gives exactly the result of
 * reading it as one document, including files that are protected, damaged or rewritten during the
 * read. It also checks the direct decoding of values and the writing of a catalogue in parts.
 * plikWzorcowy builds a reference file with the real writer, and srodek or QByteArray edits damage
 * it. zapisz writes the bytes, under RC4 when a password is given. czytaj reads them with a local
 * TDM set to a thread count and piece size and returns the result as text from opisKatalogu. Each
 * test compares a one-thread read using a single 1 GiB piece with reads split into small pieces.
 */
#include "core/Bazaunit.h"
#include "platform/Rc4.h"
#include "storage/Cryptograph.h"
#include "storage/CzytnikObiektu.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/OpisKatalogu.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using TestSupport::dodaj;

// Books of every kind of value, as the writer writes them.
QByteArray plikWzorcowy(int ksiazek = 40)
{
    // Books 100 to 100+ksiazek-1, with OstatniNumer set to 900. Titles carry XML special
    // characters, field 31 carries CR, LF and CRLF line ends, and field 34 a number. Every third
    // book gets a photo and every seventh a document, so book 0 and book 21 have both.
    DGBaza baza;
    TObiektyQZ &k = *baza.Kolekcja;
    k.OstatniNumer = 900;
    for (int i = 0; i < ksiazek; ++i) {
        TObiektQZ *o = dodaj(k, 100 + i,
                             {{2, QStringLiteral("Tytuł <%1> & \"cytat\" 'a'").arg(i)},
                              {4, QStringLiteral("Żeromski, Stefan; Prus")},
                              {31, QStringLiteral("linia\r\ndruga\rtrzecia\n")},
                              {34, QString::number(i * 125)}});
        if (i % 3 == 0)
            o->Zdjecia = {{QStringLiteral("Okładka"), QStringLiteral("/z/%1.jpg").arg(i), QStringLiteral("1")}};
        if (i % 7 == 0)
            o->Dokumenty = {{QStringLiteral("Strona"), QStringLiteral("https://e.org/?a=1&b=%1").arg(i), QString()}};
    }
    return TDM::ZbudujPlik(k);
}

// The text of the 21st book's element in the file.
QByteArray srodek(const QByteArray &plik, const QByteArray &wstawka)
{
    // With the default 40 books, ID 120 is the 21st book; the inserted text goes right before its
    // start tag.
    const qsizetype gdzie = plik.indexOf("<Obiekt ID=\"120\"");
    return plik.left(gdzie) + wstawka + plik.mid(gdzie);
}

}

// Reading a file in pieces on many threads gives exactly what reading it as one document gives, failures
// included.
class StoragePiecesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

    // Writes the file in place (the same file, as a program writing into it does).
    static bool zapisz(const QString &sciezka, const QByteArray &plik, const QString &haslo)
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // The whole byte stream goes under one RC4 stream keyed by KluczHasla; an empty password
        // writes the bytes plain.
        QByteArray bajty = plik;
        if (!haslo.isEmpty())
            Rc4(KluczHasla(haslo)).apply(bajty.data(), bajty.size());
        return f.write(bajty) == bajty.size();
    }

    // Reads the file into a catalogue holding one book (or none); wTrakcie runs once, on the calling thread,
    // after the start of the file was read and before the rest is.
    QString czytaj(const QByteArray &plik, const QString &haslo, int watki, qsizetype porcja, bool &wPorcjach,
                   bool pusty = false, const std::function<void(const QString &)> &wTrakcie = {})
    {
        const QString sciezka = m_katalog.filePath(QStringLiteral("plik.sv"));
        if (!zapisz(sciezka, plik, haslo))
            return QStringLiteral("nie zapisano");

        // Each read gets its own TDM, installed as the global DM only for the duration of
        // WczytajPlik. It is reset to nullptr before dm goes out of scope.
        TDM dm;
        dm.Watki = watki;
        dm.RozmiarPorcji = porcja;
        bool zmieniony = false;
        // Both the password question and the progress window's Pokaz call zmien, so wTrakcie runs
        // at the first of them; zmieniony keeps it from running again.
        const auto zmien = [&] {
            if (wTrakcie && !zmieniony)
                wTrakcie(sciezka);
            zmieniony = true;
        };
        // Answers the prompt with the password the file was written under and always accepts.
        dm.ZapytajOHaslo = [haslo, &zmien](QString &odpowiedz) {
            zmien();
            odpowiedz = haslo;
            return true;
        };
        dm.Postep.Pokaz = zmien;
        DM = &dm;
        DGBaza baza;
        // Book 5 is there before the read; comparing the results shows whether a failed read left
        // it or removed it.
        if (!pusty)
            dodaj(*baza.Kolekcja, 5);   // a read that fails early leaves it
        baza.SciezkaPliku = sciezka;
        const bool wynik = baza.WczytajPlik();
        DM = nullptr;
        // Tells whether the reader really used pieces or handed the file to the one-document
        // reading.
        wPorcjach = dm.CzytanyWPorcjach;
        return TestSupport::opisKatalogu(wynik, dm, *baza.Kolekcja);
    }

private slots:
    void piecesReadAsOneDocument_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<bool>("wPorcjach");   // the pieces are used, not left for the one-document reading

        // The reference file holds 40 books, so the writer's Liczba attribute reads "40";
        // replacing that text makes it disagree with the real number of children.
        const QByteArray wzor = plikWzorcowy();
        const QByteArray liczba = "Liczba=\"40\"";
        QTest::newRow("as written") << wzor << QString() << true;
        QTest::newRow("protected") << wzor << QStringLiteral("tajne_haslo") << true;
        QTest::newRow("broken element in the middle")
            << srodek(wzor, "<Obiekt ID=\"1\" Tytul=\"x\"\r\n") << QString() << false;
        QTest::newRow("a book without ID in the middle") << srodek(wzor, "<Obiekt Tytul=\"x\"/>") << QString() << true;
        QTest::newRow("Liczba above the children") << QByteArray(wzor).replace(liczba, "Liczba=\"45\"") << QString()
                                                   << true;
        QTest::newRow("Liczba below the children") << QByteArray(wzor).replace(liczba, "Liczba=\"25\"") << QString()
                                                   << true;
        QTest::newRow("Liczba below zero") << QByteArray(wzor).replace(liczba, "Liczba=\"-3\"") << QString() << true;
        QTest::newRow("Liczba not a number") << QByteArray(wzor).replace(liczba, "Liczba=\"x\"") << QString() << false;
        QTest::newRow("a book in a comment") << srodek(wzor, "<!-- <Obiekt ID=\"7\"/> <a> -->") << QString() << true;
        QTest::newRow("nested elements in a book")
            << srodek(wzor, "<Obiekt ID=\"8\"><a><b/><Obiekt ID=\"9\"/></a></Obiekt>") << QString() << true;
        QTest::newRow("CDATA and text between books")
            << srodek(wzor, "tekst <![CDATA[ <Obiekt ID=\"9\"/> ]]> dalej") << QString() << true;
        QTest::newRow("processing instruction") << srodek(wzor, "<?pi <Obiekt ID=\"9\"/> ?>") << QString() << false;
        QTest::newRow("a number held twice") << srodek(wzor, "<Obiekt ID=\"101\" Tytul=\"drugi\"/>") << QString()
                                             << true;
        QTest::newRow("a close tag of Obiekty in the middle")
            << srodek(wzor, "</Obiekty><Obiekty Liczba=\"1\">") << QString() << false;
        QTest::newRow("quotes holding markup")
            << srodek(wzor, "<Obiekt ID=\"11\" Tytul='a<Obiekt ID=\"12\"/>'/>") << QString() << false;
        QTest::newRow("text and a lone '<' before a book") << srodek(wzor, "x<") << QString() << false;
        QTest::newRow("protected, text and a lone '<' before a book") << srodek(wzor, "x<") << QStringLiteral("tajne")
                                                                      << false;
        QTest::newRow("Windows-1250 bytes in a book") << srodek(wzor, "<Obiekt ID=\"7\" Tytul=\"\xBF\xF3\xB3w\"/>")
                                                      << QString() << false;
        QTest::newRow("a reference to NUL in a book") << srodek(wzor, "<Obiekt ID=\"7\" Tytul=\"przed&#0;po\"/>")
                                                      << QString() << false;
        QTest::newRow("a reference to U+FFFE in a book") << srodek(wzor, "<Obiekt ID=\"7\" Tytul=\"a&#xFFFE;\"/>")
                                                         << QString() << false;
        QTest::newRow("a reference to an emoji in a book")
            << srodek(wzor, "<Obiekt ID=\"7\" Tytul=\"a&#x1F600;&#9;\"/>") << QString() << true;
        // Right after the start tag of Obiekty: a text child there, counted by Liczba or not.
        const qsizetype poOtwarciu = wzor.indexOf('>', wzor.indexOf("<Obiekty")) + 1;
        QTest::newRow("a byte-order mark after the Obiekty start tag")
            << QByteArray(wzor).insert(poOtwarciu, "\xEF\xBB\xBF") << QString() << false;
        QTest::newRow("a byte-order mark after the Obiekty start tag, counted")
            << QByteArray(wzor).insert(poOtwarciu, "\xEF\xBB\xBF").replace(liczba, "Liczba=\"41\"") << QString()
            << false;
        QTest::newRow("an element that is not a book") << srodek(wzor, "<Inny ID=\"3\"/>") << QString() << true;
        QByteArray dlugiKoniec = wzor;
        // A comment of 5000 'x' characters before the closing root tag, after all the books.
        dlugiKoniec.insert(wzor.lastIndexOf("</BazaKsiazki>"), "<!-- " + QByteArray(5000, 'x') + " -->\r\n");
        QTest::newRow("a long comment after the books") << dlugiKoniec << QString() << false;
        QTest::newRow("protected, a long comment after the books") << dlugiKoniec << QStringLiteral("tajne") << false;
        QTest::newRow("protected, broken element in the middle")
            << srodek(wzor, "<Obiekt ID=\"1\" Tytul=\"x\"\r\n") << QStringLiteral("tajne") << false;
        QTest::newRow("protected, Liczba above the children")
            << QByteArray(wzor).replace(liczba, "Liczba=\"45\"") << QStringLiteral("tajne") << true;
    }

    void piecesReadAsOneDocument()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, haslo);
        bool wPorcjach = false;
        // An empty catalogue takes the books as they come, one holding books only once all is read.
        for (const bool pusty : {false, true}) {
            // One thread and a 2^30-byte piece: the whole file is one piece, and the check
            // confirms the pieces are not used.
            const QString jedenWatek = czytaj(plik, haslo, 1, qsizetype(1) << 30, wPorcjach, pusty);
            QVERIFY(!wPorcjach);
            // Pieces of a few bytes: a split falls before nearly every '<' of the file.
            for (const qsizetype porcja : {1, 7, 300}) {
                const QString wiele = czytaj(plik, haslo, 8, porcja, wPorcjach, pusty);
                QCOMPARE(wiele, jedenWatek);
                if (porcja == 300)
                    QTEST(wPorcjach, "wPorcjach");
            }
        }
    }

    // Hostile text put at every place where the reader may cut the file (before each '<' of the books, with
    // the smallest pieces every one is a cut) and around it: the file read in pieces gives what it gives
    // read as one document.
    void everyCutReadsAsOneDocument_data()
    {
        QTest::addColumn<QByteArray>("wstawka");
        QTest::addColumn<bool>("chroniony");   // also as a protected file and with LF line ends
        // The pieces are used, not left to the one-document reading (a NUL, or a cut inside CDATA, leaves them).
        QTest::addColumn<bool>("wPorcjach");

        QTest::newRow("a stray character") << QByteArray("x") << true << true;
        QTest::newRow("two stray characters") << QByteArray("xy") << false << true;
        QTest::newRow("a stray blank and character") << QByteArray(" x") << false << true;
        QTest::newRow("NUL") << QByteArray(1, '\0') << false << false;
        QTest::newRow("comment") << QByteArray("<!--k-->") << true << true;
        QTest::newRow("CDATA") << QByteArray("<![CDATA[<Obiekt ID=\"7\"/>]]>") << false << false;
        QTest::newRow("entity") << QByteArray("&amp;") << false << true;
        QTest::newRow("an unknown entity") << QByteArray("&nic;") << false << false;
        QTest::newRow("a lone lead byte") << QByteArray("\xC5") << true << false;
        QTest::newRow("a three-byte character") << QStringLiteral("„").toUtf8() << false << true;
        QTest::newRow("invalid UTF-8") << QByteArray("\xFF\xFE") << false << false;
        QTest::newRow("a number held twice") << QByteArray("<Obiekt ID=\"101\" Tytul=\"drugi\"/>") << false << true;
        QTest::newRow("an invalid UTF-8 value") << QByteArray("<Obiekt ID=\"7\" Tytul=\"\xC5\xFF\xE2\x80\"/>")
                                                << false << false;
        QTest::newRow("an element that is not a book") << QByteArray("<Inny/>") << false << true;
        QTest::newRow("text and a lone '<'") << QByteArray("x<") << true << false;
        QTest::newRow("a lone '<'") << QByteArray("<") << false << false;
        QTest::newRow("a reference to NUL") << QByteArray("&#0;") << false << false;
        QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF") << false << true;
    }

    void everyCutReadsAsOneDocument()
    {
        QFETCH(QByteArray, wstawka);
        QFETCH(bool, chroniony);
        QFETCH(bool, wPorcjach);
        // Five books, 100 to 104, written with Liczba="5". The first read puts the inserted text
        // before book 102, reads it on two threads with one-byte pieces, and checks only whether
        // the pieces were used.
        const QByteArray wzor = plikWzorcowy(5);
        const QByteArray liczba = "Liczba=\"5\"";
        bool uzyte = false;
        czytaj(QByteArray(wzor).insert(wzor.indexOf("<Obiekt ID=\"102\""), wstawka), QString(), 2, 1, uzyte, true);
        QCOMPARE(uzyte, wPorcjach);
        // Liczba as written, one fewer (a text node then counts), one more (the read fails); LF line ends.
        QList<QByteArray> pliki;
        // Three files differing only in Liczba, plus a copy with LF line ends when the row is
        // marked chroniony.
        for (const QByteArray &innaLiczba : {liczba, QByteArray("Liczba=\"4\""), QByteArray("Liczba=\"6\"")})
            pliki << QByteArray(wzor).replace(liczba, innaLiczba);
        if (chroniony)
            pliki << QByteArray(wzor).replace("\r\n", "\n");
        for (const QByteArray &plik : std::as_const(pliki)) {
            // Goes over every '<' from the first child of Obiekty up to and including the '<' of
            // </Obiekty, and inserts the text one byte before, at and one byte after it. For a '<'
            // at offset 500 that gives 499, 500 and 501.
            const qsizetype od = plik.indexOf('>', plik.indexOf("<Obiekty")) + 1;
            const qsizetype koniec = plik.indexOf("</Obiekty");
            for (qsizetype ciecie = plik.indexOf('<', od); ciecie >= 0 && ciecie <= koniec;
                 ciecie = plik.indexOf('<', ciecie + 1)) {
                for (const qsizetype gdzie : {ciecie - 1, ciecie, ciecie + 1}) {
                    const QByteArray zmieniony = QByteArray(plik).insert(gdzie, wstawka);
                    for (const QString &haslo : {QString(), QStringLiteral("tajne")}) {
                        // The protected read runs only for rows marked chroniony, and then only
                        // with the text inserted exactly at the cut.
                        if (!haslo.isEmpty() && (!chroniony || gdzie != ciecie))
                            continue;
                        const QString jakoDokument = czytaj(zmieniony, haslo, 1, qsizetype(1) << 30, uzyte, true);
                        const QString wPorcjachCzytany = czytaj(zmieniony, haslo, 2, 1, uzyte, true);
                        // The message gives the inserted bytes in hex, the offset from the cut
                        // (-1, 0 or 1), the cut's position, the file's index in pliki, and whether
                        // the file was protected.
                        if (wPorcjachCzytany != jakoDokument)
                            QFAIL(qPrintable(QStringLiteral("%1 at %2 of %3 in file %4%5")
                                                 .arg(QString::fromLatin1(wstawka.toHex()))
                                                 .arg(gdzie - ciecie)
                                                 .arg(ciecie)
                                                 .arg(pliki.indexOf(plik))
                                                 .arg(haslo.isEmpty() ? QString() : QStringLiteral(", protected"))));
                    }
                }
            }
        }
    }

    // A file whose size changes while it is read gives what reading it as it is afterwards gives, or fails:
    // never the books of a part of it.
    void fileChangedWhileRead_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<QByteArray>("nowy");
        QTest::addColumn<QString>("noweHaslo");

        const QByteArray wzor = plikWzorcowy();
        // Liczba set to 20 and everything from book 120 up to </Obiekty> removed, leaving books
        // 100 to 119.
        const QByteArray krotszy = QByteArray(wzor).replace("Liczba=\"40\"", "Liczba=\"20\"")
                                       .remove(wzor.indexOf("<Obiekt ID=\"120\""),
                                               wzor.indexOf("</Obiekty>") - wzor.indexOf("<Obiekt ID=\"120\""));
        const QString haslo = QStringLiteral("tajne_haslo");
        // Half of the bytes, the file with a comment appended, or another catalogue; the last row
        // is written without the password the read began with.
        QTest::newRow("cut short") << QString() << wzor.left(wzor.size() / 2) << QString();
        QTest::newRow("grown") << QString() << wzor + "<!-- dopisane -->\r\n" << QString();
        QTest::newRow("another catalogue") << QString() << krotszy << QString();
        QTest::newRow("protected, cut short") << haslo << wzor.left(wzor.size() / 2) << haslo;
        QTest::newRow("protected, another catalogue") << haslo << krotszy << haslo;
        QTest::newRow("protected, now plain") << haslo << krotszy << QString();
    }

    void fileChangedWhileRead()
    {
        QFETCH(QString, haslo);
        QFETCH(QByteArray, nowy);
        QFETCH(QString, noweHaslo);
        const QByteArray wzor = plikWzorcowy();
        bool wPorcjach = false;
        for (const bool pusty : {false, true}) {
            // What a plain read of the new file gives; a read whose file is rewritten partway must
            // give the same.
            const QString potem = czytaj(nowy, noweHaslo, 1, qsizetype(1) << 30, wPorcjach, pusty);
            for (const qsizetype porcja : {7, 300}) {
                // The hook rewrites the same path after the start of the file was read, so the
                // rest of the read meets the new contents.
                const QString wTrakcie = czytaj(wzor, haslo, 8, porcja, wPorcjach, pusty, [&](const QString &sciezka) {
                    QVERIFY(zapisz(sciezka, nowy, noweHaslo));
                });
                QCOMPARE(wTrakcie, potem);
            }
        }
    }

    // The values' own decoding takes ASCII and two-byte sequences and decodes them as Qt does; anything
    // else is left to Qt's decoder with nothing written.
    void valuesDecodeAsQtDoes_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("wprost");

        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII, long") << QByteArray("Pan Tadeusz, czyli ostatni zajazd na Litwie 1834") << true;
        QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ").toUtf8() << true;
        QTest::newRow("two-byte at the end") << QByteArray("abcdefgh\xC5\x82") << true;
        QTest::newRow("control characters") << QByteArray("a\r\nb\tc\x01") << true;
        QTest::newRow("three-byte quotes") << QStringLiteral("„cytat”").toUtf8() << false;
        QTest::newRow("four-byte") << QStringLiteral("książka 📚").toUtf8() << false;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "abc") << false;
        QTest::newRow("byte order mark inside") << QByteArray("abcdefghij\xEF\xBB\xBF") << false;
        QTest::newRow("lone continuation byte") << QByteArray("abc\x80" "def") << false;
        QTest::newRow("overlong two-byte") << QByteArray("\xC0\x80" "xyz") << false;
        QTest::newRow("cut two-byte at the end") << QByteArray("abcdefgh\xC5") << false;
        QTest::newRow("two-byte lead before ASCII") << QByteArray("\xC5" "xabcdefgh") << false;
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9") << false;
    }

    void valuesDecodeAsQtDoes()
    {
        QFETCH(QByteArray, bajty);
        // One UTF-16 unit per input byte is the most a decoding can write; the extra last unit
        // holds '#' to catch a write past that count.
        std::vector<char16_t> bufor(size_t(bajty.size()) + 1, u'#');
        char16_t *cel = bufor.data();
        // On success cel has moved past the written units; on refusal it must stay where it was,
        // with nothing written.
        const bool wprost = OdczytPliku::dekodujWprost(bajty.constData(), bajty.size(), cel);
        QTEST(wprost, "wprost");
        if (wprost)
            QCOMPARE(QString(reinterpret_cast<const QChar *>(bufor.data()), cel - bufor.data()), QString::fromUtf8(bajty));
        else
            QCOMPARE(cel, bufor.data());
        QCOMPARE(bufor.back(), u'#');   // nothing past the bytes' count
    }

    // The books are written in parts on many threads: the bytes are those of one thread, and the protected
    // file is the plain one under one key stream.
    void partsWriteTheBytesOfOneThread()
    {
        DGBaza baza;
        for (int i = 0; i < 9000; ++i)   // three parts
            dodaj(*baza.Kolekcja, i + 1, {{2, QStringLiteral("Tytuł %1 „ą”").arg(i)}});
        QByteArray jeden;
        // One thread builds the reference bytes; the callback receives each part in order and
        // returns true to go on.
        QVERIFY(TDM::ZbudujCzesci(*baza.Kolekcja, 1, [&jeden](QByteArray &czesc) {
            jeden += czesc;
            return true;
        }));
        // The last book and the closing tags end with CRLF.
        QVERIFY(jeden.endsWith("    <Obiekt ID=\"9000\" Tytul=\"Tytuł 8999 „ą”\" ZDJ=\"0\" DOK=\"0\"/>\r\n"
                               "  </Obiekty>\r\n</BazaKsiazki>\r\n"));

        for (const QString &haslo : {QString(), QStringLiteral("tajne_haslo")}) {
            TDM dm;
            dm.Watki = 8;
            dm.Haslo = haslo;
            const QString sciezka = m_katalog.filePath(QStringLiteral("zapis.sv"));
            // Eight threads write the file; its bytes must match the one-thread build, encrypted
            // as one continuous RC4 stream when there is a password.
            QVERIFY(dm.ZapiszBaze(sciezka, baza.Kolekcja.get()));
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::ReadOnly));
            QByteArray oczekiwane = jeden;
            if (!haslo.isEmpty())
                Rc4(KluczHasla(haslo)).apply(oczekiwane.data(), oczekiwane.size());
            QCOMPARE(plik.readAll(), oczekiwane);
        }

        // A part that cannot be written stops the rest.
        int czesci = 0;
        // The callback fails on its second call: the build returns false and no part after that is
        // handed over.
        QVERIFY(!TDM::ZbudujCzesci(*baza.Kolekcja, 8, [&czesci](QByteArray &) { return ++czesci < 2; }));
        QCOMPARE(czesci, 2);
    }
};

SHELVIO_TEST_MAIN_CORE(StoragePiecesTest)
#include "storage_pieces_test.moc"
