/*
 * Builds and runs the list report dialog. The constructor lays out the shared title and scope
 * boxes, a tab for the printed list (a checkable column list and a grid of grouping choices) and a
 * tab for CSV export (an attribute set combo and the columns of that set), then wires the buttons.
 * PrzygotujRaport fills the grouping choices and the column list on its first call and reloads the
 * attribute sets on every call. "Generuj" copies the checked columns and the scope into Raport,
 * groups the catalogue and hands both to FormCreateWydruk for a preview. "Zapisz jako CSV" writes
 * the columns shown in ListViewPola, and PageControl1Change keeps only the visible tab's button
 * enabled.
 */
#include "reports/TFormRaportListaObiektow.h"

#include "core/EksportCSV.h"
#include "core/Zmienneglobalne.h"
#include "platform/LabelledEdit.h"
#include "platform/Prompts.h"
#include "platform/TWaitCursor.h"
#include "reports/EksportListyCSV.h"
#include "reports/ListaKolumnWidok.h"
#include "reports/RaportyWspolne.h"
#include "reports/TFormEdycjaZestawu.h"
#include "reports/document/TFormCreateWydruk.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormRaportListaObiektow *FormRaportListaObiektow = nullptr;

namespace {

// Both the column list and the grouping grid are three columns wide. The column list's minimum
// width is three 200-pixel cells plus 8, and grouping choice n goes to row n / 3, column n % 3.
constexpr int KolumnyWyboru = 3;

// Dereferences Ksiegozbior.Kolekcja as it is, so each caller relies on the collection existing.
const TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

}

TFormRaportListaObiektow::TFormRaportListaObiektow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormRaportListaObiektow"));
    setWindowTitle(QStringLiteral("Raport lista"));
    setModal(true);

    QGroupBox *ogolne = RaportyWspolne::UtworzOgolne(this, LabeledEditRaportName, CheckBoxTytul);
    QGroupBox *zakres =
        RaportyWspolne::UtworzZakres(this, RadioButtonZbiorczeZPodzialem, RadioButtonZbiorczyDlaWybranej);
    auto *gora = new QHBoxLayout;
    gora->addWidget(ogolne, 3);
    gora->addWidget(zakres, 2);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // The printed list.
    TabSheetLista = new QWidget;
    TabSheetLista->setObjectName(QStringLiteral("TabSheetLista"));
    CheckListBoxListaKolumn = new QListWidget(TabSheetLista);
    CheckListBoxListaKolumn->setObjectName(QStringLiteral("CheckListBoxListaKolumn"));
    // Top-to-bottom flow with wrapping fills one column of entries before it starts the next. With
    // 22-pixel cells and a fixed height of 6 * 22 + 12 = 144, six entries fit in each column, so
    // the seventh starts the second column.
    CheckListBoxListaKolumn->setFlow(QListView::TopToBottom);
    CheckListBoxListaKolumn->setWrapping(true);
    CheckListBoxListaKolumn->setResizeMode(QListView::Adjust);
    CheckListBoxListaKolumn->setGridSize(QSize(200, 22));
    CheckListBoxListaKolumn->setMinimumWidth(KolumnyWyboru * 200 + 8);
    CheckListBoxListaKolumn->setFixedHeight(6 * 22 + 12);
    CheckListBoxListaKolumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *uwaga = new QLabel(QStringLiteral(
        "UWAGA! Jeżeli wybrane kolumny nie mieszczą się na stronie, wybierz w ustawieniach drukarki papier "
        "w orientacji poziomej lub format A3, albo zapisz raport z podglądu do pliku PDF."), TabSheetLista);
    uwaga->setWordWrap(true);
    QFont pogrubiona = uwaga->font();
    pogrubiona.setBold(true);
    uwaga->setFont(pogrubiona);
    RadioGroupGrupowanie = new QGroupBox(QStringLiteral("  Grupuj wyniki według pola  "), TabSheetLista);
    RadioGroupGrupowanie->setObjectName(QStringLiteral("RadioGroupGrupowanie"));
    m_ukladGrupowan = new QGridLayout(RadioGroupGrupowanie);
    m_grupowania = new QButtonGroup(this);
    auto *ukladListy = new QVBoxLayout(TabSheetLista);
    ukladListy->addWidget(new QLabel(QStringLiteral("Wybierz kolumny do zestawienia"), TabSheetLista));
    ukladListy->addWidget(CheckListBoxListaKolumn);
    ukladListy->addWidget(uwaga);
    ukladListy->addWidget(RadioGroupGrupowanie);
    PageControl1->addTab(TabSheetLista, QStringLiteral(" Wydruk listy obiektów "));

    // The CSV export.
    TabSheetCSV = new QWidget;
    TabSheetCSV->setObjectName(QStringLiteral("TabSheetCSV"));
    AdvComboBoxSchemat = new QComboBox(TabSheetCSV);
    AdvComboBoxSchemat->setObjectName(QStringLiteral("AdvComboBoxSchemat"));
    auto *etykietaZestawu = new QLabel(QStringLiteral("Wybierz zestaw atrybutów"), TabSheetCSV);
    etykietaZestawu->setBuddy(AdvComboBoxSchemat);
    Button1 = new QPushButton(QStringLiteral("Edytuj ..."), TabSheetCSV);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    ListViewPola = ListaKolumnWidok::Utworz(TabSheetCSV, QStringLiteral("ListViewPola"), true);
    auto *zestaw = new QHBoxLayout;
    zestaw->addWidget(AdvComboBoxSchemat, 1);
    zestaw->addWidget(Button1);
    auto *ukladCSV = new QVBoxLayout(TabSheetCSV);
    ukladCSV->addWidget(etykietaZestawu);
    ukladCSV->addLayout(zestaw);
    ukladCSV->addWidget(ListViewPola, 1);
    PageControl1->addTab(TabSheetCSV, QStringLiteral("Eksport listy obiektów do formatu CSV"));

    BitBtn1 = new QPushButton(QStringLiteral("Drukarki"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtnCSV = new QPushButton(QStringLiteral("Zapisz jako CSV"), this);
    BitBtnCSV->setObjectName(QStringLiteral("BitBtnCSV"));
    BitBtnRaportLista = new QPushButton(QStringLiteral("Generuj"), this);
    BitBtnRaportLista->setObjectName(QStringLiteral("BitBtnRaportLista"));
    BitBtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    // Only "Generuj" is the default button, so Enter runs it; the other buttons have auto-default
    // off so that gaining focus does not make them the default.
    for (QPushButton *p : {BitBtn1, BitBtnCSV, BitBtnZamknij})
        p->setAutoDefault(false);
    BitBtnRaportLista->setDefault(true);
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch();
    przyciski->addWidget(BitBtnCSV);
    przyciski->addWidget(BitBtnRaportLista);
    przyciski->addWidget(BitBtnZamknij);

    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(PageControl1, 1);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormRaportListaObiektow::BitBtn1Click);
    connect(BitBtnCSV, &QPushButton::clicked, this, &TFormRaportListaObiektow::BitBtnCSVClick);
    connect(BitBtnRaportLista, &QPushButton::clicked, this, &TFormRaportListaObiektow::BitBtnRaportListaClick);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a user's choice, not on a change made in code, so PrzygotujRaport
    // calls AdvComboBoxSchematChange itself after it reloads the sets.
    connect(AdvComboBoxSchemat, &QComboBox::activated, this, &TFormRaportListaObiektow::AdvComboBoxSchematChange);
    connect(Button1, &QPushButton::clicked, this, &TFormRaportListaObiektow::Button1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormRaportListaObiektow::PageControl1Change);
    // Sets the two buttons for the tab that is open at the start, before any tab change signal
    // arrives.
    PageControl1Change();
}

// The flag is unused; nazwaZestawu picks the attribute set to select.
void TFormRaportListaObiektow::PrzygotujRaport(unsigned char, const QString &nazwaZestawu)
{
    // Grouping choices are built only while m_idGrupowan is empty, so later calls keep both the
    // choices and the user's pick. Each button's id equals its position in m_idGrupowan, which
    // lets WybraneGrupowanie map a checked button back to an attribute ID.
    if (m_idGrupowan.isEmpty()) {
        auto dodaj = [this](const QString &tekst, int id) {
            auto *wybor = new QRadioButton(tekst, RadioGroupGrupowanie);
            const int pozycja = int(m_idGrupowan.size());
            m_grupowania->addButton(wybor, pozycja);
            m_ukladGrupowan->addWidget(wybor, pozycja / KolumnyWyboru, pozycja % KolumnyWyboru);
            m_idGrupowan.append(id);
        };
        // "Bez grupowania" takes position 0 with ID -1, so the catalogue's groupings follow from
        // position 1 on. For example, the third grouping sits at position 3, which is row 1,
        // column 0.
        dodaj(QStringLiteral("Bez grupowania"), -1);
        for (int i = 0; i < katalog().LiczbaGrupowan(); ++i)
            dodaj(katalog().PobierzGrupowanie(i)->Nazwa, katalog().PobierzGrupowanie(i)->Id);
        m_grupowania->button(0)->setChecked(true);
    }
    // The column list is filled only while it is empty. Each entry starts checked when the
    // column's Rodzaj is nonzero, and it keeps its catalogue index i under Qt::UserRole for
    // BitBtnRaportListaClick.
    if (CheckListBoxListaKolumn->count() == 0) {
        for (int i = 0; i < katalog().LiczbaKolumn(); ++i) {
            const TOpisAtr *kolumna = katalog().PobierzKolumne(i);
            auto *pozycja = new QListWidgetItem(kolumna->Nazwa, CheckListBoxListaKolumn);
            pozycja->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            pozycja->setCheckState(kolumna->Rodzaj ? Qt::Checked : Qt::Unchecked);
            pozycja->setData(Qt::UserRole, i);
        }
    }
    ListaKolumnWidok::WczytajZestawy(AdvComboBoxSchemat, nazwaZestawu);
    // Shows the columns of the set that WczytajZestawy selected, because no activated signal is
    // sent for it.
    AdvComboBoxSchematChange();
}

int TFormRaportListaObiektow::WybraneGrupowanie() const
{
    const int wybor = m_grupowania->checkedId();
    // checkedId is -1 when no button is checked, and the range check returns -1 then too, which is
    // the same value as "Bez grupowania".
    return wybor >= 0 && wybor < m_idGrupowan.size() ? m_idGrupowan[wybor] : -1;
}

OpcjeGrupowania TFormRaportListaObiektow::OpcjeGrup() const
{
    OpcjeGrupowania opcje;
    opcje.IdAtrybutu = WybraneGrupowanie();
    opcje.TylkoWidoczne = RadioButtonZbiorczeZPodzialem->isChecked();
    // TylkoWidoczne follows the filtered-books scope; TylkoRok depends on the attribute chosen for
    // grouping.
    opcje.TylkoRok = CzyGrupaWedlugRoku(opcje.IdAtrybutu);
    opcje.ZbierajNumery = true;
    return opcje;
}

void TFormRaportListaObiektow::BitBtn1Click()
{
    RaportyWspolne::WybierzDrukarke(this);
}

void TFormRaportListaObiektow::BitBtnRaportListaClick()
{
    QString tytul = LabeledEditRaportName->text();
    // With CheckBoxTytul checked, the typed name is replaced by a generated title, which is also
    // written back into the edit. A button id above 0 skips both "Bez grupowania" and the case
    // where nothing is checked. For example, choice 2 appends its label in brackets.
    if (CheckBoxTytul->isChecked()) {
        tytul = QStringLiteral("Lista obiektów: ") + katalog().NazwaProgramu;
        const int wybor = m_grupowania->checkedId();
        if (wybor > 0)
            tytul += QStringLiteral(" grupowanie wg. pola [") + m_grupowania->button(wybor)->text() + QLatin1Char(']');
        LabeledEditRaportName->setText(tytul);
    }

    // Columns are cleared on every run so that those of the previous report do not pile up; the
    // wait cursor lasts until the method returns.
    Raport.Kolumny.clear();
    TWaitCursor klepsydra;
    // A list report has no marked book, so the marked-book fields are reset here.
    Raport.NumerZaznaczonego = -1;
    Raport.Tytul = tytul;
    Raport.WszystkiePozycje = RadioButtonZbiorczyDlaWybranej->isChecked();
    Raport.PozycjeFiltru = RadioButtonZbiorczeZPodzialem->isChecked();
    Raport.ZaznaczonaPozycja = false;
    Raport.NowaStrona = false;

    // The width starts with the 30 of the "LP" column (ID -1) and adds each checked column's
    // width. For example, columns of 100 and 150 give 280, which is passed to PokazPodglad.
    int szerokosc = 30;
    Raport.Kolumny.append({QStringLiteral("LP"), -1, 30});
    for (int i = 0; i < CheckListBoxListaKolumn->count(); ++i) {
        const QListWidgetItem *pozycja = CheckListBoxListaKolumn->item(i);
        if (pozycja->checkState() != Qt::Checked)
            continue;
        // Uses the catalogue index stored in the entry, not the entry's row.
        const TOpisAtr *kolumna = katalog().PobierzKolumne(pozycja->data(Qt::UserRole).toInt());
        Raport.Kolumny.append({kolumna->Nazwa, kolumna->Id, kolumna->Szerokosc});
        szerokosc += kolumna->Szerokosc;
    }

    // Groups the catalogue under the current scope and grouping choice; the result lives only for
    // this call.
    const ListaGrup grupy = GrupujObiektyWTle(katalog(), OpcjeGrup());
    // Without a print form, the method stops after Raport has been filled and shows no preview.
    if (!FormCreateWydruk)
        return;
    FormCreateWydruk->TytulRaportu = tytul;
    FormCreateWydruk->TworzListeObiektow(&Raport, &grupy);
    FormCreateWydruk->PokazPodglad(szerokosc);
}

void TFormRaportListaObiektow::BitBtnCSVClick()
{
    // Each CSV column takes the name and the code shown in one row of ListViewPola, in row order.
    QList<KolumnaEksportuCSV> kolumny;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *wiersz = ListViewPola->topLevelItem(i);
        kolumny.append({wiersz->text(ListaKolumnWidok::Nazwa), wiersz->text(ListaKolumnWidok::Kod)});
    }
    // The separator is the first character of SeparatorCSV, or ';' when SeparatorCSV is empty.
    ZapiszListeJakoCSV(kolumny, RadioButtonZbiorczeZPodzialem->isChecked(),
                       SeparatorCSV.isEmpty() ? QLatin1Char(';') : SeparatorCSV.front());
}

void TFormRaportListaObiektow::AdvComboBoxSchematChange()
{
    ListaKolumnWidok::PokazZestaw(AdvComboBoxSchemat, ListViewPola);
}

void TFormRaportListaObiektow::Button1Click()
{
    // Opens the set editor on the current set as a modal dialog, then reloads the sets asking for
    // the same name. The flag 1 is unused by PrzygotujRaport.
    const QString nazwa = AdvComboBoxSchemat->currentText();
    FormEdycjaZestawu->OtworzZestawy(nazwa);
    Prompts::current().exec(*FormEdycjaZestawu);
    PrzygotujRaport(1, nazwa);
}

void TFormRaportListaObiektow::PageControl1Change()
{
    // Only the button of the visible tab is enabled: "Zapisz jako CSV" on the CSV tab, "Generuj"
    // on the list tab.
    BitBtnCSV->setEnabled(PageControl1->currentWidget() == TabSheetCSV);
    BitBtnRaportLista->setEnabled(PageControl1->currentWidget() == TabSheetLista);
}

void TFormRaportListaObiektow::FormActivate()
{
    PageControl1Change();
}

void TFormRaportListaObiektow::showEvent(QShowEvent *event)
{
    // Runs after the base handler, so every showing of the dialog re-syncs the buttons with the
    // tab that is open.
    QDialog::showEvent(event);
    FormActivate();
}
