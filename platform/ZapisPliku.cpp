/*
 * ZapiszAtomowo writes the bytes whole into a ZapisZastepczy and commits them, dropping the
 * temporary file on any failure. ZapisNaDyskWTle gets the running byte count through zapisano and
 * has one worker start writeback for each 16 MiB gathered; zakoncz stops and joins it.
 */
#include "platform/ZapisPliku.h"

#include "platform/WorkerThreads.h"
#include "platform/ZapisZastepczy.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes handed to the disk at a time; also the size from which a replaced file is let go in the background.
constexpr qint64 porcjaDlaDysku = qint64(16) << 20;

}

bool ZapiszWszystko(QFileDevice &plik, const char *dane, qint64 dlugosc)
{
    while (dlugosc > 0) {
        const qint64 zapisane = plik.write(dane, dlugosc);
        // A write of nothing would otherwise loop for ever; a failed write leaves its reason on
        // the file.
        if (zapisane <= 0)
            return false;
        dane += zapisane;
        dlugosc -= zapisane;
    }
    return true;
}

bool CzyNieZwyklyPlik(const QString &sciezka, QString *powod)
{
    struct stat stan {};
    // stat follows links; a path naming nothing fails it and counts as regular, so a new file may
    // be saved.
    if (::stat(QFile::encodeName(sciezka).constData(), &stan) != 0 || S_ISREG(stan.st_mode))
        return false;
    if (powod) {
        *powod = S_ISDIR(stan.st_mode) ? QStringLiteral("To jest folder, a nie plik.")
                                       : QStringLiteral("To nie jest zwykły plik, lecz urządzenie, potok lub gniazdo.");
    }
    return true;
}

bool CzyMoznaZapisac(const QString &sciezka, QString *powod)
{
    return !CzyNieZwyklyPlik(sciezka, powod);
}

bool ZapiszAtomowo(const QString &sciezka, const QByteArray &bajty, QString *powod)
{
    if (!CzyMoznaZapisac(sciezka, powod))
        return false;
    ZapisZastepczy zapis(sciezka);
    if (zapis.otworz() && ZapiszWszystko(zapis.plik(), bajty.constData(), bajty.size()) && zapis.zatwierdz())
        return true;
    // Dropped before the reason is read, as porzuc takes the failed write's reason before it
    // closes the file.
    zapis.porzuc();
    if (powod)
        *powod = zapis.powod();
    return false;
}

ZapisNaDyskWTle::ZapisNaDyskWTle(QFileDevice &plik) : m_deskryptor(plik.handle())
{
}

ZapisNaDyskWTle::~ZapisNaDyskWTle()
{
    zakoncz();
}

void ZapisNaDyskWTle::zapisano(qint64 bajtow)
{
    // Below 16 MiB, or without a descriptor, nothing is started, so a small file gets no thread.
    if (m_deskryptor < 0 || bajtow < porcjaDlaDysku)
        return;
    {
        const std::lock_guard blokada(m_mutex);
        if (m_koniec)
            return;
        m_zapisane = bajtow;
    }
    if (!m_watek.joinable())
        m_watek = startWorker([this] { przekazuj(); });
    m_zmiana.notify_one();
}

void ZapisNaDyskWTle::zakoncz()
{
    {
        const std::lock_guard blokada(m_mutex);
        m_koniec = true;
    }
    m_zmiana.notify_one();
    if (m_watek.joinable())
        m_watek.join();
}

void ZapisNaDyskWTle::przekazuj()
{
    qint64 przekazane = 0;
    std::unique_lock blokada(m_mutex);
    for (;;) {
        // Worked: zapisano(16 MiB) sends 0..16 MiB; a later zapisano(40 MiB) leaves 24 MiB unsent,
        // at least 16, so 16..40 MiB goes next.
        m_zmiana.wait(blokada, [&] { return m_koniec || m_zapisane - przekazane >= porcjaDlaDysku; });
        if (m_koniec)
            return;
        const qint64 doBajtu = m_zapisane;
        blokada.unlock();
#ifdef Q_OS_LINUX
        ::sync_file_range(m_deskryptor, przekazane, doBajtu - przekazane, SYNC_FILE_RANGE_WRITE);
#endif
        przekazane = doBajtu;
        blokada.lock();
    }
}

ZastepowanyPlik::ZastepowanyPlik(const QString &sciezka)
{
#ifdef Q_OS_LINUX
    m_deskryptor = ::open(QFile::encodeName(sciezka).constData(), O_PATH | O_CLOEXEC);
    struct stat stan {};
    m_duzy = m_deskryptor >= 0 && ::fstat(m_deskryptor, &stan) == 0 && S_ISREG(stan.st_mode)
             && stan.st_size >= porcjaDlaDysku;
#else
    Q_UNUSED(sciezka);
#endif
}

ZastepowanyPlik::~ZastepowanyPlik()
{
    if (m_deskryptor < 0)
        return;
    // A large file's hold is closed on a detached worker, so the destructor returns without
    // waiting for its blocks to be freed.
    if (m_duzy)
        startWorker([deskryptor = m_deskryptor] { ::close(deskryptor); }).detach();
    else
        ::close(m_deskryptor);
}
