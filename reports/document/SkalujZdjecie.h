#pragma once

#include "reports/document/ReportDocument.h"

#include <QString>

#include <memory>

// Writes a copy of the picture file at most szerokosc pixels wide (never enlarged, proportions kept) as a
// JPEG (quality 90, baseline, 24-bit) into a new unique file of the reports folder, and returns its path;
// "" when the file is not a readable regular picture or the copy cannot be written. The caller removes
// the copy after use.
QString SkalujZdjecie(const QString &sciezka, int szerokosc);

// The picture of a report: the scaled copy read back, its file removed; none when anything fails.
std::shared_ptr<const ReportPicture> WczytajZdjecieRaportu(const QString &sciezka, int szerokosc);
