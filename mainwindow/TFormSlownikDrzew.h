#pragma once

#include "core/DGFiltr.h"
#include "core/ListPaging.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>

class CatalogueList;
class CatalogueListView;
class DetailPane;
class GroupTree;
class HelpKeyFilter;
class LabelledCombo;
class SearchPanel;
class QTextBrowser;
class QTreeView;
class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class ShortcutFilter;
struct FileChoice;

// The main window: the catalogue browser, its menus, the data-file commands, the start-up sequence at
// its first activation and the close sequence.
class TFormSlownikDrzew : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormSlownikDrzew(QWidget *parent = nullptr);
    ~TFormSlownikDrzew() override;

    // Controls.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheetOsoby = nullptr;
    QLabel *Panel11 = nullptr;
    // The group tree: the grouping choice and the tree of values.
    GroupTree *PanelGrupy = nullptr;
    QComboBox *AdvComboBoxFiltrGrupa = nullptr;
    QTreeView *TreeViewListaWartosci = nullptr;
    // The search panel above the list; the names below are its parts.
    SearchPanel *PanelFiltr = nullptr;
    QLabel *Label3 = nullptr;                  // "&Tytuł"
    QLabel *Label4 = nullptr;                  // "&Autor"
    LabelledCombo *ComboBoxTytul = nullptr;
    LabelledCombo *ComboBoxAutor = nullptr;
    QComboBox *ComboBoxSzukajOsoba = nullptr;
    LabelledCombo *EditSearchOsoby = nullptr;
    QToolButton *AdvToolButton1 = nullptr;     // "&Szybki filtr"
    QMenu *PopupMenuWidoki = nullptr;
    // The detail pane below the list, and the splitter's handle above it.
    DetailPane *PanelSzczegoly = nullptr;
    QTextBrowser *CppWebBrowser1 = nullptr;
    QWidget *AdvSplitter2 = nullptr;
    // F1 in every window of the program.
    HelpKeyFilter *ApplicationEvents1 = nullptr;
    // The detail template's text once it has been read.
    QString MemoSzablonKsiazki;
    // The list with its page controls; the names below are its parts.
    CatalogueList *PanelListy = nullptr;
    CatalogueListView *ListViewOsoby = nullptr;
    QToolButton *SpeedButton6 = nullptr;    // "Poprzednie"
    QToolButton *SpeedButton9 = nullptr;    // "Następne"
    QLabel *LabelOpis = nullptr;
    QToolButton *SpeedButton18 = nullptr;   // "Odśwież listę (F5)"
    QToolButton *AdvToolButton2 = nullptr;  // "Obsługa księgozbioru"
    QMenu *PopupMenuDostosuj = nullptr;
    // "&Wyczyść (F10)" of the search panel, when there is one.
    QAbstractButton *SpeedButton2 = nullptr;

    // Menus and their commands.
    QMenu *Drzewa1 = nullptr;   // "&Plik"
    QAction *Nowykatalogdanych1 = nullptr;
    QAction *Otworz1 = nullptr;
    QAction *Zapisz1 = nullptr;
    QAction *Zapiszjako1 = nullptr;
    QAction *Twrzkopizapasowpliku1 = nullptr;
    QAction *Ustawhaso1 = nullptr;
    QAction *Usuhaso1 = nullptr;
    QAction *ImportzplikuCSV1 = nullptr;
    QAction *ZamknijM = nullptr;
    QMenu *Ksiazki1 = nullptr;
    QAction *Dodajnowapozycje1 = nullptr;
    QAction *Wstawjakonowy1 = nullptr;
    QAction *Edytuj1 = nullptr;
    QAction *Usun1 = nullptr;
    QAction *Szukajksiazki1 = nullptr;
    QAction *Sortuj1 = nullptr;
    QMenu *Widok1 = nullptr;
    QAction *Odswiez1 = nullptr;
    QAction *Pokaszczegy1 = nullptr;
    QAction *Dostosujkolumny1 = nullptr;
    QMenu *Wydruk1 = nullptr;
    QAction *Raportszczegowy2 = nullptr;
    QAction *Wydruklistyobiektw1 = nullptr;
    QAction *Statystyka1 = nullptr;
    QMenu *Ustawienia1 = nullptr;
    QAction *Opcjeprogramu1 = nullptr;
    QAction *Usugi1 = nullptr;
    QMenu *Zmiennazwypol1 = nullptr;
    QMenu *Narzedzia1 = nullptr;
    QAction *Aktualizujczadozdjidokumentw1 = nullptr;
    QMenu *TwojenarzdziaMenu = nullptr;
    QAction *Konfiguruj1 = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Pomoc2 = nullptr;
    QAction *Sprawdczyjestnowawersjaprogramu1 = nullptr;
    QAction *Oprogramie1 = nullptr;

    // The list's pop-up menu.
    QAction *Dodaj2 = nullptr;
    QAction *Edytuj2 = nullptr;
    QAction *Wstawjakonowy2 = nullptr;
    QAction *Usun2 = nullptr;
    QAction *Wyszukaj2 = nullptr;
    QAction *Sortuj2 = nullptr;
    QAction *Odswiezliste2 = nullptr;
    QAction *Dostosujkolumny2 = nullptr;
    QMenu *Raportyizestawienia2 = nullptr;
    QAction *Raportszczegowy3 = nullptr;
    QAction *Wydruklistyobiektw2 = nullptr;
    QAction *Statystyka2 = nullptr;

    // The window's own keys.
    ShortcutFilter *Skroty = nullptr;

    bool PierwszaAktywacja = true;
    int NumerWybranego = 0;
    // The list's paging; the page start and size are its members.
    ListPaging Strona;
    int &PoczatekStrony = Strona.PoczatekStrony;
    int &RozmiarStrony = Strona.RozmiarStrony;
    QString FolderKolumn;
    bool KoniecProgramu = false;

    // The program's arguments after its name; the start-up sequence reads the first.
    QStringList ParametryWywolania;

    bool OtworzPlik(const QString &sciezka);
    void ZapamietajPlik(const QString &sciezka);
    void WczytajKonfiguracje();
    void ZapiszKonfiguracje();
    void UstawTytulOkna();
    void UstawWygladPol();

    // The backup archive's path for a data file at a moment.
    static QString NazwaKopiiZapasowej(const QString &plikDanych, const QDateTime &chwila);

    // The list page (record number -1: the first row).
    void WypelnijListe(int numer, bool wstrzymajOdswiezanie);
    void WypelnijListeOdPoczatku(int numer);
    void ZaznaczSasiedniWiersz(int kierunek);
    void WczytajKolumny(const QString &kolekcja);
    void ZapiszKolumny(CatalogueListView *lista, const QString &kolekcja);
    // The sort dialog's take-over, after it has stored its keys in the catalogue.
    void PrzejmijSortowanie();

    // The group tree: the nine grouping choices, and the tree of a grouping code's values.
    void WypelnijGrupowania();
    void WypelnijDrzewo(int kod);
    // The filter dialog's take-over of its filter: copied into the catalogue's filter and, when active,
    // applied from the list's first page.
    void PrzejmijFiltr(const DGFiltr &filtr);
    // Writes the selected book's detail page from the template; its path, or empty when there is none.
    QString TworzOpisHTML(const QString &szablon);
    // Characters of one value that the detail page shows; a longer one is cut, with a sign that it goes on.
    static constexpr qsizetype NajdluzszaWartoscSzczegolow = 10000;

    // The update check of the settings; true when a newer version exists.
    bool SprawdzAktualizacje();

public slots:
    void FormActivate();
    void Drzewa1Click();
    void Nowykatalogdanych1Click();
    void OtworzPlikXML();
    void Zapisz1Click();
    void Zapiszjako1Click();
    void Twrzkopizapasowpliku1Click();
    void Ustawhaso1Click();
    void Usuhaso1Click();
    void ZamknijMClick();
    void Usugi1Click();
    void Oprogramie1Click();

    // Browsing and editing commands.
    void ImportzplikuCSV1Click();
    void SprawdzMenu();
    void BitBtnNowaOsobaClick();
    void Wstawjakonowy1Click();
    void BitBtnEdytujDaneOsobyClick();
    void BitBtnUsunOsobeClick();
    void BitBtnWyszukajOsobyClick();
    void SortujOsoby();
    void OdswiezListe();
    void Pokaszczegy1Click();
    void Dostosujkolumny1Click();
    void Raportszczegowy2Click();
    void Wydruklistyobiektw1Click();
    void Statystyka1Click();
    void Opcjeprogramu1Click();
    void Obiektykultu1Click(int tag);
    void Aktualizujczadozdjidokumentw1Click();
    void Konfiguruj1Click();
    void Pomoc2Click();
    void Sprawdczyjestnowawersjaprogramu1Click();

    // The list's events and page buttons.
    void SpeedButton9Click();
    void SpeedButton6Click();
    void ListViewOsobyColumnClick(int kod);
    void ListViewOsobySelectItem(int numer);
    void WyczyscFiltrOsob();

    // The group tree, the search boxes and the quick filters.
    void TreeViewListaWartosciChange();
    // The search of the tree and the boxes; pole is the box that changed, none for the tree.
    void WyszukajOsoby(QObject *pole);
    void EditSearchOsobyDropDown(LabelledCombo *pole);
    void WykonajSzybkiFiltr(int kod);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class WynikZapisu { Zapisano, Anulowano, Blad };

    void UtworzKontrolki();
    void UtworzMenu();
    void UtworzMenuListy();
    void PolaczListe();
    void UstawFolderyUzytkownika();
    QWidget *UtworzPrzegladanie();
    void UtworzKlawiszPomocy();
    void WypelnijWyborPolaSzukania();
    void UtworzMenuNarzedzi();
    void SprawdzAktualizacjeNaStarcie();

    QString TytulZWersja() const;
    FileChoice WyborPlikuDanych(const QString &tytul) const;
    bool ZapytajOZapisanie();
    WynikZapisu ZapiszDane();
    WynikZapisu ZapiszDaneJako();
    WynikZapisu ZapiszKatalog();

    bool m_bladSzablonuZgloszony = false;
    bool m_brakPomocyZgloszony = false;
};

extern TFormSlownikDrzew *FormSlownikDrzew;
