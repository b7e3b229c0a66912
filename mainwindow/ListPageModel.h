#pragma once

#include "core/ListPaging.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TObiektyQZ;

// The rows of the current page of the main list. A row refers to its record by number; its texts are
// made when the row is first shown and kept until the next fill.
class ListPageModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Role of a row's record number.
    static constexpr int NumerRole = Qt::UserRole + 1;
    // Characters a cell shows of its text, no more than fits a wide screen; a longer one is cut, with a sign
    // that it goes on, so that a value of megabytes does not stop the window.
    static constexpr qsizetype NajdluzszyTekst = 1000;
    // Header role of the sort arrow's image index: 14 ascending, 15 descending, -1 none.
    static constexpr int IkonaRole = Qt::UserRole + 2;

    struct Kolumna {
        QString Naglowek;
        int Kod = -1;   // attribute ID, -1 for the running number
    };

    // The paging may be kept by the owner (the main window keeps the page start and size); without it
    // the model keeps its own.
    explicit ListPageModel(const TObiektyQZ *katalog, ListPaging *strona = nullptr, QObject *parent = nullptr);

    void UstawKolumny(const QList<Kolumna> &kolumny);
    const QList<Kolumna> &Kolumny() const { return m_kolumny; }
    int KodKolumny(int kolumna) const;

    // Refills the page (see ListPaging::Wypelnij) and refreshes the header arrows.
    void Wypelnij(int numer);
    ListPaging &Stronicowanie() { return *m_strona; }
    const ListPaging &Stronicowanie() const { return *m_strona; }

    // The record number of a row, -1 outside the page; the row of a record number, -1 when not shown.
    int NumerWiersza(int wiersz) const;
    int WierszNumeru(int numer) const;

    // Alignment of a column by the kind of its attribute.
    static Qt::Alignment Wyrownanie(const TObiektyQZ &katalog, int kod);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const QStringList &tekstyWiersza(int wiersz) const;

    const TObiektyQZ *m_katalog;
    QList<Kolumna> m_kolumny;
    QList<int> m_kody;
    QList<Qt::Alignment> m_wyrownania;
    ListPaging m_wlasnaStrona;
    ListPaging *m_strona;
    mutable std::vector<std::optional<QStringList>> m_teksty;
};
