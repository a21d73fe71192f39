#pragma once
// "Salva" and "Elimina" of the day editor. The checks and the writes are
// the timetable's own (one transaction each); here the user is asked, the
// outcome shown, and the keyboard put on what a refused save misses.

#include <QObject>

class CoursePanel;
class DatePanel;
class SlotTable;

namespace timetable {
struct Day;
struct MissingData;
}

class DaySaving : public QObject {
    Q_OBJECT
public:
    DaySaving(const timetable::Day &day, SlotTable &table, CoursePanel &course, DatePanel &date, QObject *parent);

    void btn_salva_oraClick();
    // The save behind "Salva", Ctrl+S and the question on unsaved edits;
    // true when the day was written (saved() has then run).
    bool salvaGiorno(bool confirm);
    void btn_del_occClick();

signals:
    // The day as it was written.
    void saved(const timetable::Day &day);
    void deleted();

private:
    // Puts the keyboard on the field a refused save found missing.
    void mostraMancante(const timetable::MissingData &missing);

    const timetable::Day &m_day;
    SlotTable &m_table;
    CoursePanel &m_course;
    DatePanel &m_date;
};
