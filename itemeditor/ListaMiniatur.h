#pragma once

#include <QListWidget>
#include <QStringList>

class MiniaturyZdjec;

// The column of photo thumbnails: one item of 120 x 170 pixels per photo, painted from the picture file
// (the item's path in Qt::UserRole); it takes picture files dropped on it.
class ListaMiniatur : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int SzerokoscPozycji = 120;
    static constexpr int WysokoscPozycji = 170;
    static constexpr int Margines = 10;

    explicit ListaMiniatur(QWidget *parent = nullptr);

    MiniaturyZdjec *miniatury() const { return m_miniatury; }
    // The position of the selected item; -1 when none.
    int zaznaczonaPozycja() const;

signals:
    // Local files dropped on the list, in the order of the drop.
    void plikiUpuszczone(const QStringList &sciezki);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    MiniaturyZdjec *m_miniatury = nullptr;
};
