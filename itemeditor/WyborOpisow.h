#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The choice of several entries of the category dictionary.
class TFormSelectOpis : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSelectOpis(QWidget *parent = nullptr);

    // Fills the list with the dictionary, nothing selected, and clears the acceptance.
    void Przygotuj();
    // The selected entries in list order, joined with "; ", at most 3000 characters.
    QString Wybrane() const;

    bool Zatwierdzono = false;

    QListWidget *ListBox1 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void Button1Click();
};

extern TFormSelectOpis *FormSelectOpis;
