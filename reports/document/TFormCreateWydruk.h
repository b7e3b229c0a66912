#pragma once

#include "reports/RaportStatystyka.h"
#include "reports/document/ReportDocument.h"
#include "reports/document/SkalujZdjecie.h"
#include "reports/document/ReportPages.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

// What the preview receives from PokazPodglad: the report, its pages and its width.
struct RaportDoPodgladu {
    std::shared_ptr<const ReportDocument> Dokument;
    std::shared_ptr<const ReportPages> Strony;
    int SzerokoscRaportu = 0;   // list report: total column width in document pixels; 0 for the others
    QString TytulRaportu;
};

// The hidden document form: holds the report document and builds it from the catalogue and the report
// parameters. It has no window; the report dialogs call, in this order: set TytulRaportu, one builder,
// PokazPodglad.
class TFormCreateWydruk
{
public:
    TFormCreateWydruk();

    // The last built report; replaced, not changed, by the next builder, so pages handed out stay valid.
    // Emptied once its preview has closed.
    std::shared_ptr<ReportDocument> RichViewEdit1;
    QString TytulRaportu;
    // The paper the reports are paginated for: the chosen printer's; A4 portrait at start. The detailed
    // report and the statistics set it to portrait.
    QPageLayout UkladStrony;
    // Shows the preview modally; set by the preview form. Without it PokazPodglad only paginates.
    std::function<void(const RaportDoPodgladu &)> Podglad;
    // The chosen printer, set by the report forms: its paper, which PokazPodglad paginates for, and the
    // orientation the detailed report and the statistics give it. Unset: UkladStrony alone.
    std::function<QPageLayout()> PapierDrukarki;
    std::function<void(QPageLayout::Orientation)> ObrocDrukarke;
    // Called about every 20 ms on the calling thread while a report is built and laid out in pages on another
    // thread (the program keeps its windows painted there). Unset, everything runs on the calling thread.
    std::function<void()> Czekanie;

    void TworzRaportSzczegolowy(const RaportStatystyka *p);
    void TworzListeObiektow(const RaportStatystyka *p, const ListaGrup *grupy);
    void TworzStatystyke(const RaportStatystyka *p, const ListaGrup *grupy);

    // Paginates the document for UkladStrony and, when it has pages, hands it to the preview. Returns the
    // pages (none for a document without pages); they hold the document after the preview has dropped it.
    std::shared_ptr<const ReportPages> PokazPodglad(int szerokoscRaportu);

    // Adds the scaled copy of the picture file (largest width szerokosc) to the cell (wiersz, kolumna) of
    // the table, or to the end of the document without a table. An unreadable picture adds nothing; one too
    // large to read adds a line that says so.
    void DodajZdjecie(const QString &sciezka, int stylAkapitu, int szerokosc, ReportTable *tabela, int wiersz,
                      int kolumna);

    // The same with a picture already scaled.
    void DodajZdjecie(ZdjecieRaportu zdjecie, int stylAkapitu, ReportTable *tabela, int wiersz,
                      int kolumna);

private:
    // The builders' work on the document, run where Czekanie says.
    void budujRaportSzczegolowy(const RaportStatystyka *p);
    void budujListeObiektow(const RaportStatystyka *p, const ListaGrup *grupy);
    void budujStatystyke(const RaportStatystyka *p, const ListaGrup *grupy);
    void nowyDokument();
    // Runs work on the document where Czekanie says.
    void wykonaj(const std::function<void()> &praca);
    // The paper and the printer turned to portrait.
    void ustawPionowo();
};

extern TFormCreateWydruk *FormCreateWydruk;
