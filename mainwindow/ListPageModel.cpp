/*
 * A table model over one ListPaging page, which holds the record number of each row. The model
 * adds the column codes, their alignments and a per-row cache of texts. Wypelnij refills the page
 * and sizes the cache to the new row count. UstawKolumny keeps the row count but empties every
 * cached row, since texts depend on the column codes. A row's texts are made in tekstyWiersza on
 * first request. The header's sort arrows come from the catalogue's Sortowanie through
 * PodajIkoneSortowania.
 */
#include "mainwindow/ListPageModel.h"

#include "core/SortowaniePoKolumnie.h"
#include "core/TObiektyQZ.h"
#include "mainwindow/ListLook.h"

#include <QBrush>
#include <QIcon>

#include <algorithm>

namespace {

// Header images 14 (ascending) and 15 (descending): small filled triangles.
QIcon ikonaStrzalki(int indeks)
{
    // Drawn once, on the first call, and reused for every header section.
    static const QIcon rosnaco = ListLook::strzalka(false);
    static const QIcon malejaco = ListLook::strzalka(true);
    if (indeks == IkonaRosnaco)
        return rosnaco;
    if (indeks == IkonaMalejaco)
        return malejaco;
    return {};
}

}

ListPageModel::ListPageModel(const TObiektyQZ *katalog, ListPaging *strona, QObject *parent)
    : QAbstractTableModel(parent), m_katalog(katalog), m_strona(strona ? strona : &m_wlasnaStrona)
{
}

void ListPageModel::UstawKolumny(const QList<Kolumna> &kolumny)
{
    beginResetModel();
    m_kolumny = kolumny;
    m_kody.clear();
    m_wyrownania.clear();
    for (const Kolumna &k : kolumny) {
        m_kody.append(k.Kod);
        m_wyrownania.append(Wyrownanie(*m_katalog, k.Kod));
    }
    // Same number of rows, each emptied, since the cached texts were made for the old columns.
    m_teksty.assign(m_teksty.size(), std::nullopt);
    endResetModel();
}

int ListPageModel::KodKolumny(int kolumna) const
{
    return kolumna >= 0 && kolumna < m_kody.size() ? m_kody[kolumna] : -1;
}

void ListPageModel::Wypelnij(int numer)
{
    beginResetModel();
    m_strona->Wypelnij(*m_katalog, numer);
    // The cache must match the new row count before endResetModel lets views ask for data.
    m_teksty.assign(size_t(m_strona->LiczbaWierszy()), std::nullopt);
    endResetModel();
    // The arrows are read again from the catalogue's current sort; with no columns there is no
    // range to report.
    if (!m_kolumny.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_kolumny.size()) - 1);
}

int ListPageModel::NumerWiersza(int wiersz) const
{
    // -1 for a row outside the page.
    return wiersz >= 0 && wiersz < m_strona->LiczbaWierszy() ? m_strona->NumeryWierszy()[size_t(wiersz)] : -1;
}

int ListPageModel::WierszNumeru(int numer) const
{
    const std::vector<int> &numery = m_strona->NumeryWierszy();
    const auto it = std::find(numery.begin(), numery.end(), numer);
    // A linear search of the page's numbers; -1 when the record is not on it.
    return it == numery.end() ? -1 : int(it - numery.begin());
}

Qt::Alignment ListPageModel::Wyrownanie(const TObiektyQZ &katalog, int kod)
{
    // The running number is right-aligned like other numbers.
    if (kod == -1)
        return Qt::AlignRight | Qt::AlignVCenter;
    const TOpisAtr *atrybut = katalog.ZnajdzAtrybut(kod);
    // An attribute the catalogue does not know is aligned left.
    if (!atrybut)
        return Qt::AlignLeft | Qt::AlignVCenter;
    switch (atrybut->Rodzaj) {
    case RodzajAtrybutu::Calkowita:
    case RodzajAtrybutu::Kwota:
    case RodzajAtrybutu::Data:
        return Qt::AlignRight | Qt::AlignVCenter;
    case RodzajAtrybutu::Logiczny:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int ListPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_strona->LiczbaWierszy();
}

int ListPageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kolumny.size());
}

const QStringList &ListPageModel::tekstyWiersza(int wiersz) const
{
    // The cache is mutable and filled from a const method. The row must be within the page; data
    // checks that before calling.
    std::optional<QStringList> &teksty = m_teksty[size_t(wiersz)];
    if (!teksty)
        teksty = m_strona->TekstyWiersza(*m_katalog, wiersz, m_kody, NajdluzszyTekst);
    return *teksty;
}

QVariant ListPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // value gives an empty string when a row has fewer texts than columns.
        return tekstyWiersza(index.row()).value(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_wyrownania[index.column()]);
    case Qt::BackgroundRole:
        // Odd rows (1, 3, …) get tloInfo and even rows get tloParzyste.
        return QBrush(index.row() % 2 == 1 ? ListLook::tloInfo() : ListLook::tloParzyste());
    case NumerRole:
        return NumerWiersza(index.row());
    default:
        return {};
    }
}

QVariant ListPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections past the columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return m_kolumny[section].Naglowek;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_wyrownania[section]);
    case IkonaRole:
        // IkonaRole gives the raw image index, and DecorationRole turns that same index into an
        // icon.
        return PodajIkoneSortowania(m_katalog->Sortowanie, m_kody[section]);
    case Qt::DecorationRole: {
        const QIcon ikona = ikonaStrzalki(PodajIkoneSortowania(m_katalog->Sortowanie, m_kody[section]));
        // An empty variant rather than a null icon, so an unsorted column shows no decoration.
        return ikona.isNull() ? QVariant() : QVariant(ikona);
    }
    default:
        return {};
    }
}
