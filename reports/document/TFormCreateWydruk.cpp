#include "reports/document/TFormCreateWydruk.h"

#include "core/TObiektQZ.h"
#include "platform/CzytanieObrazow.h"
#include "platform/HeapRelease.h"
#include "platform/WorkAside.h"
#include "reports/document/SkalujZdjecie.h"

#include <QPageSize>

TFormCreateWydruk *FormCreateWydruk = nullptr;

namespace {

// A report of 100,000 books is millions of blocks: whoever lets it go last, it is destroyed on the
// releasing thread, so that closing the preview does not stop the window.
template <typename T>
std::shared_ptr<T> zwalnianyWTle(T *obiekt)
{
    return std::shared_ptr<T>(obiekt, [](T *o) { releaseInBackground([o] { delete o; }); });
}

}

TFormCreateWydruk::TFormCreateWydruk()
    : RichViewEdit1(zwalnianyWTle(new ReportDocument)),
      UkladStrony(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                  QPageLayout::Millimeter)
{
}

void TFormCreateWydruk::nowyDokument()
{
    RichViewEdit1 = zwalnianyWTle(new ReportDocument);
    RichViewEdit1->title = TytulRaportu;
}

void TFormCreateWydruk::wykonaj(const std::function<void()> &praca)
{
    // The money pattern is made here, on first use; the other thread only reads it.
    FormatujKwote(0);
    runWhileWaiting(praca, Czekanie);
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
    std::shared_ptr<const ReportPages> strony;
    const ReportPageSetup papier = ReportPageSetup::fromPageLayout(UkladStrony);
    wykonaj([&] { strony = zwalnianyWTle<const ReportPages>(new ReportPages(RichViewEdit1, papier)); });
    if (strony->pageCount() == 0)
        return nullptr;
    if (Podglad) {
        Podglad({RichViewEdit1, strony, szerokoscRaportu, TytulRaportu});
        // The preview is closed and nothing reads the report any more: its memory is given back once the
        // caller drops the pages returned.
        RichViewEdit1 = zwalnianyWTle(new ReportDocument);
    }
    return strony;
}

void TFormCreateWydruk::DodajZdjecie(const QString &sciezka, int stylAkapitu, int szerokosc, ReportTable *tabela,
                                     int wiersz, int kolumna)
{
    DodajZdjecie(OdczytajZdjecieRaportu(sciezka, szerokosc), stylAkapitu, tabela, wiersz, kolumna);
}

void TFormCreateWydruk::DodajZdjecie(ZdjecieRaportu zdjecie, int stylAkapitu, ReportTable *tabela, int wiersz,
                                     int kolumna)
{
    if (!zdjecie.obraz && !zdjecie.zaDuze)
        return;
    ReportFlow &cel = tabela ? tabela->cell(wiersz, kolumna).content : RichViewEdit1->body;
    if (zdjecie.obraz)
        cel.addPicture(std::move(zdjecie.obraz), stylAkapitu);
    else
        cel.addParagraph(TekstZaDuzegoZdjecia, 0, stylAkapitu);   // in the plain text style
}

void TFormCreateWydruk::TworzRaportSzczegolowy(const RaportStatystyka *p)
{
    ustawPionowo();
    nowyDokument();
    wykonaj([&] { budujRaportSzczegolowy(p); });
}

void TFormCreateWydruk::TworzListeObiektow(const RaportStatystyka *p, const ListaGrup *grupy)
{
    nowyDokument();
    wykonaj([&] { budujListeObiektow(p, grupy); });
}

void TFormCreateWydruk::TworzStatystyke(const RaportStatystyka *p, const ListaGrup *grupy)
{
    ustawPionowo();
    nowyDokument();
    wykonaj([&] { budujStatystyke(p, grupy); });
}
