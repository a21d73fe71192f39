/*
 * Builds three two-way choices, each in its own group box with its own QButtonGroup, and puts
 * "Scegli loghi" beside the heading choice. The getters read one radio of each pair. Clicking
 * "dati agenzia" emits agenziaScelta, and the logo button emits loghiChiesti.
 */
#include "PrintOptions.h"

#include "PageWidgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton *radio(const QString &name, const QString &text, QWidget *parent)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

// A caption and a choice of two, the first chosen.
QGroupBox *choice(const QString &caption, QRadioButton *first, QRadioButton *second, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    first->setParent(box);
    second->setParent(box);
    first->setChecked(true);
    auto *group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch(1);
    return box;
}

} // namespace

PrintOptions::PrintOptions(QWidget *parent) : QWidget(parent)
{
    // Made with this widget as parent. choice moves each pair into its own box.
    rdb_doc_si = radio(QStringLiteral("rdb_doc_si"), QStringLiteral("Sì"), this);
    rdb_doc_no = radio(QStringLiteral("rdb_doc_no"), QStringLiteral("No"), this);
    rdb_ente = radio(QStringLiteral("rdb_ente"), QStringLiteral("dati ente gestore"), this);
    rdb_age = radio(QStringLiteral("rdb_age"), QStringLiteral("dati agenzia"), this);
    rdb_week_si = radio(QStringLiteral("rdb_week_si"), QStringLiteral("Sì"), this);
    rdb_week_no = radio(QStringLiteral("rdb_week_no"), QStringLiteral("No"), this);
    btn_loghi = pushButton(QStringLiteral("btn_loghi"), QStringLiteral("Scegli loghi"), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choice(QStringLiteral("Vedere solo questo formatore"), rdb_doc_si, rdb_doc_no, this));
    auto *heading = new QHBoxLayout;
    heading->addWidget(choice(QStringLiteral("Sulla stampa riportare:"), rdb_ente, rdb_age, this), 1);
    heading->addWidget(btn_loghi);
    layout->addLayout(heading);
    layout->addWidget(choice(QStringLiteral("Stampare una pagina a settimana"), rdb_week_si, rdb_week_no, this));
    // Tied to clicked, so a setChecked from code does not emit agenziaScelta.
    connect(rdb_age, &QRadioButton::clicked, this, &PrintOptions::rdb_ageClick);
    connect(btn_loghi, &QPushButton::clicked, this, &PrintOptions::loghiChiesti);
}

bool PrintOptions::soloFormatore() const
{
    return rdb_doc_si->isChecked();
}

bool PrintOptions::conAgenzia() const
{
    return rdb_age->isChecked();
}

bool PrintOptions::paginaSettimana() const
{
    return rdb_week_si->isChecked();
}

void PrintOptions::rdb_ageClick()
{
    emit agenziaScelta();
}

QList<QWidget *> PrintOptions::ordineTab() const
{
    // Follows the layout top to bottom, with "Scegli loghi" after the heading pair it sits beside.
    return {rdb_doc_si, rdb_doc_no, rdb_ente, rdb_age, btn_loghi, rdb_week_si, rdb_week_no};
}
