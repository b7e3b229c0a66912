#include "platform/ZapisZastepczy.h"

#include "platform/PowodBledu.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a chain of links ends at (the path itself when it is no link), as a save writes through links.
QString celDowiazan(const QString &sciezka)
{
    QFileInfo plik(sciezka);
    for (int glebokosc = 0; glebokosc < 128 && plik.isSymLink(); ++glebokosc)
        plik.setFile(plik.symLinkTarget());
    return plik.isSymLink() ? sciezka : plik.filePath();
}

}

ZapisZastepczy::ZapisZastepczy(const QString &sciezka) : m_sciezka(celDowiazan(sciezka))
{
}

ZapisZastepczy::~ZapisZastepczy()
{
    porzuc();
    if (m_folder >= 0)
        ::close(m_folder);
}

bool ZapisZastepczy::blad(int kod)
{
    m_powod = OpisBleduSystemu(kod);
    return false;
}

bool ZapisZastepczy::otworz()
{
    const QFileInfo info(m_sciezka);
    m_nazwa = QFile::encodeName(info.fileName());
    if (m_nazwa.isEmpty())
        return blad(EISDIR);
    if (m_folder < 0)
        m_folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return blad(errno);

    // A file in place keeps its permissions, and is replaced only when it may be written: on a read-only
    // medium that is the medium's reason, not the file's.
    struct stat stan {};
    const bool istnieje = ::fstatat(m_folder, m_nazwa.constData(), &stan, 0) == 0;
    if (istnieje && S_ISDIR(stan.st_mode))
        return blad(EISDIR);
    if (istnieje && ::faccessat(m_folder, m_nazwa.constData(), W_OK, 0) != 0)
        return blad(errno);

    int deskryptor = -1;
    for (int proba = 0; proba < 100 && deskryptor < 0; ++proba) {
        m_nazwaTymczasowa = ".sv" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        deskryptor = ::openat(m_folder, m_nazwaTymczasowa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              istnieje ? 0600 : 0666);
        if (deskryptor < 0 && errno != EEXIST)
            break;
    }
    if (deskryptor < 0) {
        m_nazwaTymczasowa.clear();
        return blad(errno);
    }
    if (istnieje)
        ::fchmod(deskryptor, stan.st_mode & 07777);
    if (!m_plik.open(deskryptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(deskryptor);
        ::unlinkat(m_folder, m_nazwaTymczasowa.constData(), 0);
        m_nazwaTymczasowa.clear();
        return blad(EBADF);
    }
    return true;
}

bool ZapisZastepczy::zatwierdz()
{
    if (!m_plik.isOpen() || m_nazwaTymczasowa.isEmpty())
        return blad(EBADF);
    // A disk that fails late (a network one) reports here what it could not write.
    if (::fdatasync(m_plik.handle()) != 0 && errno != EINVAL) {
        const int kod = errno;
        porzuc();
        return blad(kod);
    }
    m_plik.close();
    if (::renameat(m_folder, m_nazwaTymczasowa.constData(), m_folder, m_nazwa.constData()) != 0) {
        const int kod = errno;
        porzuc();
        return blad(kod);
    }
    m_nazwaTymczasowa.clear();
    return true;
}

void ZapisZastepczy::porzuc()
{
    // Closing forgets the reason of a failed write.
    if (m_powod.isEmpty() && m_plik.isOpen() && m_plik.error() != QFileDevice::NoError)
        m_powod = PowodPoPolsku(m_plik.errorString());
    m_plik.close();
    if (!m_nazwaTymczasowa.isEmpty() && m_folder >= 0)
        ::unlinkat(m_folder, m_nazwaTymczasowa.constData(), 0);
    m_nazwaTymczasowa.clear();
}

QString ZapisZastepczy::powod() const
{
    if (!m_powod.isEmpty())
        return m_powod;
    return PowodPoPolsku(m_plik.errorString());
}
