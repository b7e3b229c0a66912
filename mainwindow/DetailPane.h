#pragma once

#include <QHash>
#include <QImage>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>

class QTextBrowser;
class QUrl;

// The detail pane below the list: shows a local HTML page. Its links open only through the shell, and
// only web and mail addresses and files that exist. The page's pictures are read on a thread of the pane's
// own, at the size the page shows them; the page is shown once they are read, and until then the pane is
// empty. A newer page wins over one whose pictures are still being read.
class DetailPane : public QWidget
{
    Q_OBJECT
public:
    explicit DetailPane(QWidget *parent = nullptr);
    ~DetailPane() override;

    QTextBrowser *CppWebBrowser1;

    // Shows the file, read anew even when it is the page already shown.
    void Pokaz(const QString &sciezka);
    // The file shown last, or waiting for its pictures.
    QString Pokazany() const;
    // Whether the page waits for its pictures.
    bool Czeka() const { return m_czeka; }
    // Waits until the pictures being read are read; for tests and for leaving.
    void zaczekaj();

    // Whether a link of the page may be opened, and what to hand to the shell for it.
    static bool CzyDozwolone(const QUrl &lacze, QString &doOtwarcia);

    // A picture of the page as read for it.
    struct Obrazek {
        QImage obraz;          // null when unreadable or too large
        bool zaDuze = false;   // too large to read
    };
    // The picture read for that address at that largest size, if it has been.
    const Obrazek *obrazek(const QUrl &adres, QSize najwiekszy) const;

signals:
    // The page, with its pictures, is shown.
    void pokazana();

private:
    void OtworzLacze(const QUrl &lacze);
    void pokazTeraz(const QString &sciezka);
    void przyjmij(quint64 pokolenie, const QString &sciezka, const QHash<QString, Obrazek> &obrazy);

    QString m_strona;
    bool m_czeka = false;
    quint64 m_pokolenie = 0;
    std::shared_ptr<std::atomic<quint64>> m_biezace = std::make_shared<std::atomic<quint64>>(0);
    QHash<QString, Obrazek> m_obrazy;
    QThreadPool m_watki;
};
