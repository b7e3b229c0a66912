#pragma once

#include "reports/document/ReportDocument.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Writes a copy of the picture file at most szerokosc pixels wide (never enlarged, proportions kept) as a
// JPEG (quality 90, baseline, 24-bit) into a new unique file of the reports folder, and returns its path;
// "" when the file is not a readable regular picture or the copy cannot be written. The caller removes
// the copy after use.
QString SkalujZdjecie(const QString &sciezka, int szerokosc);

// The picture of a report: the scaled copy read back, its file removed; none when anything fails.
std::shared_ptr<const ReportPicture> WczytajZdjecieRaportu(const QString &sciezka, int szerokosc);

// The same for many pictures at once, on all cores; in the order of the paths.
std::vector<std::shared_ptr<const ReportPicture>> WczytajZdjeciaRaportu(const QStringList &sciezki, int szerokosc);
