#pragma once

#include "reports/document/ReportDocument.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Writes a copy of the picture file at most szerokosc pixels wide (never enlarged, proportions kept) as a
// JPEG (quality 90, baseline, 24-bit) into a new unique file of the reports folder, and returns its path;
// "" when the file is not a readable regular picture or the copy cannot be written. The caller removes
// the copy after use. zaDuze, when given, tells whether the picture was too large to read.
QString SkalujZdjecie(const QString &sciezka, int szerokosc, bool *zaDuze = nullptr);

// A picture of a report, or why there is none.
struct ZdjecieRaportu {
    std::shared_ptr<const ReportPicture> obraz;   // none when anything failed
    bool zaDuze = false;                          // the picture needs more memory than a picture may
};

// The picture of a report: the scaled copy read back, its file removed.
ZdjecieRaportu OdczytajZdjecieRaportu(const QString &sciezka, int szerokosc);
std::shared_ptr<const ReportPicture> WczytajZdjecieRaportu(const QString &sciezka, int szerokosc);

// The same for many pictures at once, on all cores, large ones in turn; in the order of the paths.
std::vector<ZdjecieRaportu> WczytajZdjeciaRaportu(const QStringList &sciezki, int szerokosc);
