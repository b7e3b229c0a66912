#pragma once

#include <QString>
#include <QStringView>

class TObiektQZ;

// Composes the detail sections of a book (title line, publication, location, status, ...) as plain text
// or as one HTML table row.
//
// The composer owns the run mark: whether the current run of line-break parts has already started a new
// line. Only DolaczWartosc reads and changes it; every multi-part section starts by clearing it.
class OpisSekcji
{
public:
    // Bullets between the parts of a section.
    static constexpr QStringView PunktorHtml = u" &#149; ";
    static constexpr QStringView PunktorTekst = u" * ";

    // Values longer than this many characters are shown cut, with a sign that they go on; 0: whole. The
    // detail pane cuts them, so that a note of megabytes does not stop the window; reports show them whole.
    void UstawNajdluzszaWartosc(qsizetype znakow) { m_najdluzszaWartosc = znakow; }
    qsizetype NajdluzszaWartosc() const { return m_najdluzszaWartosc; }

    bool ZnacznikCiagu() const { return m_znacznikCiagu; }
    void UstawZnacznikCiagu(bool znacznik) { m_znacznikCiagu = znacznik; }

    // Joins a labelled value to the text. Without the line-break flag the run mark is cleared (even for
    // an empty value); an empty value leaves the text as it is; an empty text becomes label + value; the
    // first part of a run with the flag set starts a new line, the others follow after the separator.
    QString DolaczWartosc(QString tekst, bool lamanieLinii, QStringView separator, QStringView etykieta,
                          QStringView wartosc);

    // The text of one section of the record, or an empty text when the section has nothing to show.
    // With wierszHtml the result is one table row with the caption, and every text taken from the record
    // (and the caption) is HTML-escaped; the composer's own markup is not.
    QString ZlozOpisSekcji(const TObiektQZ &obiekt, int kod, bool wierszHtml, const QString &nazwa,
                           bool punktorHtml, bool lamanieLinii);

private:
    bool m_znacznikCiagu = false;
    qsizetype m_najdluzszaWartosc = 0;
};

// How a page addresses the file of a photo or document: an absolute path by its file URL, which every
// character of the path reaches ('#', '?', '%' and letters beyond the page's code page alike); a web
// address or any other text as it stands.
QString AdresWStronie(const QString &sciezka);
