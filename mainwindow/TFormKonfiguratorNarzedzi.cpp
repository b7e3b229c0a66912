/*
 * Keeps the user's external tools. The constructor loads them from the registry into
 * ListViewTools; the buttons add, edit, delete and reorder rows through FormEdycjaNarzedzia and
 * FormPytanie, and ListViewToolsSelectItem keeps the buttons enabled only where they apply to the
 * selection. While the program runs the tree is the tools' only store: TworzMenuNarzedzi builds
 * menu items from its rows and UruchomNarzedzie reads the program column by row index.
 * ZapiszNarzedzia writes the rows back in their order whenever the dialog is done and again from
 * the destructor.
 */
#include "mainwindow/TFormKonfiguratorNarzedzi.h"

#include "core/ExternalTools.h"
#include "itemeditor/OtwieranieLaczy.h"
#include "mainwindow/TFormEdycjaNarzedzia.h"
#include "mainwindow/TFormPytanie.h"
#include "platform/Prompts.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormKonfiguratorNarzedzi *FormKonfiguratorNarzedzi = nullptr;

namespace {

// Column 0 holds the tool's name, column 1 its program path or web address.
constexpr int kolumnaProgramu = 1;

QString nazwa(const QTreeWidgetItem *wiersz)
{
    return wiersz->text(0);
}

QString program(const QTreeWidgetItem *wiersz)
{
    return wiersz->text(kolumnaProgramu);
}

}

TFormKonfiguratorNarzedzi::TFormKonfiguratorNarzedzi(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormKonfiguratorNarzedzi"));
    setWindowTitle(QStringLiteral("Konfigurator narzędzi"));
    setModal(true);

    auto *naglowek = new QLabel(QStringLiteral("Narzędzia"), this);
    ListViewTools = new QTreeWidget(this);
    ListViewTools->setObjectName(QStringLiteral("ListViewTools"));
    ListViewTools->setColumnCount(2);
    ListViewTools->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Program")});
    ListViewTools->setColumnWidth(0, 250);
    // The program column stays in each row for editing, launching and saving, but only the names
    // are shown.
    ListViewTools->setColumnHidden(kolumnaProgramu, true);
    ListViewTools->setRootIsDecorated(false);
    ListViewTools->setItemsExpandable(false);
    ListViewTools->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewTools->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewTools->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewTools->header()->setSectionsMovable(false);
    // The selection stays visible when the list has no focus.
    QPalette kolory = ListViewTools->palette();
    kolory.setColor(QPalette::Inactive, QPalette::Highlight, kolory.color(QPalette::Active, QPalette::Highlight));
    kolory.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    kolory.color(QPalette::Active, QPalette::HighlightedText));
    ListViewTools->setPalette(kolory);
    naglowek->setBuddy(ListViewTools);

    BitBtnDodaj = new QPushButton(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Dodaj ..."), this);
    BitBtnDodaj->setObjectName(QStringLiteral("BitBtnDodaj"));
    BitBtnEdytuj = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Edytuj"),
                                   this);
    BitBtnEdytuj->setObjectName(QStringLiteral("BitBtnEdytuj"));
    BitBtnUsun = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Usuń"), this);
    BitBtnUsun->setObjectName(QStringLiteral("BitBtnUsun"));
    BitBtn4 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    // No button becomes default on focus, so Enter in the list presses none of them.
    for (QPushButton *przycisk : {BitBtnDodaj, BitBtnEdytuj, BitBtnUsun, BitBtn4}) {
        przycisk->setAutoDefault(false);
        przycisk->setMinimumWidth(110);
    }
    SpeedButtonGora = new QToolButton(this);
    SpeedButtonGora->setObjectName(QStringLiteral("SpeedButtonGora"));
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(QStringLiteral("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(this);
    SpeedButtonDol->setObjectName(QStringLiteral("SpeedButtonDol"));
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(QStringLiteral("Przesuń w dół"));
    for (QToolButton *strzalka : {SpeedButtonGora, SpeedButtonDol})
        strzalka->setFixedSize(32, 28);

    auto *strzalki = new QHBoxLayout;
    strzalki->addStretch();
    strzalki->addWidget(SpeedButtonGora);
    strzalki->addWidget(SpeedButtonDol);
    strzalki->addStretch();
    auto *prawa = new QVBoxLayout;
    prawa->addWidget(BitBtnDodaj);
    prawa->addWidget(BitBtnEdytuj);
    prawa->addWidget(BitBtnUsun);
    prawa->addSpacing(12);
    prawa->addLayout(strzalki);
    prawa->addStretch();
    prawa->addWidget(BitBtn4);

    auto *lewa = new QVBoxLayout;
    lewa->addWidget(naglowek);
    lewa->addWidget(ListViewTools, 1);
    auto *uklad = new QHBoxLayout(this);
    uklad->addLayout(lewa, 1);
    uklad->addLayout(prawa);
    setFixedSize(480, 320);

    connect(BitBtnDodaj, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnDodajClick);
    connect(BitBtnEdytuj, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnEdytujClick);
    connect(ListViewTools, &QTreeWidget::itemDoubleClicked, this, &TFormKonfiguratorNarzedzi::BitBtnEdytujClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnUsunClick);
    connect(ListViewTools, &QTreeWidget::itemSelectionChanged, this,
            &TFormKonfiguratorNarzedzi::ListViewToolsSelectItem);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormKonfiguratorNarzedzi::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormKonfiguratorNarzedzi::SpeedButtonDolClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtn4Click);

    // Rows are appended in the order load returns them; that order is the one the menu shows and
    // the one saved.
    Registry rejestr;
    for (const ExternalTools::Tool &narzedzie : ExternalTools::load(rejestr))
        DodajWiersz(narzedzie.name, narzedzie.program);
    // Run once with nothing selected, so Edytuj, Usuń and both arrows start disabled.
    ListViewToolsSelectItem();
}

TFormKonfiguratorNarzedzi::~TFormKonfiguratorNarzedzi()
{
    // The list is saved once more as the form goes; a failure here is not reported.
    FormDestroy();
}

void TFormKonfiguratorNarzedzi::FormDestroy()
{
    ZapiszNarzedzia();
}

// Rows are collected from top to bottom, so a reordering done with the arrows is kept; the result
// of ExternalTools::save is returned as is.
bool TFormKonfiguratorNarzedzi::ZapiszNarzedzia()
{
    QList<ExternalTools::Tool> narzedzia;
    for (int i = 0; i < ListViewTools->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *wiersz = ListViewTools->topLevelItem(i);
        narzedzia.append({nazwa(wiersz), program(wiersz)});
    }
    Registry rejestr;
    return ExternalTools::save(rejestr, narzedzia);
}

void TFormKonfiguratorNarzedzi::DodajWiersz(const QString &nazwaNarzedzia, const QString &programNarzedzia)
{
    // Giving the tree as parent appends the row at the end and hands its ownership to the tree.
    new QTreeWidgetItem(ListViewTools, {nazwaNarzedzia, programNarzedzia});
}

void TFormKonfiguratorNarzedzi::TworzMenuNarzedzi(QMenu *menu)
{
    // clear deletes the actions added last time and their connections with them, so a rebuild
    // never starts a tool twice.
    menu->clear();
    // With no tools the submenu's own entry is hidden, not shown empty.
    menu->menuAction()->setVisible(ListViewTools->topLevelItemCount() > 0);
    for (int i = 0; i < ListViewTools->topLevelItemCount(); ++i) {
        QAction *polecenie = menu->addAction(nazwa(ListViewTools->topLevelItem(i)));
        // The row index is fixed when the menu is built, so the menu must be rebuilt after the
        // list changes for each item to start its own row.
        polecenie->setData(i);
        connect(polecenie, &QAction::triggered, this, [this, i] { UruchomNarzedzie(i); });
    }
}

// A program is started by itself, with no shell and no arguments; web addresses and documents are opened
// by the desktop.
void TFormKonfiguratorNarzedzi::UruchomNarzedzie(int indeks)
{
    // topLevelItem gives null for an index outside the list, so such an index starts nothing.
    const QTreeWidgetItem *wiersz = ListViewTools->topLevelItem(indeks);
    if (!wiersz)
        return;
    const QString sciezka = program(wiersz);
    // When commandToStart gives an empty list the text goes to OtworzLacze; otherwise the first
    // element is the program and the rest are its arguments.
    const QStringList polecenie = ExternalTools::commandToStart(sciezka);
    if (!polecenie.isEmpty())
        Shell::current().startProgram(polecenie.first(), polecenie.mid(1));
    else
        OtworzLacze(sciezka);
}

void TFormKonfiguratorNarzedzi::BitBtnDodajClick()
{
    // Both values are cleared so the dialog opens with empty fields; Zapisano then decides whether
    // a row is added.
    FormEdycjaNarzedzia->Nazwa.clear();
    FormEdycjaNarzedzia->Program.clear();
    Prompts::current().exec(*FormEdycjaNarzedzia);
    if (FormEdycjaNarzedzia->Zapisano)
        DodajWiersz(FormEdycjaNarzedzia->Nazwa, FormEdycjaNarzedzia->Program);
}

void TFormKonfiguratorNarzedzi::BitBtnEdytujClick()
{
    QTreeWidgetItem *wiersz = ListViewTools->currentItem();
    // A current item can remain after the selection is cleared, so the row must also be selected;
    // a double-click takes the same path.
    if (!wiersz || !wiersz->isSelected())
        return;
    FormEdycjaNarzedzia->Nazwa = nazwa(wiersz);
    FormEdycjaNarzedzia->Program = program(wiersz);
    Prompts::current().exec(*FormEdycjaNarzedzia);
    if (FormEdycjaNarzedzia->Zapisano) {
        wiersz->setText(0, FormEdycjaNarzedzia->Nazwa);
        wiersz->setText(kolumnaProgramu, FormEdycjaNarzedzia->Program);
    }
}

void TFormKonfiguratorNarzedzi::BitBtnUsunClick()
{
    QTreeWidgetItem *wiersz = ListViewTools->currentItem();
    if (!wiersz || !wiersz->isSelected())
        return;
    // Zapytaj is true only for TAK; the buttons are refreshed either way, since a deleted row
    // leaves no selection.
    if (FormPytanie->Zapytaj(QStringLiteral("Czy chcesz usunąć wybrany element?")))
        delete wiersz;
    ListViewToolsSelectItem();
}

void TFormKonfiguratorNarzedzi::ListViewToolsSelectItem()
{
    const QList<QTreeWidgetItem *> zaznaczone = ListViewTools->selectedItems();
    // The list allows one selected row, so the first selected item is the only one; -1 stands for
    // none.
    const int indeks = zaznaczone.isEmpty() ? -1 : ListViewTools->indexOfTopLevelItem(zaznaczone.constFirst());
    const bool jest = indeks >= 0;
    BitBtnEdytuj->setEnabled(jest);
    BitBtnUsun->setEnabled(jest);
    SpeedButtonGora->setEnabled(jest && indeks > 0);
    // With 3 rows, row 0 selected disables the up arrow and row 2 disables the down arrow; row 1
    // enables both.
    SpeedButtonDol->setEnabled(jest && indeks < ListViewTools->topLevelItemCount() - 1);
}

void TFormKonfiguratorNarzedzi::SpeedButtonGoraClick()
{
    Przesun(-1);
}

void TFormKonfiguratorNarzedzi::SpeedButtonDolClick()
{
    Przesun(1);
}

// Moves the selected row by one place; it stays selected and focused.
void TFormKonfiguratorNarzedzi::Przesun(int oIle)
{
    const QList<QTreeWidgetItem *> zaznaczone = ListViewTools->selectedItems();
    if (zaznaczone.isEmpty())
        return;
    // Moving row 1 down in 3 rows: z is 1 and na is 2; after taking row 1 out, two rows remain,
    // and inserting at 2 puts it last, which is index 2 as wanted.
    const int z = ListViewTools->indexOfTopLevelItem(zaznaczone.constFirst());
    const int na = z + oIle;
    if (na < 0 || na >= ListViewTools->topLevelItemCount())
        return;
    QTreeWidgetItem *wiersz = ListViewTools->takeTopLevelItem(z);
    ListViewTools->insertTopLevelItem(na, wiersz);
    // Taking the row out of the tree drops its selection, so it is made current and selected
    // again.
    ListViewTools->setCurrentItem(wiersz);
    wiersz->setSelected(true);
    ListViewTools->setFocus();
    ListViewToolsSelectItem();
}

void TFormKonfiguratorNarzedzi::BitBtn4Click()
{
    // Closing goes through reject to done, like Esc and the title-bar button, so every way out
    // saves the list.
    close();
}

void TFormKonfiguratorNarzedzi::done(int wynik)
{
    // At program end the list is written again, silently: this is where the user hears of a failure.
    if (!ZapiszNarzedzia())
        Prompts::current().message(QStringLiteral("Nie można zapisać listy narzędzi do pliku :") +
                                   Registry::defaultFileName());
    // The dialog ends even when saving failed; the rows remain in the tree.
    QDialog::done(wynik);
}
