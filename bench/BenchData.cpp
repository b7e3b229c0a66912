/*
 * Holds the benchmark settings, the catalogue sizes and the data folder, in function-local statics
 * that the flags can change. It names the plain and the password-protected file of each size,
 * writes missing files from generated catalogues, and keeps each opened catalogue alive for the
 * run. In BenchProgram.h, takeOwnArguments and prepareSurroundings run before the application
 * object and Google Benchmark start. writeMissingFiles has to come before opened, which stops the
 * process when its file cannot be read or holds another number of books.
 */
#include "bench/BenchData.h"

#include "bench/CatalogueGenerator.h"
#include "core/DGBaza.h"
#include "storage/DMModule.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// A function-local static, so the default list exists on first use whatever the order of static
// initialisation; setSizes replaces it in place.
std::vector<int> &sizeList()
{
    static std::vector<int> books{1000, 10000, 100000};
    return books;
}

QString &dataFolder()
{
    // Resolved against the working directory at the first call, so a later change of directory
    // does not move the folder.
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
    // Created on every call, so a path built from folder() can be written to at once; a failing
    // mkpath is not reported here.
    QDir().mkpath(dataFolder());
    return dataFolder();
}

QString BenchData::plainFile(int books)
{
    // For example, 1000 books gives FOLDER/ksiazki_1000.sv.
    return folder() + QStringLiteral("/ksiazki_%1.sv").arg(books);
}

QString BenchData::protectedFile(int books)
{
    return folder() + QStringLiteral("/ksiazki_%1_haslo.sv").arg(books);
}

DGBaza &BenchData::opened(int books)
{
    // One catalogue per size, loaded on first request and kept until exit, so later benchmarks at
    // the same size reuse the records already in memory.
    static std::map<int, std::unique_ptr<DGBaza>> catalogues;
    std::unique_ptr<DGBaza> &baza = catalogues[books];
    if (!baza) {
        baza = std::make_unique<DGBaza>();
        baza->SciezkaPliku = plainFile(books);
        // A file with another number of books counts as unreadable, so the run stops rather than
        // measure a catalogue of the wrong size.
        if (!baza->WczytajPlik() || baza->Kolekcja->LiczbaObiektow(false) != books)
            qFatal("cannot open %s", qPrintable(baza->SciezkaPliku));
    }
    return *baza;
}

void BenchData::installDataModule()
{
    static TDM dataModule;
    // Every password prompt is answered with the benchmark password and accepted, so protected
    // files open without a dialog.
    dataModule.ZapytajOHaslo = [](QString &haslo) {
        haslo = QString::fromLatin1(Password);
        return true;
    };
    // The module is static, so DM stays valid for the rest of the process.
    DM = &dataModule;
}

bool BenchData::writeMissingFiles(QString *error)
{
    for (int books : sizes()) {
        // Generated at most once per size and shared by its plain and protected file; when both
        // files exist nothing is generated.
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
            // An empty Haslo writes the plain file and the benchmark password writes the protected
            // one.
            writer.Haslo = chroniony ? QString::fromLatin1(Password) : QString();
            QString reason;
            if (!writer.ZapiszBaze(path, generated->Kolekcja.get(), &reason)) {
                if (error)
                    *error = path + QStringLiteral(": ") + reason;
                // Stops at the first failure; files already written stay and are skipped on the
                // next run.
                return false;
            }
        }
    }
    return true;
}

namespace BenchData {

std::vector<char *> takeOwnArguments(int argc, char *argv[], bool *ok)
{
    *ok = true;
    std::vector<char *> rest;
    const QByteArray folderFlag("--data_dir=");
    const QByteArray sizesFlag("--sizes=");
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // The text after '=' replaces the folder; when the flag is repeated, the last one wins.
        if (arg.startsWith(folderFlag)) {
            setFolder(QString::fromLocal8Bit(arg.mid(folderFlag.size())));
        } else if (arg.startsWith(sizesFlag)) {
            std::vector<int> books;
            for (const QByteArray &size : arg.mid(sizesFlag.size()).split(','))
                books.push_back(size.toInt());
            if (std::find(books.begin(), books.end(), 0) != books.end())
                *ok = false;
            else
                setSizes(books);
        } else {
            // argv[0] lands here too, so the program name stays first for Google Benchmark.
            rest.push_back(argv[i]);
        }
    }
    // The trailing null keeps the argv convention; callers take size() - 1 as the argument count.
    rest.push_back(nullptr);
    return rest;
}

void prepareSurroundings(const QString &configHome)
{
    // Settings that follow XDG_CONFIG_HOME go to the caller's folder, so a run does not touch the
    // user's own configuration.
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fixed, so the formatting of numbers and dates does not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

}

bool BenchData::writeMissingFilesOrSay()
{
    QString error;
    if (writeMissingFiles(&error))
        return true;
    std::fprintf(stderr, "cannot write the data files: %s\n", qPrintable(error));
    return false;
}
