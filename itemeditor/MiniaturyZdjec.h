#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

// Thumbnails of picture files, decoded at the size they are drawn at on a background thread and kept by
// path, drawing size and the file's modification time and length; the window never waits for a picture.
class MiniaturyZdjec : public QObject
{
    Q_OBJECT
public:
    struct Miniatura {
        bool gotowa = false;      // decoded (or found unreadable); else being read
        QImage obraz;             // the picture at its drawing size; null when unreadable
        QSize rozmiar;            // the picture's own size; invalid when unreadable
        bool zaDuze = false;      // too large to read
    };

    explicit MiniaturyZdjec(int margines, QObject *parent = nullptr);
    ~MiniaturyZdjec() override;

    // The thumbnail of the file for a box of that size; when it is not ready, reading starts and
    // gotowa() is emitted once it is.
    Miniatura pobierz(const QString &sciezka, QSize pole);

    // Waits for the pictures being read; for tests and for leaving.
    void zaczekaj();

signals:
    void gotowa(const QString &sciezka);

private:
    void przyjmij(const QString &klucz, const QString &sciezka, const Miniatura &miniatura);

    int m_margines;
    QThreadPool m_watki;
    QCache<QString, Miniatura> m_gotowe;
    QSet<QString> m_czytane;
};
