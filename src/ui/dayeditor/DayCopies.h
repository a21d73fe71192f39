#pragma once
// "Copia giorno…", "Sposta giorno…" and "Copia settimana…" of the day
// editor: the date is asked here; the copies are the timetable's own
// (every check of the save, one transaction a day).

#include <QDate>
#include <QObject>

class QGridLayout;
class QPushButton;

namespace timetable {
struct Day;
}

// After this workstation wrote other days (which ends its lock 1): true
// when the day on screen is new or still held; otherwise another
// workstation took it meanwhile, which the plain box says (the form must
// then let it go).
bool giornoApertoAncoraTenuto(const timetable::Day &day);

class DayCopies : public QObject {
    Q_OBJECT
public:
    DayCopies(const timetable::Day &day, QObject *parent);

    // The three buttons, under the page's others.
    void addButtons(QGridLayout *buttons, QWidget *parent);

    // The day on screen saved again at a date asked for.
    void btn_copia_giornoClick();
    // The open day saved at a date asked for instead of its own.
    void btn_sposta_giornoClick();
    // The course's saved days of the week on screen copied to the week
    // asked for (a week later, unless changed).
    void btn_copia_settimanaClick();

signals:
    // Days were written; the first at that date.
    void copied(const QDate &date);
    // The open day now stands at that date.
    void moved(const QDate &date);
    // Another workstation took the open day while the copies ended this
    // workstation's lock: the form must let it go.
    void dayLost();

private:
    // True when the open day (if any) is still held by this workstation.
    bool giornoAncoraTenuto();

    const timetable::Day &m_day;
};
