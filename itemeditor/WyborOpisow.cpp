/*
 * Offers the category entries for multiple choice in a modal dialog. Przygotuj reloads the list
 * each time, and the Wybierz button or a double click sets Zatwierdzono and accepts. Wybrane then
 * joins what is selected. Closing any other way leaves Zatwierdzono false.
 */
#include "itemeditor/WyborOpisow.h"

#include "itemeditor/SlownikKategorii.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFormSelectOpis *FormSelectOpis = nullptr;

namespace {
// Counted in UTF-16 units, as QString::size counts.
constexpr int NajdluzszyWybor = 3000;
}

TFormSelectOpis::TFormSelectOpis(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSelectOpis"));
    setWindowTitle(QStringLiteral("Wybierz ze słownika"));
    setModal(true);
    resize(300, 380);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 6);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Ctrl and Shift extend the selection.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPalette kolory = ListBox1->palette();
    // The list background takes the tooltip colour of the palette.
    kolory.setColor(QPalette::Base, kolory.color(QPalette::ToolTipBase));
    ListBox1->setPalette(kolory);
    uklad->addWidget(ListBox1, 1);

    Button1 = new QPushButton(QStringLiteral("Wybierz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    uklad->addWidget(Button1, 0, Qt::AlignHCenter);

    connect(Button1, &QPushButton::clicked, this, &TFormSelectOpis::Button1Click);
    // A double click accepts with whatever is selected after that click.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormSelectOpis::Button1Click);
}

void TFormSelectOpis::Przygotuj()
{
    Zatwierdzono = false;
    ListBox1->clear();
    ListBox1->addItems(PobierzKategorie());
    ListBox1->clearSelection();
}

QString TFormSelectOpis::Wybrane() const
{
    QString wybrane;
    bool pierwsza = true;
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QListWidgetItem *pozycja = ListBox1->item(i);
        if (!pozycja->isSelected())
            continue;
        if (!pierwsza)
            wybrane += QStringLiteral("; ");
        wybrane += pozycja->text();
        pierwsza = false;
    }
    // Cut never inside a surrogate pair: half of one could not be saved.
    qsizetype dlugosc = std::min<qsizetype>(wybrane.size(), NajdluzszyWybor);
    // Example: a 3100-unit text whose unit at index 2999 is a high surrogate is cut to 2999. An
    // empty text never reaches the index test, because its length is not below its size.
    if (dlugosc < wybrane.size() && wybrane[dlugosc - 1].isHighSurrogate())
        --dlugosc;
    return wybrane.left(dlugosc);
}

void TFormSelectOpis::Button1Click()
{
    Zatwierdzono = true;
    accept();
}
