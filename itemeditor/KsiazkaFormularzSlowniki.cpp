// The item editor: drop-down lists from the catalogue, the category choice and the web search.
#include "itemeditor/KsiazkaFormularz.h"

#include "core/Zmienneglobalne.h"
#include "itemeditor/WyborOpisow.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

namespace {
const QString AdresWyszukiwarki = QStringLiteral("http://www.google.com/search?q=");
}

// Each opening of a list offers the values the catalogue uses now; the typed text stays.
void TFormDKsiazka::WczytajSlownik(LabelledCombo *combo)
{
    QStringList wartosci;
    Ksiegozbior.Kolekcja->ZbierzWartosci(combo->property("Tag").toInt(), wartosci, 1);
    combo->replaceItems(wartosci);
}

void TFormDKsiazka::SpeedButton1Click()
{
    if (!FormSelectOpis)
        return;
    FormSelectOpis->Przygotuj();
    pokazModalnie(*FormSelectOpis);
    if (!FormSelectOpis->Zatwierdzono)
        return;
    Kategoria->setText(FormSelectOpis->Wybrane());
    if (!Wczytywanie)
        UstawZmiany(true);
}

QString TFormDKsiazka::tekstDoWyszukania() const
{
    QWidget *aktywna = focusWidget();
    if (auto *lista = qobject_cast<QComboBox *>(aktywna)) {
        if (!lista->isEditable())
            return lista->currentText();
        aktywna = lista->lineEdit();
    }
    if (auto *edycja = qobject_cast<QLineEdit *>(aktywna))
        return edycja->hasSelectedText() ? edycja->selectedText() : edycja->text();
    if (auto *notatka = qobject_cast<QPlainTextEdit *>(aktywna)) {
        if (!notatka->textCursor().hasSelection())
            return notatka->toPlainText();
        QString zaznaczony = notatka->textCursor().selectedText();
        zaznaczony.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return zaznaczony;
    }
    return {};
}

void TFormDKsiazka::InternetSearch()
{
    const QString tekst = tekstDoWyszukania();
    if (tekst.isEmpty()) {
        pokazKomunikat(QStringLiteral("Zaznacz dowolny tekst i ponownie wybierz funkcję!"));
        return;
    }
    otworzAdres(AdresWyszukiwania(tekst));
}

// Every byte of the UTF-8 text but letters, digits and "-._~" is percent-encoded, so the text can
// neither end the query value nor add keys to it.
QString TFormDKsiazka::AdresWyszukiwania(const QString &tekst)
{
    return AdresWyszukiwarki + QLatin1Char('"') + QString::fromLatin1(QUrl::toPercentEncoding(tekst))
           + QLatin1Char('"');
}
