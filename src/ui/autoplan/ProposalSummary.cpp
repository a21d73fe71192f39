/*
 * Fills the summary page of a proposal. totalsText and boundText turn the proposal's counts into
 * the two lines above the table. fill writes one table row per distribution outcome, in the
 * proposal's order, and tints the rows with missing hours. clear empties both labels and all rows.
 */
#include "ProposalSummary.h"

#include "DistributionLabels.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace timetable::autoplan;

namespace planform {

// The third figure is the difference: 40 hours to place with 34 placed gives 6.
QString totalsText(const Proposal &proposal)
{
    return QStringLiteral("Ore da pianificare: %1 — pianificate: %2 — non pianificabili: %3")
        .arg(proposal.toPlace())
        .arg(proposal.placed())
        .arg(proposal.toPlace() - proposal.placed());
}

// There are three cases. Everything placed means done. Placed below the bound means the search may
// still improve. Placed at or above the bound but below the total means the data rule the rest
// out. With 40 to place and a bound of 36, 34 placed gives the second case and 36 gives the third.
QString boundText(const Proposal &proposal)
{
    QString text = QStringLiteral("Al più pianificabili: %1").arg(proposal.bound);
    if (proposal.placed() >= proposal.toPlace())
        text += QStringLiteral(" — tutte le ore sono pianificate.");
    else if (proposal.placed() < proposal.bound)
        text += QStringLiteral(" — alcune ore potrebbero ancora trovare posto: riprovare con più secondi o "
                               "blocchi più corti.");
    else
        text += QStringLiteral(" — le ore mancanti sono escluse dai dati: vedere i motivi.");
    // An interrupted search adds a second line whichever case applies.
    if (proposal.interrupted)
        text += QStringLiteral("\nRicerca fermata prima della fine: la proposta è la migliore trovata fin lì.");
    return text;
}

} // namespace planform

namespace {

// The order must match the header labels set in the constructor. ColumnCount, being last, is the
// number of columns.
enum Column { CourseColumn, Unit, Trainer, ToPlace, Placed, Missing, Reason, ColumnCount };

const QColor kMissingBackground(0xff, 0xe0, 0xb8);

// Items are selectable but carry no editable flag.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem *number(qint64 value)
{
    QTableWidgetItem *item = cell(QString::number(value));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

ProposalSummary::ProposalSummary(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_riepilogo"));
    lbl_totali = new QLabel(this);
    lbl_totali->setObjectName(QStringLiteral("lbl_totali"));
    lbl_totali->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lbl_limite = new QLabel(this);
    lbl_limite->setObjectName(QStringLiteral("lbl_limite"));
    lbl_limite->setWordWrap(true);
    tbl_riepilogo = new QTableWidget(0, ColumnCount, this);
    tbl_riepilogo->setObjectName(QStringLiteral("tbl_riepilogo"));
    tbl_riepilogo->setHorizontalHeaderLabels({QStringLiteral("Corso"), QStringLiteral("Modulo/UD"),
                                              QStringLiteral("Formatore"), QStringLiteral("Da pianificare"),
                                              QStringLiteral("Pianificate"), QStringLiteral("Mancanti"),
                                              QStringLiteral("Motivo")});
    tbl_riepilogo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_riepilogo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbl_riepilogo->setWordWrap(true);
    tbl_riepilogo->verticalHeader()->hide();
    tbl_riepilogo->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tbl_riepilogo->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the reason, which takes the remaining width.
    tbl_riepilogo->horizontalHeader()->setSectionResizeMode(Reason, QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl_totali);
    layout->addWidget(lbl_limite);
    layout->addWidget(tbl_riepilogo, 1);
}

void ProposalSummary::fill(const PlanProblem &problem, const Proposal &proposal)
{
    lbl_totali->setText(planform::totalsText(proposal));
    lbl_limite->setText(planform::boundText(proposal));
    // Emptying the table first ensures no item of the previous proposal survives the resize.
    tbl_riepilogo->setRowCount(0);
    tbl_riepilogo->setRowCount(int(proposal.outcomes.size()));
    for (int row = 0; row < proposal.outcomes.size(); ++row) {
        const DistributionOutcome &o = proposal.outcomes.at(row);
        // An outcome whose distribution the problem lacks shows an empty course and trainer, and
        // its id in the unit column.
        const PlanDistribution *d = planform::findDistribution(problem, o.distributionId);
        QTableWidgetItem *course = cell(d ? planform::courseCode(problem, d->facts.courseId) : QString());
        // The swatch uses the same colour as the calendar's cells for this distribution.
        course->setData(Qt::DecorationRole, planform::distributionColour(o.distributionId));
        tbl_riepilogo->setItem(row, CourseColumn, course);
        tbl_riepilogo->setItem(row, Unit, cell(d ? QStringLiteral("%1 / UD %2").arg(d->facts.moduleCode.trimmed(),
                                                                                    d->facts.nud.trimmed())
                                                 : QString::number(o.distributionId)));
        tbl_riepilogo->setItem(row, Trainer, cell(d ? d->facts.trainerName.simplified() : QString()));
        tbl_riepilogo->setItem(row, ToPlace, number(o.toPlace));
        tbl_riepilogo->setItem(row, Placed, number(o.placed));
        tbl_riepilogo->setItem(row, Missing, number(o.missing()));
        QTableWidgetItem *reason = cell(o.reason);
        // Rich text: a long reason wraps in its tooltip.
        reason->setToolTip(o.reason.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(o.reason.toHtmlEscaped()));
        tbl_riepilogo->setItem(row, Reason, reason);
        // Every column received an item just above, so item() is never null here.
        if (o.missing() > 0)
            for (int column = 0; column < ColumnCount; ++column)
                tbl_riepilogo->item(row, column)->setBackground(kMissingBackground);
    }
}

void ProposalSummary::clear()
{
    lbl_totali->clear();
    lbl_limite->clear();
    tbl_riepilogo->setRowCount(0);
}
