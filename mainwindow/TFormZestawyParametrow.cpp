#include "mainwindow/TFormZestawyParametrow.h"

#include "core/PlikKategorii.h"
#include "core/Zmienneglobalne.h"
#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TFormZestawyParametrow *FormZestawyParametrow = nullptr;

namespace {

// A row keeps its whole line; the name shown is the text before the first "=".
constexpr int RolaLinii = Qt::UserRole;
// Set on a row made by "Dodaj" until its name is first changed.
constexpr int RolaNowego = Qt::UserRole + 1;
// Set on a new row whose name was refused: it is no longer one of the lines, and goes once that is told.
constexpr int RolaOdrzuconego = Qt::UserRole + 2;

QTreeWidgetItem *wiersz(const QString &linia)
{
    auto *w = new QTreeWidgetItem(QStringList{PlikKategorii::Nazwa(linia)});
    w->setData(0, RolaLinii, linia);
    // Editable and movable, but never a drop target: the rows stay a flat list.
    w->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                | Qt::ItemNeverHasChildren);
    return w;
}

QString wartosc(const QString &linia)
{
    const qsizetype rownosc = linia.indexOf(QLatin1Char('='));
    return rownosc < 0 ? QString() : linia.mid(rownosc + 1);
}

}

TFormZestawyParametrow::TFormZestawyParametrow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormZestawyParametrow"));
    setWindowTitle(QStringLiteral("Słowniki"));
    setModal(true);
    setMinimumWidth(400);
    resize(420, 480);

    PageControl1 = new QTabWidget(this);
    auto *kategorie = new QWidget;
    PageControl1->addTab(kategorie, QStringLiteral("Kategorie"));

    ValueListEditorKategorie = new QTreeWidget(kategorie);
    ValueListEditorKategorie->setObjectName(QStringLiteral("ValueListEditorKategorie"));
    ValueListEditorKategorie->setHeaderLabels({QStringLiteral("Nazwa")});
    ValueListEditorKategorie->setRootIsDecorated(false);
    ValueListEditorKategorie->setUniformRowHeights(true);
    ValueListEditorKategorie->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                              | QAbstractItemView::AnyKeyPressed);
    ValueListEditorKategorie->setDragDropMode(QAbstractItemView::InternalMove);
    ValueListEditorKategorie->invisibleRootItem()->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);

    BitBtn5 = new QPushButton(QStringLiteral("Dodaj"), kategorie);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn2 = new QPushButton(QStringLiteral("Usuń"), kategorie);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    QPalette czerwony = BitBtn2->palette();
    czerwony.setColor(QPalette::ButtonText, Qt::red);
    BitBtn2->setPalette(czerwony);
    BitBtn12 = new QPushButton(QStringLiteral("Zamknij"), kategorie);
    BitBtn12->setObjectName(QStringLiteral("BitBtn12"));
    for (QPushButton *przycisk : {BitBtn5, BitBtn2, BitBtn12})
        przycisk->setAutoDefault(false);

    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn5);
    przyciski->addWidget(BitBtn2);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn12);
    auto *ukladKategorii = new QVBoxLayout(kategorie);
    ukladKategorii->addWidget(ValueListEditorKategorie, 1);
    ukladKategorii->addLayout(przyciski);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1);

    connect(BitBtn5, &QPushButton::clicked, this, &TFormZestawyParametrow::NoweZalecenie);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormZestawyParametrow::UsunZalecenie);
    connect(BitBtn12, &QPushButton::clicked, this, &TFormZestawyParametrow::BitBtn12Click);
    connect(ValueListEditorKategorie, &QTreeWidget::itemChanged, this, &TFormZestawyParametrow::NazwaZmieniona);

    m_zapisane = PlikKategorii::Wczytaj(PlikKategorii::SciezkaOdczytu(FolderProgramu, FolderUstawien));
    UstawLinie(m_zapisane);
}

TFormZestawyParametrow::~TFormZestawyParametrow()
{
    FormDestroy();
}

// An edited name keeps the row's hidden value; a name the line cannot hold is refused and the row keeps its
// old name, or goes away when it was just added. The row is changed with the list's signals blocked, so
// this never runs for its own change.
void TFormZestawyParametrow::NazwaZmieniona(QTreeWidgetItem *wiersz)
{
    const QString linia = wiersz->data(0, RolaLinii).toString();
    const QString nazwa = wiersz->text(0);
    if (PlikKategorii::Nazwa(linia) == nazwa && linia.contains(QLatin1Char('=')))
        return;
    const QString blad = PlikKategorii::BladNazwy(nazwa);
    const bool nowy = wiersz->data(0, RolaNowego).toBool();
    {
        const QSignalBlocker blokada(ValueListEditorKategorie);
        wiersz->setData(0, RolaNowego, QVariant());
        if (nowy && !blad.isEmpty())
            wiersz->setData(0, RolaOdrzuconego, true);
        if (blad.isEmpty())
            wiersz->setData(0, RolaLinii, nazwa + QLatin1Char('=') + wartosc(linia));
        else
            wiersz->setText(0, PlikKategorii::Nazwa(linia));
    }
    if (blad.isEmpty())
        return;
    // The list is still committing its editor here, perhaps in the middle of a focus change: a refused new
    // row only drops out of the lines now, and the message and the row's removal wait until the list is done.
    QMetaObject::invokeMethod(this, [this, blad] { NazwaOdrzucona(blad); }, Qt::QueuedConnection);
}

void TFormZestawyParametrow::NazwaOdrzucona(const QString &blad)
{
    Prompts::current().message(blad);
    QTreeWidget *lista = ValueListEditorKategorie;
    for (int i = lista->topLevelItemCount() - 1; i >= 0; --i) {
        if (lista->topLevelItem(i)->data(0, RolaOdrzuconego).toBool())
            delete lista->topLevelItem(i);
    }
}

QStringList TFormZestawyParametrow::Linie() const
{
    QStringList linie;
    for (int i = 0; i < ValueListEditorKategorie->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *w = ValueListEditorKategorie->topLevelItem(i);
        if (!w->data(0, RolaOdrzuconego).toBool())
            linie.append(w->data(0, RolaLinii).toString());
    }
    return linie;
}

void TFormZestawyParametrow::UstawLinie(const QStringList &linie)
{
    const QSignalBlocker blokada(ValueListEditorKategorie);
    ValueListEditorKategorie->clear();
    for (const QString &linia : linie)
        ValueListEditorKategorie->addTopLevelItem(wiersz(linia));
}

QStringList TFormZestawyParametrow::PobierzSlownik(int rodzaj)
{
    ListBox1->clear();
    if (rodzaj == 1) {
        for (const QString &linia : Linie())
            ListBox1->addItem(PlikKategorii::Nazwa(linia));
    }
    QStringList wynik;
    for (int i = 0; i < ListBox1->count(); ++i)
        wynik.append(ListBox1->item(i)->text());
    return wynik;
}

void TFormZestawyParametrow::NoweZalecenie()
{
    QTreeWidget *lista = ValueListEditorKategorie;
    const int pozycja = std::max(lista->indexOfTopLevelItem(lista->currentItem()), 0);
    QTreeWidgetItem *nowy = wiersz(QStringLiteral("="));
    nowy->setData(0, RolaNowego, true);
    {
        const QSignalBlocker blokada(lista);
        lista->insertTopLevelItem(pozycja, nowy);
    }
    lista->setCurrentItem(nowy);
    lista->editItem(nowy);
}

void TFormZestawyParametrow::UsunZalecenie()
{
    QTreeWidgetItem *biezacy = ValueListEditorKategorie->currentItem();
    if (biezacy)
        delete biezacy;
}

void TFormZestawyParametrow::BitBtn12Click()
{
    // Written now too, so that what the user closed the dialog on survives a later crash.
    FormDestroy();
    accept();
}

void TFormZestawyParametrow::FormDestroy()
{
    // Rows unchanged since the last read or write are on disk already.
    const QStringList linie = Linie();
    if (linie == m_zapisane)
        return;
    if (!PlikKategorii::Zapisz(linie, FolderProgramu, FolderUstawien).isEmpty())
        m_zapisane = linie;
}
