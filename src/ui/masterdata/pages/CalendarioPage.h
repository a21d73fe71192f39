#pragma once
// The twin availability calendars: when a room (f03occ_stru) or a trainer
// (f09stato_doc) cannot be used, by weekday or by date, slot by slot. One
// page written once; what the twins differ in is data (Gemello). One entry
// may write a row per chosen weekday: the weekdays that already have a row
// are reported, the others written together in one transaction. The
// trainer's "Note/Preferenze" are edited here too and kept on the trainer.

#include "LessonChecks.h"
#include "PickSheet.h"
#include "MasterDataPage.h"
#include "SharedQueries.h"

#include <QStringList>

class MaskedDateEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class SlotBoxes;
class Tdm;
namespace reports {
struct Report;
}

// What one calendar page is made of.
struct Gemello {
    using Stampa = reports::Report (*)(const Dataset &list, const QString &heading);

    QString pageName, shortName, table;
    Dataset Tdm::*list;
    QString SharedQueries::*listSql;
    QString widthsKey;
    QString subjectColumn, dateColumn; // id_lab / data
    QString listSubject;               // the list's description column (Struttura)
    QString listOrder;                 // "ORDER BY struttura, data, ng"
    QString subjectField, subjectCaption;
    int subjectLength;
    QString notesField;                // the trainer's notes; empty when the twin has none
    QString boxSuffix;                 // ckb_lun<suffix> …, ckb_gg<suffix>, mke_data<suffix>
    QString hourBoxes, allHours, hourLabels;
    // The picker of the room or trainer.
    QString pickButton, clearButton, sheetPages, sheetName, sheetCaption, sheetGrid;
    Dataset Tdm::*pickList;
    QString SharedQueries::*pickText;
    QString pickOrder, pickWidths;
    QStringList pickColumns;           // joined by a blank into the subject field
    QString pickNotes;                 // column of the notes; empty when none
    QString searchButton;              // "Cerca Formatore"; empty when none
    QString filterCaption, viewAllButton, filterLabel;
    QString firstNotice, conflictNotice;
    QString printButton;
    Stampa stampa = nullptr;
    // The change a save makes, for the saved lessons it may break.
    timetable::rules::ChangeFilter (*cambio)(qint64 roomOrTrainer) = nullptr;

    static const Gemello &strutture();
    static const Gemello &formatori();
};

class CalendarioPage : public MasterDataPage {
    Q_OBJECT
public:
    CalendarioPage(Tfrm_tabelle *form, const Gemello &gemello);

    const Gemello &gemello() const { return m_g; }
    // The page's lists, "Pulisci", then the slot times into the labels.
    void apri() override;
    QString listText() const override;
    void salva() override;

    void pickClick();        // SpeedButton29 / SpeedButton31
    void pickGridClick();    // a room or trainer picked
    void clearSubjectClick(); // SpeedButton30 / SpeedButton32
    void vedi_tutte();       // "Vedi tutte le occupazioni"
    void mke_dataExit();     // leaving the date checks it
    void stampaClick();      // "Stampa occupazioni"
    void cercaClick();       // "Cerca Formatore"

    QCheckBox *giorno(int index) const { return m_giorni.at(index); } // 0 = lunedì … 5 = sabato
    QCheckBox *tuttiGiorni() const { return m_tutti; }
    SlotBoxes *ore() const { return m_ore; }
    MaskedDateEdit *data() const { return m_data; }

protected:
    void afterClear() override;
    void afterLoad() override;
    QStringList ownEditState() const override;
    void requery() override;
    // The saved lessons the room's or trainer's new rows break are shown.
    void afterSave(bool wasEditing) override;

private:
    // One row of a save: the weekday written (empty for the date row).
    struct Riga {
        QString giorno;
        QVariant data;
    };
    QString rifiuto() const;
    // The notes typed differ from those the subject has stored.
    bool noteCambiate() const;
    // No weekday, date or hour chosen: a save then writes only the notes.
    bool nienteScelto() const;
    struct Esito {
        QString occupati;     // the conflicts, a line each
        QString ultimoGiorno; // the weekday of the last row written
        bool scritto = false; // a row was written
        bool bloccato = false; // the trainer is held elsewhere: nothing written
    };
    // Writes the changed notes and the rows without a conflict in one
    // transaction, or throws fb::Error (nothing written).
    Esito scrivi(const QList<Riga> &righe);

    const Gemello &m_g;
    HeldId m_subjectId;
    QLineEdit *m_subject;
    QLineEdit *m_notes = nullptr;
    QString m_notesStored; // the notes as the subject has them stored
    QList<QCheckBox *> m_giorni;
    QCheckBox *m_tutti;
    MaskedDateEdit *m_data;
    SlotBoxes *m_ore;
    QLabel *m_filterLabel;
    PickSheet m_sheet{};
    QVariant m_ultimo; // ultima_struttura / ultimo_docente
};

class OccupazioneStrutturePage : public CalendarioPage {
    Q_OBJECT
public:
    explicit OccupazioneStrutturePage(Tfrm_tabelle *form) : CalendarioPage(form, Gemello::strutture()) {}
};

class OccupazioneFormatoriPage : public CalendarioPage {
    Q_OBJECT
public:
    explicit OccupazioneFormatoriPage(Tfrm_tabelle *form) : CalendarioPage(form, Gemello::formatori()) {}
};
