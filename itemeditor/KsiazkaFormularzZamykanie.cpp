// The item editor: closing, restoring, moving to the neighbouring records, printing and the keyboard.
#include "itemeditor/KsiazkaFormularz.h"

#include "core/Zmienneglobalne.h"
#include "platform/LabelledEdit.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

bool czyEnter(const QEvent *zdarzenie)
{
    if (zdarzenie->type() != QEvent::KeyPress)
        return false;
    const int klawisz = static_cast<const QKeyEvent *>(zdarzenie)->key();
    return klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
}

}

TFormDKsiazka::Decyzja TFormDKsiazka::rozstrzygnijZmiany()
{
    if (!Zmiany)
        return Decyzja::Zamknij;
    switch (zapytaj(QStringLiteral("Czy zapisać dane?"))) {
    case Odpowiedz::Anuluj:
        return Decyzja::Zostan;
    case Odpowiedz::Nie:
        return Decyzja::Zamknij;
    case Odpowiedz::Tak:
        ZapiszDane(false);
        return Zmiany ? Decyzja::Zostan : Decyzja::Zamknij;
    }
    return Decyzja::Zostan;
}

// Every close comes here: the window's close button, "Zamknij" and Esc.
void TFormDKsiazka::reject()
{
    if (rozstrzygnijZmiany() == Decyzja::Zostan)
        return;
    // A new record saved during this editing must reach the catalogue, however the editor is closed.
    done(NowyObiekt && m_nowyZapisany ? QDialog::Accepted : QDialog::Rejected);
}

void TFormDKsiazka::BitBtnWyczyscClick()
{
    if (zapytaj(QStringLiteral("Czy przywrócić wartości początkowe?")) != Odpowiedz::Tak)
        return;
    const bool zapisany = m_nowyZapisany;
    WczytajObiekt(Obiekt, NowyObiekt);
    m_nowyZapisany = zapisany;
}

void TFormDKsiazka::SpeedButtonPrevClick()
{
    przejdzDo(NumerPoprzedniego, 0);
}

void TFormDKsiazka::SpeedButtonNextClick()
{
    przejdzDo(NumerNastepnego, 1);
}

void TFormDKsiazka::przejdzDo(int numer, int kierunek)
{
    TObiektQZ *sasiad = Ksiegozbior.Kolekcja->ZnajdzObiekt(numer);
    if (!sasiad || rozstrzygnijZmiany() == Decyzja::Zostan)
        return;
    zaznaczSasiedniWiersz(kierunek);
    WczytajObiekt(sasiad, false);
}

void TFormDKsiazka::BitBtnDrukujClick()
{
    if (Zmiany) {
        switch (zapytaj(QStringLiteral("Czy zapisać dane?"))) {
        case Odpowiedz::Anuluj:
            return;
        case Odpowiedz::Tak:
            ZapiszDane(false);
            break;
        case Odpowiedz::Nie:
            break;
        }
    }
    pokazRaportSzczegolowy();
}

void TFormDKsiazka::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    Aktywacja = true;
    KupnoCena->reformatNumber();
    Wycena->reformatNumber();
    if (PageControl1->currentWidget() == TabSheetOgolne)
        Tytul->setFocus();
    Aktywacja = false;
}

// Enter moves the focus on, as in the labelled edits; a memo keeps it for a new line.
void TFormDKsiazka::keyPressEvent(QKeyEvent *zdarzenie)
{
    if (czyEnter(zdarzenie) && !qobject_cast<QPlainTextEdit *>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

// TytulKeyDown: Enter in a combo box or a check box.
bool TFormDKsiazka::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (czyEnter(zdarzenie)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
