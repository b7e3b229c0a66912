/*
 * Builds the search bar: title and author fields, a person-attribute combo with its own field, a
 * clear button and a quick-filter menu. An edit in any of the three fields records that field and
 * restarts a zero-interval single-shot timer. When the timer fires, szukanieZadane carries the
 * last field changed. Opening a field's list fills it then from the catalogue's values of that
 * field's attribute. Pola gathers each field's attribute and text. WyczyscPola empties the fields
 * without asking for a search.
 */
#include "mainwindow/SearchPanel.h"

#include "core/TObiektyQZ.h"
#include "mainwindow/ValueLists.h"
#include "platform/LabelledCombo.h"
#include "platform/TWaitCursor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The code is what szybkiFiltrWybrany carries when that menu entry is chosen.
struct SzybkiFiltr {
    const char *tytul;
    int kod;
};

// In menu order; a null caption is a separator.
constexpr SzybkiFiltr szybkieFiltry[] = {
    {"Wypożyczone komuś", 1}, {"Pożyczone od kogoś", 2},    {nullptr, 0},
    {"Sprzedane", 3},         {"Niesprzedane", 10},         {nullptr, 0},
    {"Na stanie", 4},         {"Nie na stanie", 9},         {nullptr, 0},
    {"Pozycje z dokumentami", 6}, {"Pozycje ze zdjęciami", 5}, {nullptr, 0},
    {"Przeczytane", 7},       {"Nieprzeczytane", 8},
};

}

SearchPanel::SearchPanel(TObiektyQZ *katalog, QWidget *parent)
    : QWidget(parent), m_katalog(katalog), m_opoznienie(new QTimer(this))
{
    setObjectName(QStringLiteral("PanelFiltr"));

    ComboBoxTytul = poleSzukania(QStringLiteral("ComboBoxTytul"), QStringLiteral("&Tytuł"), 120);
    // The label belongs to the LabelledCombo; only its object name is set here.
    Label3 = ComboBoxTytul->label();
    Label3->setObjectName(QStringLiteral("Label3"));
    ComboBoxAutor = poleSzukania(QStringLiteral("ComboBoxAutor"), QStringLiteral("&Autor"), 110);
    Label4 = ComboBoxAutor->label();
    Label4->setObjectName(QStringLiteral("Label4"));

    ComboBoxSzukajOsoba = new QComboBox(this);
    ComboBoxSzukajOsoba->setObjectName(QStringLiteral("ComboBoxSzukajOsoba"));
    ComboBoxSzukajOsoba->setMaxVisibleItems(20);
    ComboBoxSzukajOsoba->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    EditSearchOsoby = poleSzukania(QStringLiteral("EditSearchOsoby"), QString(), 110);
    // The combo before it names the attribute, so this field's own label is hidden.
    EditSearchOsoby->label()->hide();

    SpeedButton2 = new QPushButton(QStringLiteral("&Wyczyść (F10)"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);
    // Tab focus only, so a click does not take focus from the field being typed in.
    SpeedButton2->setFocusPolicy(Qt::TabFocus);

    PopupMenuWidoki = new QMenu(this);
    PopupMenuWidoki->setObjectName(QStringLiteral("PopupMenuWidoki"));
    for (const SzybkiFiltr &f : szybkieFiltry) {
        // A null caption becomes a separator and gets no action.
        if (!f.tytul) {
            PopupMenuWidoki->addSeparator();
            continue;
        }
        QAction *polecenie = PopupMenuWidoki->addAction(QString::fromUtf8(f.tytul));
        polecenie->setData(f.kod);
        // The code is captured by value, so each entry emits its own code.
        connect(polecenie, &QAction::triggered, this, [this, kod = f.kod] { emit szybkiFiltrWybrany(kod); });
    }
    AdvToolButton1 = new QToolButton(this);
    AdvToolButton1->setObjectName(QStringLiteral("AdvToolButton1"));
    AdvToolButton1->setText(QStringLiteral("&Szybki filtr"));
    AdvToolButton1->setMenu(PopupMenuWidoki);
    AdvToolButton1->setPopupMode(QToolButton::InstantPopup);
    AdvToolButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AdvToolButton1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SpeedButton2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(6, 4, 6, 4);
    uklad->setSpacing(8);
    uklad->addWidget(ComboBoxTytul, 3);
    uklad->addWidget(ComboBoxAutor, 3);
    uklad->addWidget(ComboBoxSzukajOsoba);
    uklad->addWidget(EditSearchOsoby, 3);
    uklad->addWidget(SpeedButton2);
    uklad->addWidget(AdvToolButton1);

    // Typing faster than a search runs asks for one search, not one per key.
    m_opoznienie->setSingleShot(true);
    // With interval 0 the timer fires only after the key events already waiting have run. Each of
    // them restarts it, so a burst of keys gives one search.
    m_opoznienie->setInterval(0);
    // The field is read when the timer fires, so when two fields change before it, only the later
    // one is reported.
    connect(m_opoznienie, &QTimer::timeout, this, [this] { emit szukanieZadane(m_zmienionePole); });
    connect(SpeedButton2, &QPushButton::clicked, this, &SearchPanel::wyczyszczenieZadane);
}

LabelledCombo *SearchPanel::poleSzukania(const QString &nazwa, const QString &etykieta, int szerokosc)
{
    auto *pole = new LabelledCombo(etykieta, true, this);
    pole->setObjectName(nazwa);
    pole->comboBox()->setObjectName(nazwa + QStringLiteral("Lista"));
    pole->comboBox()->setMaxVisibleItems(20);
    pole->comboBox()->setMinimumWidth(szerokosc);
    connect(pole, &LabelledCombo::textChanged, this, [this, pole] {
        // Set during WyczyscPola, so emptying the fields starts no search.
        if (m_czyszczenie)
            return;
        m_zmienionePole = pole;
        m_opoznienie->start();
    });
    connect(pole, &LabelledCombo::dropDown, this, [this, pole] { WypelnijListe(pole); });
    return pole;
}

int SearchPanel::Tag(const QObject *pole) const
{
    // Tags 1 to 3 name the three text fields; 0 is any other object.
    if (pole == ComboBoxTytul)
        return 1;
    if (pole == ComboBoxAutor)
        return 2;
    if (pole == EditSearchOsoby)
        return 3;
    return 0;
}

int SearchPanel::Atrybut(const LabelledCombo *pole) const
{
    switch (Tag(pole)) {
    // Title reads attribute 2 and author attribute 4.
    case 1: return 2;
    case 2: return 4;
    // The person field's attribute is the item data of the combo beside it; -1 when nothing is
    // chosen there.
    case 3: return ComboBoxSzukajOsoba->currentIndex() < 0 ? -1 : ComboBoxSzukajOsoba->currentData().toInt();
    default: return -1;
    }
}

SzukanieOsob::Pola SearchPanel::Pola() const
{
    SzukanieOsob::Pola pola;
    // Slot i of the result takes kolejnosc[i]: the person field, then title, then author.
    const LabelledCombo *kolejnosc[] = {EditSearchOsoby, ComboBoxTytul, ComboBoxAutor};
    for (size_t i = 0; i < pola.size(); ++i)
        pola[i] = {Atrybut(kolejnosc[i]), kolejnosc[i]->text()};
    return pola;
}

void SearchPanel::WypelnijListe(LabelledCombo *pole)
{
    // The wait cursor shows only on a catalogue that reports itself large; the list is rebuilt on
    // each opening.
    const TWaitCursor klepsydra(m_katalog->CzyDuzy());
    pole->replaceValues(WartosciDoListy(*m_katalog, Atrybut(pole), 1));
}

void SearchPanel::WyczyscPola()
{
    // setText emits textChanged, which the flag turns away.
    m_czyszczenie = true;
    for (LabelledCombo *pole : {EditSearchOsoby, ComboBoxTytul, ComboBoxAutor})
        pole->setText(QString());
    m_czyszczenie = false;
    // Stopping the timer drops a search asked for just before the clearing, so none fires
    // afterwards.
    m_opoznienie->stop();
}
