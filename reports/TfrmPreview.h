#pragma once

#include "reports/document/ReportDocument.h"
#include "reports/document/ReportPages.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QToolButton;
class WidokStron;
struct RaportDoPodgladu;

// "Podgląd wydruku": the pages of a report with paging and zoom, printing of every page or the page shown,
// and the export to RTF (also under ".doc") or PDF.
class TfrmPreview : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget *parent = nullptr);
    ~TfrmPreview() override;

    QComboBox *cmb;
    QPushButton *Button5;
    QPushButton *Button6;
    QToolButton *SpeedButton1;
    QLabel *LabelKom;
    QPushButton *Button7;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QLabel *Label1;
    QProgressBar *PostepEksportu;
    WidokStron *rvpp;

    QString TytulRaportu;
    std::shared_ptr<const ReportDocument> Dokument;
    std::shared_ptr<const ReportPages> Strony;
    int SzerokoscRaportu = 0;
    // The printer "Drukuj" and "Drukuj bieżącą" print on; not owned.
    QPrinter *Drukarka = nullptr;

    // Takes the report handed over by PokazPodglad and stands on its first page.
    void WczytajRaport(const RaportDoPodgladu &raport);

    void UstawSkale();
    // Writes the PDF; opens it afterwards when otworz is set. False, after a message, when it failed.
    bool EksportujPDF(const QString &sciezka, bool otworz);

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void BitBtn1Click();
    void cmbExit();
    void rvppZoomChanged(int procent);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void pokazNumerStrony();
    // Drops the report when the preview closes.
    void zwolnijRaport();
    void drukuj(int od, int do_);
    // Lays the report out again when the printer's paper is not the paper of the pages; true when it did.
    bool ulozDlaDrukarki();
    bool eksportujRtf(const QString &sciezka);
    bool postepEksportu(int zrobione, int razem);

    bool m_ustawianieSkali = false;
};

extern TfrmPreview *frmPreview;
