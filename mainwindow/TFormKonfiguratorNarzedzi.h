#pragma once

#include <QDialog>

class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The user's external tools: the list the "Twoje narzędzia" menu is built from, edited here and kept in
// the registry. Read once when the form is made; written when the dialog closes and when the form goes.
class TFormKonfiguratorNarzedzi : public QDialog
{
    Q_OBJECT
public:
    explicit TFormKonfiguratorNarzedzi(QWidget *parent = nullptr);
    ~TFormKonfiguratorNarzedzi() override;

    // One row per tool: the name as the row's text, the program path or web address in its hidden column.
    QTreeWidget *ListViewTools = nullptr;
    QPushButton *BitBtnDodaj = nullptr;
    QPushButton *BitBtnEdytuj = nullptr;
    QPushButton *BitBtnUsun = nullptr;
    QToolButton *SpeedButtonGora = nullptr;
    QToolButton *SpeedButtonDol = nullptr;
    QPushButton *BitBtn4 = nullptr;   // "Zamknij"

    // Fills the submenu with one item per tool; it is hidden when there are none.
    void TworzMenuNarzedzi(QMenu *menu);
    // Starts or opens the tool of that row; nothing is reported when it fails.
    void UruchomNarzedzie(int indeks);

    void FormDestroy();

public slots:
    void BitBtnDodajClick();
    void BitBtnEdytujClick();
    void BitBtnUsunClick();
    void ListViewToolsSelectItem();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void BitBtn4Click();

    void done(int wynik) override;

private:
    void DodajWiersz(const QString &nazwa, const QString &program);
    void Przesun(int oIle);
    // False when the registry could not be written.
    bool ZapiszNarzedzia();
};

extern TFormKonfiguratorNarzedzi *FormKonfiguratorNarzedzi;
