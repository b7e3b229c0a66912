#pragma once

#include <QString>

class QPrinter;
class ReportPages;

// Prints pages od..do (from 1; 0 for both: every page) of the report on the printer, one copy, not
// collated, under the job title; each page is scaled from document pixels to the printer's resolution and
// carries its footer. Pages laid out for other paper than the printer's are laid out again for its paper.
// False when the printer cannot be started or the range holds no page; the printer is then left idle.
bool DrukujRaport(const ReportPages &strony, QPrinter &drukarka, const QString &tytul, int od = 0, int do_ = 0);
