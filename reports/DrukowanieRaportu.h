#pragma once

#include <QString>

#include <vector>

class QPrinter;
class ReportPages;

// Prints pages od..do (from 1; 0 for both: every page, or the page range chosen in the printer dialog) of
// the report on the printer under the job title, in the copies, collation and page order chosen there; each
// page is scaled from document pixels to the printer's resolution and carries its footer. Pages laid out for
// other paper than the printer's are laid out again for its paper. A print to a file is made in memory and
// the file written whole, or not at all. False, with the reason in Polish when asked, when no printer is
// chosen, the printer cannot be started, the range holds no page or the file cannot be written; the printer is
// then left idle.
bool DrukujRaport(const ReportPages &strony, QPrinter &drukarka, const QString &tytul, int od = 0, int do_ = 0,
                  QString *powod = nullptr);

// The pages od..do in the order they go to the paper: every copy whole one after another when collated, else
// each page as many times as there are copies; the last page first when asked.
std::vector<int> KolejnoscStron(int od, int do_, int kopie, bool sortowane, bool odKonca);
