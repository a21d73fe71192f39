/*
 * Builds the "Periodo" group: two masked date fields, each with a grey label beside it telling
 * which date an empty field stands for. showDefaults sets those dates, and leaving either field
 * emits changed. dal() and al() hand out the typed text as is, and the Date variants parse it to a
 * QDate only when asked.
 */
#include "PlanPeriodFields.h"

#include "DateText.h"
#include "MaskedDateEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel *defaultLabel(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: #606060;"));
    return l;
}

void showDefault(QLabel *label, MaskedDateEdit *field, const QDate &date, const QString &meaning)
{
    // An invalid date empties the label and leaves only the meaning in the hint, as at
    // construction.
    label->setText(date.isValid() ? QStringLiteral("se vuoto: %1").arg(dateText(date)) : QString());
    const QString hint = date.isValid() ? QStringLiteral("Lasciare vuoto per %1 (%2)").arg(meaning, dateText(date))
                                        : QStringLiteral("Lasciare vuoto per %1").arg(meaning);
    label->setToolTip(hint);
    field->setToolTip(hint);
    // The hint is also set on the inner line edit, which carries a tooltip of its own.
    field->lineEdit()->setToolTip(hint);
}

} // namespace

PlanPeriodFields::PlanPeriodFields(QWidget *parent) : QGroupBox(QStringLiteral("Periodo"), parent)
{
    setObjectName(QStringLiteral("grp_periodo"));
    mke_dal = new MaskedDateEdit(QStringLiteral("mke_dal"), this);
    mke_al = new MaskedDateEdit(QStringLiteral("mke_al"), this);
    lbl_dal_predefinito = defaultLabel(QStringLiteral("lbl_dal_predefinito"), this);
    lbl_al_predefinito = defaultLabel(QStringLiteral("lbl_al_predefinito"), this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Dal"), this), 0, 0);
    grid->addWidget(mke_dal, 0, 1);
    grid->addWidget(lbl_dal_predefinito, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Al"), this), 1, 0);
    grid->addWidget(mke_al, 1, 1);
    grid->addWidget(lbl_al_predefinito, 1, 2);
    grid->setColumnStretch(2, 1);
    // No defaults are known yet, so both labels start empty.
    showDefaults({}, {});
    connect(mke_dal, &MaskedDateEdit::editingFinished, this, &PlanPeriodFields::changed);
    connect(mke_al, &MaskedDateEdit::editingFinished, this, &PlanPeriodFields::changed);
}

QString PlanPeriodFields::dal() const
{
    return mke_dal->text();
}

QString PlanPeriodFields::al() const
{
    return mke_al->text();
}

QDate PlanPeriodFields::dalDate() const
{
    // The text is trimmed before parsing; the empty mask gives an invalid date, as does any text
    // that is not a date.
    return parseDate(dal().trimmed());
}

QDate PlanPeriodFields::alDate() const
{
    return parseDate(al().trimmed());
}

void PlanPeriodFields::showDefaults(const QDate &from, const QDate &to)
{
    showDefault(lbl_dal_predefinito, mke_dal, from, QStringLiteral("partire dal prossimo giorno lavorativo"));
    showDefault(lbl_al_predefinito, mke_al, to, QStringLiteral("arrivare alla fine dei corsi scelti"));
}
