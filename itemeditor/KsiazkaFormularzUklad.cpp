// The item editor's window: title panel, pages, attribute controls and the bottom bar.
#include "itemeditor/KsiazkaFormularz.h"

#include "core/Funkcjegeo.h"
#include "itemeditor/PowiekszeniePlikuGraficznego.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

// Starts null.
TFormDKsiazka *FormDKsiazka = nullptr;

namespace {

constexpr int SzerokoscEtykiety = 96;       // labels of the main column of "Ogólne"
constexpr int SzerokoscEtykietyGrupy = 52;  // labels inside the groups
// Jezyk, Isbn and USERID get this fixed width, so Oprawa, ean and NaStanie, placed after them, all
// start at the same horizontal position.
constexpr int SzerokoscKolumnyId = 228;     // ID, ISBN and language: label and field
// The largest amount whose hundredths still fit a 32-bit number.
constexpr double NajwiekszaKwota = 21474836.47;

// Shown as the tooltip of every date field. The check itself is CzyPoprawnaData.
const QString PodpowiedzDaty = QStringLiteral("Podaj datę w formacie dd-mm-rrrr, mm-rrrr lub rrrr");

// The new row is added to the parent at once, so callers fill it already in place. Its spacing
// defaults to 8, and some callers change it.
QHBoxLayout *wiersz(QBoxLayout *rodzic)
{
    auto *uklad = new QHBoxLayout;
    uklad->setSpacing(8);
    rodzic->addLayout(uklad);
    return uklad;
}

// The object name is built from Latin-1 bytes, so the names passed in must be plain ASCII.
QGroupBox *grupa(const char *nazwa, const QString &tytul)
{
    auto *ramka = new QGroupBox(tytul);
    ramka->setObjectName(QString::fromLatin1(nazwa));
    return ramka;
}

// The layout is created on the group box itself, so the box owns it and the widgets added to it.
QVBoxLayout *ukladGrupy(QGroupBox *ramka)
{
    auto *uklad = new QVBoxLayout(ramka);
    uklad->setContentsMargins(8, 4, 8, 6);
    uklad->setSpacing(4);
    return uklad;
}

// Only label widths are set. Giving a column's fields one label width makes their input parts
// start at the same x.
void wyrownajEtykiety(std::initializer_list<LabelledField *> pola, int szerokosc)
{
    for (LabelledField *pole : pola)
        pole->setLabelWidth(szerokosc);
}

}

// The window gets a title bar with only a close button and stays above other windows. Together
// with setModal it blocks the rest of the program while open.
TFormDKsiazka::TFormDKsiazka(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormDKsiazka"));
    setWindowTitle(QStringLiteral("Obiekt"));
    setModal(true);
    zbudujUklad();
    // Called only after zbudujUklad has created every control.
    UstawZmiany(false);
}

TFormDKsiazka::~TFormDKsiazka()
{
    // The picture window lives on after the editor.
    if (FormPwiekszenie && FormPwiekszenie->parentWidget() == this)
        FormPwiekszenie->setParent(nullptr, FormPwiekszenie->windowFlags());
}

// The title panel sits on top, the tabs and the picture column fill the middle (stretch 1), and
// the button bar sits at the bottom. The fixed 784x562 size means the window cannot be resized.
void TFormDKsiazka::zbudujUklad()
{
    auto *glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(6, 6, 6, 6);
    glowny->setSpacing(6);

    PanelTytul = new QLabel(this);
    PanelTytul->setObjectName(QStringLiteral("PanelTytul"));
    // Plain text means record text shown in the panel is never read as rich text.
    PanelTytul->setTextFormat(Qt::PlainText);
    PanelTytul->setAutoFillBackground(true);
    // Uses the tooltip colours, the same colours the notes on the Opis page get.
    PanelTytul->setBackgroundRole(QPalette::ToolTipBase);
    PanelTytul->setForegroundRole(QPalette::ToolTipText);
    PanelTytul->setFrameShape(QFrame::StyledPanel);
    PanelTytul->setMargin(4);
    PanelTytul->setMinimumHeight(30);
    QFont pogrubiona = PanelTytul->font();
    pogrubiona.setBold(true);
    // The font is 15% larger: 9 points becomes 10.35.
    pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.15);
    PanelTytul->setFont(pogrubiona);
    glowny->addWidget(PanelTytul);

    auto *srodek = new QHBoxLayout;
    srodek->setSpacing(6);
    glowny->addLayout(srodek, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheetOgolne = zbudujStroneOgolne();
    TabSheetInne = zbudujStroneInne();
    TabSheetOpis = zbudujStroneOpis();
    TabSheetDokumenty = zbudujStroneDokumenty();
    // Tab indexes follow this order: Ogólne 0, Inne 1, Opis 2, Dokumenty 3.
    PageControl1->addTab(TabSheetOgolne, QStringLiteral("Ogólne"));
    PageControl1->addTab(TabSheetInne, QStringLiteral("Inne"));
    PageControl1->addTab(TabSheetOpis, QStringLiteral("Opis"));
    PageControl1->addTab(TabSheetDokumenty, QStringLiteral("Dokumenty/ Strony WWW"));
    srodek->addWidget(PageControl1, 1);

    PanelZdjecia = zbudujKolumneZdjec();
    // Added without stretch, so any extra width goes to the tabs.
    srodek->addWidget(PanelZdjecia);

    glowny->addWidget(zbudujPasekPrzyciskow());

    setFixedSize(784, 562);
}

// Builds a main column of fields that takes the extra width and, to its right, a column of three
// groups of fixed width.
QWidget *TFormDKsiazka::zbudujStroneOgolne()
{
    auto *strona = new QWidget;
    strona->setObjectName(QStringLiteral("TabSheetOgolne"));
    auto *uklad = new QHBoxLayout(strona);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->setSpacing(10);

    // The main column.
    auto *lewa = new QVBoxLayout;
    lewa->setSpacing(5);
    uklad->addLayout(lewa, 1);

    QHBoxLayout *w = wiersz(lewa);
    // The numbers are attribute ids that dodajPole records with each control. Tytul gets stretch
    // 1, so Tom keeps its 44-pixel edit at the right.
    Tytul = poleTekstowe("Tytul", QStringLiteral("Tytuł"), 2);
    AdvEditTom = poleTekstowe("AdvEditTom", QStringLiteral("Tom"), 340, true);
    AdvEditTom->lineEdit()->setFixedWidth(44);
    w->addWidget(Tytul, 1);
    w->addWidget(AdvEditTom);

    AdvEditPodtytul = poleTekstowe("AdvEditPodtytul", QStringLiteral("Podtytuł"), 310);
    lewa->addWidget(AdvEditPodtytul);
    TytulOrg = poleTekstowe("TytulOrg", QStringLiteral("Tytuł oryginalny"), 3);
    lewa->addWidget(TytulOrg);
    Autor = poleListy("Autor", QStringLiteral("Autor"), 4);
    lewa->addWidget(Autor);
    Redakcja = poleListy("Redakcja", QStringLiteral("Pod redakcją"), 6);
    lewa->addWidget(Redakcja);

    w = wiersz(lewa);
    // Narrow spacing keeps the "..." button next to the Kategoria field.
    w->setSpacing(2);
    Kategoria = poleListy("Kategoria", QStringLiteral("Kategoria"), 7);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Wybierz ze słownika"));
    // The button never takes focus, so focus stays in the field the user was working in.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormDKsiazka::SpeedButton1Click);
    w->addWidget(Kategoria, 1);
    w->addWidget(SpeedButton1);

    // For list fields the id also becomes the Tag that WczytajSlownik uses to fetch catalogue
    // values.
    podkategoria = poleListy("podkategoria", QStringLiteral("Podkategoria"), 37);
    lewa->addWidget(podkategoria);
    Wydawca = poleListy("Wydawca", QStringLiteral("Wydawca"), 8);
    lewa->addWidget(Wydawca);
    MiejsceWydania = poleListy("MiejsceWydania", QStringLiteral("Miejsce wyd."), 38);
    lewa->addWidget(MiejsceWydania);
    Drukarnia = poleListy("Drukarnia", QStringLiteral("Drukarnia"), 44);
    lewa->addWidget(Drukarnia);

    w = wiersz(lewa);
    RokWydania = poleTekstowe("RokWydania", QStringLiteral("Rok wydania"), 9, true);
    Edycja = poleTekstowe("Edycja", QStringLiteral("Wydanie"), 13, true);
    LiczbaStron = poleTekstowe("LiczbaStron", QStringLiteral("Liczba stron"), 14, true);
    w->setSpacing(6);
    RokWydania->lineEdit()->setFixedWidth(48);
    Edycja->lineEdit()->setFixedWidth(36);
    LiczbaStron->lineEdit()->setFixedWidth(48);
    w->addWidget(RokWydania);
    // The stretch pushes edition and page count to the right edge and keeps the year at the left.
    w->addStretch(1);
    w->addWidget(Edycja);
    w->addWidget(LiczbaStron);

    w = wiersz(lewa);
    Jezyk = poleListy("Jezyk", QStringLiteral("Język"), 15);
    // Oprawa is built directly rather than through poleListy. It therefore has a fixed set of six
    // entries, no Tag and no reload on drop-down, but it is still recorded as a Lista field with
    // id 35.
    Oprawa = new LabelledCombo(QStringLiteral("Oprawa"), true);
    Oprawa->setObjectName(QStringLiteral("Oprawa"));
    Oprawa->comboBox()->addItems({QStringLiteral("Szyta"), QStringLiteral("Twarda"), QStringLiteral("Miękka"),
                                  QStringLiteral("Broszura"), QStringLiteral("Reprint"), QStringLiteral("Inna")});
    dodajPole(35, RodzajPola::Lista, Oprawa);
    w->addWidget(Jezyk);
    w->addWidget(Oprawa, 1);

    w = wiersz(lewa);
    Isbn = poleTekstowe("Isbn", QStringLiteral("ISBN"), 5);
    ean = poleTekstowe("ean", QStringLiteral("EAN"), 43);
    w->addWidget(Isbn);
    w->addWidget(ean, 1);

    w = wiersz(lewa);
    USERID = poleTekstowe("USERID", QStringLiteral("ID"), 1);
    NaStanie = poleWyboru("NaStanie", QStringLiteral("Na stanie"), 41);
    w->addWidget(USERID);
    w->addWidget(NaStanie, 1);
    lewa->addStretch(1);

    // Only the first field of each row is aligned. Tom, Oprawa, ean and NaStanie keep their own
    // label widths.
    wyrownajEtykiety({Tytul, AdvEditPodtytul, TytulOrg, Autor, Redakcja, Kategoria, podkategoria, Wydawca,
                      MiejsceWydania, Drukarnia, RokWydania, Jezyk, Isbn, USERID},
                     SzerokoscEtykiety);
    for (LabelledField *kolumnaId : std::initializer_list<LabelledField *>{Jezyk, Isbn, USERID})
        kolumnaId->setFixedWidth(SzerokoscKolumnyId);

    // The three groups at the right.
    auto *prawa = new QVBoxLayout;
    prawa->setSpacing(6);
    uklad->addLayout(prawa);

    GroupBoxOcena = grupa("GroupBoxOcena", QStringLiteral(" Ocena książki "));
    auto *ocenaUklad = new QHBoxLayout(GroupBoxOcena);
    ocenaUklad->setContentsMargins(8, 4, 8, 6);
    // Index 0 is "Brak" and indexes 1 to 10 hold the numbers 1 to 10, so the index equals the
    // score, with 0 meaning no score.
    ocena = new LabelledCombo(QStringLiteral("Punktowa"), false);
    ocena->setObjectName(QStringLiteral("ocena"));
    ocena->setLabelPosition(LabelledField::LabelPosition::Above);
    ocena->comboBox()->addItem(QStringLiteral("Brak"));
    for (int i = 1; i <= 10; ++i)
        ocena->comboBox()->addItem(QString::number(i));
    // The rating combo is the only control registered as kind Ocena.
    dodajPole(36, RodzajPola::Ocena, ocena);
    // Set after dodajPole, and only on the inner combo box, so the label above keeps its own
    // width.
    ocena->comboBox()->setFixedWidth(62);
    ocenaUklad->addWidget(ocena);
    ocenaUklad->addStretch(1);
    auto *ocenaWybory = new QVBoxLayout;
    ocenaWybory->setSpacing(4);
    przeczytana = poleWyboru("przeczytana", QStringLiteral("Przeczytana"), 28);
    polecam = poleWyboru("polecam", QStringLiteral("Polecam"), 29);
    ocenaWybory->addWidget(przeczytana);
    ocenaWybory->addWidget(polecam);
    ocenaUklad->addLayout(ocenaWybory);
    prawa->addWidget(GroupBoxOcena);

    GroupBoxMiejsce = grupa("GroupBoxMiejsce", QStringLiteral(" Miejsce przechowywania "));
    QVBoxLayout *g = ukladGrupy(GroupBoxMiejsce);
    // Miejsce's label goes above the field so the field spans the group. Pokój, Regał and Półka
    // keep labels at the left, aligned to 52.
    Miejsce = poleListy("Miejsce", QStringLiteral("Miejsce"), 40);
    Miejsce->setLabelPosition(LabelledField::LabelPosition::Above);
    Pokoj = poleListy("Pokoj", QStringLiteral("Pokój"), 17);
    Regal = poleTekstowe("Regal", QStringLiteral("Regał"), 18);
    Polka = poleTekstowe("Polka", QStringLiteral("Półka"), 19);
    wyrownajEtykiety({Pokoj, Regal, Polka}, SzerokoscEtykietyGrupy);
    for (QWidget *pole : std::initializer_list<QWidget *>{Miejsce, Pokoj, Regal, Polka})
        g->addWidget(pole);
    prawa->addWidget(GroupBoxMiejsce);

    GroupBoxKupno = grupa("GroupBoxKupno", QStringLiteral(" Kupno "));
    g = ukladGrupy(GroupBoxKupno);
    KupnoMiejsce = poleListy("KupnoMiejsce", QStringLiteral("Miejsce"), 39);
    KupnoMiejsce->setLabelPosition(LabelledField::LabelPosition::Above);
    // The date goes through poleDaty and the two prices through poleKwoty, so each has its own
    // input check.
    KupnoData = poleDaty("KupnoData", QStringLiteral("Data"), 16);
    KupnoCena = poleKwoty("KupnoCena", QStringLiteral("Cena"), 34);
    Wycena = poleKwoty("Wycena", QStringLiteral("Wycena"), 42);
    wyrownajEtykiety({KupnoData, KupnoCena, Wycena}, SzerokoscEtykietyGrupy);
    for (QWidget *pole : std::initializer_list<QWidget *>{KupnoMiejsce, KupnoData, KupnoCena, Wycena})
        g->addWidget(pole);
    prawa->addWidget(GroupBoxKupno);
    prawa->addStretch(1);

    // All three groups are 196 pixels wide, so the right column keeps a constant width.
    for (QGroupBox *ramka : {GroupBoxOcena, GroupBoxMiejsce, GroupBoxKupno})
        ramka->setFixedWidth(196);
    return strona;
}

// Builds a grid of two columns. Column 0 holds Seria, Tłumaczenie, Wypożyczono and Pożyczono;
// column 1 holds Sprzedaż, Status, Źródło and Dodatki.
QWidget *TFormDKsiazka::zbudujStroneInne()
{
    auto *strona = new QWidget;
    strona->setObjectName(QStringLiteral("TabSheetInne"));
    auto *uklad = new QGridLayout(strona);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->setHorizontalSpacing(10);
    uklad->setVerticalSpacing(6);

    QGroupBox *seria = grupa("GroupBoxSeria", QStringLiteral(" Seria "));
    QVBoxLayout *g = ukladGrupy(seria);
    SeriaNazwa = poleListy("SeriaNazwa", QStringLiteral("Nazwa"), 10);
    g->addWidget(SeriaNazwa);
    QHBoxLayout *w = wiersz(g);
    SeriaCzesc = poleTekstowe("SeriaCzesc", QStringLiteral("Część"), 11, true);
    SeriaNumer = poleTekstowe("SeriaNumer", QStringLiteral("Numer"), 12, true);
    w->addWidget(SeriaCzesc, 1);
    w->addWidget(SeriaNumer, 1);
    uklad->addWidget(seria, 0, 0);

    QGroupBox *tlumaczenie = grupa("GroupBoxTlumaczenie", QStringLiteral(" Tłumaczenie "));
    g = ukladGrupy(tlumaczenie);
    TlumaczenieJezyk = poleListy("TlumaczenieJezyk", QStringLiteral("Z języka"), 100);
    TlumaczenieAutor = poleListy("TlumaczenieAutor", QStringLiteral("Autor"), 21);
    g->addWidget(TlumaczenieJezyk);
    g->addWidget(TlumaczenieAutor);
    uklad->addWidget(tlumaczenie, 1, 0);

    QGroupBox *wypozyczono = grupa("GroupBoxWypozyczono", QStringLiteral(" Wypożyczono "));
    g = ukladGrupy(wypozyczono);
    WypData = poleDaty("WypData", QStringLiteral("Data"), 22);
    WypKomu = poleTekstowe("WypKomu", QStringLiteral("Komu"), 23);
    g->addWidget(WypData);
    g->addWidget(WypKomu);
    uklad->addWidget(wypozyczono, 2, 0);

    QGroupBox *pozyczono = grupa("GroupBoxPozyczono", QStringLiteral(" Pożyczono "));
    g = ukladGrupy(pozyczono);
    PozData = poleDaty("PozData", QStringLiteral("Data"), 25);
    PozOdKogo = poleTekstowe("PozOdKogo", QStringLiteral("Od kogo"), 24);
    g->addWidget(PozData);
    g->addWidget(PozOdKogo);
    uklad->addWidget(pozyczono, 3, 0);

    QGroupBox *sprzedaz = grupa("GroupBoxSprzedaz", QStringLiteral(" Sprzedaż "));
    g = ukladGrupy(sprzedaz);
    SprzeData = poleDaty("SprzeData", QStringLiteral("Data"), 200);
    SprzeMiejsce = poleListy("SprzeMiejsce", QStringLiteral("Miejsce"), 201);
    // SprzeCena is made with poleTekstowe, so it is recorded as Tekst, not Kwota, and gets no
    // number mode.
    SprzeCena = poleTekstowe("SprzeCena", QStringLiteral("Cena"), 202);
    g->addWidget(SprzeData);
    g->addWidget(SprzeMiejsce);
    g->addWidget(SprzeCena);
    uklad->addWidget(sprzedaz, 0, 1);

    QGroupBox *status = grupa("GroupBoxStatus", QStringLiteral(" Status "));
    g = ukladGrupy(status);
    w = wiersz(g);
    uszkodzona = poleWyboru("uszkodzona", QStringLiteral("Uszkodzona"), 30);
    prezent = poleWyboru("prezent", QStringLiteral("Prezent"), 26);
    uzywana = poleWyboru("uzywana", QStringLiteral("Używana"), 27);
    w->addWidget(uszkodzona);
    w->addWidget(prezent);
    w->addWidget(uzywana);
    w->addStretch(1);
    uklad->addWidget(status, 1, 1);

    QGroupBox *zrodlo = grupa("GroupBoxZrodlo", QStringLiteral(" Źródło pochodzenia "));
    g = ukladGrupy(zrodlo);
    AdvComboBoxZrKategoria = poleListy("AdvComboBoxZrKategoria", QStringLiteral("Kategoria"), 320);
    AdvEditZrOpis = poleTekstowe("AdvEditZrOpis", QStringLiteral("Opis"), 330);
    g->addWidget(AdvComboBoxZrKategoria);
    g->addWidget(AdvEditZrOpis);
    uklad->addWidget(zrodlo, 2, 1);

    QGroupBox *dodatki = grupa("GroupBoxDodatki", QStringLiteral("  Dodatki  "));
    g = ukladGrupy(dodatki);
    Zalaczniki = poleTekstowe("Zalaczniki", QStringLiteral("Załączniki"), 300);
    g->addWidget(Zalaczniki);
    uklad->addWidget(dodatki, 3, 1);

    // Column 0 labels are 60 pixels wide and column 1 labels 66, so each column lines up on its
    // own.
    wyrownajEtykiety({SeriaNazwa, SeriaCzesc, TlumaczenieJezyk, TlumaczenieAutor, WypData, WypKomu, PozData,
                      PozOdKogo},
                     60);
    wyrownajEtykiety({SprzeData, SprzeMiejsce, SprzeCena, AdvComboBoxZrKategoria, AdvEditZrOpis, Zalaczniki}, 66);
    // Equal stretch splits the extra width evenly between the columns.
    uklad->setColumnStretch(0, 1);
    uklad->setColumnStretch(1, 1);
    // Row 4 is empty, and its stretch takes up the spare height so the groups stay at the top.
    uklad->setRowStretch(4, 1);
    return strona;
}

QWidget *TFormDKsiazka::zbudujStroneOpis()
{
    auto *strona = new QWidget;
    strona->setObjectName(QStringLiteral("TabSheetOpis"));
    auto *uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(8, 8, 8, 8);

    // Holds the two notes one above the other.
    Splitter1 = new QSplitter(Qt::Vertical, strona);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither half can be dragged down to zero height.
    Splitter1->setChildrenCollapsible(false);
    // Builds one half: a bold header over a note. The note is added to the splitter, recorded as
    // kind Notatka and returned.
    const auto polowa = [this](const char *nazwa, const QString &naglowek, int id) {
        auto *czesc = new QWidget;
        auto *u = new QVBoxLayout(czesc);
        u->setContentsMargins(0, 0, 0, 0);
        u->setSpacing(2);
        auto *etykieta = new QLabel(naglowek);
        QFont pogrubiona = etykieta->font();
        pogrubiona.setBold(true);
        etykieta->setFont(pogrubiona);
        auto *notatka = new QPlainTextEdit;
        notatka->setObjectName(QString::fromLatin1(nazwa));
        // The scrollbar is always shown, so the text width does not jump when the text grows past
        // the visible area.
        notatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves focus to the next control instead of inserting a tab character.
        notatka->setTabChangesFocus(true);
        QPalette kolory = notatka->palette();
        // The note background takes the tooltip base colour, matching the title panel.
        kolory.setColor(QPalette::Base, kolory.color(QPalette::ToolTipBase));
        notatka->setPalette(kolory);
        // The buddy link ties the header to its note for keyboard focus.
        etykieta->setBuddy(notatka);
        u->addWidget(etykieta);
        u->addWidget(notatka, 1);
        Splitter1->addWidget(czesc);
        dodajPole(id, RodzajPola::Notatka, notatka);
        return notatka;
    };
    Memo1 = polowa("Memo1", QStringLiteral("Uwagi"), 31);
    Memo2 = polowa("Memo2", QStringLiteral("Recenzja"), 32);
    uklad->addWidget(Splitter1);
    return strona;
}

QWidget *TFormDKsiazka::zbudujPasekPrzyciskow()
{
    auto *pasek = new QWidget(this);
    pasek->setObjectName(QStringLiteral("PanelPrzyciski"));
    auto *uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(6);

    // Makes the flat record arrows. They never take focus, so the field being edited keeps it.
    const auto strzalka = [this](const char *nazwa, QStyle::StandardPixmap ikona, const QString &podpowiedz) {
        auto *przycisk = new QToolButton(this);
        przycisk->setObjectName(QString::fromLatin1(nazwa));
        przycisk->setIcon(style()->standardIcon(ikona));
        przycisk->setToolTip(podpowiedz);
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoRaise(true);
        przycisk->setIconSize(QSize(20, 20));
        return przycisk;
    };
    SpeedButtonPrev = strzalka("SpeedButtonPrev", QStyle::SP_ArrowLeft, QStringLiteral("Poprzednia pozycja"));
    SpeedButtonNext = strzalka("SpeedButtonNext", QStyle::SP_ArrowRight, QStringLiteral("Następna pozycja"));
    connect(SpeedButtonPrev, &QToolButton::clicked, this, &TFormDKsiazka::SpeedButtonPrevClick);
    connect(SpeedButtonNext, &QToolButton::clicked, this, &TFormDKsiazka::SpeedButtonNextClick);

    const auto przycisk = [this](const char *nazwa, const QString &napis, QStyle::StandardPixmap ikona) {
        auto *p = new QPushButton(style()->standardIcon(ikona), napis, this);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setMinimumWidth(90);
        return p;
    };
    SpeedButtonSzukaj = przycisk("SpeedButtonSzukaj", QStringLiteral("Szukaj"), QStyle::SP_FileDialogContentsView);
    // With no focus, the focused field stays focusWidget(), which is where InternetSearch reads
    // its text from.
    SpeedButtonSzukaj->setFocusPolicy(Qt::NoFocus);
    // Takes the button out of the dialog's automatic default-button handling for the Enter key.
    SpeedButtonSzukaj->setAutoDefault(false);
    BitBtnDrukuj = przycisk("BitBtnDrukuj", QStringLiteral("Drukuj"), QStyle::SP_FileIcon);
    BitBtnZapisz = przycisk("BitBtnZapisz", QStringLiteral("Zapisz"), QStyle::SP_DialogSaveButton);
    QFont pogrubiona = BitBtnZapisz->font();
    pogrubiona.setBold(true);
    BitBtnZapisz->setFont(pogrubiona);
    BitBtnZamknij = przycisk("BitBtnZamknij", QStringLiteral("Zamknij"), QStyle::SP_DialogCloseButton);
    BitBtnWyczysc = przycisk("BitBtnWyczysc", QStringLiteral("Wyczyść"), QStyle::SP_DialogResetButton);

    connect(SpeedButtonSzukaj, &QPushButton::clicked, this, &TFormDKsiazka::InternetSearch);
    connect(BitBtnDrukuj, &QPushButton::clicked, this, &TFormDKsiazka::BitBtnDrukujClick);
    // The lambda ignores clicked's checked value and always passes true.
    connect(BitBtnZapisz, &QPushButton::clicked, this, [this] { ZapiszDane(true); });
    // Zamknij closes the dialog the same way as the title-bar close button, through reject().
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormDKsiazka::reject);
    connect(BitBtnWyczysc, &QPushButton::clicked, this, &TFormDKsiazka::BitBtnWyczyscClick);

    // Left to right: the two arrows, an 8-pixel gap, Szukaj, a stretch, then Drukuj, Zapisz,
    // Zamknij and Wyczyść at the right.
    uklad->addWidget(SpeedButtonPrev);
    uklad->addWidget(SpeedButtonNext);
    uklad->addSpacing(8);
    uklad->addWidget(SpeedButtonSzukaj);
    uklad->addStretch(1);
    uklad->addWidget(BitBtnDrukuj);
    uklad->addWidget(BitBtnZapisz);
    uklad->addWidget(BitBtnZamknij);
    uklad->addWidget(BitBtnWyczysc);
    return pasek;
}

// ---- attribute controls ----

void TFormDKsiazka::dodajPole(int id, RodzajPola rodzaj, QWidget *kontrolka)
{
    // Every control is recorded with its id and kind. Line edits, lists, checkboxes and notes then
    // have their change signal routed to kontrolkaZmieniona with the control itself; other types
    // are only recorded.
    m_pola.push_back({id, rodzaj, kontrolka});
    if (auto *edycja = qobject_cast<LabelledEdit *>(kontrolka)) {
        // The control is captured by value, so each connection reports its own control.
        connect(edycja, &LabelledEdit::textChanged, this, [this, kontrolka] { kontrolkaZmieniona(kontrolka); });
    } else if (auto *lista = qobject_cast<LabelledCombo *>(kontrolka)) {
        connect(lista, &LabelledCombo::textChanged, this, [this, kontrolka] { kontrolkaZmieniona(kontrolka); });
        // The filter goes on the inner combo box, not the LabelledCombo wrapper, so this dialog
        // sees that box's events.
        lista->comboBox()->installEventFilter(this);
    } else if (auto *wybor = qobject_cast<QCheckBox *>(kontrolka)) {
        connect(wybor, &QCheckBox::toggled, this, [this, kontrolka] { kontrolkaZmieniona(kontrolka); });
        wybor->installEventFilter(this);
    } else if (auto *notatka = qobject_cast<QPlainTextEdit *>(kontrolka)) {
        connect(notatka, &QPlainTextEdit::textChanged, this, [this, kontrolka] { kontrolkaZmieniona(kontrolka); });
    }
}

// doPrawej aligns the text to the right. The numeric-looking fields such as Tom, year and page
// count pass true.
LabelledEdit *TFormDKsiazka::poleTekstowe(const char *nazwa, const QString &etykieta, int id, bool doPrawej)
{
    auto *pole = new LabelledEdit(etykieta);
    pole->setObjectName(QString::fromLatin1(nazwa));
    if (doPrawej)
        pole->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dodajPole(id, RodzajPola::Tekst, pole);
    return pole;
}

LabelledEdit *TFormDKsiazka::poleDaty(const char *nazwa, const QString &etykieta, int id)
{
    // A date field is an ordinary Tekst field plus a value check and a tooltip, so it is recorded
    // only once.
    LabelledEdit *pole = poleTekstowe(nazwa, etykieta, id);
    pole->setValueCheck(CzyPoprawnaData);
    pole->lineEdit()->setToolTip(PodpowiedzDaty);
    return pole;
}

// This does not go through poleTekstowe, so the field is recorded once, as Kwota. Going through
// poleTekstowe would first record a Tekst entry for the same control.
LabelledEdit *TFormDKsiazka::poleKwoty(const char *nazwa, const QString &etykieta, int id)
{
    auto *pole = new LabelledEdit(etykieta);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pole->setNumberMode(2, NajwiekszaKwota);
    dodajPole(id, RodzajPola::Kwota, pole);
    return pole;
}

LabelledCombo *TFormDKsiazka::poleListy(const char *nazwa, const QString &etykieta, int id)
{
    auto *pole = new LabelledCombo(etykieta, true);
    pole->setObjectName(QString::fromLatin1(nazwa));
    // WczytajSlownik reads this Tag back, so a list field's id is also the key of its catalogue
    // values.
    pole->setProperty("Tag", id);
    // Each opening of the list reloads the catalogue values for that field.
    connect(pole, &LabelledCombo::dropDown, this, [this, pole] { WczytajSlownik(pole); });
    dodajPole(id, RodzajPola::Lista, pole);
    return pole;
}

QCheckBox *TFormDKsiazka::poleWyboru(const char *nazwa, const QString &etykieta, int id)
{
    auto *pole = new QCheckBox(etykieta);
    pole->setObjectName(QString::fromLatin1(nazwa));
    // Recorded as kind Wybor. dodajPole connects toggled and installs the event filter on it.
    dodajPole(id, RodzajPola::Wybor, pole);
    return pole;
}
