/*
 * Panel for the day's course: four read-only fields and two buttons. It writes the course id and
 * code into the Day it holds by reference, so the day editor sees every change at once. show and
 * showStored fill the fields. The list button reopens dm->t_cor with the courses to choose from
 * and emits listWanted. The clear button drops the course from the day and empties every field.
 */
#include "CoursePanel.h"

#include "DayCourse.h"
#include "DayEditorLists.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Fields are read-only and take no focus, so the keyboard skips them; only the program writes
// them.
QLineEdit *courseField(const QString &name, QWidget *parent)
{
    auto *edit = readOnly(new QLineEdit(parent));
    edit->setObjectName(name);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

CoursePanel::CoursePanel(timetable::Day &day, QWidget *parent)
    : QGroupBox(QStringLiteral("Corso"), parent), m_day(day)
{
    edt_sigla_cso_ora = courseField(QStringLiteral("edt_sigla_cso_ora"), this);
    edt_decso_ora = courseField(QStringLiteral("edt_decso_ora"), this);
    edt_age1_ora = courseField(QStringLiteral("edt_age1_ora"), this);
    edt_age2_ora = courseField(QStringLiteral("edt_age2_ora"), this);
    sbt_cor = toolButton(QStringLiteral("sbt_cor"), QStringLiteral("..."), QStringLiteral("Elenco dei corsi"), this);
    sbt_pul_cor_ora = toolButton(QStringLiteral("sbt_pul_cor_ora"), QStringLiteral("X"),
                                 QStringLiteral("Toglie il corso"), this);
    auto *grid = new QGridLayout(this);
    auto *sigla = new QHBoxLayout;
    sigla->addWidget(edt_sigla_cso_ora, 1);
    sigla->addWidget(sbt_cor);
    sigla->addWidget(sbt_pul_cor_ora);
    grid->addWidget(new QLabel(QStringLiteral("Sigla Corso"), this), 0, 0);
    grid->addLayout(sigla, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Descrizione breve"), this), 0, 2);
    grid->addWidget(edt_decso_ora, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Agenzia Assegnataria"), this), 1, 0);
    grid->addWidget(edt_age1_ora, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Agenzia Esecutiva"), this), 1, 2);
    grid->addWidget(edt_age2_ora, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    connect(sbt_cor, &QToolButton::clicked, this, &CoursePanel::SpeedButton29Click);
    connect(sbt_pul_cor_ora, &QToolButton::clicked, this, &CoursePanel::sbt_pul_cor_oraClick);
}

void CoursePanel::show(const timetable::DayCourse &course)
{
    // Through showStored, the id and code also reach the day.
    showStored(course.id, course.code, course.description);
    if (course.assigningAgency)
        edt_age1_ora->setText(*course.assigningAgency);
    if (course.executingAgency)
        edt_age2_ora->setText(*course.executingAgency);
}

// The agency fields are left as they are.
void CoursePanel::showStored(const timetable::Id &courseId, const QString &code, const QString &description)
{
    m_day.courseId = courseId;
    m_day.courseCode = code;
    edt_sigla_cso_ora->setText(code);
    edt_decso_ora->setText(description);
}

QString CoursePanel::caption() const
{
    // The caption is read from the fields, not the day, so a cleared panel gives " - ".
    return edt_sigla_cso_ora->text() + QStringLiteral(" - ") + edt_decso_ora->text();
}

void CoursePanel::setChoiceEnabled(bool enabled)
{
    sbt_cor->setEnabled(enabled);
    sbt_pul_cor_ora->setEnabled(enabled);
}

void CoursePanel::focusChoice()
{
    sbt_cor->setFocus(Qt::OtherFocusReason);
}

void CoursePanel::SpeedButton29Click()
{
    // t_cor is reopened before the signal, so the list shown holds fresh rows.
    const timetable::Statement courses = timetable::coursesToChoose(dm->sql);
    dm->t_cor.reopen(courses.sql, courses.params);
    emit listWanted();
}

void CoursePanel::sbt_pul_cor_oraClick()
{
    // Once id and code are reset, verifica_corso_data and the date panel's checks see no course.
    // The agencies are cleared too.
    m_day.courseId.reset();
    m_day.courseCode.clear();
    for (QLineEdit *edit : {edt_sigla_cso_ora, edt_decso_ora, edt_age1_ora, edt_age2_ora})
        edit->clear();
}
