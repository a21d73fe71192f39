/*
 * Edits the holidays as a day and a month with a description. The two numbered lists are bound to
 * ggfest and mmfest and both are mandatory. checks refuses a day the chosen month never has, then
 * a day and month already stored. After a save the form is told which day and month changed
 * through a holiday filter.
 */
#include "FestePage.h"

#include "Tdm.h"
#include "Tfrm_tabelle.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A pick-only list of the two-digit numbers 01 … last.
QComboBox *numberList(const QString &name, int last, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    for (int n = 1; n <= last; ++n)
        c->addItem(QString::number(n).rightJustified(2, QLatin1Char('0')));
    c->setCurrentIndex(-1);
    return c;
}

// Why a day and a month form no date of any year (29/02 is one, in leap
// years), or empty when they do.
QString rifiutoGiornoMese(int giorno, int mese)
{
    static const char *const mesi[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                       "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    // A month that is not picked reads as 0 and passes here, leaving it to the mandatory check.
    if (mese < 1 || mese > 12)
        return QString(); // the lists offer 01 … 12 only
    const int giorni = QDate(2000, mese, 1).daysInMonth(); // 2000: February has its 29th
    if (giorno <= giorni)
        return QString();
    // 30 with February gives "Il 30/02 non è una data valida: febbraio ha al massimo 29 giorni!";
    // 31 with April says aprile has 30.
    return QStringLiteral("Il %1/%2 non è una data valida: %3 ha %4%5 giorni!")
        .arg(giorno, 2, 10, QLatin1Char('0'))
        .arg(mese, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(mesi[mese - 1]), mese == 2 ? QStringLiteral("al massimo ") : QString())
        .arg(giorni);
}

} // namespace

FestePage::FestePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_feste"), QStringLiteral("fes"), QStringLiteral("f10festivi"), dm->t_fes)
{
    cmb_ggfest = numberList(QStringLiteral("cmb_ggfest"), 31, this);
    cmb_mmfest = numberList(QStringLiteral("cmb_mmfest"), 12, this);
    edt_descr_fest = lineEdit(QStringLiteral("edt_descr_fest"), 40, this);
    fields()->addWidget(new QLabel(QStringLiteral("Giorno"), this), 0, 0);
    fields()->addWidget(cmb_ggfest, 0, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Mese"), this), 0, 2);
    fields()->addWidget(cmb_mmfest, 0, 3);
    fields()->addWidget(new QLabel(QStringLiteral("Descrizione"), this), 1, 0);
    fields()->addWidget(edt_descr_fest, 1, 1, 1, 3);

    bind(cmb_ggfest, QStringLiteral("GG"), QStringLiteral("ggfest"));
    bind(cmb_mmfest, QStringLiteral("MM"), QStringLiteral("mmfest"));
    bind(edt_descr_fest, QStringLiteral("Descrizione"), QStringLiteral("descr_fest"));
    setMandatory({cmb_ggfest, cmb_mmfest, edt_descr_fest});
    setLocate(QStringLiteral("Descrizione"), edt_descr_fest);
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la festività da eliminare!"));
}

QString FestePage::listQuery()
{
    // The ordering goes through the aliases: month first, then day.
    return QStringLiteral(
        "select ggfest AS GG, mmfest AS MM, descr_fest AS Descrizione, id from f10festivi ORDER BY mm,GG");
}

bool FestePage::checks()
{
    // The day-and-month rule is checked before the duplicate query, so an impossible date never
    // reaches the database.
    const QString rifiuto = rifiutoGiornoMese(cmb_ggfest->currentText().toInt(), cmb_mmfest->currentText().toInt());
    if (!rifiuto.isEmpty()) {
        dm->messaggio(rifiuto);
        return false;
    }
    return !refuseDuplicate(QStringLiteral("select id, ggfest, mmfest from f10festivi WHERE ggfest=? AND mmfest=?"),
                            {cmb_ggfest->currentText(), cmb_mmfest->currentText()},
                            QStringLiteral("Giorno e Mese festività già esistente!"));
}

void FestePage::afterSave(bool)
{
    // The same notice is given after an insert and after an update, built from the day and month
    // as now selected.
    form()->dopoModifica(
        timetable::rules::ChangeFilter::holiday(cmb_ggfest->currentText().toInt(), cmb_mmfest->currentText().toInt()));
}
