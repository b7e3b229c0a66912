// Replays the inputs of a harness's corpus (files, or folders of files) once each: what CTest runs in
// every build. Fails when there is nothing to replay.
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    int liczba = 0;
    for (int i = 1; i < argc; ++i) {
        const QString sciezka = QString::fromLocal8Bit(argv[i]);
        QStringList pliki;
        if (QFileInfo(sciezka).isDir()) {
            const QDir katalog(sciezka);
            for (const QString &nazwa : katalog.entryList(QDir::Files, QDir::Name))
                pliki.append(katalog.filePath(nazwa));
        } else {
            pliki.append(sciezka);
        }
        for (const QString &plik : pliki) {
            QFile f(plik);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(plik));
                return 1;
            }
            const QByteArray dane = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(dane.constData()), size_t(dane.size()));
            ++liczba;
        }
    }
    std::printf("%d inputs replayed\n", liczba);
    return liczba > 0 ? 0 : 1;
}
