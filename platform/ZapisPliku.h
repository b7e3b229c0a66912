#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class QFileDevice;

// Writes every byte, going on after a short write: a full disk or a size limit then fails the next write,
// which gives the system's reason (a short write alone leaves none). The file is to be opened unbuffered:
// a buffer's flush that comes up short reports only "Unknown error". False when not all could be written.
bool ZapiszWszystko(QFileDevice &plik, const char *dane, qint64 dlugosc);

// Whether something other than a regular file is at the path (a device, a pipe, a socket or a folder, also
// behind symbolic links), with the reason when asked. A writer would replace it; a reader would wait on a
// pipe or a device for ever.
bool CzyNieZwyklyPlik(const QString &sciezka, QString *powod = nullptr);

// Whether a save may put a file at the path: it names nothing yet or a regular file (also through symbolic
// links). A device, a pipe, a socket or a folder there would be replaced by the new file, so false, with
// the reason when asked. Every writer asks this first.
bool CzyMoznaZapisac(const QString &sciezka, QString *powod);

// Replaces the file with the bytes; the old file stays whole until the new one is complete. False with the
// reason in Polish, when asked, when it could not be written or the path names no regular file.
bool ZapiszAtomowo(const QString &sciezka, const QByteArray &bajty, QString *powod);

// Sends a large file's bytes to the disk while more of them are written: a thread of its own starts the
// writeback of what was written so far, so that the sync at the end (ZapisZastepczy::zatwierdz) waits only for the
// last of it. Nothing is started for the first megabytes, so a small file gets no thread. Errors of the
// writeback are left to that sync, which reports them.
class ZapisNaDyskWTle
{
public:
    explicit ZapisNaDyskWTle(QFileDevice &plik);
    ~ZapisNaDyskWTle();
    ZapisNaDyskWTle(const ZapisNaDyskWTle &) = delete;
    ZapisNaDyskWTle &operator=(const ZapisNaDyskWTle &) = delete;

    // The file now holds that many bytes from its start.
    void zapisano(qint64 bajtow);
    // Waits for the thread; to be called before the file is closed or committed.
    void zakoncz();

private:
    void przekazuj();

    int m_deskryptor;
    std::thread m_watek;
    std::mutex m_mutex;
    std::condition_variable m_zmiana;
    qint64 m_zapisane = 0;
    bool m_koniec = false;
};

// Holds on to the file at the path (when there is one) while a save replaces it, and lets it go afterwards on
// a thread of its own: the system frees a replaced file's blocks when the last hold on it goes, which for a
// large file takes a while (about 0.3 s for 700 MB) that the save need not wait for.
class ZastepowanyPlik
{
public:
    explicit ZastepowanyPlik(const QString &sciezka);
    ~ZastepowanyPlik();
    ZastepowanyPlik(const ZastepowanyPlik &) = delete;
    ZastepowanyPlik &operator=(const ZastepowanyPlik &) = delete;

private:
    int m_deskryptor = -1;
    bool m_duzy = false;
};
