#pragma once
// The day editor's panel "Giorno": the date of the day with its weekday,
// the arrows to the day before and after (Sundays skipped), "Ultima data
// + 1" and "Prossimo giorno libero"; the warning that the course already
// has a day on the date typed, the mode ("...inserimento" for a new day,
// "...modifica" for a saved one) and the open day's id. The date is the
// day's: every change of the field is written into the day value it is
// given; the mode and the id are shown from that value.

#include "TimetableDay.h"

#include <QGroupBox>
#include <optional>

class MaskedDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

class DatePanel : public QGroupBox {
    Q_OBJECT
public:
    DatePanel(timetable::Day &day, QWidget *parent);

    // The date as typed (the empty mask when there is none).
    QString text() const;
    void setDate(const QDate &date);
    // No date, no weekday, no warning.
    void clear();
    // The mode and the open day's id, as the day value holds them.
    void showMode();
    // The date may be changed (no slot filled yet) or is fixed.
    void setChoiceEnabled(bool enabled);
    void focusDate();

    // A day of the course was saved: the searches for a next date start
    // from it while the field is empty and the course the same.
    void rememberSaved(const timetable::Day &day);
    // After a save with Ctrl+S: the first working day after the saved one,
    // checked as a date typed.
    void showWorkingDayAfter(const QDate &saved);

    // The date left: checked as a school day of the course; a day the
    // course already has on it is offered to open.
    void mke_data_oraExit();
    void mke_data_oraChange();
    void btn_ult_dataClick();
    // "Prossimo giorno libero": the first working day without a saved day
    // of the course, after the date on screen (or the day just saved), else
    // from the course's start.
    void btn_giorno_liberoClick();
    void sbt_dataDownClick();
    void sbt_dataUpClick();

signals:
    // The user chose to open the day the course already has on the date.
    void savedDayWanted(qint64 dayId);

private:
    // Where the searches for a next date start: the date on screen, else
    // the day last saved here for the same course.
    QDate dataDiRiferimento() const;
    bool verificaDataCorso(const QDate &date) const;
    void showWeekday();
    void stepDay(int direction);
    void offriGiornoSalvato(qint64 dayId);

    timetable::Day &m_day;
    struct SavedDate {
        qint64 courseId;
        QDate date;
    };
    std::optional<SavedDate> m_ultimoSalvato;

    MaskedDateEdit *mke_data_ora;
    QLabel *lbl_gg_data, *lbl_test_data, *lbl_sm_ora, *lbl_id_ora;
    QToolButton *sbt_data_down, *sbt_data_up;
    QPushButton *btn_ult_data, *btn_giorno_libero;
};
