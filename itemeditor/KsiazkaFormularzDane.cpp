// The item editor: loading a record into the controls and writing the controls back.
#include "itemeditor/KsiazkaFormularz.h"

#include "core/TObiektQZ.h"
#include "core/ZnakiDanych.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/SlownikKategorii.h"
#include "itemeditor/ZnakiPol.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <climits>
#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int NajwyzszaOcena = 10;

// A stored note holding any CR LF is shown unchanged; otherwise each bare LF becomes CR LF, so
// "a\nb" shows as "a\r\nb".
QString tekstNotatki(const QString &zapisany)
{
    if (zapisany.contains(CrLf))
        return zapisany;
    QString tekst = zapisany;
    return tekst.replace(QLatin1Char('\n'), CrLf);
}

// The memo's text with CR LF line ends; the blanks are kept as typed.
QString zawartoscNotatki(const QPlainTextEdit *notatka)
{
    // The raw text keeps the document's paragraph and line separators; both become CR LF, so a
    // two-line memo "a", "b" is stored "a\r\nb".
    QString tekst = notatka->document()->toRawText();
    tekst.replace(QChar::ParagraphSeparator, CrLf);
    tekst.replace(QChar::LineSeparator, CrLf);
    return tekst;
}

}

void TFormDKsiazka::WczytajObiekt(TObiektQZ *obiekt, bool nowy)
{
    if (!obiekt)
        return;
    NowyObiekt = nowy;
    m_nowyZapisany = false;
    Kategoria->replaceItems(PobierzKategorie());
    Obiekt = obiekt;
    // A working copy: photo edits reach the record only in ZapiszDane.
    Zdjecia = obiekt->Zdjecia;
    setWindowTitle(obiekt->Wlasciciel->NazwaProgramu);

    // While set, change signals from the filled controls mark no edits and keep unreadable texts.
    Wczytywanie = true;
    WypelnijPola();
    const TObiektyQZ *katalog = Ksiegozbior.Kolekcja.get();
    // -1 when there is no visible neighbour, which disables that button.
    NumerNastepnego = katalog->ZnajdzNastepnyWidoczny(obiekt);
    NumerPoprzedniego = katalog->ZnajdzPoprzedniWidoczny(obiekt);
    SpeedButtonNext->setEnabled(NumerNastepnego != -1);
    SpeedButtonPrev->setEnabled(NumerPoprzedniego != -1);
    UstawZmiany(false);
    Wczytywanie = false;
}

void TFormDKsiazka::WypelnijPola()
{
    if (!Obiekt)
        return;
    // Unreadable texts of the previous record are dropped first; a stale one would otherwise be
    // saved into this record.
    m_nieczytelne.clear();
    for (const PoleAtrybutu &pole : m_pola)
        pokazWartosc(pole);
    PanelTytul->setText(Tytul->text());
    OdswiezListyPlikow(-1);
}

void TFormDKsiazka::pokazWartosc(const PoleAtrybutu &pole)
{
    const QString zapisany = Obiekt->PobierzWartosc(pole.id);
    int liczba = 0;
    switch (pole.rodzaj) {
    case RodzajPola::Tekst:
        static_cast<LabelledEdit *>(pole.kontrolka)->setText(zapisany);
        break;
    case RodzajPola::Lista:
        static_cast<LabelledCombo *>(pole.kontrolka)->setText(zapisany);
        break;
    case RodzajPola::Wybor:
        static_cast<QCheckBox *>(pole.kontrolka)->setChecked(zapisany == QLatin1String("1"));
        break;
    case RodzajPola::Ocena: {
        // A text that names no item shows "Brak" and stays stored as it is until the rating is changed.
        const bool czytelna = CzytajZapisanaLiczbe(zapisany, liczba) && liczba >= 0 && liczba <= NajwyzszaOcena;
        if (!czytelna) {
            liczba = 0;
            m_nieczytelne.insert(pole.kontrolka, zapisany);
        }
        static_cast<LabelledCombo *>(pole.kontrolka)->comboBox()->setCurrentIndex(liczba);
        break;
    }
    case RodzajPola::Kwota:
        if (!CzytajZapisanaLiczbe(zapisany, liczba)) {
            liczba = 0;
            m_nieczytelne.insert(pole.kontrolka, zapisany);
        }
        // Amounts are stored in hundredths: "1250" shows 12.5.
        static_cast<LabelledEdit *>(pole.kontrolka)->setNumberValue(liczba / 100.0);
        break;
    case RodzajPola::Notatka:
        static_cast<QPlainTextEdit *>(pole.kontrolka)->setPlainText(tekstNotatki(zapisany));
        break;
    }
}

QString TFormDKsiazka::wartoscDoZapisu(const PoleAtrybutu &pole) const
{
    // A text the control could not show is written back unchanged until that control is edited.
    const auto nieczytelny = m_nieczytelne.constFind(pole.kontrolka);
    if (nieczytelny != m_nieczytelne.cend())
        return nieczytelny.value();
    switch (pole.rodzaj) {
    case RodzajPola::Tekst:
        return static_cast<LabelledEdit *>(pole.kontrolka)->text();
    case RodzajPola::Lista:
        return static_cast<LabelledCombo *>(pole.kontrolka)->text();
    case RodzajPola::Wybor:
        // An unchecked box is stored as an empty text, not "0".
        return static_cast<QCheckBox *>(pole.kontrolka)->isChecked() ? QStringLiteral("1") : QString();
    case RodzajPola::Ocena:
        return QString::number(static_cast<LabelledCombo *>(pole.kontrolka)->comboBox()->currentIndex());
    case RodzajPola::Kwota: {
        // 12.345 becomes 1234.5, rounded away from zero to 1235, stored "1235"; the value is
        // clamped to the int range.
        const double setne = std::round(static_cast<LabelledEdit *>(pole.kontrolka)->numberValue() * 100.0);
        return QString::number(qint64(std::clamp(setne, double(INT_MIN), double(INT_MAX))));
    }
    case RodzajPola::Notatka:
        return zawartoscNotatki(static_cast<QPlainTextEdit *>(pole.kontrolka));
    }
    return {};
}

bool TFormDKsiazka::ZapiszDane(bool zPrzycisku)
{
    if (!Obiekt)
        return false;
    // Stored is what the fields show.
    usunNiedozwoloneZnaki();
    if (Tytul->text().isEmpty()) {
        pokazKomunikat(QStringLiteral("Pole tytuł musi być wypełnione!"));
        PageControl1->setCurrentWidget(TabSheetOgolne);
        Tytul->setFocus();
        return false;
    }

    TObiektyQZ *katalog = Ksiegozbior.Kolekcja.get();
    bool duplikatId = false;
    bool duplikatAutorTytul = false;
    // A duplicate only warns; the save goes on.
    katalog->SprawdzDuplikat(Obiekt->Numer, USERID->text(), Tytul->text(), Autor->text(), duplikatId,
                             duplikatAutorTytul);
    if (duplikatId)
        pokazKomunikat(QStringLiteral("W bazie danych jest już książka o taki ID"));
    else if (duplikatAutorTytul)
        pokazKomunikat(QStringLiteral("W bazie danych jest już książka o taki samym autorze i tytule"));

    for (const PoleAtrybutu &pole : m_pola)
        Obiekt->UstawWartosc(pole.id, wartoscDoZapisu(pole));
    Obiekt->Dokumenty = dokumentyZListy();
    Obiekt->Zdjecia = Zdjecia;

    katalog->UstawZmiane(true);
    odswiezTytulOknaGlownego();
    UstawZmiany(false);

    // A new record saved from the button closes the dialog as accepted; from elsewhere it stays
    // open, with m_nowyZapisany remembering the save.
    if (NowyObiekt) {
        m_nowyZapisany = true;
        if (zPrzycisku)
            done(QDialog::Accepted);
    }
    return true;
}

void TFormDKsiazka::UstawZmiany(bool zmiany)
{
    Zmiany = zmiany;
    BitBtnZapisz->setEnabled(zmiany);
    BitBtnWyczysc->setEnabled(zmiany);
}

void TFormDKsiazka::kontrolkaZmieniona(QWidget *kontrolka)
{
    if (Aktywacja)
        return;
    // While loading, the kept unreadable text stays and no cleaning is scheduled.
    if (!Wczytywanie) {
        m_nieczytelne.remove(kontrolka);
        zaplanujUsuniecieZnakow(kontrolka);
    }
    // KupnoData only marks a change; every other control also refreshes the title panel.
    if (kontrolka == KupnoData)
        SprawdzDate();
    else
        ZmianaNazwiska();
}

void TFormDKsiazka::ZmianaNazwiska()
{
    if (Aktywacja)
        return;
    PanelTytul->setText(Tytul->text());
    if (!Wczytywanie)
        UstawZmiany(true);
}

void TFormDKsiazka::SprawdzDate()
{
    if (!Wczytywanie)
        UstawZmiany(true);
}

void TFormDKsiazka::zaplanujUsuniecieZnakow(QWidget *kontrolka)
{
    // One pending pass at a time suffices, since it cleans every field.
    if (m_usuniecieZnakowZaplanowane)
        return;
    QString tekst;
    if (const auto *edycja = qobject_cast<LabelledEdit *>(kontrolka))
        tekst = edycja->lineEdit()->text();
    else if (const auto *lista = qobject_cast<LabelledCombo *>(kontrolka))
        tekst = lista->text();
    else if (const auto *notatka = qobject_cast<QPlainTextEdit *>(kontrolka))
        tekst = notatka->document()->toRawText();
    if (!MaNiedozwoloneZnaki(tekst))
        return;
    // Not within the field's own change: a text edit is then still in the middle of changing its document.
    m_usuniecieZnakowZaplanowane = true;
    // Queued, so it runs after the current event returns.
    QMetaObject::invokeMethod(this, [this] { usunNiedozwoloneZnaki(); }, Qt::QueuedConnection);
}

bool TFormDKsiazka::usunNiedozwoloneZnaki()
{
    // Cleared first, so a character typed after this pass can schedule another.
    m_usuniecieZnakowZaplanowane = false;
    bool usuniete = false;
    for (const PoleAtrybutu &pole : m_pola) {
        if (const auto *edycja = qobject_cast<LabelledEdit *>(pole.kontrolka))
            usuniete = UsunNiedozwoloneZnaki(edycja->lineEdit()) || usuniete;
        else if (const auto *lista = qobject_cast<LabelledCombo *>(pole.kontrolka); lista && lista->isEditable())
            usuniete = UsunNiedozwoloneZnaki(lista->comboBox()->lineEdit()) || usuniete;
        else if (auto *notatka = qobject_cast<QPlainTextEdit *>(pole.kontrolka))
            usuniete = UsunNiedozwoloneZnaki(notatka) || usuniete;
    }
    if (usuniete)
        pokazKomunikat(KomunikatNiedozwolonychZnakow());
    return usuniete;
}
