#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class TObiektyQZ;
namespace OdczytPliku {
class ZrodloPliku;
}

// What the reader shows while it loads: the GUI connects these to the loading window.
struct OknoPostepu {
    std::function<void()> Pokaz;                                  // show the window and reset it
    std::function<void(int pasek, int wartosc, int razem)> UstawPostep;
    std::function<void()> Zamknij;
};

// The data module: the file password and the reader and writer of the catalogue's data file.
class TDM
{
public:
    // The password of the open file; empty for a plain file. Held in memory only.
    QString Haslo;

    // Asks the user for the password of a protected file; false when the prompt was cancelled.
    std::function<bool(QString &haslo)> ZapytajOHaslo;
    OknoPostepu Postep;

    // Threads that read and write the file's books (0: one per core), and the size of the pieces of the
    // file that a thread takes at a time. A file of fewer than two pieces is read on the calling thread.
    int Watki = 0;
    qsizetype RozmiarPorcji = qsizetype(1) << 20;
    // Called about every 50 ms on the calling thread while a read or a write waits for its threads: the
    // program keeps its windows painted there.
    std::function<void()> Czekanie;
    // Whether the last read that got past the password took its books from pieces read on threads.
    bool CzytanyWPorcjach = false;

    // Reads the data file into the catalogue; true when the records were read.
    bool WczytajBaze(const QString &sciezka, TObiektyQZ *kolekcja);
    // Writes the whole catalogue, enciphered when Haslo is set; true when the file was written,
    // else false with the reason, when asked.
    bool ZapiszBaze(const QString &sciezka, TObiektyQZ *kolekcja, QString *powod = nullptr);

    // True when the file at the path is no longer as this module last read or wrote it (its size or its
    // modification time differ): another program changed it since. False for a file it has not seen or
    // that is gone.
    bool PlikZmienionyPrzezInnych(const QString &sciezka) const;

    // The bytes of a plain data file for a catalogue (without a protected form's encipherment).
    static QByteArray ZbudujPlik(const TObiektyQZ &kolekcja);
    // The same bytes handed to pisz part by part in file order on the calling thread, the books' parts built
    // on that many threads; false as soon as pisz gives false. czekanie runs on the calling thread about
    // every 50 ms meanwhile. poKolei, when given, changes every part in place before pisz gets it, one part
    // at a time in file order, on the threads that built them (a key stream that runs on over the parts).
    static bool ZbudujCzesci(const TObiektyQZ &kolekcja, int watki, const std::function<bool(QByteArray &)> &pisz,
                             const std::function<void()> &czekanie = {},
                             const std::function<void(QByteArray &)> &poKolei = {});
    // The empty catalogue file of the new-file command: root ID 1 and no records, on one line.
    static QByteArray PustyPlik(const QString &nazwaKolekcji);
    // Writes the empty catalogue file; false with the reason, when asked, on failure.
    static bool UtworzPustyPlik(const QString &sciezka, const QString &nazwaKolekcji, QString *powod = nullptr);

private:
    // The data file as last read or written here.
    struct StanPliku {
        QString sciezka;
        qint64 rozmiar = -1;
        QDateTime zmieniony;
        bool operator==(const StanPliku &) const = default;
    };
    static StanPliku stanPliku(const QString &sciezka);

    enum class WynikWPorcjach { Wczytany, Niewczytany, JakoDokument };
    // Reads a large file as a stream, its books in pieces on several threads; JakoDokument when the file
    // must be read as one document instead, and then the catalogue is unchanged. zapytany tells whether
    // the password was asked (and haslo holds it).
    WynikWPorcjach wczytajStrumieniem(OdczytPliku::ZrodloPliku &zrodlo, const QByteArray &nazwaKorzenia,
                                      const StanPliku &stan, TObiektyQZ *kolekcja, QString &haslo, bool &zapytany);
    bool wczytajJakoDokument(QByteArray &bufor, const QByteArray &nazwaKorzenia, const QString &haslo,
                             const StanPliku &stan, TObiektyQZ *kolekcja);

    StanPliku m_znanyStan;
};

// The one data module of the program, created first at start-up.
extern TDM *DM;
