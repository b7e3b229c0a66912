#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

// The detail pane below the list: shows a local HTML page. Its links open only through the shell, and
// only web and mail addresses and files that exist.
class DetailPane : public QWidget
{
    Q_OBJECT
public:
    explicit DetailPane(QWidget *parent = nullptr);

    QTextBrowser *CppWebBrowser1;

    // Shows the file, read anew even when it is the page already shown.
    void Pokaz(const QString &sciezka);
    // The file shown last.
    QString Pokazany() const;

    // Whether a link of the page may be opened, and what to hand to the shell for it.
    static bool CzyDozwolone(const QUrl &lacze, QString &doOtwarcia);

private:
    void OtworzLacze(const QUrl &lacze);
};
