#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a file under a temporary name in its folder and puts it in the file's place (a rename) only once
// complete: a crash or a full disk never leaves a half-written file, and the old one stays whole until then.
// The temporary name is short and taken relative to the folder, so that every file that can be opened can be
// saved under its name (a name of 255 bytes, a path near 4,096). A link is written through to the file it
// names; a replaced file keeps its permissions. A failure gives the file system's reason, in Polish.
class ZapisZastepczy
{
public:
    explicit ZapisZastepczy(const QString &sciezka);
    ~ZapisZastepczy();
    ZapisZastepczy(const ZapisZastepczy &) = delete;
    ZapisZastepczy &operator=(const ZapisZastepczy &) = delete;

    // Creates the temporary file, open for unbuffered writing; false with the reason when it cannot be made,
    // or the file in place may not be written.
    bool otworz();
    // The temporary file to write to.
    QFile &plik() { return m_plik; }
    // Sends the bytes to the disk and puts the file in place; false with the reason, the old file whole.
    bool zatwierdz();
    // Drops the temporary file; the old file stays as it was.
    void porzuc();
    // The reason of the last failure, of opening, writing or committing, in Polish.
    QString powod() const;

private:
    bool blad(int kod);

    QString m_sciezka;
    int m_folder = -1;
    QByteArray m_nazwa;
    QByteArray m_nazwaTymczasowa;
    QFile m_plik;
    QString m_powod;
};
