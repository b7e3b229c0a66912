/*
 * Dialog for a count report grouped by one attribute of the collection's objects. The constructor
 * builds the shared general and range boxes, fills the field combo from the collection's attribute
 * list, and keeps m_idAtrybutow index for index beside it. It then adds the option checkboxes and
 * the sort combos. BitBtn2Click reads those widgets into Raport and OpcjeGrup, groups the
 * collection, sorts the groups and hands both to FormCreateWydruk for its preview, while
 * ComboBoxPoleChange keeps CheckBoxTylkoRok usable only for the attribute IdDatyZakupu.
 */
#include "reports/TFormRaportStatystyka.h"

#include "core/Zmienneglobalne.h"
#include "platform/LabelledEdit.h"
#include "platform/TWaitCursor.h"
#include "reports/RaportyWspolne.h"
#include "reports/document/TFormCreateWydruk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormRaportStatystyka *FormRaportStatystyka = nullptr;

namespace {

// The one attribute id for which ComboBoxPoleChange enables CheckBoxTylkoRok.
constexpr int IdDatyZakupu = 16;

// Creates a checkbox with the given object name and text, owned by rodzic through Qt's parent.
QCheckBox *pole(QWidget *rodzic, const char *nazwa, const QString &tekst)
{
    auto *p = new QCheckBox(tekst, rodzic);
    p->setObjectName(QLatin1String(nazwa));
    return p;
}

}

TFormRaportStatystyka::TFormRaportStatystyka(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormRaportStatystyka"));
    setWindowTitle(QStringLiteral("Zestawienia ilościowe"));
    setModal(true);

    // These helpers receive the member pointers that OpcjeGrup and BitBtn2Click read later, so
    // they must run before either of those.
    QGroupBox *ogolne = RaportyWspolne::UtworzOgolne(this, LabeledEditRaportName, CheckBoxTytul);
    QGroupBox *zakres =
        RaportyWspolne::UtworzZakres(this, RadioButtonZbiorczeZPodzialem, RadioButtonZbiorczyDlaWybranej);

    ComboBoxPole = new QComboBox(this);
    ComboBoxPole->setObjectName(QStringLiteral("ComboBoxPole"));
    ListaPozycji atrybuty;
    Ksiegozbior.Kolekcja->WypelnijListeAtrybutow(atrybuty, true);
    // Item i of the combo and m_idAtrybutow[i] describe the same attribute, and WybranyAtrybut
    // relies on the two staying in step.
    for (const PozycjaListy &a : std::as_const(atrybuty)) {
        ComboBoxPole->addItem(a.Tekst);
        m_idAtrybutow.append(a.Id);
    }
    // Preselects the second attribute when there are at least two; with an empty list the index
    // stays -1 and WybranyAtrybut gives -1.
    ComboBoxPole->setCurrentIndex(ComboBoxPole->count() > 1 ? 1 : 0);
    auto *etykietaPola = new QLabel(QStringLiteral("Wybierz pole :"), this);
    etykietaPola->setBuddy(ComboBoxPole);

    CheckBoxTylkoRok = pole(this, "CheckBoxTylkoRok", QStringLiteral("Uwzględnij tylko rok"));
    CheckBoxCenyZakupu = pole(this, "CheckBoxCenyZakupu", QStringLiteral("Dodaj ceny zakupu"));
    CheckBoxWycena = pole(this, "CheckBoxWycena", QStringLiteral("Dodaj ceny aktualne /wycena/"));

    AdvComboBoxNazwa = new QComboBox(this);
    AdvComboBoxNazwa->setObjectName(QStringLiteral("AdvComboBoxNazwa"));
    AdvComboBoxNazwa->addItems({QStringLiteral("Nazwy"), QStringLiteral("Liczby pozycji"), QStringLiteral("Ceny kupna"),
                                QStringLiteral("Wyceny")});
    AdvComboBoxKierunek = new QComboBox(this);
    AdvComboBoxKierunek->setObjectName(QStringLiteral("AdvComboBoxKierunek"));
    AdvComboBoxKierunek->addItems({QStringLiteral("Rosnąco"), QStringLiteral("Malejąco")});
    auto *etykietaSortu = new QLabel(QStringLiteral("Sortuj wyniki wg:"), this);
    etykietaSortu->setBuddy(AdvComboBoxNazwa);

    auto *wybory = new QGroupBox(this);
    auto *ukladWyborow = new QVBoxLayout(wybory);
    auto *wierszPola = new QHBoxLayout;
    wierszPola->addWidget(etykietaPola);
    wierszPola->addWidget(ComboBoxPole, 1);
    ukladWyborow->addLayout(wierszPola);
    ukladWyborow->addWidget(CheckBoxTylkoRok);
    ukladWyborow->addWidget(CheckBoxCenyZakupu);
    ukladWyborow->addWidget(CheckBoxWycena);
    auto *wierszSortu = new QHBoxLayout;
    wierszSortu->addWidget(etykietaSortu);
    wierszSortu->addWidget(AdvComboBoxNazwa, 1);
    wierszSortu->addWidget(AdvComboBoxKierunek);
    ukladWyborow->addLayout(wierszSortu);

    QHBoxLayout *przyciski = RaportyWspolne::UtworzPrzyciski(this, BitBtn1, BitBtn2, BitBtn3);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(ogolne);
    uklad->addWidget(zakres);
    uklad->addWidget(wybory);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(420);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormRaportStatystyka::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormRaportStatystyka::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBoxPole, &QComboBox::currentIndexChanged, this, &TFormRaportStatystyka::ComboBoxPoleChange);
    // The signal was connected after the index was set, so the checkbox state is set once by hand
    // here.
    ComboBoxPoleChange();
}

int TFormRaportStatystyka::WybranyAtrybut() const
{
    const int pozycja = ComboBoxPole->currentIndex();
    // Gives -1 when nothing is selected or the index has no id beside it.
    return pozycja >= 0 && pozycja < m_idAtrybutow.size() ? m_idAtrybutow[pozycja] : -1;
}

OpcjeGrupowania TFormRaportStatystyka::OpcjeGrup() const
{
    OpcjeGrupowania opcje;
    opcje.IdAtrybutu = WybranyAtrybut();
    opcje.TylkoWidoczne = RadioButtonZbiorczeZPodzialem->isChecked();
    // A box checked while it was enabled counts for nothing once another attribute has disabled
    // it.
    opcje.TylkoRok = CheckBoxTylkoRok->isEnabled() && CheckBoxTylkoRok->isChecked();
    // Prices are summed whatever the checkboxes say; the two price checkboxes only set
    // Raport.CenyZakupu and Raport.Wyceny.
    opcje.SumujCeny = true;
    return opcje;
}

void TFormRaportStatystyka::BitBtn1Click()
{
    RaportyWspolne::WybierzDrukarke(this);
}

void TFormRaportStatystyka::ComboBoxPoleChange()
{
    CheckBoxTylkoRok->setEnabled(WybranyAtrybut() == IdDatyZakupu);
}

void TFormRaportStatystyka::BitBtn2Click()
{
    TWaitCursor klepsydra;
    // With CheckBoxTytul set, the typed name is overwritten; for example, a field shown as Autor
    // gives "Zestawienie ilościowe według pola: [Autor]".
    if (CheckBoxTytul->isChecked()) {
        LabeledEditRaportName->setText(QStringLiteral("Zestawienie ilościowe ") + QStringLiteral("według pola: [")
                                       + ComboBoxPole->currentText() + QLatin1Char(']'));
    }
    // Columns from an earlier run are dropped before the report is filled again.
    Raport.Kolumny.clear();
    Raport.Tytul = LabeledEditRaportName->text();
    Raport.CenyZakupu = CheckBoxCenyZakupu->isChecked();
    Raport.Wyceny = CheckBoxWycena->isChecked();

    ListaGrup grupy = GrupujObiektyWTle(*Ksiegozbior.Kolekcja, OpcjeGrup());
    // The sort key and direction are stored as combo indices: 0 to 3 for Nazwy, Liczby pozycji,
    // Ceny kupna and Wyceny, and 0 or 1 for Rosnąco and Malejąco.
    KluczSortowania = AdvComboBoxNazwa->currentIndex();
    KierunekSortowania = AdvComboBoxKierunek->currentIndex();
    SortujGrupy(grupy);

    // Without the print form, the grouping is still done but nothing is shown.
    if (!FormCreateWydruk)
        return;
    FormCreateWydruk->TytulRaportu = QStringLiteral("Shelvio - ") + Raport.Tytul;
    // The groups are a local of this method and exist only until it returns.
    FormCreateWydruk->TworzStatystyke(&Raport, &grupy);
    FormCreateWydruk->PokazPodglad(0);
}
