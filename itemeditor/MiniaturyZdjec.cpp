/*
 * Decodes thumbnails on a pool of two threads and keeps them in a cache keyed by path, box size,
 * modification time and file size. A changed file or a new box size therefore misses the cache and
 * is read again. pobierz answers from the cache or starts a single read per key; m_czytane tracks
 * running reads so repeated paints do not queue the same read twice. The worker sends its result
 * back to the object's own thread, where przyjmij stores it and emits gotowa.
 */
#include "itemeditor/MiniaturyZdjec.h"

#include "itemeditor/RysowanieZdjec.h"
#include "platform/CzytanieObrazow.h"
#include "platform/WorkerThreads.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// The cache's total limit in bytes of picture data (64 MiB), because each entry costs its image
// size.
constexpr int PamiecMiniatur = 64 * 1024 * 1024;

// Reads only what the drawing needs, upright: a JPEG is decoded straight at the smaller size.
MiniaturyZdjec::Miniatura odczytaj(const QString &sciezka, QSize pole, int margines)
{
    MiniaturyZdjec::Miniatura wynik;
    // This is set even when the file cannot be read, so the file is not read again while its entry
    // stays in the cache.
    wynik.gotowa = true;
    OdczytObrazu odczyt = OdczytajObraz(sciezka, RozmiarRysowania(pole, margines));
    wynik.zaDuze = odczyt.stan == OdczytObrazu::Stan::ZaDuzy;
    // For an unreadable file the picture stays null and the size stays invalid; zaDuze may still
    // be set.
    if (odczyt.obraz.isNull() || !odczyt.wlasny.isValid())
        return wynik;
    wynik.obraz = std::move(odczyt.obraz);
    wynik.rozmiar = odczyt.wlasny;
    return wynik;
}

}

MiniaturyZdjec::MiniaturyZdjec(int margines, QObject *parent)
    : QObject(parent), m_margines(margines), m_gotowe(PamiecMiniatur)
{
    m_watki.setMaxThreadCount(2);
}

MiniaturyZdjec::~MiniaturyZdjec()
{
    // Drops the reads still waiting in the queue, then waits for the running ones. No worker can
    // then post to an object that no longer exists.
    m_watki.clear();
    m_watki.waitForDone();
}

MiniaturyZdjec::Miniatura MiniaturyZdjec::pobierz(const QString &sciezka, QSize pole)
{
    const QFileInfo plik(sciezka);
    // Example key for a 120 x 170 box: the path, "120x170", the modification time in milliseconds
    // and the length in bytes, one per line.
    const QString klucz = sciezka + QLatin1Char('\n') + QString::number(pole.width()) + QLatin1Char('x') +
                          QString::number(pole.height()) + QLatin1Char('\n') +
                          QString::number(plik.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n') +
                          QString::number(plik.size());
    if (const Miniatura *gotowa = m_gotowe.object(klucz))
        return *gotowa;
    // A key already being read is not queued again; the caller just gets an empty result again.
    if (!m_czytane.contains(klucz)) {
        m_czytane.insert(klucz);
        const int margines = m_margines;
        m_watki.start([this, klucz, sciezka, pole, margines] {
            lowerToWorkerPriority();
            const Miniatura miniatura = odczytaj(sciezka, pole, margines);
            QMetaObject::invokeMethod(
                this, [this, klucz, sciezka, miniatura] { przyjmij(klucz, sciezka, miniatura); }, Qt::QueuedConnection);
        });
    }
    return {};
}

void MiniaturyZdjec::przyjmij(const QString &klucz, const QString &sciezka, const Miniatura &miniatura)
{
    m_czytane.remove(klucz);
    // The cost is at least 1, so even an entry with a null image counts against the limit.
    const qsizetype koszt = qMax<qsizetype>(1, miniatura.obraz.sizeInBytes());
    // QCache takes ownership of the entry. To stay within the limit it may delete older entries,
    // or this one.
    m_gotowe.insert(klucz, new Miniatura(miniatura), koszt);
    emit gotowa(sciezka);
}

void MiniaturyZdjec::zaczekaj()
{
    // Returns only once the pool has no running or queued reads.
    m_watki.waitForDone();
}
