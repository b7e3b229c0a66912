// Help, the field-name vocabularies and the filter dialog's command.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "mainwindow/HelpKeyFilter.h"
#include "mainwindow/ListDialogs.h"
#include "platform/LabelledField.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

namespace {

// A field of the item editor, its attribute, and their names in the two vocabularies.
struct NazwaPola {
    // The objectName of the LabelledField that Obiektykultu1Click looks up in FormDKsiazka;
    // atrybut is the ID handed to ZnajdzAtrybut.
    const char *kontrolka;
    int atrybut;
    // With tag 1, etykieta1 goes on the editor's field and podpis1 into the attribute's Etykieta;
    // two rows differ, e.g. "Miejsce wyd." on the field against "Miejsce wydania" on the
    // attribute.
    const char *etykieta1;
    const char *podpis1;
    // With any other tag this one name serves both the editor's field and the attribute's label.
    const char *nazwa2;
};

// Rows are applied in this order, and each row's attribute and field are looked up on their own,
// so a row whose attribute or field is not found still updates the other.
constexpr NazwaPola nazwyPol[] = {
    {"Tytul", 2, "Tytuł", "Tytuł", "Miejscowość"},
    {"AdvEditPodtytul", 310, "Podtytuł", "Podtytuł", "Miejsce kultu"},
    {"TytulOrg", 3, "Tytuł oryginalny", "Tytuł oryginalny", "Nazwa"},
    {"Autor", 4, "Autor", "Autor", "Adres"},
    {"Redakcja", 6, "Pod redakcją", "Pod redakcja", "Województwo"},
    {"Kategoria", 7, "Kategoria", "Kategoria", "Diecezja"},
    {"podkategoria", 37, "Podkategoria", "Podkategoria", "Obiekt kultu"},
    {"Wydawca", 8, "Wydawca", "Wydawca", "Wiek"},
    {"MiejsceWydania", 38, "Miejsce wyd.", "Miejsce wydania", "D. koronacji"},
    {"Drukarnia", 44, "Drukarnia", "Druk", "Koronator"},
    {"Jezyk", 15, "Język", "Język", "Zakon"},
    {"Isbn", 5, "ISBN", "ISBN", "Strona WWW"},
};

// Fields of the item editor that only the book vocabulary shows.
constexpr const char *tylkoKsiazki[] = {"RokWydania", "Edycja", "LiczbaStron", "Oprawa", "ean", "NaStanie",
                                        "AdvEditTom"};

}

void TFormSlownikDrzew::UtworzKlawiszPomocy()
{
    // Installed on qApp, the filter sees the events of every widget in the program, so the help
    // key opens help from any window, not only this one.
    ApplicationEvents1 = new HelpKeyFilter([this] { Pomoc2Click(); }, this);
    qApp->installEventFilter(ApplicationEvents1);
}

void TFormSlownikDrzew::Pomoc2Click()
{
    // The file name is appended to FolderProgramu as it stands, with no separator added between
    // them.
    const QString plik = FolderProgramu + QStringLiteral("sv.chm");
    if (QFileInfo::exists(plik)) {
        Shell::current().open(plik);
        return;
    }
    // The help file is not supplied; said once.
    if (!m_brakPomocyZgloszony) {
        m_brakPomocyZgloszony = true;
        Prompts::current().message(QStringLiteral("Nie znaleziono pliku pomocy \"%1\".").arg(plik));
    }
}

// Tag 1 selects the book vocabulary and any other value the second one; attribute labels, the
// editor's captions, the book-only fields and the search panel's labels all switch together.
void TFormSlownikDrzew::Obiektykultu1Click(int tag)
{
    const bool ksiazki = tag == 1;
    TObiektyQZ &kolekcja = *Ksiegozbior.Kolekcja;
    for (const NazwaPola &pole : nazwyPol) {
        if (TOpisAtr *atrybut = kolekcja.ZnajdzAtrybut(pole.atrybut))
            atrybut->Etykieta = QString::fromUtf8(ksiazki ? pole.podpis1 : pole.nazwa2);
        // The item editor may not exist yet; then only the attribute labels change, and the loop
        // goes on so that every row's label is set.
        if (!FormDKsiazka)
            continue;
        if (auto *kontrolka = FormDKsiazka->findChild<LabelledField *>(QLatin1String(pole.kontrolka)))
            kontrolka->setCaption(QString::fromUtf8(ksiazki ? pole.etykieta1 : pole.nazwa2));
    }
    if (FormDKsiazka) {
        for (const char *nazwa : tylkoKsiazki) {
            if (auto *kontrolka = FormDKsiazka->findChild<QWidget *>(QLatin1String(nazwa)))
                kontrolka->setVisible(ksiazki);
        }
    }

    Label3->setText(ksiazki ? QStringLiteral("Tytuł") : QStringLiteral("Msc."));
    Label4->setText(ksiazki ? QStringLiteral("Autor") : QStringLiteral("Adres"));
    // The search choice is set only after WypelnijWyborPolaSzukania has run with the new labels in
    // place: index 8 for books, 4 otherwise.
    WypelnijWyborPolaSzukania();
    ComboBoxSzukajOsoba->setCurrentIndex(ksiazki ? 8 : 4);
}

void TFormSlownikDrzew::BitBtnWyszukajOsobyClick()
{
    // The book-search callback runs only when the current ListDialogs has one set; otherwise the
    // button does nothing.
    if (ListDialogs::biezace().SzukajKsiazki)
        ListDialogs::biezace().SzukajKsiazki();
}
