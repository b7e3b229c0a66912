#pragma once

#include <QAbstractScrollArea>

#include <memory>

class ReportPages;

// The pages of a report one below the other, at a zoom. Only the pages in view are painted, and where a
// page lies is worked out from its number, so paging and zooming a report of thousands of pages stay
// instant. The current page is the one navigated to, or the one at the top of the view after scrolling.
class WidokStron : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class Dopasowanie { Brak, SzerokoscStrony, CalaStrona };

    explicit WidokStron(QWidget *parent = nullptr);

    void ustawStrony(std::shared_ptr<const ReportPages> strony);
    const ReportPages *strony() const { return m_strony.get(); }
    int liczbaStron() const;

    // From 1; 0 without pages.
    int biezacaStrona() const { return m_biezaca; }
    void przejdzDoStrony(int strona);

    int skala() const { return m_skala; }                 // percent
    void ustawSkale(int procent);
    void ustawDopasowanie(Dopasowanie dopasowanie);

signals:
    void skalaZmieniona(int procent);
    void stronaZmieniona(int strona);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize rozmiarStrony() const;                         // at the current zoom
    int krok() const;                                    // page height plus the gap between pages
    int szerokoscTresci() const;
    void ulozPaski();
    void zmienSkale(int procent);
    void dopasuj();

    std::shared_ptr<const ReportPages> m_strony;
    int m_skala = 100;
    int m_biezaca = 0;
    Dopasowanie m_dopasowanie = Dopasowanie::Brak;
    bool m_przewijanieZKodu = false;
};
