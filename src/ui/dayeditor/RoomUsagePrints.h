#pragma once
// The two Word documents of the hours each room is used by the days the
// page "Stampe" selects: of one course, or of every active course in the
// period of the dates.

#include "RoomUsageRows.h"

#include <QObject>

class PrintChoices;
class QWidget;

class RoomUsagePrints : public QObject {
    Q_OBJECT
public:
    RoomUsagePrints(PrintChoices &choices, QObject *parent);

    void btn_riep_struttureClick();
    void btn_riep_strutture_detClick();

private:
    void riepilogoStrutture(timetable::RoomUsageKind kind);

    PrintChoices &m_choices;
};
