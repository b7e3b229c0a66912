// Benchmarks of the link repair: finding the missing photo and document links of the whole catalogue.
#include "bench/Benchmarks.h"
#include "core/LaczaPlikow.h"
#include "core/TObiektyQZ.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Every other book has a photo: half of those files are in the photo folder, the other half are not
// (moved away); every tenth book links a web page. The catalogue has books / 2 photo links.
struct KatalogLaczy {
    QTemporaryDir folder;
    TObiektyQZ katalog;
    std::vector<QByteArray> plikiLinkow;   // the encoded path of every photo link, for the yardstick
    QStringList folderySzukania;           // three folders that hold none of the missing files
};

KatalogLaczy &katalogLaczy(int books)
{
    static std::map<int, std::unique_ptr<KatalogLaczy>> gotowe;
    std::unique_ptr<KatalogLaczy> &wpis = gotowe[books];
    if (wpis)
        return *wpis;
    wpis = std::make_unique<KatalogLaczy>();
    KatalogLaczy &k = *wpis;
    const QDir folder(k.folder.path());
    folder.mkdir(QStringLiteral("zdjecia"));
    for (const char *nazwa : {"kopie1", "kopie2", "kopie3"}) {
        folder.mkdir(QString::fromLatin1(nazwa));
        k.folderySzukania << folder.filePath(QString::fromLatin1(nazwa));
    }
    for (int numer = 1; numer <= books; ++numer) {
        auto obiekt = std::make_unique<TObiektQZ>(&k.katalog);
        obiekt->Numer = numer;
        if (numer % 2 == 0) {
            const QString sciezka = folder.filePath(QStringLiteral("zdjecia/%1.jpg").arg(numer));
            if (numer % 4 == 0) {
                QFile plik(sciezka);
                if (!plik.open(QIODevice::WriteOnly))
                    qFatal("cannot write %s", qPrintable(sciezka));
            }
            obiekt->Zdjecia.append({QStringLiteral("okładka"), sciezka, QStringLiteral("1")});
            k.plikiLinkow.push_back(QFile::encodeName(sciezka));
        }
        if (numer % 10 == 0)
            obiekt->Dokumenty.append({QStringLiteral("wydawca"),
                                      QStringLiteral("https://wydawca.example.org/ksiazka?id=%1").arg(numer), {}});
        k.katalog.DodajObiekt(std::move(obiekt));
    }
    return k;
}

void missingLinks(benchmark::State &state)
{
    KatalogLaczy &k = katalogLaczy(int(state.range(0)));
    qsizetype brakujace = 0;
    for (auto _ : state)
        brakujace = BrakujaceLacza(k.katalog).size();
    state.counters["missing"] = double(brakujace);
}

// The yardstick: the system call alone, once per photo link, on paths encoded beforehand.
void bareStat(benchmark::State &state)
{
    KatalogLaczy &k = katalogLaczy(int(state.range(0)));
    int obecne = 0;
    for (auto _ : state) {
        obecne = 0;
        for (const QByteArray &sciezka : k.plikiLinkow) {
            struct stat opis {};
            obecne += ::stat(sciezka.constData(), &opis) == 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(obecne);
}

// The worst repair: no search folder holds a missing file, so each is looked for in all three and
// nothing changes from one iteration to the next.
void repairNothingFound(benchmark::State &state)
{
    KatalogLaczy &k = katalogLaczy(int(state.range(0)));
    int zmienione = 0;
    for (auto _ : state)
        zmienione = NaprawLacza(k.katalog, k.folderySzukania);
    if (zmienione != 0)
        state.SkipWithError("the repair changed links");
}

}

void registerLinkBenchmarks()
{
    registerAtEverySize("missing links", missingLinks);
    registerAtEverySize("bare stat of the photo links", bareStat);
    registerAtEverySize("link repair, 3 folders, none found", repairNothingFound);
}
