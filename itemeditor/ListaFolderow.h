#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

// The repair of links to moved photo and document files: lists the missing links of the whole catalogue
// and re-points each to a file of the same name in the first search folder that holds one.
class TFormListaFolderowNaZdjecia : public QDialog
{
    Q_OBJECT
public:
    explicit TFormListaFolderowNaZdjecia(QWidget *parent = nullptr);

    // At least one link was re-pointed since the caller last cleared it.
    bool Zmieniono = false;

    bool CzyIstnieje(const QString &sciezka) const;
    QString ZnajdzWFolderach(const QString &sciezka) const;
    // The search folders, in the list's order.
    QStringList Foldery() const;

    QListWidget *ListBox1 = nullptr;
    QListWidget *ListBoxPliki = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

public slots:
    void FormActivate();
    void Button4Click();
    void Button2Click();
    void Button3Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormListaFolderowNaZdjecia *FormListaFolderowNaZdjecia;
