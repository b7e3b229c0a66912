#pragma once

#include <QDialog>
#include <QTreeWidget>

class LabelledCombo;
class LabelledEdit;
class QGroupBox;
class QPushButton;
class QToolButton;

// The mapping list of the CSV import: reports every mouse press on a row once the press has toggled the
// check box under the pointer.
class ListaMapowaniaCSV : public QTreeWidget
{
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

signals:
    void nacisnietoWiersz(QTreeWidgetItem *wiersz);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// Imports books from a CSV file: the user picks the file and the separator, maps the file's columns to
// attributes by hand or by name, and every data line becomes a new book of the catalogue.
class TFormImportCSV : public QDialog
{
    Q_OBJECT
public:
    explicit TFormImportCSV(QWidget *parent = nullptr);

    // Columns of the mapping list.
    enum { KolumnaNazwy = 0, KolumnaPola = 1, KolumnaId = 2 };

    QGroupBox *GroupBoxPlik;
    LabelledCombo *AdvComboBoxSep;
    LabelledEdit *CSVFileName;
    QToolButton *CSVFileNameButton;
    QGroupBox *GroupBoxMapowanie;
    LabelledCombo *AdvComboBoxPole;
    QPushButton *Button1;
    ListaMapowaniaCSV *ListViewPola;
    QPushButton *Button2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    // Empties the file name and the mapping and offers every attribute in "Wybierz pole"; the separator
    // stays as the user left it. Neither argument is used.
    void PrzygotujImport(unsigned char flaga, const QString &tekst);

public slots:
    void Button2Click();
    void CSVFileNameClick();
    void CSVFileNameDialogExit(const QString &wybranyPlik);
    void AdvComboBoxSepChange();
    void AdvComboBoxPoleChange();
    void ListViewPolaMouseDown(QTreeWidgetItem *wiersz);
    void Button1Click();
    void BitBtn1Click();

protected:
    // The decoded file is let go with the dialog.
    void done(int wynik) override;

private:
    struct Naglowek {
        QStringList pola;     // as the rows show them
        QString komunikat;    // why there is no header to map
    };
    static Naglowek czytajNaglowek(const QString &tekst, QChar znak);
    void zapomnijTekst();
    QChar separator() const;
    void mapujWiersz(QTreeWidgetItem *wiersz, const QString &etykieta, int id);

    // The chosen file's decoded text, kept for the header to be split again; m_plikTekstu names the file
    // it was read from (empty while none is kept).
    QString m_tekst;
    QString m_plikTekstu;
};

extern TFormImportCSV *FormImportCSV;
