/*
 * Builds the "Opzioni" group from spin boxes and check boxes, each started at the value of a
 * default-constructed PlanOptions except the search seconds, which start at 10. options() reads
 * the current values back into a fresh PlanOptions on every call, and seconds() gives the search
 * limit on its own, as it is not one of those options. No option is checked against another here.
 */
#include "PlanOptionsPanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// The range is set before the value, so the starting value is clamped only to min..max and not to
// QSpinBox's own default range of 0 to 99.
QSpinBox *spin(const QString &name, int min, int max, int value, const QString &suffix, QWidget *parent)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setValue(value);
    s->setSuffix(suffix);
    return s;
}

} // namespace

PlanOptionsPanel::PlanOptionsPanel(QWidget *parent) : QGroupBox(QStringLiteral("Opzioni"), parent)
{
    setObjectName(QStringLiteral("grp_opzioni"));
    const timetable::autoplan::PlanOptions defaults;
    // Each bound allows 1 to 12 hours on its own; a minimum above the maximum is not blocked here
    // but refused by refusalOf when Proponi is pressed.
    spn_lezione_min = spin(QStringLiteral("spn_lezione_min"), 1, 12, defaults.minBlock, QStringLiteral(" ore"), this);
    spn_lezione_max = spin(QStringLiteral("spn_lezione_max"), 1, 12, defaults.maxBlock, QStringLiteral(" ore"), this);
    const QString blockHint =
        QStringLiteral("Ore consecutive di una lezione; una ripartizione con meno ore rimaste chiude con una "
                       "lezione più corta");
    spn_lezione_min->setToolTip(blockHint);
    spn_lezione_max->setToolTip(blockHint);
    auto *length = new QHBoxLayout;
    length->addWidget(new QLabel(QStringLiteral("da"), this));
    length->addWidget(spn_lezione_min);
    length->addWidget(new QLabel(QStringLiteral("a"), this));
    length->addWidget(spn_lezione_max);
    length->addStretch(1);

    ckb_una_al_giorno = new QCheckBox(QStringLiteral("Al più una lezione al giorno per ripartizione"), this);
    ckb_una_al_giorno->setObjectName(QStringLiteral("ckb_una_al_giorno"));
    ckb_una_al_giorno->setChecked(defaults.oneBlockPerDay);
    spn_ore_formatore = spin(QStringLiteral("spn_ore_formatore"), 1, 12, defaults.trainerDailyMax, QStringLiteral(" ore"), this);
    spn_ore_formatore->setToolTip(QStringLiteral("Le ore che un formatore insegna al più in un giorno, in tutti i corsi"));
    ckb_riempi_salvati = new QCheckBox(QStringLiteral("Riempire le ore libere dei giorni già salvati"), this);
    ckb_riempi_salvati->setObjectName(QStringLiteral("ckb_riempi_salvati"));
    ckb_riempi_salvati->setChecked(defaults.fillSavedDays);
    ckb_riempi_salvati->setToolTip(QStringLiteral("Se non spuntato, si pianificano solo le date in cui il corso non "
                                                  "ha ancora un giorno salvato"));
    // The range is 1 to 600 seconds, starting at 10; Proponi passes this value to the worker as
    // the search time limit.
    spn_secondi = spin(QStringLiteral("spn_secondi"), 1, 600, 10, QStringLiteral(" secondi"), this);
    spn_secondi->setToolTip(QStringLiteral("Il tempo massimo della ricerca: allo scadere resta la proposta migliore "
                                           "trovata fin lì"));

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Durata delle lezioni"), length);
    form->addRow(ckb_una_al_giorno);
    form->addRow(QStringLiteral("Ore al giorno per formatore"), spn_ore_formatore);
    form->addRow(ckb_riempi_salvati);
    form->addRow(QStringLiteral("Tempo di ricerca al più"), spn_secondi);
}

timetable::autoplan::PlanOptions PlanOptionsPanel::options() const
{
    timetable::autoplan::PlanOptions o;
    // The values are copied as they stand, so a minimum greater than the maximum reaches the
    // caller unchanged.
    o.minBlock = spn_lezione_min->value();
    o.maxBlock = spn_lezione_max->value();
    o.oneBlockPerDay = ckb_una_al_giorno->isChecked();
    o.trainerDailyMax = spn_ore_formatore->value();
    o.fillSavedDays = ckb_riempi_salvati->isChecked();
    return o;
}

int PlanOptionsPanel::seconds() const
{
    return spn_secondi->value();
}
