#pragma once
// The filters "FILTRA ORARIO PER:" of the page "Stampe": the period, the
// course, the trainer and the room picked from their lists, and the order
// of the print. What is picked is held here as a value; the hidden labels
// only show the ids. Picking a value does not apply it: the page applies
// the filters ("Avvia Filtri").

#include "SceltaStampa.h"

#include <QGroupBox>
#include <array>

class MaskedDateEdit;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

enum class PrintFilter { Course, Trainer, Room };
inline constexpr PrintFilter kPrintFilters[] = {PrintFilter::Course, PrintFilter::Trainer, PrintFilter::Room};

class PrintFilters : public QGroupBox {
    Q_OBJECT
public:
    explicit PrintFilters(QWidget *parent = nullptr);

    // The filters as chosen: the period's texts, the three picks, the order.
    timetable::SceltaStampa scelta() const;
    // What applying checks first: a date typed but not real is refused (and
    // emptied), then a period with one date only or ending before it starts
    // (the notice says why). An empty order becomes the order by date.
    bool accetta();

    // A value picked from its list: its text in the field, the value kept.
    void scegli(PrintFilter filter, const timetable::FiltroScelto &value);
    void svuota(PrintFilter filter);
    // Every filter and both dates emptied, the order by date.
    void svuotaTutti();
    // The week (Monday to Saturday) of a date; an invalid date leaves the
    // dates as they are.
    void impostaSettimana(const QDate &date);
    void impostaPeriodo(const QDate &from, const QDate &to);

    void SpeedButton3Click(); // no course
    void SpeedButton1Click(); // no trainer
    void SpeedButton2Click(); // no room

    QLineEdit *campo(PrintFilter filter) const;
    // The box's widgets in the order Tab goes through them; the clear
    // buttons are for the mouse (Delete empties a filter from its field).
    QList<QWidget *> ordineTab() const;

signals:
    // The user moved into a filter's field: its list is wanted.
    void campoRaggiunto(PrintFilter filter);
    void pulisciFiltri(); // "Pulisci Filtri"
    void avviaFiltri();   // "Avvia Filtri"

private:
    struct Filter {
        QLineEdit *field;
        QLabel *idLabel;
        QToolButton *clear;
        timetable::FiltroScelto value;
    };
    Filter &filtro(PrintFilter filter);
    const Filter &filtro(PrintFilter filter) const;

    MaskedDateEdit *mke_data_dal, *mke_data_al;
    std::array<Filter, 3> m_filters;
    QComboBox *cmb_ordine_sta;
    QPushButton *btn_pul_filtri, *btn_avvia_filtri;
};
