// The list's selection and the detail pane of the main window.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/Funkcjegeo.h"
#include "core/OpisHTML.h"
#include "core/OpisSekcji.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/DetailPane.h"
#include "platform/Prompts.h"

#include <QAction>

namespace {

QString sciezkaSzablonu()
{
    return FolderProgramu + QStringLiteral("RaportySzablony/wzor_org.html");
}

QString pustaStrona()
{
    return FolderProgramu + QStringLiteral("RaportySzablony/empty.html");
}

}

void TFormSlownikDrzew::ListViewOsobySelectItem(int numer)
{
    NumerWybranego = numer;
    if (numer == -1) {
        PanelSzczegoly->Pokaz(pustaStrona());
        return;
    }
    const QString strona = TworzOpisHTML(sciezkaSzablonu());
    PanelSzczegoly->Pokaz(strona.isEmpty() ? pustaStrona() : strona);
}

QString TFormSlownikDrzew::TworzOpisHTML(const QString &szablon)
{
    const QString wynik = FolderRaportow + QStringLiteral("opisksiazki.html");
    if (!Pokaszczegy1->isChecked())
        return {};
    const TObiektQZ *obiekt = Ksiegozbior.Kolekcja->ZnajdzObiekt(NumerWybranego);
    if (!obiekt)
        return {};
    if (MemoSzablonKsiazki.isEmpty() && !OpisHTML::WczytajSzablon(szablon, MemoSzablonKsiazki)) {
        // Said once; the next selections show the empty page and try the file again.
        if (!m_bladSzablonuZgloszony) {
            m_bladSzablonuZgloszony = true;
            Prompts::current().message(QStringLiteral("Nie można otworzyć pliku \"%1\".").arg(szablon));
        }
        return {};
    }
    // A value of megabytes would stop the window while the pane lays it out: a reader's share of it is shown.
    static OpisSekcji opis = [] {
        OpisSekcji o;
        o.UstawNajdluzszaWartosc(NajdluzszaWartoscSzczegolow);
        return o;
    }();
    if (!OpisHTML::ZapiszStrone(OpisHTML::ZlozStrone(MemoSzablonKsiazki, *obiekt, opis), wynik))
        return {};
    return wynik;
}

void TFormSlownikDrzew::Pokaszczegy1Click()
{
    PanelSzczegoly->setVisible(Pokaszczegy1->isChecked());
    AdvSplitter2->setVisible(Pokaszczegy1->isChecked());
}
