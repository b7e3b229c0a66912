#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The dictionaries: the category dictionary kept in "kategorie.txt", offered by the item editor.
class TFormZestawyParametrow : public QDialog
{
    Q_OBJECT
public:
    // Loads the dictionary file; a missing or unreadable file leaves the dictionary empty.
    explicit TFormZestawyParametrow(QWidget *parent = nullptr);
    // Writes the dictionary file.
    ~TFormZestawyParametrow() override;

    QTabWidget *PageControl1 = nullptr;
    QTreeWidget *ValueListEditorKategorie = nullptr;
    QPushButton *BitBtn5 = nullptr;    // "Dodaj"
    QPushButton *BitBtn2 = nullptr;    // "Usuń"
    QPushButton *BitBtn12 = nullptr;   // "Zamknij"
    QListWidget *ListBox1 = nullptr;   // holds the last PobierzSlownik result

    // Kind 1: the category names in row order, empty ones included; any other kind: none.
    QStringList PobierzSlownik(int rodzaj);

    // The rows as the file's lines ("name=value"); a refused new row no longer counts.
    QStringList Linie() const;
    void UstawLinie(const QStringList &linie);
    // Writes the rows to the dictionary file; any failure is ignored.
    void FormDestroy();

public slots:
    void NoweZalecenie();
    void UsunZalecenie();
    void BitBtn12Click();
    void NazwaZmieniona(QTreeWidgetItem *wiersz);

private:
    // Shows the refusal, then removes the refused new rows.
    void NazwaOdrzucona(const QString &blad);

    QStringList m_zapisane;   // the lines as last read or written
};

extern TFormZestawyParametrow *FormZestawyParametrow;
