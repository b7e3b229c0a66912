#include "itemeditor/ZnakiPol.h"

#include "core/ZnakiDanych.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// The text without those characters and where a cursor at pozycja stands in it; false when nothing changes.
bool oczysc(QString &tekst, int &pozycja)
{
    if (!MaNiedozwoloneZnaki(tekst))
        return false;
    QString przed = tekst.left(pozycja);
    UsunNiedozwoloneZnaki(przed);
    UsunNiedozwoloneZnaki(tekst);
    pozycja = int(std::min(przed.size(), tekst.size()));
    return true;
}

}

bool UsunNiedozwoloneZnaki(QLineEdit *pole)
{
    QString tekst = pole->text();
    int pozycja = pole->cursorPosition();
    if (!oczysc(tekst, pozycja))
        return false;
    pole->setText(tekst);
    pole->setCursorPosition(pozycja);
    return true;
}

bool UsunNiedozwoloneZnaki(QPlainTextEdit *pole)
{
    // The raw text holds a paragraph separator for each line break, one position each, as the cursor counts.
    QString tekst = pole->document()->toRawText();
    int pozycja = pole->textCursor().position();
    if (!oczysc(tekst, pozycja))
        return false;
    // One edit over the whole text: it can be undone, and the line breaks stay paragraphs.
    QTextCursor kursor(pole->document());
    kursor.select(QTextCursor::Document);
    kursor.insertText(tekst);
    kursor.setPosition(std::min(pozycja, pole->document()->characterCount() - 1));
    pole->setTextCursor(kursor);
    return true;
}
