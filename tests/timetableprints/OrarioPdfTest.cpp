// The A3 timetable of days saved in a real database, written through the
// PDF writer and read back by an independent reader (pdftotext).

#include "DataFixture.h"
#include "OrarioPrint.h"
#include "PdfText.h"
#include "PlanningRows.h"
#include "ReportExport.h"
#include "ReportLayout.h"

#include <QProcess>
#include <QRegularExpression>

using namespace timetable;

namespace {

// Adds two helpers for this test: one that inserts a saved day, and one that writes the laid-out
// report as a PDF and reads its text back.
class OrarioPdf : public DataFixture {
protected:
    // Inserts one f20orario row. The first two placeholders take the date and the course, and the
    // rest follow `columns` in order, so `values` must match `columns` one for one.
    void day(QDate data, qint64 corso, const QStringList &columns, const QVariantList &values)
    {
        // There are two extra marks for data and id_cor. For example, five columns give seven "?"
        // in the VALUES list.
        QStringList marks(columns.size() + 2, "?");
        planning_rows::insert(*dm,
                              "INSERT INTO f20orario (data, id_cor, " + columns.join(", ") + ") VALUES ("
                                  + marks.join(", ") + ")",
                              QVariantList{data, corso} + values);
    }

    QString pdfText(const reports::PagedReport &paged)
    {
        // Every call writes the same orario.pdf, so a second call replaces the first file.
        return print_test::pdfText(paged, dir.filePath("orario.pdf"));
    }
};

TEST_F(OrarioPdf, A3OfSavedDaysReadBack)
{
    using namespace planning_rows;
    const qint64 oss = corso("OSS-26", 100, QDate(2026, 1, 1), QDate(2026, 12, 31));
    const qint64 mat = materia("INF");
    const qint64 rossi = docente("Rossi");
    const qint64 verdi = formatore("Verdi", "Tutor");
    // Monday: slot 1 and slot 12 taught, slot 5 with its time only.
    day(QDate(2026, 3, 2), oss,
        {"h1_ora", "h1_id_mat", "h1_de_mat", "h1_de_rud", "h1_id_doc", "h1_de_doc", "h5_ora", "h12_ora",
         "h12_id_mat", "h12_de_mat", "h12_id_doc", "h12_de_doc", "h12_id_tut", "h12_de_tut"},
        {"08:00/09:00", mat, "INF", "3", rossi, "Rossi Anna", "13:00/14:00", "19:00/20:00", mat, "INF", rossi,
         "Rossi Anna", verdi, "Verdi Carla"});
    day(QDate(2026, 3, 3), oss, {"h2_ora", "h2_id_mat", "h2_de_mat", "h2_id_doc", "h2_de_doc"},
        {"09:00/10:00", mat, "INF", rossi, "Rossi Anna"});
    // Ordering by data puts Monday's row first, so its date comes before Tuesday's in the print.
    const fb::Rows days = select(dm->sql.sql_ora + " ORDER BY data");
    ASSERT_EQ(days.rowCount(), 2);
    // Slot 12 has a subject and people but no h12_id_rud, and the test expects false here. Even
    // so, the A3 print below must still show the ORA12 column.
    EXPECT_TRUE(usaOre11o12(days) == false) << "no distribution in slots 11 and 12";

    TimetablePrintSettings s;
    s.heading = "Ente di prova  -  Roma (RM)\nVia Roma 1";
    s.secondaryHeading = "Sede di Latina";
    s.filterLine = "Orario del corso: OSS-26";
    s.note = "Portare il libro di testo";
    // Unlike the support header's layout, this uses the default measurer, so the real fonts decide
    // where the text goes.
    const reports::PagedReport paged = reports::layoutReport(stampaOrario(days, s, PrintFormat::A3));
    ASSERT_EQ(paged.pageCount(), 1);

    const QString raw = pdfText(paged);
    // pdftotext ends each page with a form feed, so exactly one '\f' means one page.
    EXPECT_EQ(raw.count('\f'), 1) << "one page";
    // the reader's idea of word spacing is its own: compare without blanks
    const auto squeezed = [](QString t) { return t.remove(QRegularExpression("\\s")); };
    const QString text = squeezed(raw);
    for (const QString &expected : QStringList{"Entediprova-Roma(RM)", "ViaRoma1", "SedediLatina", "Pag.1di1", "Orariodelcorso:OSS-26", "DATA", "ORA12",
          "lunedì", "martedì", "02/03/2026", "03/03/2026", "Corso:", "OSS-26", "Materia", "U.D.", "Docente",
          "Struttura", "Tutor", "Co-Doc.", "08:00/09:00", "19:00/20:00", "RossiAnna", "VerdiCarla", "INF",
          "NOTE:", "Portareillibroditesto"})
        EXPECT_TRUE(text.contains(squeezed(expected))) << expected.toStdString() << "\n" << raw.toStdString();
    // Slot 5 has only its time filled in. Its time must not reach the page.
    EXPECT_FALSE(text.contains("13:00/14:00")) << "a slot without subject prints blank";
    // The A3 grid stops at twelve slots.
    EXPECT_FALSE(text.contains("ORA13"));
}

} // namespace
