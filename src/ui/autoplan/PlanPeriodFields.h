#pragma once
// "Periodo" of automatic planning: the dates Dal and Al, each of which may
// stay empty for its default (from the next working day; to the end of the
// chosen courses), the defaults shown beside the fields.

#include <QDate>
#include <QGroupBox>

class MaskedDateEdit;
class QLabel;

class PlanPeriodFields : public QGroupBox {
    Q_OBJECT
public:
    explicit PlanPeriodFields(QWidget *parent = nullptr);

    // As typed ("  /  /    " when empty).
    QString dal() const;
    QString al() const;
    // The date typed; invalid when the field is empty (the default) or
    // does not hold a real date.
    QDate dalDate() const;
    QDate alDate() const;

    // The dates an empty field stands for; invalid when not known (no
    // course chosen, nothing to plan).
    void showDefaults(const QDate &from, const QDate &to);

signals:
    // A date was typed or picked and the field left.
    void changed();

private:
    MaskedDateEdit *mke_dal;
    MaskedDateEdit *mke_al;
    QLabel *lbl_dal_predefinito;
    QLabel *lbl_al_predefinito;
};
