#pragma once

#include "core/TObiektQZ.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class LabelledCombo;
class LabelledEdit;
class ListaMiniatur;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The item editor: the modal window in which one book record is edited.
//
// It works on the record it is given; the edits live in the controls until "Zapisz" writes them back.
class TFormDKsiazka : public QDialog
{
    Q_OBJECT
public:
    explicit TFormDKsiazka(QWidget *parent = nullptr);
    ~TFormDKsiazka() override;

    // Prepares the editor for one record before it is shown.
    void WczytajObiekt(TObiektQZ *obiekt, bool nowy);
    void WypelnijPola();
    void UstawZmiany(bool zmiany);
    bool SaZmiany() const { return Zmiany; }

    // Validates and writes the edits into the record; false when the title check refused.
    bool ZapiszDane(bool zPrzycisku = false);

    TObiektQZ *Edytowany() const { return Obiekt; }
    bool CzyNowy() const { return NowyObiekt; }

    // Rebuilds the thumbnails from the working photo list and selects the photo at that position (none for -1
    // or past the end); while a record loads, also refills the document list from the record.
    void OdswiezListyPlikow(int indeksZdjecia);
    // Copies a picture file dropped from the desktop into the photo folder and adds it as a photo.
    void DodajUpuszczonyPlik(const QString &sciezka);
    // The working photo list, which "Zapisz" writes into the record.
    const QList<TPlikM> &RoboczeZdjecia() const { return Zdjecia; }

    // The address of the web search for a text.
    static QString AdresWyszukiwania(const QString &tekst);

    // Title panel, pages and bottom bar.
    QLabel *PanelTytul = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheetOgolne = nullptr;
    QWidget *TabSheetInne = nullptr;
    QWidget *TabSheetOpis = nullptr;
    QWidget *TabSheetDokumenty = nullptr;
    QWidget *PanelZdjecia = nullptr;
    QToolButton *SpeedButtonPrev = nullptr;
    QToolButton *SpeedButtonNext = nullptr;
    QPushButton *SpeedButtonSzukaj = nullptr;
    QPushButton *BitBtnDrukuj = nullptr;
    QPushButton *BitBtnZapisz = nullptr;
    QPushButton *BitBtnZamknij = nullptr;
    QPushButton *BitBtnWyczysc = nullptr;

    // Page "Ogólne".
    LabelledEdit *Tytul = nullptr;
    LabelledEdit *AdvEditTom = nullptr;
    LabelledEdit *AdvEditPodtytul = nullptr;
    LabelledEdit *TytulOrg = nullptr;
    LabelledCombo *Autor = nullptr;
    LabelledCombo *Redakcja = nullptr;
    LabelledCombo *Kategoria = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    LabelledCombo *podkategoria = nullptr;
    LabelledCombo *Wydawca = nullptr;
    LabelledCombo *MiejsceWydania = nullptr;
    LabelledCombo *Drukarnia = nullptr;
    LabelledEdit *RokWydania = nullptr;
    LabelledEdit *Edycja = nullptr;
    LabelledEdit *LiczbaStron = nullptr;
    LabelledCombo *Jezyk = nullptr;
    LabelledCombo *Oprawa = nullptr;
    LabelledEdit *Isbn = nullptr;
    LabelledEdit *ean = nullptr;
    LabelledEdit *USERID = nullptr;
    QCheckBox *NaStanie = nullptr;
    QGroupBox *GroupBoxOcena = nullptr;
    LabelledCombo *ocena = nullptr;
    QCheckBox *przeczytana = nullptr;
    QCheckBox *polecam = nullptr;
    QGroupBox *GroupBoxMiejsce = nullptr;
    LabelledCombo *Miejsce = nullptr;
    LabelledCombo *Pokoj = nullptr;
    LabelledEdit *Regal = nullptr;
    LabelledEdit *Polka = nullptr;
    QGroupBox *GroupBoxKupno = nullptr;
    LabelledCombo *KupnoMiejsce = nullptr;
    LabelledEdit *KupnoData = nullptr;
    LabelledEdit *KupnoCena = nullptr;
    LabelledEdit *Wycena = nullptr;

    // Page "Inne".
    LabelledCombo *SeriaNazwa = nullptr;
    LabelledEdit *SeriaCzesc = nullptr;
    LabelledEdit *SeriaNumer = nullptr;
    LabelledCombo *TlumaczenieJezyk = nullptr;
    LabelledCombo *TlumaczenieAutor = nullptr;
    LabelledEdit *WypData = nullptr;
    LabelledEdit *WypKomu = nullptr;
    LabelledEdit *PozData = nullptr;
    LabelledEdit *PozOdKogo = nullptr;
    LabelledEdit *SprzeData = nullptr;
    LabelledCombo *SprzeMiejsce = nullptr;
    LabelledEdit *SprzeCena = nullptr;
    QCheckBox *uszkodzona = nullptr;
    QCheckBox *prezent = nullptr;
    QCheckBox *uzywana = nullptr;
    LabelledCombo *AdvComboBoxZrKategoria = nullptr;
    LabelledEdit *AdvEditZrOpis = nullptr;
    LabelledEdit *Zalaczniki = nullptr;

    // Page "Opis".
    QSplitter *Splitter1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;

    // The photo column.
    ListaMiniatur *ListView1 = nullptr;
    QToolButton *BitBtnPowieksz = nullptr;
    QToolButton *BitBtn4 = nullptr;
    QToolButton *BitBtnUsun = nullptr;
    QToolButton *SpeedButtonGora = nullptr;
    QToolButton *SpeedButtonDol = nullptr;

    // Page "Dokumenty/ Strony WWW": one row per document, the print flag kept in the row's data.
    QTreeWidget *ListViewPlikiDodatkowe = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *ButtonEdytuj = nullptr;
    QPushButton *ButtonPokaz = nullptr;
    QPushButton *ButtonUsun = nullptr;

public slots:
    void ZmianaNazwiska();
    void SprawdzDate();
    void WczytajSlownik(LabelledCombo *combo);
    void SpeedButton1Click();
    void BitBtnWyczyscClick();
    void SpeedButtonPrevClick();
    void SpeedButtonNextClick();
    void InternetSearch();
    void BitBtnDrukujClick();
    void reject() override;

    // Photos.
    void BitBtn4Click();
    void BitBtnUsunClick();
    void Powieksz();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void ListView1SelectItem();

    // Documents.
    void Button1Click();
    void EdycjaPliku();
    void ButtonUsunClick();
    void ButtonPokazClick();
    void ListViewPlikiDodatkoweSelectItem();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How a control shows and stores its attribute.
    enum class RodzajPola { Tekst, Lista, Wybor, Ocena, Kwota, Notatka };
    struct PoleAtrybutu {
        int id;
        RodzajPola rodzaj;
        QWidget *kontrolka;
    };

    // Layout.
    void zbudujUklad();
    QWidget *zbudujStroneOgolne();
    QWidget *zbudujStroneInne();
    QWidget *zbudujStroneOpis();
    QWidget *zbudujPasekPrzyciskow();
    QWidget *zbudujKolumneZdjec();
    QWidget *zbudujStroneDokumenty();
    LabelledEdit *poleTekstowe(const char *nazwa, const QString &etykieta, int id, bool doPrawej = false);
    LabelledEdit *poleDaty(const char *nazwa, const QString &etykieta, int id);
    LabelledEdit *poleKwoty(const char *nazwa, const QString &etykieta, int id);
    LabelledCombo *poleListy(const char *nazwa, const QString &etykieta, int id);
    QCheckBox *poleWyboru(const char *nazwa, const QString &etykieta, int id);
    void dodajPole(int id, RodzajPola rodzaj, QWidget *kontrolka);

    // Values of the controls.
    void pokazWartosc(const PoleAtrybutu &pole);
    QString wartoscDoZapisu(const PoleAtrybutu &pole) const;
    void kontrolkaZmieniona(QWidget *kontrolka);
    // Characters the data file cannot hold, typed, pasted or chosen into a field, are removed from every field
    // soon after, with one word to the user; true when there were some.
    void zaplanujUsuniecieZnakow(QWidget *kontrolka);
    bool usunNiedozwoloneZnaki();
    // A photo or document command changed a list: the editor holds unsaved edits, unless a record loads.
    void oznaczZmianePlikow();

    // Photos and documents.
    void przesunZdjecie(int oIle);
    void wypelnijListeDokumentow(const QList<TPlikM> &dokumenty);
    QList<TPlikM> dokumentyZListy() const;
    void pokazWWierszu(QTreeWidgetItem *wiersz, const QString &nazwa, const QString &plik, const QString &doWydruku);
    void zaznaczDokument(int pozycja);
    int zaznaczonyDokument() const;
    bool zapytajOUsuniecie(const QString &pytanie);
    void pokazUstawieniaProgramu();

    // What the editor asks of the rest of the program: prompts, the main window, the report dialog, the shell.
    enum class Odpowiedz { Tak, Nie, Anuluj };
    void pokazKomunikat(const QString &tekst);
    Odpowiedz zapytaj(const QString &tekst);
    int pokazModalnie(QDialog &okno);
    void odswiezTytulOknaGlownego();
    void zaznaczSasiedniWiersz(int kierunek);
    void pokazRaportSzczegolowy();
    void otworzAdres(const QString &adres);

    // Closing and moving to another record.
    enum class Decyzja { Zostan, Zamknij };
    // Asks about unsaved edits; Zamknij when the editor may leave the record.
    Decyzja rozstrzygnijZmiany();
    void przejdzDo(int numer, int kierunek);
    QString tekstDoWyszukania() const;

    bool Zmiany = false;
    TObiektQZ *Obiekt = nullptr;
    bool Wczytywanie = false;
    bool Aktywacja = false;
    QList<TPlikM> Zdjecia;
    int NumerNastepnego = -1;
    int NumerPoprzedniego = -1;
    bool NowyObiekt = false;

    bool m_nowyZapisany = false;          // the new record was saved during this editing
    std::vector<PoleAtrybutu> m_pola;     // every attribute control, in creation order
    QHash<QWidget *, QString> m_nieczytelne;  // stored texts the control cannot show, kept until it changes
    bool m_usuniecieZnakowZaplanowane = false;
};

extern TFormDKsiazka *FormDKsiazka;
