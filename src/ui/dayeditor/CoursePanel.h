#pragma once
// The day editor's panel "Corso": the course of the day with its code,
// short description and agencies (filled by the program, never typed),
// the button that lists the courses to choose from and the one that drops
// the course. The course's id and code are the day's: the panel writes
// them into the day value it is given, and shows them.

#include "TimetableDay.h"

#include <QGroupBox>

class QLineEdit;
class QToolButton;

namespace timetable {
struct DayCourse;
}

class CoursePanel : public QGroupBox {
    Q_OBJECT
public:
    CoursePanel(timetable::Day &day, QWidget *parent);

    // The course chosen from the course list: its id, code, description
    // and the agencies the list gives (a null one leaves its field as it is).
    void show(const timetable::DayCourse &course);
    // An opened day's course as its row names it.
    void showStored(const timetable::Id &courseId, const QString &code, const QString &description);
    // "Sigla - descrizione", as the distribution list's caption names the course.
    QString caption() const;

    // The choice enabled (no slot filled yet) or fixed.
    void setChoiceEnabled(bool enabled);
    // The keyboard on the choice, when a save finds no course.
    void focusChoice();

    // sbt_cor: the courses to choose from listed again, then listWanted().
    void SpeedButton29Click();
    // sbt_pul_cor_ora: no course.
    void sbt_pul_cor_oraClick();

signals:
    // The course list must be shown.
    void listWanted();

private:
    timetable::Day &m_day;
    QLineEdit *edt_sigla_cso_ora, *edt_decso_ora, *edt_age1_ora, *edt_age2_ora;
    QToolButton *sbt_cor, *sbt_pul_cor_ora;
};
