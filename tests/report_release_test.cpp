#include "mainwindow/Formularze.h"
#include "platform/HeapRelease.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QTest>
#include <QToolButton>

#include <memory>

// A report's preview closed: the report built and laid out on other threads is let go by everything that
// held it, and destroyed on the releasing thread.
class ReportReleaseTest : public QObject
{
    Q_OBJECT

private slots:
    // However the preview is closed, nothing holds the report afterwards: not the preview, its page view or
    // the document form; the next report opens on its own pages.
    void closedPreviewLetsTheReportGo_data()
    {
        QTest::addColumn<int>("zamkniecie");
        QTest::newRow("Drukarka") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("title bar") << 2;
    }

    void closedPreviewLetsTheReportGo()
    {
        QFETCH(int, zamkniecie);
        UtworzFormularze();
        RaportStatystyka p;
        ListaGrup grupy(200);
        ScriptedPrompts prompts;
        for (int raport = 1; raport <= 2; ++raport) {
            p.Tytul = QStringLiteral("Zestawienie %1").arg(raport);
            FormCreateWydruk->TworzStatystyke(&p, &grupy);
            const std::weak_ptr<const ReportDocument> dokument = FormCreateWydruk->RichViewEdit1;
            std::weak_ptr<const ReportPages> strony;
            prompts.expectDialog(QStringLiteral("frmPreview"), [&](QDialog &dialog) {
                strony = frmPreview->Strony;
                QVERIFY(frmPreview->rvpp->liczbaStron() > 1);
                QCOMPARE(frmPreview->Dokument, dokument.lock());
                if (zamkniecie == 0) {
                    frmPreview->SpeedButton1->click();
                } else if (zamkniecie == 1) {
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                } else {
                    dialog.show();
                    QVERIFY(dialog.close());
                }
            });
            FormCreateWydruk->PokazPodglad(0);
            // the pages let the document go as the releasing thread destroys them
            waitForBackgroundRelease();
            QVERIFY(dokument.expired());
            QVERIFY(strony.expired());
            QVERIFY(!frmPreview->Dokument);
            QCOMPARE(frmPreview->rvpp->liczbaStron(), 0);
            QVERIFY(FormCreateWydruk->RichViewEdit1 && FormCreateWydruk->RichViewEdit1->body.isEmpty());
        }
        ZniszczFormularze();
    }

};

SHELVIO_TEST_MAIN_GUI(ReportReleaseTest)
#include "report_release_test.moc"
