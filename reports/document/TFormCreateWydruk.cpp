#include "reports/document/TFormCreateWydruk.h"

#include "reports/document/SkalujZdjecie.h"

#include <QPageSize>

TFormCreateWydruk *FormCreateWydruk = nullptr;

TFormCreateWydruk::TFormCreateWydruk()
    : RichViewEdit1(std::make_shared<ReportDocument>()),
      UkladStrony(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                  QPageLayout::Millimeter)
{
}

void TFormCreateWydruk::nowyDokument()
{
    RichViewEdit1 = std::make_shared<ReportDocument>();
    RichViewEdit1->title = TytulRaportu;
}

void TFormCreateWydruk::ustawPionowo()
{
    UkladStrony.setOrientation(QPageLayout::Portrait);
    if (ObrocDrukarke)
        ObrocDrukarke(QPageLayout::Portrait);
}

std::shared_ptr<const ReportPages> TFormCreateWydruk::PokazPodglad(int szerokoscRaportu)
{
    if (PapierDrukarki)
        UkladStrony = PapierDrukarki();
    RichViewEdit1->title = TytulRaportu;
    auto strony = std::make_shared<const ReportPages>(RichViewEdit1, ReportPageSetup::fromPageLayout(UkladStrony));
    if (strony->pageCount() == 0)
        return nullptr;
    if (Podglad) {
        Podglad({RichViewEdit1, strony, szerokoscRaportu, TytulRaportu});
        // The preview is closed and nothing reads the report any more: its memory is given back once the
        // caller drops the pages returned.
        RichViewEdit1 = std::make_shared<ReportDocument>();
    }
    return strony;
}

void TFormCreateWydruk::DodajZdjecie(const QString &sciezka, int stylAkapitu, int szerokosc, ReportTable *tabela,
                                     int wiersz, int kolumna)
{
    DodajZdjecie(WczytajZdjecieRaportu(sciezka, szerokosc), stylAkapitu, tabela, wiersz, kolumna);
}

void TFormCreateWydruk::DodajZdjecie(std::shared_ptr<const ReportPicture> zdjecie, int stylAkapitu, ReportTable *tabela,
                                     int wiersz, int kolumna)
{
    if (!zdjecie)
        return;
    ReportFlow &cel = tabela ? tabela->cell(wiersz, kolumna).content : RichViewEdit1->body;
    cel.addPicture(std::move(zdjecie), stylAkapitu);
}
