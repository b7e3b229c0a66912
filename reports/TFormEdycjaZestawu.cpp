/*
 * Edits the named column sets kept in the scheme file. A combo box lists the set names, and two
 * trees show the attributes still available and the columns of the set. OtworzZestawy must run
 * first: it fills the combo from the file and remembers which set to return to. Choosing a set
 * rebuilds both trees from the catalogue's default columns. Saving, creating and deleting each
 * open a fresh PlikSchematow and pass it the combo's item texts as the full list of sets, so the
 * combo has to mirror the file.
 */
#include "reports/TFormEdycjaZestawu.h"

#include "core/Zmienneglobalne.h"
#include "mainwindow/TFormPytanie.h"
#include "platform/Prompts.h"
#include "reports/ListaKolumnWidok.h"
#include "reports/PlikSchematow.h"
#include "reports/TFormTekst.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TFormEdycjaZestawu *FormEdycjaZestawu = nullptr;

namespace {

// Builds an arrow tool button with the given object name, arrow and tooltip; the 32×28 minimum
// keeps the arrows matching SpeedButton4, which shows text and so is built by hand with the same
// size.
QToolButton *przyciskStrzalki(QWidget *rodzic, const char *nazwa, Qt::ArrowType strzalka, const QString &podpowiedz)
{
    auto *przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(QLatin1String(nazwa));
    przycisk->setArrowType(strzalka);
    przycisk->setToolTip(podpowiedz);
    przycisk->setMinimumSize(32, 28);
    return przycisk;
}

}

// Builds the modal, fixed-size, always-on-top dialog with one tab: the set chooser on top, the two
// trees with the transfer buttons between them, and the ordering and save buttons under the set's
// tree.
TFormEdycjaZestawu::TFormEdycjaZestawu(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEdycjaZestawu"));
    setWindowTitle(QStringLiteral("Zestawy atrybutów"));
    setModal(true);

    PageControl1 = new QTabWidget(this);
    auto *edycja = new QWidget;
    PageControl1->addTab(edycja, QStringLiteral("Edycja"));

    AdvComboBoxSchemat = new QComboBox(edycja);
    AdvComboBoxSchemat->setObjectName(QStringLiteral("AdvComboBoxSchemat"));
    AdvComboBoxSchemat->setMinimumWidth(220);
    auto *etykietaZestawu = new QLabel(QStringLiteral("Wybierz zestaw"), edycja);
    etykietaZestawu->setBuddy(AdvComboBoxSchemat);
    ButtonZapiszJako = new QPushButton(QStringLiteral("Nowy zestaw ..."), edycja);
    ButtonZapiszJako->setObjectName(QStringLiteral("ButtonZapiszJako"));
    ButtonUsun = new QPushButton(QStringLiteral("Usuń"), edycja);
    ButtonUsun->setObjectName(QStringLiteral("ButtonUsun"));

    ListViewPolaAll = ListaKolumnWidok::Utworz(edycja, QStringLiteral("ListViewPolaAll"), false);
    // Clickable headers let sectionClicked reach ListViewPolaAllColumnClick, which flips the name
    // order of the available attributes whichever column is clicked.
    ListViewPolaAll->header()->setSectionsClickable(true);
    ListViewPola = ListaKolumnWidok::Utworz(edycja, QStringLiteral("ListViewPola"), true);
    ListViewPola->setColumnWidth(ListaKolumnWidok::Nazwa, 180);
    ListViewPola->setColumnWidth(ListaKolumnWidok::Szerokosc, 70);
    for (QTreeWidget *lista : {ListViewPolaAll, ListViewPola})
        lista->setMinimumSize(260, 320);

    SpeedButton3 = przyciskStrzalki(edycja, "SpeedButton3", Qt::RightArrow, QStringLiteral("Dodaj do zestawu"));
    SpeedButton2 = przyciskStrzalki(edycja, "SpeedButton2", Qt::LeftArrow, QStringLiteral("Usuń z zestawu"));
    SpeedButton4 = new QToolButton(edycja);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("<<"));
    SpeedButton4->setToolTip(QStringLiteral("Usuń wszystkie z zestawu"));
    SpeedButton4->setMinimumSize(32, 28);
    SpeedButtonGora = przyciskStrzalki(edycja, "SpeedButtonGora", Qt::UpArrow, QStringLiteral("Przesuń w górę"));
    SpeedButtonDol = przyciskStrzalki(edycja, "SpeedButtonDol", Qt::DownArrow, QStringLiteral("Przesuń w dół"));
    SpeedButtonEdytujWpis = new QToolButton(edycja);
    SpeedButtonEdytujWpis->setObjectName(QStringLiteral("SpeedButtonEdytujWpis"));
    SpeedButtonEdytujWpis->setText(QStringLiteral("Edytuj"));
    SpeedButtonEdytujWpis->setToolTip(QStringLiteral("Edytuj pozycję listy"));
    SpeedButtonEdytujWpis->setMinimumHeight(28);
    // Moving and editing need a selected row, so these start disabled until
    // ListViewPolaAllSelectItem reports a selection.
    for (QToolButton *przycisk : {SpeedButtonGora, SpeedButtonDol, SpeedButtonEdytujWpis})
        przycisk->setEnabled(false);
    ButtonZapisz = new QPushButton(QStringLiteral("Zapisz wprowadzone zmiany do zestawu"), edycja);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));

    auto *gora = new QHBoxLayout;
    gora->addWidget(etykietaZestawu);
    gora->addWidget(AdvComboBoxSchemat, 1);
    gora->addWidget(ButtonZapiszJako);
    gora->addWidget(ButtonUsun);

    auto *strzalki = new QVBoxLayout;
    strzalki->addStretch();
    strzalki->addWidget(SpeedButton3);
    strzalki->addWidget(SpeedButton2);
    strzalki->addSpacing(12);
    strzalki->addWidget(SpeedButton4);
    strzalki->addStretch();

    auto *podZestawem = new QHBoxLayout;
    podZestawem->addWidget(SpeedButtonGora);
    podZestawem->addWidget(SpeedButtonDol);
    podZestawem->addWidget(SpeedButtonEdytujWpis);
    podZestawem->addStretch();
    podZestawem->addWidget(ButtonZapisz);

    auto *listy = new QGridLayout;
    listy->addWidget(new QLabel(QStringLiteral("Lista dostępnych atrybutów"), edycja), 0, 0);
    listy->addWidget(new QLabel(QStringLiteral("Lista atrybutów w zestawie"), edycja), 0, 2);
    listy->addWidget(ListViewPolaAll, 1, 0);
    listy->addLayout(strzalki, 1, 1);
    listy->addWidget(ListViewPola, 1, 2);
    listy->addLayout(podZestawem, 2, 2);

    auto *ukladEdycji = new QVBoxLayout(edycja);
    ukladEdycji->addLayout(gora);
    ukladEdycji->addSpacing(6);
    ukladEdycji->addLayout(listy, 1);

    ButtonZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    ButtonZamknij->setAutoDefault(false);
    auto *dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(ButtonZamknij);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1, 1);
    uklad->addLayout(dol);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only on a user's choice, not on setCurrentIndex, so OtworzZestawy and
    // ButtonZapiszJakoClick call AdvComboBoxSchematChange themselves after selecting.
    connect(AdvComboBoxSchemat, &QComboBox::activated, this, &TFormEdycjaZestawu::AdvComboBoxSchematChange);
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormEdycjaZestawu::ButtonZapiszClick);
    connect(ButtonZapiszJako, &QPushButton::clicked, this, &TFormEdycjaZestawu::ButtonZapiszJakoClick);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormEdycjaZestawu::ButtonUsunClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormEdycjaZestawu::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormEdycjaZestawu::Powrot);
    connect(SpeedButton4, &QToolButton::clicked, this, &TFormEdycjaZestawu::WszystkoZpowrotem);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormEdycjaZestawu::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormEdycjaZestawu::SpeedButtonDolClick);
    connect(SpeedButtonEdytujWpis, &QToolButton::clicked, this, &TFormEdycjaZestawu::SpeedButtonEdytujWpisClick);
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListViewPolaAll->header(), &QHeaderView::sectionClicked, this,
            &TFormEdycjaZestawu::ListViewPolaAllColumnClick);
    // Both trees feed the same enabling slot with whether the tree that changed has a selection.
    // The up, down and edit slots act only on ListViewPola's selected row and return when it has
    // none; a double-click in either tree opens the editor for that row.
    for (QTreeWidget *lista : {ListViewPolaAll, ListViewPola}) {
        connect(lista, &QTreeWidget::itemSelectionChanged, this,
                [this, lista] { ListViewPolaAllSelectItem(!lista->selectedItems().isEmpty()); });
        connect(lista, &QTreeWidget::itemDoubleClicked, this, &TFormEdycjaZestawu::SpeedButtonEdytujWpisClick);
    }
}

// Each call builds a new PlikSchematow for the path that SciezkaDlaKatalogu gives for the current
// catalogue; no file object is kept between operations.
PlikSchematow TFormEdycjaZestawu::plik() const
{
    return PlikSchematow(PlikSchematow::SciezkaDlaKatalogu(katalog()));
}

// Dereferences Ksiegozbior.Kolekcja without a check, so the catalogue must exist before any slot
// runs.
const TObiektyQZ &TFormEdycjaZestawu::katalog() const
{
    return *Ksiegozbior.Kolekcja;
}

// The names in combo order; the write and delete calls take this as the list of sets, and
// ButtonUsunClick passes a combo index into it.
QStringList TFormEdycjaZestawu::nazwyZestawow() const
{
    QStringList nazwy;
    for (int i = 0; i < AdvComboBoxSchemat->count(); ++i)
        nazwy.append(AdvComboBoxSchemat->itemText(i));
    return nazwy;
}

void TFormEdycjaZestawu::OtworzZestawy(const QString &nazwa)
{
    const PlikSchematow::ListaZestawow lista = plik().WczytajListe();
    AdvComboBoxSchemat->clear();
    AdvComboBoxSchemat->addItems(lista.Nazwy);
    ZestawPoczatkowy = nazwa;
    AdvComboBoxSchemat->setCurrentIndex(PlikSchematow::Pozycja(lista, nazwa));
    AdvComboBoxSchematChange();
}

// Starts with every default column of the catalogue as available. When the set's columns cannot be
// read, the set is shown holding all of them, which leaves the available tree empty.
void TFormEdycjaZestawu::AdvComboBoxSchematChange()
{
    ListaKolumn dostepne;
    katalog().WypelnijKolumnyDomyslne(dostepne, true);
    KolumnyZestawu wybrane;
    if (!plik().WczytajKolumny(AdvComboBoxSchemat->currentText(), wybrane))
        wybrane = PlikSchematow::Teksty(dostepne);
    for (const KolumnaZestawu &w : std::as_const(wybrane)) {
        bool liczba = false;
        // Codes are trimmed before parsing, so " 12 " takes out the first available column with Id
        // 12; a non-numeric code leaves liczba false, the predicate never matches and nothing is
        // removed, though the code still shows in the set.
        const int id = w.Kod.trimmed().toInt(&liczba);
        const auto it = std::find_if(dostepne.begin(), dostepne.end(),
                                     [&](const WierszKolumny &d) { return liczba && d.Id == id; });
        if (it != dostepne.end())
            dostepne.erase(it);
    }
    ListaKolumnWidok::Pokaz(ListViewPola, wybrane);
    ListaKolumnWidok::Pokaz(ListViewPolaAll, dostepne);
}

// A new set goes through ZapiszNowy with just the list of names, an existing one with the texts
// read back from the set's tree. Both pass nazwyZestawow(), so a new name must already be in the
// combo.
bool TFormEdycjaZestawu::ZapiszZestaw(const QString &nazwa, bool nowy)
{
    PlikSchematow schematy = plik();
    QString powod;
    const bool zapisany = nowy ? schematy.ZapiszNowy(nazwa, nazwyZestawow(), &powod)
                               : schematy.ZapiszKolumny(nazwa, ListaKolumnWidok::OdczytajTeksty(ListViewPola),
                                                        nazwyZestawow(), &powod);
    if (!zapisany)
        zglosBladZapisu(schematy, powod);
    return zapisany;
}

// The path comes first so the user sees which file failed; the reason follows on its own line only
// when one was given.
void TFormEdycjaZestawu::zglosBladZapisu(const PlikSchematow &schematy, const QString &powod)
{
    QString tekst = QStringLiteral("Nie można zapisać zestawów do pliku :") + schematy.Sciezka();
    if (!powod.isEmpty())
        tekst += QLatin1Char('\n') + powod;
    Prompts::current().message(tekst);
}

void TFormEdycjaZestawu::ButtonZapiszClick()
{
    // With no set selected there is nothing to write to: a section without a name is listed nowhere. The
    // lists stay as they are, for the user to pick a set or make a new one.
    if (AdvComboBoxSchemat->currentIndex() < 0) {
        Prompts::current().message(
            QStringLiteral("Nie wybrano zestawu. Wybierz zestaw albo utwórz nowy przyciskiem \"Nowy zestaw ...\"."));
        return;
    }
    ZapiszZestaw(AdvComboBoxSchemat->currentText(), false);
}

// The order of checks fixes which message wins: an empty name first, then a name already in the
// combo, compared case-insensitively so "Abc" is refused when "ABC" exists, and only then the
// encoding, reserved-name and bracket errors.
QString TFormEdycjaZestawu::BladNazwy(const QString &nazwa) const
{
    using Blad = PlikSchematow::BladNazwy;
    const Blad blad = PlikSchematow::SprawdzNazwe(nazwa);
    if (blad == Blad::Pusta)
        return QStringLiteral("Nazwa zestawu nie może być pusta!");
    if (nazwyZestawow().contains(nazwa, Qt::CaseInsensitive))
        return QStringLiteral("Zestaw o takiej nazwie już istnieje!");
    switch (blad) {
    case Blad::SpozaKodowania:
        return QStringLiteral("Nazwa zestawu zawiera znaki, których nie można zapisać w pliku zestawów!");
    case Blad::NazwaListy:
        return QStringLiteral("Nazwa \"%1\" jest zastrzeżona dla listy zestawów!").arg(PlikSchematow::SekcjaListy);
    case Blad::NieDoZapisu:
        return QStringLiteral("Nazwa zestawu nie może zawierać znaku \"]\"!");
    // Any other result of SprawdzNazwe, including none, gives an empty text, which
    // ButtonZapiszJakoClick takes as acceptance.
    default:
        return {};
    }
}

void TFormEdycjaZestawu::ButtonZapiszJakoClick()
{
    QString nazwa;
    if (!FormTekst->WpiszTekst(QStringLiteral("Nowy zestaw"), QStringLiteral("Wpisz nazwę dla zestawu"), nazwa))
        return;
    // Blanks at either end would not come back from the file.
    nazwa = nazwa.trimmed();
    if (const QString blad = BladNazwy(nazwa); !blad.isEmpty()) {
        Prompts::current().message(blad);
        return;
    }
    // The name joins the combo before the write because ZapiszZestaw sends the combo's names as
    // the list of sets; on failure the item just appended is removed so the combo again matches
    // the file.
    AdvComboBoxSchemat->addItem(nazwa);
    if (!ZapiszZestaw(nazwa, true)) {
        AdvComboBoxSchemat->removeItem(AdvComboBoxSchemat->count() - 1);
        return;
    }
    AdvComboBoxSchemat->setCurrentIndex(AdvComboBoxSchemat->count() - 1);
    AdvComboBoxSchematChange();
}

void TFormEdycjaZestawu::ButtonUsunClick()
{
    // Both names are upper-cased, so the default set is protected under any spelling in another
    // case.
    if (AdvComboBoxSchemat->currentText().toUpper() == PlikSchematow::NazwaDomyslna.toUpper()) {
        Prompts::current().message(QStringLiteral("Nie można usunąć schemtu domyślnego!"));
        return;
    }
    const int pozycja = AdvComboBoxSchemat->currentIndex();
    // Index -1 means no set is selected, so there is nothing to delete.
    if (pozycja < 0)
        return;
    if (!FormPytanie->Zapytaj(QStringLiteral("Czy chcesz usunąć wybrany zestaw?")))
        return;
    PlikSchematow schematy = plik();
    QString powod;
    if (!schematy.UsunZestaw(nazwyZestawow(), pozycja, &powod)) {
        zglosBladZapisu(schematy, powod);
        return;
    }
    // Reloads the names from the file and returns to the set the dialog was opened with; if that
    // set was the one deleted, nothing ends up selected.
    OtworzZestawy(ZestawPoczatkowy);
}
