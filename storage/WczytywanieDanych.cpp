/*
 * A non-modal loading window with two progress rows, each a bar with a count label. The second
 * row, bar 3, is hidden at construction. UstawPostep treats a bar still at 0 as starting a new
 * total: it sets the maximum, shows the total in the count label, then moves the bar. Every change
 * ends in odswiez, which redraws at most every 100 ms unless forced and then runs pending events
 * other than user input.
 */
#include "storage/WczytywanieDanych.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormWczytywanieDanych *FormWczytywanieDanych = nullptr;

namespace {

// The window is drawn at most this often while a read runs.
constexpr qint64 odstepOdswiezaniaMs = 100;

// The bar starts at 0 to 100, and UstawPostep sets its real maximum. Its own text is hidden, and
// the total appears in the label beside it instead.
QProgressBar *utworzPasek(QWidget *rodzic, const char *nazwa)
{
    auto *pasek = new QProgressBar(rodzic);
    pasek->setObjectName(QLatin1String(nazwa));
    pasek->setRange(0, 100);
    pasek->setValue(0);
    pasek->setTextVisible(false);
    pasek->setFixedWidth(288);
    return pasek;
}

QLabel *utworzLicznik(QWidget *rodzic, const char *nazwa)
{
    auto *etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QLatin1String(nazwa));
    etykieta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etykieta->setMinimumWidth(70);
    return etykieta;
}

}

TFormWczytywanieDanych::TFormWczytywanieDanych(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormWczytywanieDanych"));
    setWindowTitle(QStringLiteral("Wczytywanie danych"));
    setFont(QFont(QStringLiteral("Tahoma")));

    auto *gorny = new QWidget(this);
    auto *siatka = new QGridLayout(gorny);
    Label1 = new QLabel(QStringLiteral("Wczytywanie"), gorny);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = utworzPasek(gorny, "ProgressBar1");
    Label7 = utworzLicznik(gorny, "Label7");
    Label5 = new QLabel(QStringLiteral("Wizyty"), gorny);
    Label5->setObjectName(QStringLiteral("Label5"));
    ProgressBar3 = utworzPasek(gorny, "ProgressBar3");
    Label9 = utworzLicznik(gorny, "Label9");
    // The second row starts hidden, but UstawPostep still updates its bar and label.
    Label5->hide();
    ProgressBar3->hide();
    siatka->addWidget(Label1, 0, 0);
    siatka->addWidget(ProgressBar1, 0, 1);
    siatka->addWidget(Label7, 0, 2);
    siatka->addWidget(Label5, 1, 0);
    siatka->addWidget(ProgressBar3, 1, 1);
    siatka->addWidget(Label9, 1, 2);

    auto *dolny = new QHBoxLayout;
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    dolny->addStretch();
    dolny->addWidget(BitBtn2);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormWczytywanieDanych::BitBtn2Click);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(gorny);
    uklad->addLayout(dolny);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormWczytywanieDanych::Wyzeruj()
{
    ProgressBar1->setValue(0);
    ProgressBar3->setValue(0);
    Label7->clear();
    Label9->clear();
    odswiez(true);
}

void TFormWczytywanieDanych::UstawPostep(int pasek, int wartosc, int razem)
{
    // Any bar number other than 1 or 3 is ignored. licznik is used only when bar is set.
    QProgressBar *bar = pasek == 1 ? ProgressBar1 : pasek == 3 ? ProgressBar3 : nullptr;
    QLabel *licznik = pasek == 1 ? Label7 : Label9;
    if (!bar)
        return;
    // The total is taken again whenever the bar still reads 0. For example, after Wyzeruj, (1, 0,
    // 500) sets the maximum to 500 and the label to "500", and then (1, 250, 500) only moves the
    // bar to half. Once the bar is past 0, a changed razem is ignored.
    const bool noweRazem = bar->value() == 0;
    if (noweRazem) {
        // A bar with an empty range would turn into a busy indicator.
        bar->setMaximum(qMax(razem, 1));
        licznik->setText(QString::number(razem));
    }
    bar->setValue(wartosc);
    // The window is redrawn at once for a new total, and otherwise at the throttled rate.
    odswiez(noweRazem);
}

void TFormWczytywanieDanych::BitBtn2Click()
{
    // This only hides the window, and odswiez then does nothing because it checks visibility.
    close();
}

void TFormWczytywanieDanych::odswiez(bool zawsze)
{
    if (!isVisible())
        return;
    // For example, calls at 0, 40 and 120 ms with zawsze false draw at 0 and 120 only. The very
    // first call always draws, because the timer is not yet valid.
    if (!zawsze && m_odOdswiezenia.isValid() && m_odOdswiezenia.elapsed() < odstepOdswiezaniaMs)
        return;
    m_odOdswiezenia.start();
    repaint();
    // Clicks and keys stay queued during this call, so no input reaches any window from inside a
    // progress update, BitBtn2 included. Other pending events do run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
