/*
 * Helpers that create named widgets, lay out captioned grids and period rows, reopen a list with
 * its SQL, fill the course filters, confirm filtered prints and build the hour-totals panel. The
 * labels, buttons and pages made by the named helpers carry object names, so they can be found by
 * name. CaptionedRows keeps a running row counter, so each add or span takes the next grid row.
 */
#include "PageWidgets.h"

#include "CourseFilters.h"
#include "Dataset.h"
#include "MaskedDateEdit.h"
#include "Tdm.h"
#include "RecordForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel *hiddenLabel(const QString &name, QWidget *parent)
{
    QLabel *l = namedLabel(name, QString(), parent);
    l->hide();
    return l;
}

QToolButton *toolButton(const QString &name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

QPushButton *pushButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QWidget *namedPage(const QString &name, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

QHBoxLayout *withButtons(QWidget *field, const QList<QToolButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    for (QToolButton *b : buttons)
        row->addWidget(b);
    return row;
}

QLineEdit *readOnly(QLineEdit *edit)
{
    edit->setReadOnly(true);
    return edit;
}

MaskedDateEdit *shownDate(const QString &name, QWidget *parent)
{
    auto *d = new MaskedDateEdit(name, parent);
    d->setEnabled(false);
    return d;
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void CaptionedRows::add(const QString &caption, QWidget *field)
{
    // The caption is parented to the field's own parent, so the field must already have one. The
    // caption goes in column 0 and the field in column 1 of the same row.
    m_grid->addWidget(new QLabel(caption, field->parentWidget()), m_row, 0);
    m_grid->addWidget(field, m_row++, 1);
}

void CaptionedRows::add(const QString &caption, QLayout *fields)
{
    // A layout has no widget of its own, so the caption takes the grid's parent widget.
    m_grid->addWidget(new QLabel(caption, m_grid->parentWidget()), m_row, 0);
    m_grid->addLayout(fields, m_row++, 1);
}

void CaptionedRows::span(QWidget *widget, int columns)
{
    // A spanning row starts at column 0 and covers the given number of columns; each call still
    // takes one row.
    m_grid->addWidget(widget, m_row++, 0, 1, columns);
}

void CaptionedRows::span(QLayout *layout, int columns)
{
    m_grid->addLayout(layout, m_row++, 0, 1, columns);
}

void riapriElenco(RecordForm *form, Dataset &list, const QString &sql, const QVariantList &params,
                  const QString &widthsKey)
{
    // The list is closed before its SQL changes and reopened after, so the new text and parameters
    // take effect. The widths are applied only once the list is open again.
    list.close();
    list.setSql(sql, params);
    list.open();
    if (!widthsKey.isEmpty())
        form->larghezze_colonne(widthsKey);
}

QHBoxLayout *periodRow(MaskedDateEdit *dal, MaskedDateEdit *al, QWidget *after)
{
    auto *row = new QHBoxLayout;
    row->addWidget(dal);
    // An unnamed caption, parented to the start field's parent.
    row->addWidget(new QLabel(QStringLiteral("Al"), dal->parentWidget()));
    row->addWidget(al);
    if (after)
        row->addWidget(after);
    row->addStretch();
    return row;
}

void riempiFiltriCorsi(RecordForm *form, QComboBox *conTutti, QComboBox *soloCorsi)
{
    riapriElenco(form, dm->t_cor, dm->sql.sql_cor, {}, QStringLiteral("t_cor"));
    // The first filter gets the "all" entry; the second does not.
    for (auto [combo, tutti] : {std::pair{conTutti, true}, std::pair{soloCorsi, false}}) {
        // Signals are blocked while the combo is filled and reset, so no selection handler runs
        // along the way.
        const QSignalBlocker quiet(combo);
        riempi_filtro_corsi(dm->t_cor, combo, tutti);
        combo->setCurrentIndex(-1);
    }
}

bool stampaConfermata(const Dataset &list, const QLabel *filtri)
{
    if (list.isEmpty())
        return false;
    // A hidden filter label means the list is not filtered, so no question is asked. To the
    // question, any answer other than "N" goes ahead.
    return filtri->isHidden()
           || dm->chiedi(QStringLiteral("La stampa che si sta per effettuare è filtrata... Continuare?"))
                      != QLatin1String("N");
}

TotalsPanel totalsPanel(const QString &shortName, const QString &whose, QWidget *parent)
{
    TotalsPanel t;
    t.panel = new QWidget(parent);
    t.panel->setObjectName(QStringLiteral("pnl_ore_") + shortName);
    t.ripartite = namedLabel(QStringLiteral("lbl_ore1_") + shortName, QString(), t.panel);
    t.residue = namedLabel(QStringLiteral("lbl_ore2_") + shortName, QString(), t.panel);
    auto *row = new QHBoxLayout(t.panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Tot. ore già ripartite"), t.panel));
    row->addWidget(t.ripartite);
    row->addWidget(new QLabel(QStringLiteral("Ore da ripartire......."), t.panel));
    row->addWidget(t.residue);
    row->addWidget(new QLabel(whose, t.panel));
    row->addStretch();
    // The panel stays hidden until show() is called but keeps its space, so showing it shifts
    // nothing.
    keepPlaceWhenHidden(t.panel);
    t.panel->hide();
    return t;
}

void TotalsPanel::show(int parentHours, int childrenHours)
{
    ripartite->setText(QString::number(childrenHours));
    // This goes negative when the children hold more hours than the parent: 40 and 46 hours show
    // -6.
    residue->setText(QString::number(parentHours - childrenHours));
    panel->show();
}
