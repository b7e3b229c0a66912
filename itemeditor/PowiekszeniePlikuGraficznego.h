#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The picture area of the picture window: at first the picture centred at its own size (shrunk, aspect
// kept, when larger than the area), or fitted to the area at its top-left corner. A click closes the window.
class ObrazZdjecia : public QWidget
{
    Q_OBJECT
public:
    explicit ObrazZdjecia(QWidget *parent = nullptr);

    // The picture as read, and its own size when it was read smaller (an empty size: the picture's).
    void ustawObraz(const QImage &obraz, QSize wlasny = {});
    const QImage &obraz() const { return m_obraz; }
    // A text shown in the middle of the area in place of a picture (none: empty).
    void ustawNapis(const QString &napis);
    const QString &napis() const { return m_napis; }
    // The picture's own size, which the first display centres.
    QSize wlasnyRozmiar() const { return m_wlasny; }
    void ustawDopasowanie(bool dopasowany);
    bool dopasowany() const { return m_dopasowany; }
    // Where the picture is drawn in the area.
    QRect polozenieObrazu() const;

signals:
    void klikniety();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_obraz;
    QSize m_wlasny;
    QString m_napis;
    bool m_dopasowany = false;
};

// The picture window: shows one picture beside the item editor, modeless, until the user closes it. Its
// caption holds the path of the picture shown.
class TFormPwiekszenie : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPwiekszenie(QWidget *parent = nullptr);

    // Prepares the window; true when a picture was loaded. The caller then shows the window.
    bool Pokaz(const QString &sciezka, const QString &tytul, const QString &opis);

    // Keeps the windows painting while the picture is read on another thread; none: it is read on this one.
    std::function<void()> Czekanie;

    QFrame *Panel1Tytul = nullptr;
    QLabel *PanelTytul = nullptr;
    ObrazZdjecia *AdvPicture1 = nullptr;
    QWidget *PanelDol = nullptr;
    QGroupBox *GroupBoxOpis = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void Powiksz1Click();
    void Rozmiarorginalny1Click();
    void AdvPicture1DblClick();
    void Button1Click();
};

extern TFormPwiekszenie *FormPwiekszenie;
