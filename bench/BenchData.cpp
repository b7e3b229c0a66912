#include "bench/BenchData.h"

#include "bench/CatalogueGenerator.h"
#include "core/DGBaza.h"
#include "storage/DMModule.h"

#include <QDir>
#include <QFile>

#include <map>
#include <memory>

namespace {

std::vector<int> &sizeList()
{
    static std::vector<int> books{1000, 10000, 100000};
    return books;
}

QString &dataFolder()
{
    static QString folder = QDir::current().absoluteFilePath(QStringLiteral("bench-data"));
    return folder;
}

}

const std::vector<int> &BenchData::sizes()
{
    return sizeList();
}

void BenchData::setSizes(const std::vector<int> &books)
{
    sizeList() = books;
}

void BenchData::setFolder(const QString &folder)
{
    dataFolder() = QDir(folder).absolutePath();
}

QString BenchData::folder()
{
    QDir().mkpath(dataFolder());
    return dataFolder();
}

QString BenchData::plainFile(int books)
{
    return folder() + QStringLiteral("/ksiazki_%1.sv").arg(books);
}

QString BenchData::protectedFile(int books)
{
    return folder() + QStringLiteral("/ksiazki_%1_haslo.sv").arg(books);
}

DGBaza &BenchData::opened(int books)
{
    static std::map<int, std::unique_ptr<DGBaza>> catalogues;
    std::unique_ptr<DGBaza> &baza = catalogues[books];
    if (!baza) {
        baza = std::make_unique<DGBaza>();
        baza->SciezkaPliku = plainFile(books);
        if (!baza->WczytajPlik() || baza->Kolekcja->LiczbaObiektow(false) != books)
            qFatal("cannot open %s", qPrintable(baza->SciezkaPliku));
    }
    return *baza;
}

void BenchData::installDataModule()
{
    static TDM dataModule;
    dataModule.ZapytajOHaslo = [](QString &haslo) {
        haslo = QString::fromLatin1(Password);
        return true;
    };
    DM = &dataModule;
}

bool BenchData::writeMissingFiles(QString *error)
{
    for (int books : sizes()) {
        std::unique_ptr<DGBaza> generated;
        for (bool chroniony : {false, true}) {
            const QString path = chroniony ? protectedFile(books) : plainFile(books);
            if (QFile::exists(path))
                continue;
            if (!generated) {
                generated = std::make_unique<DGBaza>();
                CatalogueGenerator::generate(*generated->Kolekcja, books);
            }
            TDM writer;
            writer.Haslo = chroniony ? QString::fromLatin1(Password) : QString();
            QString reason;
            if (!writer.ZapiszBaze(path, generated->Kolekcja.get(), &reason)) {
                if (error)
                    *error = path + QStringLiteral(": ") + reason;
                return false;
            }
        }
    }
    return true;
}
