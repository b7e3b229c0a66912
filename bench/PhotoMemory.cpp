// Shows one photo in the detail pane, a thumbnail, the report's copy and (for the kinds it shows) the
// picture window, offscreen, and prints the peak memory of the process. Run it once with a large photo and
// once with a small one: the difference is what the large photo costs.
//   shelvio_bench_photo --make FILE WIDTH HEIGHT [png16|grey]   writes a JPEG (or a 16-bit RGB PNG, or an
//                                                              8-bit greyscale PNG) of that size
//   shelvio_bench_photo FILE
#include "itemeditor/PowiekszeniePlikuGraficznego.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/RysowanieZdjec.h"
#include "mainwindow/DetailPane.h"
#include "reports/document/SkalujZdjecie.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <sys/resource.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

int make(const char *path, int width, int height, const char *kind)
{
    const QByteArray rodzaj(kind);
    const QImage::Format format = rodzaj == "png16" ? QImage::Format_RGBX64
                                  : rodzaj == "grey" ? QImage::Format_Grayscale8
                                                     : QImage::Format_RGB32;
    QImage image(width, height, format);
    image.fill(Qt::darkRed);
    QImageWriter writer(QString::fromLocal8Bit(path), rodzaj.isEmpty() ? "jpeg" : "png");
    writer.setQuality(rodzaj.isEmpty() ? 85 : 0);
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}

}

int main(int argc, char *argv[])
{
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "--make") == 0)
        return make(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argc == 6 ? argv[5] : "");
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE | --make FILE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString photo = QString::fromLocal8Bit(argv[1]);

    DetailPane pane;
    pane.resize(800, 400);
    pane.show();
    TFormPwiekszenie window;
    window.resize(800, 600);
    (void)pane.grab();
    (void)window.grab();
    const double before = peakMegabytes();

    QTemporaryDir folder;
    FolderRaportow = folder.path() + QLatin1Char('/');
    const QString page = folder.filePath(QStringLiteral("opis.html"));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<html><body><IMG SRC=\"" + QUrl::fromLocalFile(photo).toEncoded()
               + "\" WIDTH=\"150\" BORDER=\"0\"></body></html>");
    file.close();
    pane.Pokaz(page);
    while (pane.Czeka())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const DetailPane::Obrazek *read = pane.obrazek(QUrl::fromLocalFile(photo), QSize(150, INT_MAX));
    const bool inPane = !pane.grab().isNull() && read && !read->obraz.isNull();
    const bool inWindow = window.Pokaz(photo, QStringLiteral("Zdjęcie"), QString());
    window.show();
    (void)window.grab();

    QImage canvas(120, 170, QImage::Format_RGB32);
    QPainter painter(&canvas);
    ParametryRysowania thumbnail;
    thumbnail.Plotno = &painter;
    thumbnail.Prostokat = QRect(0, 0, 120, 170);
    thumbnail.Margines = 10;
    thumbnail.Sciezka = photo;
    const bool inThumbnail = RysujZdjecie(thumbnail) == 1;
    painter.end();
    const bool inReport = WczytajZdjecieRaportu(photo, 150) != nullptr;

    std::printf("photo %s: detail pane %s, thumbnail %s, report %s, picture window %s\n", argv[1],
                inPane ? "shown" : "NOT shown", inThumbnail ? "shown" : "NOT shown", inReport ? "shown" : "NOT shown",
                inWindow ? "shown" : "not shown (not a kind it shows)");
    std::printf("peak resident memory: %.1f MB (%.1f MB before the photo)\n", peakMegabytes(), before);
    return inPane && inThumbnail && inReport ? 0 : 1;
}
